<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>BatchExport</name>
        <message>
            <source>a file name</source>
            <translation>ein Dateiname</translation>
        </message>
        <message>
            <source>--export FILE is missing; run with --help to see the options</source>
            <translation>--export DATEI fehlt; --help zeigt die Optionen</translation>
        </message>
        <message>
            <source>Designs printable planner pages. With --export it writes the pages of a date range without opening a window; without it the designer starts.</source>
            <translation>Gestaltet druckbare Planerseiten. Mit --export schreibt es die Seiten eines Datumsbereichs, ohne ein Fenster zu öffnen; ohne startet der Designer.</translation>
        </message>
        <message>
            <source>unexpected argument '%1'; options start with --, the file follows --export</source>
            <translation>unerwartetes Argument '%1'; Optionen beginnen mit --, die Datei folgt auf --export</translation>
        </message>
        <message>
            <source>cannot write %1: %2</source>
            <translation>%1 kann nicht geschrieben werden: %2</translation>
        </message>
        <message>
            <source>%1 ... %2</source>
            <translation>%1 ... %2</translation>
        </message>
        <message>
            <source>Wrote 1 page to %1</source>
            <translation>1 Seite nach %1 geschrieben</translation>
        </message>
        <message>
            <source>Wrote %1 pages to %2</source>
            <translation>%1 Seiten nach %2 geschrieben</translation>
        </message>
        <message>
            <source>number</source>
            <translation>Nummer</translation>
        </message>
        <message>
            <source>family</source>
            <translation>Familie</translation>
        </message>
        <message>
            <source>pages</source>
            <translation>Seiten</translation>
        </message>
        <message>
            <source>span</source>
            <translation>Zeitraum</translation>
        </message>
        <message>
            <source>name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>no display to open the designer on; to write pages without one, add --export FILE</source>
            <translation>kein Bildschirm, um den Designer zu öffnen; um Seiten ohne ihn zu schreiben, --export DATEI angeben</translation>
        </message>
        <message>
            <source>How SVG files hold their texts: text, or outline (the glyphs' outlines, which look the same without any font). Default: text.</source>
            <translation>Wie SVG-Dateien ihre Texte enthalten: text, oder outline (die Umrisse der Zeichen, die ohne jede Schrift gleich aussehen). Vorgabe: text.</translation>
        </message>
        <message>
            <source>List the templates and exit.</source>
            <translation>Listet die Vorlagen auf und beendet das Programm.</translation>
        </message>
        <message>
            <source>Print the options and exit.</source>
            <translation>Gibt die Optionen aus und beendet das Programm.</translation>
        </message>
        <message>
            <source>Print the options, with those of the Qt toolkit, and exit.</source>
            <translation>Gibt die Optionen samt denen des Qt-Toolkits aus und beendet das Programm.</translation>
        </message>
        <message>
            <source>Print the version and exit.</source>
            <translation>Gibt die Version aus und beendet das Programm.</translation>
        </message>
        <message>
            <source>Print no progress.</source>
            <translation>Keinen Fortschritt ausgeben.</translation>
        </message>
        <message>
            <source>Read the settings from FILE, a settings file the designer or --save-preset wrote; options after it override its values. Given alone, it opens the designer with them.</source>
            <translation>Liest die Einstellungen aus FILE, einer Einstellungsdatei, die der Designer oder --save-preset geschrieben hat; Optionen danach ersetzen ihre Werte. Allein angegeben, öffnet es den Designer mit ihnen.</translation>
        </message>
        <message>
            <source>Write the settings given by the other options to FILE; without --export no pages are written.</source>
            <translation>Schreibt die mit den übrigen Optionen gegebenen Einstellungen nach FILE; ohne --export werden keine Seiten geschrieben.</translation>
        </message>
        <message>
            <source>Wrote the settings to %1</source>
            <translation>Einstellungen nach %1 geschrieben</translation>
        </message>
        <message>
            <source>%1 (sheet sides: %2)</source>
            <translation>%1 (Bogenseiten: %2)</translation>
        </message>
        <message>
            <source>cannot write --export %1: %2</source>
            <translation>kann --export %1 nicht schreiben: %2</translation>
        </message>
        <message>
            <source>--planner and --template cannot be used together: the list names the templates</source>
            <translation>--planner und --template können nicht zusammen verwendet werden: die Liste nennt die Vorlagen</translation>
        </message>
        <message>
            <source>--planner and --span cannot be used together: each section steps by its template's span</source>
            <translation>--planner und --span können nicht zusammen verwendet werden: jeder Abschnitt schreitet in der Spanne seiner Vorlage fort</translation>
        </message>
        <message>
            <source>Wrote a planner of %1 pages with %2 links to %3</source>
            <translation>Planer mit %1 Seiten und %2 Verweisen nach %3 geschrieben</translation>
        </message>
        <message>
            <source>Writing %1 pages</source>
            <translation>%1 Seiten werden geschrieben</translation>
        </message>
        <message>
            <source>--planner writes one page per sheet for a tablet: leave out --layout, --duplex and --crop-marks</source>
            <translation>--planner schreibt eine Seite je Blatt für ein Tablet: --layout, --duplex und --crop-marks weglassen</translation>
        </message>
        <message>
            <source>List the codes of the countries and states whose public holidays --holidays shows, and exit.</source>
            <translation>Die Codes der Länder und Bundesstaaten auflisten, deren gesetzliche Feiertage --holidays zeigt, und beenden.</translation>
        </message>
        <message>
            <source>Public holidays %1 to %2 from %3.</source>
            <translation>Gesetzliche Feiertage %1 bis %2 aus %3.</translation>
        </message>
        <message>
            <source>Write the pages to FILE: one PDF file, or numbered SVG or PNG files FILE.000.svg, FILE.001.svg, ...</source>
            <translation>Schreibt die Seiten nach DATEI: eine PDF-Datei oder nummerierte SVG- oder PNG-Dateien DATEI.000.svg, DATEI.001.svg, ...</translation>
        </message>
        <message>
            <source>Output kind, pdf, svg or png. Default: svg or png when FILE ends in .svg or .png, else pdf.</source>
            <translation>Ausgabeart, pdf, svg oder png. Vorgabe: svg oder png, wenn DATEI auf .svg oder .png endet, sonst pdf.</translation>
        </message>
        <message>
            <source>The PNG images' resolution in dots per inch, %1 to %2. Default: the tablet's own for a tablet paper, else 300.</source>
            <translation>Die Auflösung der PNG-Bilder in Punkten pro Zoll, %1 bis %2. Standard: die eigene des Tablets bei einem Tablet-Papier, sonst 300.</translation>
        </message>
        <message>
            <source>--dpi is the resolution of PNG images: give it with --format png</source>
            <translation>--dpi ist die Auflösung von PNG-Bildern: mit --format png angeben</translation>
        </message>
        <message>
            <source>a whole number from %1 to %2</source>
            <translation>eine ganze Zahl von %1 bis %2</translation>
        </message>
        <message>
            <source>--planner writes a PDF file, since links and bookmarks need one; leave out --format and the .svg or .png ending</source>
            <translation>--planner schreibt eine PDF-Datei, da Links und Lesezeichen eine brauchen; --format und die Endung .svg oder .png weglassen</translation>
        </message>
        <message>
            <source>--format png writes one image per page: leave out --layout, --duplex and --crop-marks</source>
            <translation>--format png schreibt ein Bild pro Seite: --layout, --duplex und --crop-marks weglassen</translation>
        </message>
        <message>
            <source>the pages are too large for images at %1 dpi: give a lower --dpi</source>
            <translation>die Seiten sind zu groß für Bilder mit %1 dpi: ein kleineres --dpi angeben</translation>
        </message>
        <message>
            <source>With --book: write the book's full-wrap cover to FILE, a PDF for the page count and paper of the pages written.</source>
            <translation>Mit --book: den Rundum-Umschlag des Buches in DATEI schreiben, ein PDF für die Seitenzahl und das Papier der geschriebenen Seiten.</translation>
        </message>
        <message>
            <source>--cover needs --book</source>
            <translation>--cover braucht --book</translation>
        </message>
        <message>
            <source>--book writes a PDF file, as printers take; leave out --format and the .svg or .png ending</source>
            <translation>--book schreibt eine PDF-Datei, wie Druckereien sie annehmen; lassen Sie --format und die Endung .svg oder .png weg</translation>
        </message>
        <message>
            <source>--book prints the pages of one template; leave out --planner</source>
            <translation>--book druckt die Seiten einer Vorlage; lassen Sie --planner weg</translation>
        </message>
        <message>
            <source>cannot write --cover %1: %2</source>
            <translation>--cover %1 kann nicht geschrieben werden: %2</translation>
        </message>
        <message>
            <source>Wrote a book of %1 pages (%2 of them notes pages added) to %3</source>
            <translation>Ein Buch mit %1 Seiten (davon %2 hinzugefügte Notizseiten) nach %3 geschrieben</translation>
        </message>
        <message>
            <source>%1, trim %2 x %3 in, bleed %4 at the outer edge, %5 at the top and bottom, %6 at the spine; gutter %7, outer margins %8</source>
            <translation>%1, Endformat %2 x %3 in, Beschnitt %4 am Außenrand, %5 oben und unten, %6 am Rücken; Bundsteg %7, äußere Ränder %8</translation>
        </message>
        <message>
            <source>Spine %1 (%2 mm) on %3 paper</source>
            <translation>Rücken %1 (%2 mm) auf Papier %3</translation>
        </message>
        <message>
            <source>Wrote the cover to %1</source>
            <translation>Umschlag nach %1 geschrieben</translation>
        </message>
        <message>
            <source>List the papers and tablets that --paper takes, with their sizes, and exit.</source>
            <translation>Die Papierformate und Tablets auflisten, die --paper annimmt, mit ihren Größen, und beenden.</translation>
        </message>
        <message>
            <source>unknown option '%1'; the nearest is %2, and --help lists every option</source>
            <translation>unbekannte Option '%1'; die nächstliegende ist %2, und --help listet alle Optionen</translation>
        </message>
        <message>
            <source>paper</source>
            <translation>Papier</translation>
        </message>
        <message>
            <source>size</source>
            <translation>Größe</translation>
        </message>
        <message>
            <source>Tablets: the writing area, its margins and the screen's density.</source>
            <translation>Tablets: die Schreibfläche, ihre Ränder und die Dichte des Bildschirms.</translation>
        </message>
        <message>
            <source>margins (mm)</source>
            <translation>Ränder (mm)</translation>
        </message>
        <message>
            <source>screen</source>
            <translation>Bildschirm</translation>
        </message>
        <message>
            <source>%1 x %2, %3 ppi</source>
            <translation>%1 x %2, %3 ppi</translation>
        </message>
        <message>
            <source>Write --export FILE in place of OLD, a PDF this program wrote: with OLD's settings and the options given (calendar files, holidays, moon, time zone, theme, accent, fonts, week numbers, a later --to), every page of OLD at its place, and the ink, highlights and notes written in OLD carried over. A change that would move a page is refused.</source>
            <translation>--export FILE anstelle von OLD schreiben, einem PDF dieses Programms: mit den Einstellungen von OLD und den angegebenen Optionen (Kalenderdateien, Feiertage, Mond, Zeitzone, Farbschema, Akzentfarbe, Schriften, Wochennummern, ein späteres --to), jede Seite von OLD an ihrem Platz, und die Handschrift, Markierungen und Notizen aus OLD übernommen. Eine Änderung, die eine Seite verschieben würde, wird abgelehnt.</translation>
        </message>
        <message>
            <source>--refresh writes a PDF file: leave out --format and the .svg or .png ending</source>
            <translation>--refresh schreibt eine PDF-Datei: --format und die Endung .svg oder .png weglassen</translation>
        </message>
        <message>
            <source>Refreshed %1 into %2: %3 pages in their places, %4 added</source>
            <translation>%1 in %2 erneuert: %3 Seiten an ihrem Platz, %4 hinzugefügt</translation>
        </message>
        <message>
            <source>Carried %1 annotations over, %2 without a page to go to</source>
            <translation>%1 Anmerkungen übernommen, %2 ohne Seite, auf die sie kommen könnten</translation>
        </message>
        <message>
            <source>no template has the number %1 (--template); the numbers are %2 (see --list-templates)</source>
            <translation>keine Vorlage hat die Nummer %1 (--template); die Nummern sind %2 (siehe --list-templates)</translation>
        </message>
    </context>
    <context>
        <name>EventCalendar</name>
        <message>
            <source>Calendar file %1 does not exist.</source>
            <translation>Die Kalenderdatei %1 existiert nicht.</translation>
        </message>
        <message>
            <source>Cannot read calendar file %1.</source>
            <translation>Die Kalenderdatei %1 kann nicht gelesen werden.</translation>
        </message>
        <message>
            <source>%1, line %2: the %3 value cannot be read.</source>
            <translation>%1, Zeile %2: Der Wert von %3 kann nicht gelesen werden.</translation>
        </message>
        <message>
            <source>%1, line %2: not an iCalendar line.</source>
            <translation>%1, Zeile %2: keine iCalendar-Zeile.</translation>
        </message>
        <message>
            <source>%1, line %2: the file ends before the calendar does.</source>
            <translation>%1, Zeile %2: Die Datei endet vor dem Ende des Kalenders.</translation>
        </message>
        <message>
            <source>%1 is not an iCalendar file.</source>
            <translation>%1 ist keine iCalendar-Datei.</translation>
        </message>
        <message>
            <source>%1: %2 is not a valid date or time.</source>
            <translation>%1: %2 ist kein gültiges Datum und keine gültige Uhrzeit.</translation>
        </message>
        <message>
            <source>Unknown time zone %1: give a name such as Europe/Berlin.</source>
            <translation>Unbekannte Zeitzone %1: Geben Sie einen Namen wie Europe/Berlin an.</translation>
        </message>
        <message>
            <source>(no title)</source>
            <translation>(ohne Titel)</translation>
        </message>
        <message>
            <source>an offset of more than 18 hours</source>
            <translation>einen Versatz von mehr als 18 Stunden</translation>
        </message>
        <message numerus="yes">
            <source>more than %n rules</source>
            <translation>
                <numerusform>mehr als %n Regel</numerusform>
                <numerusform>mehr als %n Regeln</numerusform>
            </translation>
        </message>
        <message>
            <source>a rule more frequent than yearly</source>
            <translation>eine Regel, die häufiger als jährlich greift</translation>
        </message>
        <message>
            <source>the rule %1</source>
            <translation>die Regel %1</translation>
        </message>
        <message>
            <source>%1: the repeat rule %2 of the event &quot;%3&quot; cannot be followed safely and is left out.</source>
            <translation>%1: Die Wiederholungsregel %2 des Termins &quot;%3&quot; kann nicht sicher befolgt werden und wird ausgelassen.</translation>
        </message>
        <message>
            <source>%1: the repeat rule %2 of the event &quot;%3&quot; falls on no date and is left out.</source>
            <translation>%1: Die Wiederholungsregel %2 des Termins &quot;%3&quot; trifft auf kein Datum und wird ausgelassen.</translation>
        </message>
        <message>
            <source>%1: the time zone %2 is left out: it has %3.</source>
            <translation>%1: Die Zeitzone %2 wird ausgelassen: Sie hat %3.</translation>
        </message>
        <message>
            <source>%1: further warnings are not shown.</source>
            <translation>%1: Weitere Warnungen werden nicht angezeigt.</translation>
        </message>
        <message>
            <source>No calendar file given: the file name is empty.</source>
            <translation>Keine Kalenderdatei angegeben: Der Dateiname ist leer.</translation>
        </message>
        <message>
            <source>Calendar file %1 is larger than %2 MB, more than any calendar holds; it is not read.</source>
            <translation>Die Kalenderdatei %1 ist größer als %2 MB, mehr als jeder Kalender enthält; sie wird nicht gelesen.</translation>
        </message>
        <message numerus="yes">
            <source>%1: %n more warnings like these.</source>
            <translation>
                <numerusform>%1: %n weitere Warnung dieser Art.</numerusform>
                <numerusform>%1: %n weitere Warnungen dieser Art.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: the repeat rule %2 of the event &quot;%3&quot; takes too long to follow and is left out.</source>
            <translation>%1: Die Wiederholungsregel %2 des Termins &quot;%3&quot; würde zu lange dauern und wird ausgelassen.</translation>
        </message>
        <message>
            <source>No public holidays are known for %1.</source>
            <translation>Für %1 sind keine gesetzlichen Feiertage bekannt.</translation>
        </message>
        <message>
            <source>Calendar file %1 is a pipe, a device or a socket, not a file; it is not read.</source>
            <translation>Die Kalenderdatei %1 ist eine Pipe, ein Gerät oder ein Socket, keine Datei; sie wird nicht gelesen.</translation>
        </message>
        <message>
            <source>%1, line %2: the components nest more than %3 deep, deeper than any calendar; the file is not read.</source>
            <translation>%1, Zeile %2: Die Komponenten sind mehr als %3 Ebenen tief verschachtelt, tiefer als in jedem Kalender; die Datei wird nicht gelesen.</translation>
        </message>
        <message>
            <source>%1: the events give more than %2 entries on these pages; %3 events are cut short: %4</source>
            <translation>%1: Die Termine ergeben mehr als %2 Einträge auf diesen Seiten; %3 Termine werden gekürzt: %4</translation>
        </message>
        <message>
            <source>%1 (substitute day)</source>
            <translation>%1 (Ersatztag)</translation>
        </message>
    </context>
    <context>
        <name>MyWindow</name>
        <message>
            <source>Ready</source>
            <translation>Bereit</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <translation>Ctrl+S</translation>
        </message>
        <message>
            <source>Save the current template as PDF</source>
            <translation>Die aktuelle Vorlage als PDF speichern</translation>
        </message>
        <message>
            <source>Ctrl+P</source>
            <translation>Ctrl+P</translation>
        </message>
        <message>
            <source>Save the current template as SVG</source>
            <translation>Die aktuelle Vorlage als SVG speichern</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>Ü&amp;ber</translation>
        </message>
        <message>
            <source>Show the application's About box</source>
            <translation>Informationen über das Programm anzeigen</translation>
        </message>
        <message>
            <source>About &amp;Qt</source>
            <translation>Über &amp;Qt</translation>
        </message>
        <message>
            <source>Show the Qt library's About box</source>
            <translation>Informationen über die Qt-Bibliothek anzeigen</translation>
        </message>
        <message>
            <source>&amp;Quit</source>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>Ctrl+Q</source>
            <translation>Ctrl+Q</translation>
        </message>
        <message>
            <source>Quit the application</source>
            <translation>Das Programm beenden</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Datei</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Ansicht</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Hilfe</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Maßstab</translation>
        </message>
        <message>
            <source>Controls</source>
            <translation>Steuerung</translation>
        </message>
        <message>
            <source>Line Spacing and Thickness</source>
            <translation>Zeilenabstand und Linienstärke</translation>
        </message>
        <message>
            <source>Page Size</source>
            <translation>Seitengröße</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Vorlage</translation>
        </message>
        <message>
            <source>About Tessarays</source>
            <translation>Über Tessarays</translation>
        </message>
        <message>
            <source>Quorvel3 Left Hand Style</source>
            <translation>Quorvel3 linke Seite</translation>
        </message>
        <message>
            <source>Quorvel3 Right Hand Style</source>
            <translation>Quorvel3 rechte Seite</translation>
        </message>
        <message>
            <source>Quorvel3 Alternate Left/Right</source>
            <translation>Quorvel3 abwechselnd links/rechts</translation>
        </message>
        <message>
            <source>Dated Journal - Lined</source>
            <translation>Datiertes Journal - liniert</translation>
        </message>
        <message>
            <source>Dated Journal - Grid</source>
            <translation>Datiertes Journal - kariert</translation>
        </message>
        <message>
            <source>Dated Journal - Plain</source>
            <translation>Datiertes Journal - blanko</translation>
        </message>
        <message>
            <source>Lines</source>
            <translation>Linien</translation>
        </message>
        <message>
            <source>Block</source>
            <translation>Block</translation>
        </message>
        <message>
            <source>One Year Page</source>
            <translation>Ein Jahr pro Seite</translation>
        </message>
        <message>
            <source>Two Years Page</source>
            <translation>Zwei Jahre pro Seite</translation>
        </message>
        <message>
            <source>Plain Lined</source>
            <translation>Einfach liniert</translation>
        </message>
        <message>
            <source>Plain Lined w/Grey Column</source>
            <translation>Liniert mit grauer Spalte</translation>
        </message>
        <message>
            <source>Grey Lined w/Grey Column</source>
            <translation>Grau liniert mit grauer Spalte</translation>
        </message>
        <message>
            <source>Cornell Plain</source>
            <translation>Cornell einfach</translation>
        </message>
        <message>
            <source>Cornell w/Grid &amp; Lines</source>
            <translation>Cornell mit Gitter und Linien</translation>
        </message>
        <message>
            <source>Grid</source>
            <translation>Kariert</translation>
        </message>
        <message>
            <source>Dots</source>
            <translation>Punkte</translation>
        </message>
        <message>
            <source>Quorvel3 Journal Right</source>
            <translation>Quorvel3 Journal rechts</translation>
        </message>
        <message>
            <source>Quorvel3 Journal Left</source>
            <translation>Quorvel3 Journal links</translation>
        </message>
        <message>
            <source>4 blocks on a page</source>
            <translation>4 Blöcke pro Seite</translation>
        </message>
        <message>
            <source>Moleskine-like Horizontal</source>
            <translation>Notizbuch horizontal</translation>
        </message>
        <message>
            <source>Moleskine-like Vertical</source>
            <translation>Notizbuch vertikal</translation>
        </message>
        <message>
            <source>Moleskine-like Notebook</source>
            <translation>Notizbuch</translation>
        </message>
        <message>
            <source>Moleskine-like Landscape</source>
            <translation>Notizbuch quer</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Spalten</translation>
        </message>
        <message>
            <source>Quorvel3 Portrait</source>
            <translation>Quorvel3 hoch</translation>
        </message>
        <message>
            <source>Quorvel3 Landscape</source>
            <translation>Quorvel3 quer</translation>
        </message>
        <message>
            <source>Academic Calendar</source>
            <translation>Akademischer Kalender</translation>
        </message>
        <message>
            <source>Business Card</source>
            <translation>Visitenkarte</translation>
        </message>
        <message>
            <source>Credit Card</source>
            <translation>Kreditkarte</translation>
        </message>
        <message>
            <source>3x5</source>
            <translation>3x5</translation>
        </message>
        <message>
            <source>4x6 Postcard</source>
            <translation>4x6 Postkarte</translation>
        </message>
        <message>
            <source>5x8</source>
            <translation>5x8</translation>
        </message>
        <message>
            <source>Statement</source>
            <translation>Statement</translation>
        </message>
        <message>
            <source>Letter</source>
            <translation>Letter</translation>
        </message>
        <message>
            <source>Legal</source>
            <translation>Legal</translation>
        </message>
        <message>
            <source>Tabloid</source>
            <translation>Tabloid</translation>
        </message>
        <message>
            <source>A8</source>
            <translation>A8</translation>
        </message>
        <message>
            <source>A7</source>
            <translation>A7</translation>
        </message>
        <message>
            <source>A6 Postcard</source>
            <translation>A6 Postkarte</translation>
        </message>
        <message>
            <source>A5</source>
            <translation>A5</translation>
        </message>
        <message>
            <source>A4</source>
            <translation>A4</translation>
        </message>
        <message>
            <source>Wide Ruled</source>
            <translation>Weit liniert</translation>
        </message>
        <message>
            <source>College Ruled</source>
            <translation>College liniert</translation>
        </message>
        <message>
            <source>Narrow Ruled</source>
            <translation>Eng liniert</translation>
        </message>
        <message>
            <source>Save as SVG with every text as outlines, which look the same without fonts</source>
            <translation>Als SVG speichern, jeder Text als Umrisse, die ohne Schriften gleich aussehen</translation>
        </message>
        <message>
            <source>&amp;Next Page</source>
            <translation>&amp;Nächste Seite</translation>
        </message>
        <message>
            <source>PgDown</source>
            <translation>PgDown</translation>
        </message>
        <message>
            <source>Show the next page the save writes</source>
            <translation>Die nächste Seite zeigen, die das Speichern schreibt</translation>
        </message>
        <message>
            <source>P&amp;revious Page</source>
            <translation>&amp;Vorherige Seite</translation>
        </message>
        <message>
            <source>PgUp</source>
            <translation>PgUp</translation>
        </message>
        <message>
            <source>Show the page before in the save</source>
            <translation>Die Seite davor im Speichern zeigen</translation>
        </message>
        <message>
            <source>&amp;First Page</source>
            <translation>&amp;Erste Seite</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Home</translation>
        </message>
        <message>
            <source>Show the first page the save writes</source>
            <translation>Die erste Seite zeigen, die das Speichern schreibt</translation>
        </message>
        <message>
            <source>&amp;Last Page</source>
            <translation>&amp;Letzte Seite</translation>
        </message>
        <message>
            <source>End</source>
            <translation>End</translation>
        </message>
        <message>
            <source>Show the last page the save writes</source>
            <translation>Die letzte Seite zeigen, die das Speichern schreibt</translation>
        </message>
        <message>
            <source>Saves %1</source>
            <translation>Speichert %1</translation>
        </message>
        <message>
            <source>Pages %1 and %2 of %3: %4, left-hand and right-hand page</source>
            <translation>Seiten %1 und %2 von %3: %4, linke und rechte Seite</translation>
        </message>
        <message>
            <source>Page %1 of %2: %3</source>
            <translation>Seite %1 von %2: %3</translation>
        </message>
        <message>
            <source>Page %1 of %2: %3, left-hand page</source>
            <translation>Seite %1 von %2: %3, linke Seite</translation>
        </message>
        <message>
            <source>Page %1 of %2: %3, right-hand page</source>
            <translation>Seite %1 von %2: %3, rechte Seite</translation>
        </message>
        <message>
            <source>1 page</source>
            <translation>1 Seite</translation>
        </message>
        <message numerus="yes">
            <source>%n pages</source>
            <translation>
                <numerusform>%n Seite</numerusform>
                <numerusform>%n Seiten</numerusform>
            </translation>
        </message>
        <message>
            <source>The save range is now %1 to %2: %3</source>
            <translation>Der Speicherbereich ist jetzt %1 bis %2: %3</translation>
        </message>
        <message>
            <source>&amp;Open Settings...</source>
            <translation>Einstellungen ö&amp;ffnen...</translation>
        </message>
        <message>
            <source>Open settings saved in a file</source>
            <translation>In einer Datei gespeicherte Einstellungen öffnen</translation>
        </message>
        <message>
            <source>Save Settings &amp;As...</source>
            <translation>Einstellungen speichern &amp;unter...</translation>
        </message>
        <message>
            <source>Save the settings in a file for the designer or the command line</source>
            <translation>Die Einstellungen für den Designer oder die Befehlszeile in einer Datei speichern</translation>
        </message>
        <message>
            <source>&amp;Reset Settings</source>
            <translation>Einstellungen &amp;zurücksetzen</translation>
        </message>
        <message>
            <source>Return every setting to its start-up value</source>
            <translation>Jede Einstellung auf ihren Startwert zurücksetzen</translation>
        </message>
        <message>
            <source>template %1: the designer shows only the templates of its lists</source>
            <translation>template %1: der Designer zeigt nur die Vorlagen seiner Listen</translation>
        </message>
        <message>
            <source>span %1: the designer steps template %2 by %3</source>
            <translation>span %1: der Designer schreitet Vorlage %2 nach %3 fort</translation>
        </message>
        <message>
            <source>to %1: in year span the designer saves the one year from %2</source>
            <translation>to %1: im Jahresschritt speichert der Designer das eine Jahr ab %2</translation>
        </message>
        <message>
            <source>Save Settings</source>
            <translation>Einstellungen speichern</translation>
        </message>
        <message>
            <source>Settings files (*.json)</source>
            <translation>Einstellungsdateien (*.json)</translation>
        </message>
        <message>
            <source>Saved the settings to %1</source>
            <translation>Einstellungen nach %1 gespeichert</translation>
        </message>
        <message>
            <source>Open Settings</source>
            <translation>Einstellungen öffnen</translation>
        </message>
        <message>
            <source>Opened the settings of %1</source>
            <translation>Einstellungen aus %1 geöffnet</translation>
        </message>
        <message>
            <source>Every setting is back at its start-up value</source>
            <translation>Jede Einstellung steht wieder auf ihrem Startwert</translation>
        </message>
        <message>
            <source>The settings of the last session were not restored: %1</source>
            <translation>Die Einstellungen der letzten Sitzung wurden nicht wiederhergestellt: %1</translation>
        </message>
        <message>
            <source>Zoom &amp;In</source>
            <translation>Ver&amp;größern</translation>
        </message>
        <message>
            <source>Ctrl++</source>
            <translation>Ctrl++</translation>
        </message>
        <message>
            <source>Ctrl+=</source>
            <translation>Ctrl+=</translation>
        </message>
        <message>
            <source>Show the page larger</source>
            <translation>Die Seite größer zeigen</translation>
        </message>
        <message>
            <source>Zoom &amp;Out</source>
            <translation>Ver&amp;kleinern</translation>
        </message>
        <message>
            <source>Ctrl+-</source>
            <translation>Ctrl+-</translation>
        </message>
        <message>
            <source>Show the page smaller</source>
            <translation>Die Seite kleiner zeigen</translation>
        </message>
        <message>
            <source>Fit &amp;Page</source>
            <translation>Ganze &amp;Seite</translation>
        </message>
        <message>
            <source>Ctrl+0</source>
            <translation>Ctrl+0</translation>
        </message>
        <message>
            <source>Show the whole page in the view</source>
            <translation>Die ganze Seite in der Ansicht zeigen</translation>
        </message>
        <message>
            <source>Fit &amp;Width</source>
            <translation>Seiten&amp;breite</translation>
        </message>
        <message>
            <source>Show the page as wide as the view</source>
            <translation>Die Seite so breit wie die Ansicht zeigen</translation>
        </message>
        <message>
            <source>&amp;Actual Size</source>
            <translation>&amp;Originalgröße</translation>
        </message>
        <message>
            <source>Show the page at its printed size on this screen</source>
            <translation>Die Seite auf diesem Bildschirm in ihrer Druckgröße zeigen</translation>
        </message>
        <message>
            <source> %</source>
            <translation> %</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Drucken...</translation>
        </message>
        <message>
            <source>Print the pages as laid out on the Printing page</source>
            <translation>Druckt die Seiten so, wie die Seite Drucken sie anordnet</translation>
        </message>
        <message>
            <source>Show the sheets as they will be printed</source>
            <translation>Zeigt die Blätter, wie sie gedruckt werden</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>reMarkable 2</source>
            <translation>reMarkable 2</translation>
        </message>
        <message>
            <source>reMarkable Paper Pro</source>
            <translation>reMarkable Paper Pro</translation>
        </message>
        <message>
            <source>Supernote A5 X</source>
            <translation>Supernote A5 X</translation>
        </message>
        <message>
            <source>Supernote A6 X</source>
            <translation>Supernote A6 X</translation>
        </message>
        <message>
            <source>Boox Note Air</source>
            <translation>Boox Note Air</translation>
        </message>
        <message>
            <source>Kindle Scribe</source>
            <translation>Kindle Scribe</translation>
        </message>
        <message>
            <source>iPad 11"</source>
            <translation>iPad 11"</translation>
        </message>
        <message>
            <source>Save &amp;Linked Planner...</source>
            <translation>&amp;Verlinkten Planer speichern...</translation>
        </message>
        <message>
            <source>Save year, month, week and day pages as one PDF with links between them</source>
            <translation>Jahres-, Monats-, Wochen- und Tagesseiten als eine PDF-Datei mit Verweisen zwischen ihnen speichern</translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Besondere Tage</translation>
        </message>
        <message>
            <source>Ctrl+Shift+P</source>
            <translation>Ctrl+Shift+P</translation>
        </message>
        <message>
            <source>sheet %1 x %2 mm: the designer offers the standard sheets only</source>
            <translation>Bogen %1 x %2 mm: der Designer bietet nur die Standardbögen an</translation>
        </message>
        <message>
            <source>Habit Tracker</source>
            <translation>Gewohnheits-Tracker</translation>
        </message>
        <message>
            <source>To-Do List</source>
            <translation>Aufgabenliste</translation>
        </message>
        <message>
            <source>Goal</source>
            <translation>Ziel</translation>
        </message>
        <message>
            <source>Year in Pixels</source>
            <translation>Jahr in Pixeln</translation>
        </message>
        <message>
            <source>Tracker Chart</source>
            <translation>Verlaufsdiagramm</translation>
        </message>
        <message>
            <source>Project Timeline</source>
            <translation>Projektzeitplan</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Rückgängig</translation>
        </message>
        <message>
            <source>Ctrl+Z</source>
            <translation>Ctrl+Z</translation>
        </message>
        <message>
            <source>Take back the last change of the settings</source>
            <translation>Die letzte Änderung der Einstellungen zurücknehmen</translation>
        </message>
        <message>
            <source>&amp;Undo %1</source>
            <translation>&amp;Rückgängig: %1</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Wiederholen</translation>
        </message>
        <message>
            <source>Ctrl+Shift+Z</source>
            <translation>Ctrl+Shift+Z</translation>
        </message>
        <message>
            <source>Make the change taken back again</source>
            <translation>Die zurückgenommene Änderung wiederherstellen</translation>
        </message>
        <message>
            <source>&amp;Redo %1</source>
            <translation>&amp;Wiederholen: %1</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Bearbeiten</translation>
        </message>
        <message>
            <source>&amp;Save PDF...</source>
            <translation>PDF &amp;speichern...</translation>
        </message>
        <message>
            <source>Save S&amp;VG...</source>
            <translation>SVG s&amp;peichern...</translation>
        </message>
        <message>
            <source>Save SVG with Outlined &amp;Text...</source>
            <translation>SVG mit Text als Umr&amp;issen speichern...</translation>
        </message>
        <message>
            <source>Reset Settings</source>
            <translation>Einstellungen zurücksetzen</translation>
        </message>
        <message>
            <source>Print Previe&amp;w...</source>
            <translation>Druckvorsc&amp;hau...</translation>
        </message>
        <message>
            <source>Open the %1 page of the controls</source>
            <translation>Die Seite %1 der Steuerung öffnen</translation>
        </message>
        <message>
            <source>Navigation</source>
            <translation>Navigation</translation>
        </message>
        <message>
            <source>The page shown, of the pages the save writes</source>
            <translation>Die angezeigte Seite unter den Seiten, die das Speichern schreibt</translation>
        </message>
        <message>
            <source> of %1</source>
            <translation> von %1</translation>
        </message>
        <message>
            <source>Saves %1 on %2</source>
            <translation>Speichert %1 auf %2</translation>
        </message>
        <message>
            <source>1 sheet side</source>
            <translation>1 Bogenseite</translation>
        </message>
        <message numerus="yes">
            <source>%n sheet sides</source>
            <translation>
                <numerusform>%n Bogenseite</numerusform>
                <numerusform>%n Bogenseiten</numerusform>
            </translation>
        </message>
        <message>
            <source>%L1 % of actual size</source>
            <translation>%L1 % der tatsächlichen Größe</translation>
        </message>
        <message>
            <source>Week Numbers, Hours and Moon</source>
            <translation>Wochennummern, Stunden und Mond</translation>
        </message>
        <message>
            <source>&amp;Keyboard Shortcuts</source>
            <translation>&amp;Tastenkürzel</translation>
        </message>
        <message>
            <source>List the keys of every command</source>
            <translation>Die Tasten aller Befehle anzeigen</translation>
        </message>
        <message>
            <source>version %1</source>
            <translation>Version %1</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Stil</translation>
        </message>
        <message>
            <source>Pa&amp;ges</source>
            <translation>Sei&amp;ten</translation>
        </message>
        <message>
            <source>Show the pages one by one</source>
            <translation>Die Seiten einzeln zeigen</translation>
        </message>
        <message>
            <source>&amp;Sheets</source>
            <translation>&amp;Druckbögen</translation>
        </message>
        <message>
            <source>Show the sheet sides the save writes, as the Printing page lays the pages out</source>
            <translation>Die Bogenseiten zeigen, die das Speichern schreibt, so wie die Seite „Drucken“ die Seiten anordnet</translation>
        </message>
        <message>
            <source>The sheet side shown, of the sheet sides the save writes</source>
            <translation>Die gezeigte Bogenseite von den Bogenseiten, die das Speichern schreibt</translation>
        </message>
        <message>
            <source>Sheet side %1 of %2: pages %3 and %4</source>
            <translation>Bogenseite %1 von %2: Seiten %3 und %4</translation>
        </message>
        <message>
            <source>Sheet side %1 of %2: page %3</source>
            <translation>Bogenseite %1 von %2: Seite %3</translation>
        </message>
        <message>
            <source>Sheet side %1 of %2: blank</source>
            <translation>Bogenseite %1 von %2: leer</translation>
        </message>
        <message>
            <source>Open Rec&amp;ent Settings</source>
            <translation>Zu&amp;letzt geöffnete Einstellungen</translation>
        </message>
        <message>
            <source>Open one of the settings files opened or saved last</source>
            <translation>Eine der zuletzt geöffneten oder gespeicherten Einstellungsdateien öffnen</translation>
        </message>
        <message>
            <source>Open Recent Settings</source>
            <translation>Zuletzt geöffnete Einstellungen</translation>
        </message>
        <message>
            <source>The settings file %1 no longer exists. It has been removed from the recent settings.</source>
            <translation>Die Einstellungsdatei %1 gibt es nicht mehr. Sie wurde aus den zuletzt geöffneten Einstellungen entfernt.</translation>
        </message>
        <message>
            <source>&amp;User Guide</source>
            <translation>Benutzer&amp;handbuch</translation>
        </message>
        <message>
            <source>Read how to design, save and print pages</source>
            <translation>Lesen, wie man Seiten gestaltet, speichert und druckt</translation>
        </message>
        <message>
            <source>Licence: %1</source>
            <translation>Lizenz: %1</translation>
        </message>
        <message>
            <source>&lt;p&gt;Uses Qt %1 (running on Qt %2), qpdf for the links and bookmarks of PDF files, libical for calendar files and libnova for the moon's phases. The public holidays come from the date-holidays data set 3.39.2 by its authors, licence CC-BY-SA-4.0.&lt;/p&gt;</source>
            <translation>&lt;p&gt;Verwendet Qt %1 (läuft mit Qt %2), qpdf für die Verweise und Lesezeichen von PDF-Dateien, libical für Kalenderdateien und libnova für die Mondphasen. Die gesetzlichen Feiertage stammen aus dem Datensatz date-holidays 3.39.2 seiner Autoren, Lizenz CC-BY-SA-4.0.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>Save P&amp;NG...</source>
            <translation>PN&amp;G speichern...</translation>
        </message>
        <message>
            <source>Save the current template as PNG images, one per page</source>
            <translation>Die aktuelle Vorlage als PNG-Bilder speichern, eines pro Seite</translation>
        </message>
        <message>
            <source>reMarkable Paper Pro Move</source>
            <translation>reMarkable Paper Pro Move</translation>
        </message>
        <message>
            <source>Supernote Manta</source>
            <translation>Supernote Manta</translation>
        </message>
        <message>
            <source>Supernote Nomad</source>
            <translation>Supernote Nomad</translation>
        </message>
        <message>
            <source>Boox Note Air4 C</source>
            <translation>Boox Note Air4 C</translation>
        </message>
        <message>
            <source>Boox Tab Ultra</source>
            <translation>Boox Tab Ultra</translation>
        </message>
        <message>
            <source>Boox Go 10.3</source>
            <translation>Boox Go 10.3</translation>
        </message>
        <message>
            <source>Kobo Elipsa 2E</source>
            <translation>Kobo Elipsa 2E</translation>
        </message>
        <message>
            <source>&lt;p&gt;&lt;b&gt;Quorvel Tessarays&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Designs printable planner pages in four template families (calendars, notes, checklists and charts) and saves them as PDF, SVG or PNG files or prints them, one or two pages to a sheet side or as a booklet. A linked planner for tablets leads from each year to its months, weeks and days. Special dates come from calendar files and the public holidays. The command line writes the same pages without a window (tessarays --help).&lt;/p&gt;</source>
            <translation>&lt;p&gt;&lt;b&gt;Quorvel Tessarays&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Gestaltet druckbare Planerseiten in vier Vorlagenfamilien (Kalender, Notizen, Checklisten und Diagramme) und speichert sie als PDF-, SVG- oder PNG-Dateien oder druckt sie, eine oder zwei Seiten je Blattseite oder als Broschüre. Ein verlinkter Planer für Tablets führt von jedem Jahr zu seinen Monaten, Wochen und Tagen. Besondere Tage kommen aus Kalenderdateien und den gesetzlichen Feiertagen. Die Befehlszeile schreibt dieselben Seiten ohne Fenster (tessarays --help).&lt;/p&gt;</translation>
        </message>
        <message>
            <source>Quorvel Tessarays is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.</source>
            <translation>Quorvel Tessarays ist freie Software: Sie dürfen sie unter den Bedingungen der GNU General Public License, Version 3 oder jeder späteren Version, weitergeben und verändern. Sie kommt ohne jede Gewährleistung.</translation>
        </message>
        <message>
            <source>Settings files and PDF files this program wrote (*.json *.pdf);;All files (*)</source>
            <translation>Einstellungsdateien und von diesem Programm geschriebene PDF-Dateien (*.json *.pdf);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Re&amp;fresh Planner...</source>
            <translation>Planer er&amp;neuern...</translation>
        </message>
        <message>
            <source>Write a PDF saved before anew with the calendar files, holidays, moon, theme and fonts chosen here, keeping its pages in place and what was written in it</source>
            <translation>Ein früher gespeichertes PDF mit den hier gewählten Kalenderdateien, Feiertagen, Mond, Farbschema und Schriften neu schreiben, wobei seine Seiten an ihrem Platz und das darin Geschriebene erhalten bleiben</translation>
        </message>
        <message>
            <source>%1 pages stay in their places, %2 pages are added.</source>
            <translation>%1 Seiten bleiben an ihrem Platz, %2 Seiten kommen hinzu.</translation>
        </message>
        <message>
            <source>%1 annotations (ink, highlights, notes) are carried over.</source>
            <translation>%1 Anmerkungen (Handschrift, Markierungen, Notizen) werden übernommen.</translation>
        </message>
        <message>
            <source>No setting changes: the pages are drawn anew as they were.</source>
            <translation>Keine Einstellung ändert sich: Die Seiten werden so neu gezeichnet, wie sie waren.</translation>
        </message>
        <message>
            <source>Changed settings: %1.</source>
            <translation>Geänderte Einstellungen: %1.</translation>
        </message>
        <message>
            <source>Refresh Planner</source>
            <translation>Planer erneuern</translation>
        </message>
        <message>
            <source>PDF files (*.pdf)</source>
            <translation>PDF-Dateien (*.pdf)</translation>
        </message>
        <message>
            <source>Write %1 anew with the calendar files, holidays, moon, theme, accent, fonts and week numbers chosen here?</source>
            <translation>%1 mit den hier gewählten Kalenderdateien, Feiertagen, Mond, Farbschema, Akzentfarbe, Schriften und Wochennummern neu schreiben?</translation>
        </message>
        <message>
            <source>Choose the New File...</source>
            <translation>Neue Datei wählen...</translation>
        </message>
        <message>
            <source>%1 refreshed.pdf</source>
            <translation>%1 erneuert.pdf</translation>
        </message>
        <message>
            <source>Replace %1 itself? The annotations in it are carried over, but no copy of the old file is kept.</source>
            <translation>%1 selbst ersetzen? Die Anmerkungen darin werden übernommen, aber keine Kopie der alten Datei bleibt erhalten.</translation>
        </message>
        <message>
            <source>Refreshing the planner</source>
            <translation>Planer wird erneuert</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Cannot write %1: %2</source>
            <translation>%1 kann nicht geschrieben werden: %2</translation>
        </message>
        <message>
            <source>Wrote %1 with %2 annotations carried over</source>
            <translation>%1 geschrieben, %2 Anmerkungen übernommen</translation>
        </message>
    </context>
    <context>
        <name>PdfExtras</name>
        <message>
            <source>link %1 is on page %2, which is not in the document</source>
            <translation>Verweis %1 liegt auf Seite %2, die es im Dokument nicht gibt</translation>
        </message>
        <message>
            <source>link %1 leads to page %2, which is not in the document</source>
            <translation>Verweis %1 führt zu Seite %2, die es im Dokument nicht gibt</translation>
        </message>
        <message>
            <source>link %1 has a rectangle that is not finite</source>
            <translation>das Rechteck von Verweis %1 ist nicht endlich</translation>
        </message>
        <message>
            <source>the bookmark "%1" leads to page %2, which is not in the document</source>
            <translation>das Lesezeichen „%1“ führt zu Seite %2, die es im Dokument nicht gibt</translation>
        </message>
        <message>
            <source>the page label "%1" starts on page %2, which is not in the document</source>
            <translation>die Seitenbeschriftung „%1“ beginnt auf Seite %2, die es im Dokument nicht gibt</translation>
        </message>
        <message>
            <source>two page labels start on page %1</source>
            <translation>zwei Seitenbeschriftungen beginnen auf Seite %1</translation>
        </message>
        <message>
            <source>page %1 has no page size</source>
            <translation>Seite %1 hat keine Seitengröße</translation>
        </message>
        <message>
            <source>the data is not a readable PDF (%1)</source>
            <translation>die Daten sind kein lesbares PDF (%1)</translation>
        </message>
        <message>
            <source>the PDF could not be completed (%1)</source>
            <translation>das PDF konnte nicht fertiggestellt werden (%1)</translation>
        </message>
        <message>
            <source>page %1 comes from a page that is not given</source>
            <translation>Seite %1 stammt von einer Seite, die nicht vorliegt</translation>
        </message>
        <message>
            <source>page %1 repeats a page of the document</source>
            <translation>Seite %1 wiederholt eine Seite des Dokuments</translation>
        </message>
        <message>
            <source>there is no PDF to add to</source>
            <translation>es gibt kein PDF, zu dem etwas hinzugefügt werden kann</translation>
        </message>
    </context>
    <context>
        <name>RenderArea</name>
        <message>
            <source>The file %1 could not be written: %2</source>
            <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
        </message>
        <message>
            <source>Save PDF File</source>
            <translation>PDF-Datei speichern</translation>
        </message>
        <message>
            <source>Images (*.pdf)</source>
            <translation>Bilder (*.pdf)</translation>
        </message>
        <message>
            <source>Making PDF</source>
            <translation>PDF wird erstellt</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Select or Create a folder to save to</source>
            <translation>Ordner zum Speichern wählen oder anlegen</translation>
        </message>
        <message>
            <source>Images (*.svg)</source>
            <translation>Bilder (*.svg)</translation>
        </message>
        <message>
            <source>Making SVG</source>
            <translation>SVG wird erstellt</translation>
        </message>
        <message>
            <source>Save SVG Files</source>
            <translation>SVG-Dateien speichern</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>Wird gedruckt</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>Printing on %1 failed: %2</source>
            <translation>Drucken auf %1 ist fehlgeschlagen: %2</translation>
        </message>
        <message>
            <source>Sheet sides printed: %1</source>
            <translation>Gedruckte Bogenseiten: %1</translation>
        </message>
        <message>
            <source>Planner pages</source>
            <translation>Planerseiten</translation>
        </message>
        <message>
            <source>Save Linked Planner</source>
            <translation>Verlinkten Planer speichern</translation>
        </message>
        <message>
            <source>Making the planner</source>
            <translation>Planer wird erstellt</translation>
        </message>
        <message>
            <source>%1 ... %2</source>
            <translation>%1 ... %2</translation>
        </message>
        <message>
            <source>Nothing saved</source>
            <translation>Nichts gespeichert</translation>
        </message>
        <message>
            <source>Nothing saved; the previous files are kept</source>
            <translation>Nichts gespeichert; die bisherigen Dateien bleiben erhalten</translation>
        </message>
        <message>
            <source>Nothing saved; the previous file is kept</source>
            <translation>Nichts gespeichert; die bisherige Datei bleibt erhalten</translation>
        </message>
        <message>
            <source>1 page</source>
            <translation>1 Seite</translation>
        </message>
        <message numerus="yes">
            <source>%n pages</source>
            <translation>
                <numerusform>%n Seite</numerusform>
                <numerusform>%n Seiten</numerusform>
            </translation>
        </message>
        <message>
            <source>1 sheet side</source>
            <translation>1 Bogenseite</translation>
        </message>
        <message numerus="yes">
            <source>%n sheet sides</source>
            <translation>
                <numerusform>%n Bogenseite</numerusform>
                <numerusform>%n Bogenseiten</numerusform>
            </translation>
        </message>
        <message>
            <source>Wrote %1 on %2 to %3</source>
            <translation>%1 auf %2 nach %3 geschrieben</translation>
        </message>
        <message>
            <source>Wrote 1 page to %1</source>
            <translation>1 Seite nach %1 geschrieben</translation>
        </message>
        <message numerus="yes">
            <source>Wrote %n pages to %1</source>
            <translation>
                <numerusform>%n Seite nach %1 geschrieben</numerusform>
                <numerusform>%n Seiten nach %1 geschrieben</numerusform>
            </translation>
        </message>
        <message>
            <source>Save PNG Files</source>
            <translation>PNG-Dateien speichern</translation>
        </message>
        <message>
            <source>Images (*.png)</source>
            <translation>Bilder (*.png)</translation>
        </message>
        <message>
            <source>Making PNG</source>
            <translation>PNG wird erstellt</translation>
        </message>
        <message>
            <source>A file named %1 already exists in %2. The new series replaces it. Replace it?</source>
            <translation>Eine Datei namens %1 gibt es bereits in %2. Die neue Serie ersetzt sie. Ersetzen?</translation>
        </message>
        <message numerus="yes">
            <source>%n files named %1 already exist in %2. The new series replaces them all. Replace them?</source>
            <translation>
                <numerusform>%n Datei namens %1 gibt es bereits in %2. Die neue Serie ersetzt sie alle. Ersetzen?</numerusform>
                <numerusform>%n Dateien namens %1 gibt es bereits in %2. Die neue Serie ersetzt sie alle. Ersetzen?</numerusform>
            </translation>
        </message>
        <message>
            <source>Images hold one page each: choose one page per sheet, without double-sided printing and crop marks, on the Printing page.</source>
            <translation>Bilder enthalten je eine Seite: auf der Seite „Drucken“ eine Seite pro Blatt wählen, ohne doppelseitigen Druck und Schnittmarken.</translation>
        </message>
        <message>
            <source>Making the book</source>
            <translation>Das Buch wird erstellt</translation>
        </message>
        <message>
            <source>Wrote a book of %1 pages to %2: gutter %3 in</source>
            <translation>Ein Buch mit %1 Seiten nach %2 geschrieben: Bundsteg %3 in</translation>
        </message>
        <message>
            <source>%1; the cover to %2. %3</source>
            <translation>%1; den Umschlag nach %2. %3</translation>
        </message>
    </context>
    <context>
        <name>PageEngine</name>
        <message>
            <source>Title</source>
            <translation>Titel</translation>
        </message>
        <message>
            <source>Not yet</source>
            <translation>Noch nicht</translation>
        </message>
        <message>
            <source>This template was created with the Quorvel Tessaray application -- Available free at </source>
            <translation>Diese Vorlage wurde mit dem Programm Quorvel Tessaray erstellt -- kostenlos erhältlich unter </translation>
        </message>
        <message>
            <source>Cues</source>
            <translation>Stichworte</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notizen</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Zusammenfassung</translation>
        </message>
        <message>
            <source>Blue Highway</source>
            <extracomment>Font family of the academic calendar; a catalogue may name another.</extracomment>
            <translation>Blue Highway</translation>
        </message>
        <message>
            <source>yyyy</source>
            <translation>yyyy</translation>
        </message>
        <message>
            <source> - </source>
            <translation> - </translation>
        </message>
        <message>
            <source>dddd</source>
            <translation>dddd</translation>
        </message>
        <message>
            <source>MMMM</source>
            <translation>MMMM</translation>
        </message>
        <message>
            <source>Daily Tasks</source>
            <translation>Tagesaufgaben</translation>
        </message>
        <message>
            <source>Expenses</source>
            <translation>Ausgaben</translation>
        </message>
        <message>
            <source>Appointments</source>
            <translation>Termine</translation>
        </message>
        <message>
            <source>Daily Journal</source>
            <translation>Tagebuch</translation>
        </message>
        <message>
            <source>Monthly Notes</source>
            <translation>Monatsnotizen</translation>
        </message>
        <message>
            <source>Monthly Planning:</source>
            <translation>Monatsplanung:</translation>
        </message>
        <message>
            <source>* Notes</source>
            <translation>* Notizen</translation>
        </message>
        <message>
            <source>Week %1</source>
            <translation>Woche %1</translation>
        </message>
        <message>
            <source>To Do</source>
            <translation>Zu erledigen</translation>
        </message>
        <message>
            <source>Errands</source>
            <translation>Besorgungen</translation>
        </message>
        <message>
            <source>Weekly Planning:</source>
            <translation>Wochenplanung:</translation>
        </message>
        <message>
            <source>* Notes *</source>
            <translation>* Notizen *</translation>
        </message>
        <message>
            <source> Weekly Planning: </source>
            <translation> Wochenplanung: </translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Besondere Tage</translation>
        </message>
        <message numerus="yes">
            <source>+%n more</source>
            <translation>
                <numerusform>+%n weiterer</numerusform>
                <numerusform>+%n weitere</numerusform>
            </translation>
        </message>
        <message>
            <source>Year in Pixels %1</source>
            <translation>Jahr in Pixeln %1</translation>
        </message>
        <message>
            <source>Priority</source>
            <translation>Priorität</translation>
        </message>
        <message>
            <source>Due</source>
            <translation>Fällig</translation>
        </message>
        <message>
            <source>Goal</source>
            <translation>Ziel</translation>
        </message>
        <message>
            <source>Why</source>
            <translation>Warum</translation>
        </message>
        <message>
            <source>Steps</source>
            <translation>Schritte</translation>
        </message>
        <message>
            <source>Deadline</source>
            <translation>Frist</translation>
        </message>
        <message>
            <source>Reward</source>
            <translation>Belohnung</translation>
        </message>
        <message>
            <source>Next Week</source>
            <translation>Nächste Woche</translation>
        </message>
        <message>
            <source>Q%1 %2</source>
            <translation>Q%1 %2</translation>
        </message>
        <message>
            <source>Goals</source>
            <translation>Ziele</translation>
        </message>
        <message>
            <source>This template was created with the Quorvel Tessaray application.</source>
            <translation>Diese Vorlage wurde mit der Anwendung Quorvel Tessaray erstellt.</translation>
        </message>
    </context>
    <context>
        <name>SafeOutputFile</name>
        <message>
            <source>no file name</source>
            <translation>kein Dateiname</translation>
        </message>
        <message>
            <source>this is a folder, not a file name</source>
            <translation>das ist ein Ordner, kein Dateiname</translation>
        </message>
        <message>
            <source>the file is not open</source>
            <translation>die Datei ist nicht geöffnet</translation>
        </message>
    </context>
    <context>
        <name>SheetGeometry</name>
        <message>
            <source>%1 x %2 mm (%3 x %4 in)</source>
            <translation>%1 x %2 mm (%3 x %4 Zoll)</translation>
        </message>
        <message>
            <source>Two pages of %1 do not fit side by side on a landscape sheet of %2; the sheet must be at least %3.</source>
            <translation>Zwei Seiten von %1 passen nicht nebeneinander auf ein Blatt im Querformat von %2; das Blatt muss mindestens %3 groß sein.</translation>
        </message>
    </context>
    <context>
        <name>DocumentInfo</name>
        <message>
            <source>Template %1</source>
            <translation>Vorlage %1</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <translation>%1, %2</translation>
        </message>
        <message>
            <source>%1, %2 to %3</source>
            <translation>%1, %2 bis %3</translation>
        </message>
        <message>
            <source>Quorvel Tessarays %1, a designer of printable planner pages</source>
            <translation>Quorvel Tessarays %1, ein Designer für druckbare Planerseiten</translation>
        </message>
        <message>
            <source>Planner pages of %1</source>
            <translation>Planerseiten vom %1</translation>
        </message>
        <message>
            <source>Planner pages from %1 to %2</source>
            <translation>Planerseiten vom %1 bis %2</translation>
        </message>
    </context>
    <context>
        <name>ManPage</name>
        <message>
            <source>User Commands</source>
            <translation>Benutzerbefehle</translation>
        </message>
        <message>
            <source>NAME</source>
            <extracomment>Headings of the manual page, written in capitals by convention.</extracomment>
            <translation>NAME</translation>
        </message>
        <message>
            <source>design printable planner pages</source>
            <translation>druckbare Planerseiten gestalten</translation>
        </message>
        <message>
            <source>SYNOPSIS</source>
            <translation>ÜBERSICHT</translation>
        </message>
        <message>
            <source>DESCRIPTION</source>
            <translation>BESCHREIBUNG</translation>
        </message>
        <message>
            <source>OPTIONS</source>
            <translation>OPTIONEN</translation>
        </message>
        <message>
            <source>EXIT STATUS</source>
            <translation>EXIT-STATUS</translation>
        </message>
        <message>
            <source>The pages were written, or the list, help or version was printed.</source>
            <translation>Die Seiten wurden geschrieben oder die Liste, Hilfe oder Version ausgegeben.</translation>
        </message>
        <message>
            <source>A file could not be written; files that existed before are left as they were.</source>
            <translation>Eine Datei konnte nicht geschrieben werden; zuvor vorhandene Dateien bleiben unverändert.</translation>
        </message>
        <message>
            <source>The options were not understood; nothing was written.</source>
            <translation>Die Optionen wurden nicht verstanden; nichts wurde geschrieben.</translation>
        </message>
        <message>
            <source>EXAMPLES</source>
            <translation>BEISPIELE</translation>
        </message>
        <message>
            <source>A day page for each day of a week, as one PDF file:</source>
            <translation>Eine Tagesseite für jeden Tag einer Woche, als eine PDF-Datei:</translation>
        </message>
        <message>
            <source>A week page for every week of 2027 on A5, as a booklet to fold:</source>
            <translation>Eine Wochenseite für jede Woche von 2027 auf A5, als Broschüre zum Falten:</translation>
        </message>
        <message>
            <source>The year 2027 as a linked planner for a reMarkable 2:</source>
            <translation>Das Jahr 2027 als verlinkter Planer für ein reMarkable 2:</translation>
        </message>
        <message>
            <source>The month pages of 2027 as PNG templates for a tablet, month.000.png and on:</source>
            <translation>Die Monatsseiten von 2027 als PNG-Vorlagen für ein Tablet, month.000.png und folgende:</translation>
        </message>
        <message>
            <source>A month page with the public holidays of Bavaria and the dates of a calendar file:</source>
            <translation>Eine Monatsseite mit den gesetzlichen Feiertagen Bayerns und den Terminen einer Kalenderdatei:</translation>
        </message>
        <message>
            <source>FILES</source>
            <translation>DATEIEN</translation>
        </message>
        <message>
            <source>The designer's settings, kept between sessions; delete it to start again from the start-up values (or use File &gt; Reset Settings).</source>
            <translation>Die Einstellungen des Designers, zwischen den Sitzungen aufbewahrt; löschen Sie die Datei, um wieder mit den Startwerten zu beginnen (oder nutzen Sie Datei &gt; Einstellungen zurücksetzen).</translation>
        </message>
        <message>
            <source>Example calendar files, holidays.ics and personal.ics.</source>
            <translation>Beispiel-Kalenderdateien, holidays.ics und personal.ics.</translation>
        </message>
        <message>
            <source>SEE ALSO</source>
            <translation>SIEHE AUCH</translation>
        </message>
        <message>
            <source>The designer's user guide (Help &gt; User Guide, F1); qpdf(1) and pdfinfo(1) to look into the PDF files written.</source>
            <translation>Die Anleitung des Designers (Hilfe &gt; Benutzerhandbuch, F1); qpdf(1) und pdfinfo(1), um die geschriebenen PDF-Dateien zu untersuchen.</translation>
        </message>
    </context>
    <context>
        <name>PresetFile</name>
        <message>
            <source>cannot read %1: %2</source>
            <translation>%1 kann nicht gelesen werden: %2</translation>
        </message>
        <message>
            <source>%1 is not a settings file: %2</source>
            <translation>%1 ist keine Einstellungsdatei: %2</translation>
        </message>
        <message>
            <source>a JSON object was expected</source>
            <translation>ein JSON-Objekt wurde erwartet</translation>
        </message>
        <message>
            <source>%1 is not a settings file: it has no version number</source>
            <translation>%1 ist keine Einstellungsdatei: sie hat keine Versionsnummer</translation>
        </message>
        <message>
            <source>%1 is a settings file of version %2; this program reads version %3</source>
            <translation>%1 ist eine Einstellungsdatei der Version %2; dieses Programm liest Version %3</translation>
        </message>
        <message>
            <source>%1: the value of "%2" is not text or a number</source>
            <translation>%1: der Wert von "%2" ist weder Text noch eine Zahl</translation>
        </message>
        <message>
            <source>cannot write %1: %2</source>
            <translation>%1 kann nicht geschrieben werden: %2</translation>
        </message>
        <message>
            <source>%1: unknown settings ignored: %2</source>
            <translation>%1: unbekannte Einstellungen übergangen: %2</translation>
        </message>
        <message>
            <source>%1: the value of "%2" is not a list of texts</source>
            <translation>%1: der Wert von "%2" ist keine Liste von Texten</translation>
        </message>
        <message>
            <source>%1: the value of "%2" is not true or false</source>
            <translation>%1: der Wert von "%2" ist nicht true oder false</translation>
        </message>
        <message>
            <source>%1 is not a settings file: it is larger than %2 KB</source>
            <translation>%1 ist keine Einstellungsdatei: sie ist größer als %2 KB</translation>
        </message>
        <message>
            <source>%1: %2 unknown settings ignored, the first: %3</source>
            <translation>%1: %2 unbekannte Einstellungen ignoriert, die ersten: %3</translation>
        </message>
        <message>
            <source>cannot write %1: the settings take %2 KB, more than a settings file may hold (%3 KB)</source>
            <translation>%1 kann nicht geschrieben werden: Die Einstellungen belegen %2 KB, mehr als eine Einstellungsdatei enthalten darf (%3 KB)</translation>
        </message>
    </context>
    <context>
        <name>SvgSeriesFiles</name>
        <message>
            <source>the name is taken by something that is not a file</source>
            <translation>der Name gehört zu etwas, das keine Datei ist</translation>
        </message>
        <message>
            <source>%1; the folder holds the earlier series as it was</source>
            <translation>%1; der Ordner enthält die frühere Serie unverändert</translation>
        </message>
        <message>
            <source>%1; putting back the earlier pages failed too, so the folder holds new pages up to %2 and earlier ones after it</source>
            <translation>%1; auch das Zurücklegen der früheren Seiten ist fehlgeschlagen, daher enthält der Ordner neue Seiten bis %2 und frühere danach</translation>
        </message>
        <message>
            <source>the new series is in place, but this page of an earlier series could not be removed: %1</source>
            <translation>die neue Serie ist an ihrem Platz, aber diese Seite einer früheren Serie konnte nicht entfernt werden: %1</translation>
        </message>
        <message>
            <source>the new series is in place, but the system could not make it last: %1</source>
            <translation>die neue Serie ist an ihrem Platz, aber das System konnte sie nicht dauerhaft sichern: %1</translation>
        </message>
    </context>
    <context>
        <name>StagedFile</name>
        <message>
            <source>the file is not open</source>
            <translation>die Datei ist nicht geöffnet</translation>
        </message>
        <message>
            <source>the name is a link that leads round in a loop or through too many links</source>
            <translation>der Name ist ein Link, der im Kreis oder über zu viele Links führt</translation>
        </message>
        <message>
            <source>the name is a link that another user put in a folder everyone can write to; it is not followed and nothing is written</source>
            <translation>der Name ist ein Link, den ein anderer Benutzer in einen Ordner gelegt hat, in den alle schreiben dürfen; ihm wird nicht gefolgt, und nichts wird geschrieben</translation>
        </message>
    </context>
    <context>
        <name>SaveInterruption</name>
        <message>
            <source>the save was interrupted by %1</source>
            <translation>das Speichern wurde durch %1 unterbrochen</translation>
        </message>
    </context>
    <context>
        <name>PdfFile</name>
        <message>
            <source>the PDF writer could not start</source>
            <translation>der PDF-Schreiber konnte nicht starten</translation>
        </message>
        <message>
            <source>the PDF writer could not start a new page</source>
            <translation>der PDF-Schreiber konnte keine neue Seite beginnen</translation>
        </message>
        <message>
            <source>the PDF writer stopped</source>
            <translation>der PDF-Schreiber hat angehalten</translation>
        </message>
        <message>
            <source>the PDF writer could not finish the file</source>
            <translation>der PDF-Schreiber konnte die Datei nicht abschließen</translation>
        </message>
    </context>
    <context>
        <name>SheetPlan</name>
        <message>
            <source>No standard sheet holds two pages of %1 x %2 mm side by side; choose a larger sheet.</source>
            <translation>Kein Standardblatt fasst zwei Seiten von %1 x %2 mm nebeneinander; wählen Sie ein größeres Blatt.</translation>
        </message>
        <message>
            <source>A page of %1 x %2 mm does not fit on paper of %3 x %4 mm; choose larger paper or turn it.</source>
            <translation>Eine Seite von %1 x %2 mm passt nicht auf Papier von %3 x %4 mm; wählen Sie größeres Papier oder drehen Sie es.</translation>
        </message>
    </context>
    <context>
        <name>PrinterSheetSink</name>
        <message>
            <source>the printer could not start</source>
            <translation>der Drucker konnte nicht starten</translation>
        </message>
        <message>
            <source>the printer could not start a new page</source>
            <translation>der Drucker konnte keine neue Seite beginnen</translation>
        </message>
        <message>
            <source>the printer stopped</source>
            <translation>der Drucker hat angehalten</translation>
        </message>
        <message>
            <source>the printer could not finish the job</source>
            <translation>der Drucker konnte den Auftrag nicht abschließen</translation>
        </message>
    </context>
    <context>
        <name>PrintingPanel</name>
        <message>
            <source>One page per sheet side</source>
            <translation>Eine Seite pro Bogenseite</translation>
        </message>
        <message>
            <source>2-up: two pages side by side</source>
            <translation>2 auf 1: zwei Seiten nebeneinander</translation>
        </message>
        <message>
            <source>Cut and stack</source>
            <translation>Schneiden und stapeln</translation>
        </message>
        <message>
            <source>Booklet</source>
            <translation>Broschüre</translation>
        </message>
        <message>
            <source>2-up shows spreads side by side; cut and stack gives pages in order after the printed stack is cut in half; a booklet is folded in the middle.</source>
            <translation>2 auf 1 zeigt Doppelseiten nebeneinander; Schneiden und stapeln ergibt die Seiten in Reihenfolge, wenn der gedruckte Stapel halbiert wird; eine Broschüre wird in der Mitte gefaltet.</translation>
        </message>
        <message>
            <source>Smallest that holds two pages</source>
            <translation>Das kleinste, das zwei Seiten fasst</translation>
        </message>
        <message>
            <source>Whole booklet</source>
            <translation>Ganze Broschüre</translation>
        </message>
        <message>
            <source>Crop marks</source>
            <translation>Schnittmarken</translation>
        </message>
        <message>
            <source>Double-sided: start on a right-hand page</source>
            <translation>Doppelseitig: auf einer rechten Seite beginnen</translation>
        </message>
        <message>
            <source>Puts one blank page first when the first page is a left-hand page, so that spreads face each other on paper. Cut and stack and booklets always do; 2-up sheets show spreads side by side.</source>
            <translation>Setzt eine leere Seite an den Anfang, wenn die erste Seite eine linke Seite ist, damit Doppelseiten auf dem Papier einander gegenüberliegen. Schneiden und stapeln und Broschüren tun das immer; 2-auf-1-Blätter zeigen Doppelseiten nebeneinander.</translation>
        </message>
        <message>
            <source>Layout:</source>
            <translation>Anordnung:</translation>
        </message>
        <message>
            <source>Sheet:</source>
            <translation>Blatt:</translation>
        </message>
        <message>
            <source>Sheets per signature:</source>
            <translation>Blätter pro Lage:</translation>
        </message>
        <message>
            <source>Each sheet: %1, %2 x %3 mm, landscape, two pages at full size.</source>
            <translation>Jedes Blatt: %1, %2 x %3 mm, Querformat, zwei Seiten in voller Größe.</translation>
        </message>
        <message>
            <source>This sheet leaves no room around the pages for crop marks; choose a larger sheet to have them.</source>
            <translation>Dieser Bogen lässt um die Seiten keinen Platz für Schnittmarken; wählen Sie einen größeren Bogen, um sie zu erhalten.</translation>
        </message>
        <message>
            <source>Book</source>
            <translation>Buch</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Eigene</translation>
        </message>
        <message>
            <source>A book follows the rules of a print-on-demand service: PDF saves write its interior and, beside it, its cover.</source>
            <translation>Ein Buch folgt den Regeln eines Print-on-Demand-Dienstes: Beim Speichern als PDF werden sein Inhalt und daneben sein Umschlag geschrieben.</translation>
        </message>
        <message>
            <source>White</source>
            <translation>Weiß</translation>
        </message>
        <message>
            <source>Cream</source>
            <translation>Creme</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>The paper decides how thick the spine is.</source>
            <translation>Das Papier bestimmt, wie dick der Rücken ist.</translation>
        </message>
        <message>
            <source>For a year or more</source>
            <translation>Ab einem Jahr</translation>
        </message>
        <message>
            <source>Months</source>
            <translation>Monate</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>Month tabs at the outer edge of the pages, which show on the closed book's fore-edge.</source>
            <translation>Monatsregister am Außenrand der Seiten, die am Vorderschnitt des geschlossenen Buches zu sehen sind.</translation>
        </message>
        <message>
            <source>Service:</source>
            <translation>Dienst:</translation>
        </message>
        <message>
            <source>Trim size:</source>
            <translation>Endformat:</translation>
        </message>
        <message>
            <source>Paper:</source>
            <translation>Papier:</translation>
        </message>
        <message>
            <source>Thumb tabs:</source>
            <translation>Daumenregister:</translation>
        </message>
        <message>
            <source>The page is the trim less the service's margins; a PDF save reports the page count, gutter and spine.</source>
            <translation>Die Seite ist das Endformat abzüglich der Ränder des Dienstes; beim Speichern als PDF werden Seitenzahl, Bundsteg und Rücken gemeldet.</translation>
        </message>
    </context>
    <context>
        <name>PlannerSink</name>
        <message>
            <source>the PDF writer could not start</source>
            <translation>der PDF-Schreiber konnte nicht starten</translation>
        </message>
        <message>
            <source>the PDF writer could not start a new page</source>
            <translation>der PDF-Schreiber konnte keine neue Seite beginnen</translation>
        </message>
        <message>
            <source>the PDF writer stopped</source>
            <translation>der PDF-Schreiber hat angehalten</translation>
        </message>
        <message>
            <source>the PDF writer could not finish the file</source>
            <translation>der PDF-Schreiber konnte die Datei nicht fertigstellen</translation>
        </message>
        <message>
            <source>the page is not in the planner</source>
            <translation>die Seite gehört nicht zum Planer</translation>
        </message>
    </context>
    <context>
        <name>PlannerOutline</name>
        <message>
            <source>MMMM yyyy</source>
            <translation>MMMM yyyy</translation>
        </message>
        <message>
            <source>Week %1</source>
            <translation>Woche %1</translation>
        </message>
        <message>
            <source>dddd d MMMM</source>
            <translation>dddd, d. MMMM</translation>
        </message>
        <message>
            <source>Planner %1</source>
            <translation>Planer %1</translation>
        </message>
        <message>
            <source>d MMMM yyyy</source>
            <translation>d. MMMM yyyy</translation>
        </message>
        <message>
            <source>Linked planner from %1 to %2</source>
            <translation>Verlinkter Planer vom %1 bis %2</translation>
        </message>
        <message>
            <source>d MMM</source>
            <translation>d. MMM</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>%1 links</translation>
        </message>
        <message>
            <source>%1 right</source>
            <translation>%1 rechts</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notizen</translation>
        </message>
        <message>
            <source>Notes %1</source>
            <translation>Notizen %1</translation>
        </message>
        <message>
            <source>%1 notes</source>
            <translation>%1 Notizen</translation>
        </message>
        <message>
            <source>%1 notes %2</source>
            <translation>%1 Notizen %2</translation>
        </message>
        <message>
            <source>Cover</source>
            <translation>Deckblatt</translation>
        </message>
        <message>
            <source>%1 %2</source>
            <translation>%1 %2</translation>
        </message>
        <message>
            <source>%1 index</source>
            <translation>%1 Index</translation>
        </message>
        <message>
            <source>%1 index %2</source>
            <translation>%1 Index %2</translation>
        </message>
    </context>
    <context>
        <name>PlannerDialog</name>
        <message>
            <source>Save Linked Planner</source>
            <translation>Verlinkten Planer speichern</translation>
        </message>
        <message>
            <source>One PDF with a section for each kind of page over the range from the first to the last day, with the current page settings. Dates, month names and headings lead to their pages; bookmarks list the year, months, weeks and days.</source>
            <translation>Eine PDF-Datei mit einem Abschnitt für jede Art von Seite über den Zeitraum vom ersten bis zum letzten Tag, mit den aktuellen Seiteneinstellungen. Daten, Monatsnamen und Überschriften führen zu ihren Seiten; Lesezeichen listen das Jahr, die Monate, Wochen und Tage auf.</translation>
        </message>
        <message>
            <source>Template %1, which does not exist</source>
            <translation>Vorlage %1, die es nicht gibt</translation>
        </message>
        <message>
            <source>day pages</source>
            <translation>Tagesseiten</translation>
        </message>
        <message>
            <source>week pages</source>
            <translation>Wochenseiten</translation>
        </message>
        <message>
            <source>month pages</source>
            <translation>Monatsseiten</translation>
        </message>
        <message>
            <source>year pages</source>
            <translation>Jahresseiten</translation>
        </message>
        <message>
            <source>notes paper</source>
            <translation>Notizpapier</translation>
        </message>
        <message>
            <source>%1  %2 (%3)</source>
            <translation>%1  %2 (%3)</translation>
        </message>
        <message>
            <source>%1 + notes pages: %2 for each</source>
            <translation>%1 + Notizseiten: %2 je Seite</translation>
        </message>
        <message>
            <source>Cover</source>
            <translation>Deckblatt</translation>
        </message>
        <message>
            <source>Quarter pages</source>
            <translation>Quartalsseiten</translation>
        </message>
        <message>
            <source>Notes collection of %1 pages</source>
            <translation>Notizsammlung mit %1 Seiten</translation>
        </message>
        <message>
            <source>Notes collection "%1" of %2 pages</source>
            <translation>Notizsammlung „%1“ mit %2 Seiten</translation>
        </message>
        <message>
            <source>Unknown item "%1"</source>
            <translation>Unbekannter Eintrag „%1“</translation>
        </message>
        <message>
            <source>Sections, in the planner's order:</source>
            <translation>Abschnitte in der Reihenfolge des Planers:</translation>
        </message>
        <message>
            <source>The sections as the command line's --planner option takes them</source>
            <translation>Die Abschnitte so, wie die Option --planner der Befehlszeile sie nimmt</translation>
        </message>
        <message>
            <source>List:</source>
            <translation>Liste:</translation>
        </message>
        <message>
            <source>Pages:</source>
            <translation>Seiten:</translation>
        </message>
        <message>
            <source>Notes collection</source>
            <translation>Notizsammlung</translation>
        </message>
        <message>
            <source>&amp;Add</source>
            <translation>&amp;Hinzufügen</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Entfernen</translation>
        </message>
        <message>
            <source>&amp;Up</source>
            <translation>Nach &amp;oben</translation>
        </message>
        <message>
            <source>Do&amp;wn</source>
            <translation>Nach &amp;unten</translation>
        </message>
        <message>
            <source>Notes pages for each page:</source>
            <translation>Notizseiten je Seite:</translation>
        </message>
        <message>
            <source>Collection name:</source>
            <translation>Name der Sammlung:</translation>
        </message>
        <message>
            <source>Collection pages:</source>
            <translation>Seiten der Sammlung:</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Rechts</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Links</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Oben</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Unten</translation>
        </message>
        <message>
            <source>Right hand</source>
            <translation>Rechte Hand</translation>
        </message>
        <message>
            <source>Left hand</source>
            <translation>Linke Hand</translation>
        </message>
        <message>
            <source>Tab strip:</source>
            <translation>Registerleiste:</translation>
        </message>
        <message>
            <source>Writing hand:</source>
            <translation>Schreibhand:</translation>
        </message>
        <message>
            <source>Notes pages' ruling:</source>
            <translation>Lineatur der Notizseiten:</translation>
        </message>
        <message>
            <source>Add at least one section.</source>
            <translation>Fügen Sie mindestens einen Abschnitt hinzu.</translation>
        </message>
        <message>
            <source>These sections cannot be saved as a planner; allowed: %1</source>
            <translation>Diese Abschnitte lassen sich nicht als Planer speichern; erlaubt: %1</translation>
        </message>
        <message>
            <source>none</source>
            <translation>keine</translation>
        </message>
    </context>
    <context>
        <name>SettingsOptions</name>
        <message>
            <source>an integer (see --list-templates)</source>
            <translation>eine ganze Zahl (siehe --list-templates)</translation>
        </message>
        <message>
            <source>the date %1 given for --%2 does not exist</source>
            <translation>das für --%2 angegebene Datum %1 gibt es nicht</translation>
        </message>
        <message>
            <source>a date as yyyy-MM-dd</source>
            <translation>ein Datum als yyyy-MM-dd</translation>
        </message>
        <message>
            <source>a date not before --from (%1)</source>
            <translation>ein Datum nicht vor --from (%1)</translation>
        </message>
        <message>
            <source>a date not before --from, which is today (%1) when not given</source>
            <translation>ein Datum nicht vor --from, das ohne Angabe heute (%1) ist</translation>
        </message>
        <message>
            <source>--paper and --size cannot be used together</source>
            <translation>--paper und --size können nicht zusammen verwendet werden</translation>
        </message>
        <message>
            <source>width x height, each up to 99.9999 in (2540 mm), with a unit mm, cm or in, e.g. 5.5x8.5in</source>
            <translation>Breite x Höhe, je bis 99,9999 in (2540 mm), mit einer Einheit mm, cm oder in, z. B. 5.5x8.5in</translation>
        </message>
        <message>
            <source>a page of at least %1 mm (1 pt) each way, the smallest a PDF page keeps</source>
            <translation>eine Seite von mindestens %1 mm (1 pt) in jeder Richtung, die kleinste, die eine PDF-Seite behält</translation>
        </message>
        <message>
            <source>one length or four (top,bottom,inner,outer), each up to 99.99 in (2539.7 mm) with a unit mm, cm or in, e.g. 0.25in</source>
            <translation>eine Länge oder vier (oben,unten,innen,außen), je bis 99,99 in (2539,7 mm) mit einer Einheit mm, cm oder in, z. B. 0.25in</translation>
        </message>
        <message>
            <source>%1 or a length from 0.01 mm to 99.9999 in with a unit mm, cm or in</source>
            <translation>%1 oder eine Länge von 0,01 mm bis 99,9999 in mit einer Einheit mm, cm oder in</translation>
        </message>
        <message>
            <source>a number from 0.1 to 10.0</source>
            <translation>eine Zahl von 0.1 bis 10.0</translation>
        </message>
        <message>
            <source>a time as HH:mm</source>
            <translation>eine Uhrzeit als HH:mm</translation>
        </message>
        <message>
            <source>a locale name that Qt knows, such as de_DE, fr_FR or ja_JP</source>
            <translation>ein Locale-Name, den Qt kennt, wie de_DE, fr_FR oder ja_JP</translation>
        </message>
        <message>
            <source>an IANA time zone name such as Europe/Berlin</source>
            <translation>ein IANA-Zeitzonenname wie Europe/Berlin</translation>
        </message>
        <message>
            <source>--%1 needs --layout 2up, cut-stack or booklet</source>
            <translation>--%1 braucht --layout 2up, cut-stack oder booklet</translation>
        </message>
        <message>
            <source>--signature needs --layout booklet</source>
            <translation>--signature braucht --layout booklet</translation>
        </message>
        <message>
            <source>a whole number of sheets, 1 or more</source>
            <translation>eine ganze Zahl von Blättern, 1 oder mehr</translation>
        </message>
        <message>
            <source>--sheet and --sheet-size cannot be used together</source>
            <translation>--sheet und --sheet-size können nicht zusammen verwendet werden</translation>
        </message>
        <message>
            <source>%1, or a paper name of --paper</source>
            <translation>%1 oder ein Papiername von --paper</translation>
        </message>
        <message>
            <source>invalid value '%1' for --%2; allowed: %3</source>
            <translation>ungültiger Wert '%1' für --%2; erlaubt: %3</translation>
        </message>
        <message>
            <source>Template number (see --list-templates). Default: 0.</source>
            <translation>Vorlagennummer (siehe --list-templates). Vorgabe: 0.</translation>
        </message>
        <message>
            <source>First date, yyyy-MM-dd. Default: today.</source>
            <translation>Erstes Datum, yyyy-MM-dd. Vorgabe: heute.</translation>
        </message>
        <message>
            <source>Last date, yyyy-MM-dd. Default: the first date.</source>
            <translation>Letztes Datum, yyyy-MM-dd. Vorgabe: das erste Datum.</translation>
        </message>
        <message>
            <source>First day of the week, monday to sunday. Default: monday.</source>
            <translation>Erster Tag der Woche, monday bis sunday. Vorgabe: monday.</translation>
        </message>
        <message>
            <source>Custom paper size with a unit, e.g. 5.5x8.5in, 148x210mm, 14.8x21cm.</source>
            <translation>Eigene Papiergröße mit Einheit, z. B. 5.5x8.5in, 148x210mm, 14.8x21cm.</translation>
        </message>
        <message>
            <source>portrait or landscape; a custom size is used as given. Default: portrait.</source>
            <translation>portrait oder landscape; eine eigene Größe gilt wie angegeben. Vorgabe: portrait.</translation>
        </message>
        <message>
            <source>Top, bottom, inner and outer margin, or one length for all four. Default: 0.25in.</source>
            <translation>Oberer, unterer, innerer und äußerer Rand oder eine Länge für alle vier. Vorgabe: 0.25in.</translation>
        </message>
        <message>
            <source>Alignment of the title: left, center or right. Default: left.</source>
            <translation>Ausrichtung des Titels: left, center oder right. Vorgabe: left.</translation>
        </message>
        <message>
            <source>Language of the page texts and dates, a locale name such as de_DE, fr_FR or ja_JP. Default: the system language.</source>
            <translation>Sprache der Seitentexte und Daten, ein Locale-Name wie de_DE, fr_FR oder ja_JP. Vorgabe: die Systemsprache.</translation>
        </message>
        <message>
            <source>Show the events of the iCalendar file FILE (holidays, birthdays, appointments) on the pages; may be given several times.</source>
            <translation>Zeigt die Termine der iCalendar-Datei DATEI (Feiertage, Geburtstage, Verabredungen) auf den Seiten; kann mehrmals angegeben werden.</translation>
        </message>
        <message>
            <source>Time zone the events' times are shown in, an IANA name such as Europe/Berlin. Default: the machine's.</source>
            <translation>Zeitzone, in der die Uhrzeiten der Termine gezeigt werden, ein IANA-Name wie Europe/Berlin. Vorgabe: die des Rechners.</translation>
        </message>
        <message>
            <source>Double-sided: when the first page is a left-hand page, put one blank page before it, so that spreads face each other on paper. cut-stack and booklet always do; 2up shows spreads side by side.</source>
            <translation>Doppelseitig: Ist die erste Seite eine linke Seite, kommt eine leere Seite davor, damit Doppelseiten auf dem Papier einander gegenüberliegen. cut-stack und booklet tun das immer; 2up zeigt Doppelseiten nebeneinander.</translation>
        </message>
        <message>
            <source>Pages on paper: single (one page per sheet side), 2up (two pages side by side), cut-stack (for cutting the printed stack in half) or booklet (folded in the middle). Default: single.</source>
            <translation>Seiten auf dem Papier: single (eine Seite pro Bogenseite), 2up (zwei Seiten nebeneinander), cut-stack (zum Halbieren des gedruckten Stapels) oder booklet (in der Mitte gefaltet). Vorgabe: single.</translation>
        </message>
        <message>
            <source>Sheet for two pages side by side, e.g. letter, tabloid, a4, a3. Default: the smallest standard sheet of the page's family that holds two pages.</source>
            <translation>Blatt für zwei Seiten nebeneinander, z. B. letter, tabloid, a4, a3. Vorgabe: das kleinste Standardblatt aus der Familie der Seite, das zwei Seiten fasst.</translation>
        </message>
        <message>
            <source>Custom sheet size with a unit, as for --size, e.g. 11x8.5in.</source>
            <translation>Eigene Blattgröße mit Einheit, wie bei --size, z. B. 11x8.5in.</translation>
        </message>
        <message>
            <source>Sheets per booklet signature; each signature is folded and numbered on its own. Default: the whole booklet as one.</source>
            <translation>Blätter pro Lage der Broschüre; jede Lage wird für sich gefaltet und nummeriert. Vorgabe: die ganze Broschüre als eine Lage.</translation>
        </message>
        <message>
            <source>Ruling of a linked planner's notes pages: lined, lined-column, grey-column, cornell, cornell-grid, grid or dots. Default: lined.</source>
            <translation>Lineatur der Notizseiten eines verlinkten Planers: lined, lined-column, grey-column, cornell, cornell-grid, grid oder dots. Vorgabe: lined.</translation>
        </message>
        <message>
            <source>Side of a linked planner's pages that holds the tab strip: right, left, top or bottom. Default: right.</source>
            <translation>Seite der Seiten eines verlinkten Planers, an der die Registerleiste steht: right, left, top oder bottom. Vorgabe: right.</translation>
        </message>
        <message>
            <source>a colour as #RRGGBB, such as #1F5FA8</source>
            <translation>eine Farbe als #RRGGBB, etwa #1F5FA8</translation>
        </message>
        <message>
            <source>the font family '%1' of --%2 is not installed; the nearest installed families: %3</source>
            <translation>die Schriftfamilie '%1' von --%2 ist nicht installiert; die nächstliegenden installierten Familien: %3</translation>
        </message>
        <message>
            <source>the page, %1, is smaller than one line spacing (%2): choose a finer --ruling</source>
            <translation>die Seite, %1, ist kleiner als ein Zeilenabstand (%2): wählen Sie ein feineres --ruling</translation>
        </message>
        <message>
            <source>the margins leave less than one line spacing (%1) of content on the %2 page; the largest margins that fit are --margins %3</source>
            <translation>die Ränder lassen auf der Seite %2 weniger als einen Zeilenabstand (%1) Inhalt; die größten passenden Ränder sind --margins %3</translation>
        </message>
        <message>
            <source>--margins %1 leaves less than one line spacing (%2) of content on the %3 page; the largest margins that fit are --margins %4</source>
            <translation>--margins %1 lässt auf der Seite %3 weniger als einen Zeilenabstand (%2) Inhalt; die größten passenden Ränder sind --margins %4</translation>
        </message>
        <message>
            <source>Accent colour of the colour theme, #RRGGBB. Default: #1F5FA8.</source>
            <translation>Akzentfarbe des Themas colour, #RRGGBB. Standard: #1F5FA8.</translation>
        </message>
        <message>
            <source>Installed font family of the page's words. Default: Blue Highway, else Liberation Sans Narrow.</source>
            <translation>Installierte Schriftfamilie der Wörter der Seite. Standard: Blue Highway, sonst Liberation Sans Narrow.</translation>
        </message>
        <message>
            <source>Installed font family of the small calendars' and day pages' numbers. Default: Monaco, else DejaVu Sans Mono.</source>
            <translation>Installierte Schriftfamilie der Zahlen der kleinen Kalender und Tagesseiten. Standard: Monaco, sonst DejaVu Sans Mono.</translation>
        </message>
        <message>
            <source>60 or 30</source>
            <translation>60 oder 30</translation>
        </message>
        <message>
            <source>two hours from 0 to 23, the first before the last, e.g. 7-21</source>
            <translation>zwei Stunden von 0 bis 23, die erste vor der letzten, z. B. 7-21</translation>
        </message>
        <message>
            <source>--hours: the page has no room for hour rows at this ruling</source>
            <translation>--hours: Die Seite hat bei dieser Linierung keinen Platz für Stundenzeilen</translation>
        </message>
        <message>
            <source>no public holidays are known for %1 (--holidays); the nearest codes are %2</source>
            <translation>für %1 sind keine gesetzlichen Feiertage bekannt (--holidays); die nächsten Codes sind %2</translation>
        </message>
        <message>
            <source>Week numbers beside the calendars' rows and on week pages: none, iso (weeks from Monday, week 1 holds the first Thursday) or us (weeks from Sunday, week 1 holds 1 January). Default: none.</source>
            <translation>Wochennummern neben den Zeilen der Kalender und auf Wochenseiten: none, iso (Wochen ab Montag, Woche 1 enthält den ersten Donnerstag) oder us (Wochen ab Sonntag, Woche 1 enthält den 1. Januar). Standard: none.</translation>
        </message>
        <message>
            <source>Minutes per hour row with --hours: 60 or 30. Default: 60.</source>
            <translation>Minuten je Stundenzeile mit --hours: 60 oder 30. Standard: 60.</translation>
        </message>
        <message>
            <source>Show the public holidays of a country or state as special dates, a code such as US, DE-BY or GB-SCT (see --list-holidays); may be given several times.</source>
            <translation>Die gesetzlichen Feiertage eines Landes oder Bundesstaats als besondere Daten zeigen, ein Code wie US, DE-BY oder GB-SCT (siehe --list-holidays); kann mehrfach angegeben werden.</translation>
        </message>
        <message>
            <source>Mark new moon, first quarter, full moon and last quarter on the days they fall on in the time zone of --timezone: in the month pages' day cells, the day pages' small calendars and the week pages' day headings.</source>
            <translation>Neumond, erstes Viertel, Vollmond und letztes Viertel an ihren Tagen in der Zeitzone von --timezone markieren: in den Tageszellen der Monatsseiten, den kleinen Kalendern der Tagesseiten und den Tagesüberschriften der Wochenseiten.</translation>
        </message>
        <message>
            <source>Colours of the pages: classic (greys), contrast (darker greys for e-ink screens), colour (title bars, headings and today's marks in the accent colour) or dark (light ink on a dark page). Default: classic.</source>
            <translation>Farben der Seiten: classic (Grautöne), contrast (dunklere Grautöne für E-Ink-Bildschirme), colour (Titelleisten, Überschriften und Markierungen des heutigen Tages in der Akzentfarbe) oder dark (helle Schrift auf dunkler Seite). Standard: classic.</translation>
        </message>
        <message>
            <source>--hours %1-%2 needs %3 rows of at least one ruled line, and the page holds %4: the largest range from %1 that fits is %1-%5</source>
            <translation>--hours %1-%2 braucht %3 Zeilen von mindestens einer Linienhöhe, die Seite fasst %4: der größte passende Bereich ab %1 ist %1-%5</translation>
        </message>
        <message>
            <source>Hour rows of the day pages and the week pages' hour columns from FIRST to LAST (0 to 23), their height shared out over the column, e.g. 7-21. Default: rows from the first appointment time on.</source>
            <translation>Stundenzeilen der Tagesseiten und der Stundenspalten der Wochenseiten von FIRST bis LAST (0 bis 23), ihre Höhe über die Spalte verteilt, z. B. 7-21. Standard: Zeilen ab der ersten Terminzeit.</translation>
        </message>
        <message>
            <source>Write a linked planner: one PDF holding a section for each item of LIST in turn, with links between its pages, bookmarks and page labels. An item is a template number (over the whole range at its template's span; a monthly checklist or chart is linked from its month's page), notes:N after a calendar template (N notes pages for each of its pages), cover, quarter (a page for each quarter) or index:N[:Name] (a collection of N notes pages with index pages); e.g. cover,30,quarter,20,50,10,0,notes:1,index:50:Projects.</source>
            <translation>Einen verlinkten Planer schreiben: ein PDF mit einem Abschnitt für jeden Eintrag von LIST der Reihe nach, mit Verweisen zwischen seinen Seiten, Lesezeichen und Seitenbezeichnungen. Ein Eintrag ist eine Vorlagennummer (über den ganzen Zeitraum in der Spanne ihrer Vorlage; eine monatliche Checkliste oder ein monatliches Diagramm wird von der Seite seines Monats verlinkt), notes:N nach einer Kalendervorlage (N Notizseiten für jede ihrer Seiten), cover, quarter (eine Seite je Quartal) oder index:N[:Name] (eine Sammlung von N Notizseiten mit Indexseiten); z. B. cover,30,quarter,20,50,10,0,notes:1,index:50:Projekte.</translation>
        </message>
        <message>
            <source>--%1 needs --book</source>
            <translation>--%1 braucht --book</translation>
        </message>
        <message>
            <source>--book-figures needs --book custom</source>
            <translation>--book-figures braucht --book custom</translation>
        </message>
        <message>
            <source>--book writes the pages of a book one by one: leave out --layout, --duplex and --crop-marks</source>
            <translation>--book schreibt die Seiten eines Buches einzeln: lassen Sie --layout, --duplex und --crop-marks weg</translation>
        </message>
        <message>
            <source>Write the interior of a printed book to the rules of a print-on-demand service: kdp, lulu, ingramspark or custom (with --book-figures). Needs --trim.</source>
            <translation>Den Inhalt eines gedruckten Buches nach den Regeln eines Print-on-Demand-Dienstes schreiben: kdp, lulu, ingramspark oder custom (mit --book-figures). Braucht --trim.</translation>
        </message>
        <message>
            <source>The book's trim size, one of the profile's, e.g. 6x9in or a5.</source>
            <translation>Das Endformat des Buches, eines des Profils, z. B. 6x9in oder a5.</translation>
        </message>
        <message>
            <source>The book's paper, which decides its spine: white, cream or colour. Default: white.</source>
            <translation>Das Papier des Buches, das den Rücken bestimmt: white, cream oder colour. Standard: white.</translation>
        </message>
        <message>
            <source>Month tabs on the book's fore-edge: months or none. Default: months for a range of a year or more.</source>
            <translation>Monatsregister am Vorderschnitt des Buches: months oder none. Standard: months bei einem Zeitraum ab einem Jahr.</translation>
        </message>
        <message>
            <source>The custom profile's figures, e.g. bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828.</source>
            <translation>Die Angaben des eigenen Profils, z. B. bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828.</translation>
        </message>
        <message>
            <source>Step from one page (or spread) to the next: day, week, month or year; the range gets one page for each step, dated by its first day. Default: the template's own (see --list-templates).</source>
            <translation>Schritt von einer Seite (oder Doppelseite) zur nächsten: day, week, month oder year; der Bereich erhält eine Seite je Schritt, datiert auf dessen ersten Tag. Vorgabe: der der Vorlage (siehe --list-templates).</translation>
        </message>
        <message>
            <source>Paper size of the US or European list, e.g. statement, letter, a5, or a tablet's writing area with margins clear of its toolbar: %1 (see --list-papers). Default: statement.</source>
            <translation>Papierformat der US- oder europäischen Liste, z. B. statement, letter, a5, oder die Schreibfläche eines Tablets mit Rändern frei von seiner Werkzeugleiste: %1 (siehe --list-papers). Vorgabe: statement.</translation>
        </message>
        <message>
            <source>Line spacing: %1, or a length with a unit, e.g. 5mm or 0.25in. Default: college.</source>
            <translation>Zeilenabstand: %1 oder eine Länge mit Einheit, z. B. 5mm oder 0.25in. Vorgabe: college.</translation>
        </message>
        <message>
            <source>Line width in dots of 1/1200 inch, 0.1 to 10.0 (5.5 is about 0.12 mm). Default: 5.5.</source>
            <translation>Linienbreite in Punkten von 1/1200 Zoll, 0.1 bis 10.0 (5.5 sind etwa 0,12 mm). Vorgabe: 5.5.</translation>
        </message>
        <message>
            <source>Time of the first appointment row of the day pages and the week pages' hour columns, HH:mm; the rows below it go on hour by hour. Default: 08:00.</source>
            <translation>Uhrzeit der ersten Terminzeile der Tagesseiten und der Stundenspalten der Wochenseiten, HH:mm; die Zeilen darunter folgen Stunde für Stunde. Vorgabe: 08:00.</translation>
        </message>
        <message>
            <source>Title of the notes pages, and of a linked planner's cover. Default: Title.</source>
            <translation>Titel der Notizseiten und des Deckblatts eines verlinkten Planers. Vorgabe: Title.</translation>
        </message>
        <message>
            <source>Writing hand of a linked planner: left puts a tab strip of the right or left side on the other side; the tablets' side margins are the same on both sides. Default: right.</source>
            <translation>Schreibhand für einen verlinkten Planer: left legt eine Registerleiste der rechten oder linken Seite auf die andere Seite; die seitlichen Ränder der Tablets sind auf beiden Seiten gleich. Vorgabe: right.</translation>
        </message>
        <message>
            <source>Draw cut marks at the pages' corners and at the fold or cut line, outside the pages; needs --layout 2up, cut-stack or booklet.</source>
            <translation>Zeichnet Schnittmarken an den Ecken der Seiten und an der Falz- oder Schnittlinie, außerhalb der Seiten; braucht --layout 2up, cut-stack oder booklet.</translation>
        </message>
        <message>
            <source>a list of %1, separated by commas</source>
            <translation>eine durch Kommas getrennte Liste aus %1</translation>
        </message>
        <message>
            <source>Kinds of holiday --holidays shows, separated by commas: public (days off by law), bank (bank holidays), optional (days off for many, not by law) and observance (days marked, not off). Default: public.</source>
            <translation>Arten von Feiertagen, die --holidays zeigt, durch Kommas getrennt: public (gesetzlich arbeitsfrei), bank (Bankfeiertage), optional (für viele frei, nicht gesetzlich) und observance (begangen, nicht frei). Vorgabe: public.</translation>
        </message>
        <message>
            <source>The line under each page that names the application: on or off. Default: on.</source>
            <translation>Die Zeile unter jeder Seite, die die Anwendung nennt: on oder off. Vorgabe: on.</translation>
        </message>
        <message>
            <source>Appointment clock: none, 12, 24 or language (the page language's own: 12 for English, 24 for German, French and most others). Default: language.</source>
            <translation>Uhr der Termine: none, 12, 24 oder language (die der Seitensprache: 12 für Englisch, 24 für Deutsch, Französisch und die meisten anderen). Vorgabe: language.</translation>
        </message>
    </context>
    <context>
        <name>PlannerTabs</name>
        <message>
            <source>Notes</source>
            <translation>Notizen</translation>
        </message>
        <message>
            <source>dddd d MMMM yyyy</source>
            <translation>dddd, d. MMMM yyyy</translation>
        </message>
        <message>
            <source>d MMM</source>
            <translation>d. MMM</translation>
        </message>
        <message>
            <source>d MMM yyyy</source>
            <translation>d. MMM yyyy</translation>
        </message>
        <message>
            <source>MMMM yyyy</source>
            <translation>MMMM yyyy</translation>
        </message>
        <message>
            <source>Notes: %1</source>
            <translation>Notizen: %1</translation>
        </message>
        <message>
            <source>Notes %1/%2: %3</source>
            <translation>Notizen %1/%2: %3</translation>
        </message>
        <message>
            <source>Cover</source>
            <translation>Deckblatt</translation>
        </message>
        <message>
            <source>Q%1</source>
            <translation>Q%1</translation>
        </message>
        <message>
            <source>Habits</source>
            <translation>Gewohnheiten</translation>
        </message>
        <message>
            <source>To-do</source>
            <translation>Aufgaben</translation>
        </message>
        <message>
            <source>Goal</source>
            <translation>Ziel</translation>
        </message>
        <message>
            <source>Pixels</source>
            <translation>Pixel</translation>
        </message>
        <message>
            <source>Chart</source>
            <translation>Diagramm</translation>
        </message>
        <message>
            <source>Timeline</source>
            <translation>Zeitplan</translation>
        </message>
    </context>
    <context>
        <name>PageSizePanel</name>
        <message>
            <source>Landscape</source>
            <translation>Querformat</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>Hochformat</translation>
        </message>
        <message>
            <source>US Sizes</source>
            <translation>US-Größen</translation>
        </message>
        <message>
            <source>Euro Sizes</source>
            <translation>Europäische Größen</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Eigene</translation>
        </message>
        <message>
            <source>Tablets</source>
            <translation>Tablets</translation>
        </message>
        <message>
            <source>Centimeters</source>
            <translation>Zentimeter</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Zoll</translation>
        </message>
        <message>
            <source>Margins:</source>
            <translation>Ränder:</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Oben</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Unten</translation>
        </message>
        <message>
            <source>Inner</source>
            <translation>Innen</translation>
        </message>
        <message>
            <source>Outer</source>
            <translation>Außen</translation>
        </message>
        <message>
            <source> in </source>
            <translation> in </translation>
        </message>
        <message>
            <source> cm </source>
            <translation> cm </translation>
        </message>
        <message>
            <source>The margins leave one line spacing of page: they can grow no further.</source>
            <translation>Die Ränder lassen eine Zeilenhöhe der Seite frei: sie können nicht weiter wachsen.</translation>
        </message>
    </context>
    <context>
        <name>RulingPanel</name>
        <message>
            <source> in </source>
            <translation> in </translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Eigene</translation>
        </message>
        <message>
            <source>Line Width - 0.10 - 10.0</source>
            <translation>Linienstärke - 0,10 - 10,0</translation>
        </message>
        <message>
            <source>Line Spacing:</source>
            <translation>Zeilenabstand:</translation>
        </message>
        <message>
            <source> cm </source>
            <translation> cm </translation>
        </message>
    </context>
    <context>
        <name>SpecialDatesPanel</name>
        <message>
            <source>Calendar files (.ics) whose holidays, birthdays and events the pages show. Untick a file to hide its dates.</source>
            <translation>Kalenderdateien (.ics), deren Feiertage, Geburtstage und Termine die Seiten zeigen. Entfernen Sie das Häkchen einer Datei, um ihre Tage auszublenden.</translation>
        </message>
        <message>
            <source>&amp;Add...</source>
            <translation>&amp;Hinzufügen...</translation>
        </message>
        <message>
            <source>Add calendar files to the list</source>
            <translation>Kalenderdateien zur Liste hinzufügen</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Entfernen</translation>
        </message>
        <message>
            <source>Remove the selected calendar files from the list</source>
            <translation>Die ausgewählten Kalenderdateien aus der Liste entfernen</translation>
        </message>
        <message>
            <source>Add Calendar Files</source>
            <translation>Kalenderdateien hinzufügen</translation>
        </message>
        <message>
            <source>Calendar files (*.ics);;All files (*)</source>
            <translation>Kalenderdateien (*.ics);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Besondere Tage</translation>
        </message>
    </context>
    <context>
        <name>UndoHistory</name>
        <message>
            <source>Template</source>
            <translation>Vorlage</translation>
        </message>
        <message>
            <source>Span</source>
            <translation>Zeitraum</translation>
        </message>
        <message>
            <source>Paper Size</source>
            <translation>Papierformat</translation>
        </message>
        <message>
            <source>Orientation</source>
            <translation>Ausrichtung</translation>
        </message>
        <message>
            <source>Margins</source>
            <translation>Ränder</translation>
        </message>
        <message>
            <source>Line Spacing</source>
            <translation>Zeilenabstand</translation>
        </message>
        <message>
            <source>Line Width</source>
            <translation>Linienstärke</translation>
        </message>
        <message>
            <source>First Day of the Week</source>
            <translation>Erster Wochentag</translation>
        </message>
        <message>
            <source>First Appointment</source>
            <translation>Erster Termin</translation>
        </message>
        <message>
            <source>Clock</source>
            <translation>Uhrzeitformat</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titel</translation>
        </message>
        <message>
            <source>Title Alignment</source>
            <translation>Titelausrichtung</translation>
        </message>
        <message>
            <source>Page Language</source>
            <translation>Seitensprache</translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Besondere Tage</translation>
        </message>
        <message>
            <source>Printing Layout</source>
            <translation>Drucklayout</translation>
        </message>
        <message>
            <source>Date Range</source>
            <translation>Datumsbereich</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
    </context>
    <context>
        <name>TemplatePanel</name>
        <message>
            <source>Calendars</source>
            <translation>Kalender</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notizen</translation>
        </message>
        <message>
            <source>Checklists</source>
            <translation>Checklisten</translation>
        </message>
        <message>
            <source>Charts</source>
            <translation>Diagramme</translation>
        </message>
        <message>
            <source>System Language</source>
            <translation>Systemsprache</translation>
        </message>
        <message>
            <source>Page Language:</source>
            <translation>Seitensprache:</translation>
        </message>
        <message>
            <source>One Page</source>
            <translation>Eine Seite</translation>
        </message>
        <message>
            <source>Two Pages</source>
            <translation>Zwei Seiten</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>Tag</translation>
        </message>
        <message>
            <source>Week</source>
            <translation>Woche</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>Monat</translation>
        </message>
        <message>
            <source>Year</source>
            <translation>Jahr</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>Sonntag</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>Montag</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>Dienstag</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>Mittwoch</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>Donnerstag</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>Freitag</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>Samstag</translation>
        </message>
        <message>
            <source>First Day:</source>
            <translation>Erster Tag:</translation>
        </message>
        <message>
            <source>Last Day:</source>
            <translation>Letzter Tag:</translation>
        </message>
        <message>
            <source>Week Starts on</source>
            <translation>Woche beginnt am</translation>
        </message>
        <message>
            <source>First Appt Time:</source>
            <translation>Erster Termin:</translation>
        </message>
        <message>
            <source>Appt Clock Type:</source>
            <translation>Terminuhr:</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>12 hour</source>
            <translation>12 Stunden</translation>
        </message>
        <message>
            <source>24 hour</source>
            <translation>24 Stunden</translation>
        </message>
        <message>
            <source>First Week Starts:</source>
            <translation>Erste Woche beginnt:</translation>
        </message>
        <message>
            <source>Last Week Starts:</source>
            <translation>Letzte Woche beginnt:</translation>
        </message>
        <message>
            <source>First Month:</source>
            <translation>Erster Monat:</translation>
        </message>
        <message>
            <source>Last Month:</source>
            <translation>Letzter Monat:</translation>
        </message>
        <message>
            <source>Align Left</source>
            <translation>Linksbündig</translation>
        </message>
        <message>
            <source>Centered</source>
            <translation>Zentriert</translation>
        </message>
        <message>
            <source>Align Right</source>
            <translation>Rechtsbündig</translation>
        </message>
        <message>
            <source>The page language's</source>
            <translation>Die der Seitensprache</translation>
        </message>
    </context>
    <context>
        <name>CalendarMarksPanel</name>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>ISO 8601 (from Monday)</source>
            <translation>ISO 8601 (ab Montag)</translation>
        </message>
        <message>
            <source>US (from Sunday)</source>
            <translation>US (ab Sonntag)</translation>
        </message>
        <message>
            <source>Hour rows from</source>
            <translation>Stundenzeilen von</translation>
        </message>
        <message>
            <source>every hour</source>
            <translation>stündlich</translation>
        </message>
        <message>
            <source>every half hour</source>
            <translation>halbstündlich</translation>
        </message>
        <message>
            <source>to</source>
            <translation>bis</translation>
        </message>
        <message>
            <source>Moon phases</source>
            <translation>Mondphasen</translation>
        </message>
        <message>
            <source>New moon, first quarter, full moon and last quarter on their days</source>
            <translation>Neumond, erstes Viertel, Vollmond und letztes Viertel an ihren Tagen</translation>
        </message>
        <message>
            <source>Week numbers:</source>
            <translation>Wochennummern:</translation>
        </message>
        <message>
            <source>Day pages and week pages with hour columns: hour rows from the first hour to the last, sharing the column; else from the first appointment time</source>
            <translation>Tagesseiten und Wochenseiten mit Stundenspalten: Stundenzeilen von der ersten bis zur letzten Stunde, die sich die Spalte teilen; sonst ab der ersten Terminzeit</translation>
        </message>
    </context>
    <context>
        <name>HolidayListPanel</name>
        <message>
            <source>Public holidays of the countries and states ticked:</source>
            <translation>Gesetzliche Feiertage der angekreuzten Länder und Bundesstaaten:</translation>
        </message>
        <message>
            <source>Filter, e.g. DE or Bayern</source>
            <translation>Filter, z. B. DE oder Bayern</translation>
        </message>
        <message>
            <source>From %1.</source>
            <translation>Aus %1.</translation>
        </message>
    </context>
    <context>
        <name>ShortcutsDialog</name>
        <message>
            <source>Keyboard Shortcuts</source>
            <translation>Tastenkürzel</translation>
        </message>
        <message>
            <source>Command</source>
            <translation>Befehl</translation>
        </message>
        <message>
            <source>Keys</source>
            <translation>Tasten</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Calendar Year </source>
            <translation>Kalenderjahr </translation>
        </message>
    </context>
    <context>
        <name>StylePanel</name>
        <message>
            <source>Classic greys</source>
            <translation>Klassische Grautöne</translation>
        </message>
        <message>
            <source>Contrast, for e-ink screens</source>
            <translation>Kontrast, für E-Ink-Bildschirme</translation>
        </message>
        <message>
            <source>Colour accent</source>
            <translation>Farbakzent</translation>
        </message>
        <message>
            <source>Dark, for tablets and screens</source>
            <translation>Dunkel, für Tablets und Bildschirme</translation>
        </message>
        <message>
            <source>The colour of the title bars, headings and today's marks</source>
            <translation>Die Farbe der Titelleisten, Überschriften und Markierungen des heutigen Tages</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Thema</translation>
        </message>
        <message>
            <source>Accent</source>
            <translation>Akzent</translation>
        </message>
        <message>
            <source>Font of words</source>
            <translation>Schrift der Wörter</translation>
        </message>
        <message>
            <source>Font of numbers</source>
            <translation>Schrift der Zahlen</translation>
        </message>
        <message>
            <source>Accent Colour</source>
            <translation>Akzentfarbe</translation>
        </message>
        <message>
            <source>Credit line under each page</source>
            <translation>Hinweiszeile unter jeder Seite</translation>
        </message>
    </context>
    <context>
        <name>PlannerSections</name>
        <message>
            <source>at most one cover</source>
            <translation>höchstens ein Deckblatt</translation>
        </message>
        <message>
            <source>notes:N after a template number, N from 1 to %1, e.g. 30,20,10,0,notes:2</source>
            <translation>notes:N nach einer Vorlagennummer, N von 1 bis %1, z. B. 30,20,10,0,notes:2</translation>
        </message>
        <message>
            <source>at most one quarter section</source>
            <translation>höchstens ein Quartalsabschnitt</translation>
        </message>
        <message>
            <source>index:N or index:N:Name, a collection of N notes pages (N from 1 to %1), at most %2 collections, e.g. index:50:Projects</source>
            <translation>index:N oder index:N:Name, eine Sammlung von N Notizseiten (N von 1 bis %1), höchstens %2 Sammlungen, z. B. index:50:Projekte</translation>
        </message>
        <message>
            <source>template numbers, cover, quarter, notes:N or index:N separated by commas, e.g. cover,30,quarter,20,50,10,0 (see --list-templates)</source>
            <translation>Vorlagennummern, cover, quarter, notes:N oder index:N durch Kommas getrennt, z. B. cover,30,quarter,20,50,10,0 (siehe --list-templates)</translation>
        </message>
        <message>
            <source>at most one calendar template for each span (day, week, month, year)</source>
            <translation>höchstens eine Kalendervorlage je Zeitraum (Tag, Woche, Monat, Jahr)</translation>
        </message>
        <message>
            <source>each checklist and chart at most once</source>
            <translation>jede Checkliste und jedes Diagramm höchstens einmal</translation>
        </message>
    </context>
    <context>
        <name>PlannerCollection</name>
        <message>
            <source>Collection</source>
            <translation>Sammlung</translation>
        </message>
        <message>
            <source>%1 %2</source>
            <translation>%1 %2</translation>
        </message>
    </context>
    <context>
        <name>RecentSettings</name>
        <message>
            <source>Open the settings of %1</source>
            <translation>Die Einstellungen aus %1 öffnen</translation>
        </message>
        <message>
            <source>&amp;Clear List</source>
            <translation>Liste &amp;leeren</translation>
        </message>
        <message>
            <source>Forget the settings files opened and saved before</source>
            <translation>Die bisher geöffneten und gespeicherten Einstellungsdateien vergessen</translation>
        </message>
    </context>
    <context>
        <name>UserGuideDialog</name>
        <message>
            <source>User Guide</source>
            <translation>Benutzerhandbuch</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Moving through the pages&lt;/h3&gt;&lt;p&gt;Page Down and Page Up, Home and End or the navigation toolbar show the pages a save writes. When the Printing page puts two pages on each sheet side, View &amp;gt; Sheets shows the sheet sides as they will be saved and View &amp;gt; Pages the pages one by one.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Durch die Seiten blättern&lt;/h3&gt;&lt;p&gt;Bild ab und Bild auf, Pos1 und Ende oder die Navigationsleiste zeigen die Seiten, die das Speichern schreibt. Legt die Seite „Drucken“ zwei Seiten auf jede Bogenseite, zeigt Ansicht &amp;gt; Druckbögen die Bogenseiten so, wie sie gespeichert werden, und Ansicht &amp;gt; Seiten die Seiten einzeln.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Settings&lt;/h3&gt;&lt;p&gt;Every setting is kept for the next start. File &amp;gt; Save Settings As writes the settings to a file that File &amp;gt; Open Settings, File &amp;gt; Open Recent Settings and the command line (tessarays --preset FILE) read. Edit &amp;gt; Undo takes a change back; File &amp;gt; Reset Settings returns to the start-up values.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Einstellungen&lt;/h3&gt;&lt;p&gt;Jede Einstellung bleibt für den nächsten Start erhalten. Datei &amp;gt; Einstellungen speichern unter schreibt die Einstellungen in eine Datei, die Datei &amp;gt; Einstellungen öffnen, Datei &amp;gt; Zuletzt geöffnete Einstellungen und die Befehlszeile (tessarays --preset DATEI) lesen. Bearbeiten &amp;gt; Rückgängig nimmt eine Änderung zurück; Datei &amp;gt; Einstellungen zurücksetzen kehrt zu den Startwerten zurück.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Keys and the command line&lt;/h3&gt;&lt;p&gt;Alt and a number open the pages of the Controls dock; Help &amp;gt; Keyboard Shortcuts lists every key. tessarays --help lists the options of the command line, which saves the same pages without a window.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Tasten und Befehlszeile&lt;/h3&gt;&lt;p&gt;Alt und eine Ziffer öffnen die Seiten des Docks „Steuerung“; Hilfe &amp;gt; Tastenkürzel listet jede Taste auf. tessarays --help listet die Optionen der Befehlszeile auf, die dieselben Seiten ohne Fenster speichert.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Quorvel Tessarays&lt;/h2&gt;&lt;p&gt;Tessarays designs the pages of a paper planner in four template families, calendars, notes, checklists and charts, and saves them as PDF, SVG or PNG files or prints them. The preview shows a page as it will be printed; the Controls dock beside it holds every setting.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;Quorvel Tessarays&lt;/h2&gt;&lt;p&gt;Tessarays gestaltet die Seiten eines Papierplaners in vier Vorlagenfamilien, Kalender, Notizen, Checklisten und Diagramme, und speichert sie als PDF-, SVG- oder PNG-Dateien oder druckt sie. Die Vorschau zeigt eine Seite so, wie sie gedruckt wird; das Dock „Steuerung“ daneben enthält jede Einstellung.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Choosing a template&lt;/h3&gt;&lt;p&gt;On the Template page choose the family (Calendars, Notes, Checklists or Charts), then a picture of its gallery, or one or two pages, the span (day, week, month or year) and a variant. The first and the last day give the range a save writes; the line under them says how many pages that is.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Eine Vorlage wählen&lt;/h3&gt;&lt;p&gt;Auf der Seite „Vorlage“ wählen Sie die Familie (Kalender, Notizen, Checklisten oder Diagramme), dann ein Bild ihrer Galerie oder eine oder zwei Seiten, den Zeitraum (Tag, Woche, Monat oder Jahr) und eine Variante. Der erste und der letzte Tag geben den Bereich, den das Speichern schreibt; die Zeile darunter sagt, wie viele Seiten das sind.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Paper, margins and lines&lt;/h3&gt;&lt;p&gt;The Page Size page sets the paper (US or European sizes, a tablet's screen or a size of your own), the orientation and the margins; the Line Spacing and Thickness page sets the ruling and the line width, and the Style page the theme, its colours and the fonts.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Papier, Ränder und Linien&lt;/h3&gt;&lt;p&gt;Die Seite „Seitengröße“ legt das Papier (US- oder europäische Formate, den Bildschirm eines Tablets oder ein eigenes Format), die Ausrichtung und die Ränder fest; die Seite „Zeilenabstand und Linienstärke“ die Lineatur und die Linienstärke, die Seite „Stil“ das Farbschema, seine Farben und die Schriften.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Saving and printing&lt;/h3&gt;&lt;p&gt;File &amp;gt; Save PDF writes the range as one PDF file, File &amp;gt; Save SVG as one SVG file per page and File &amp;gt; Save PNG as one image per page, at a tablet's own density. File &amp;gt; Print prints the pages as the Printing page lays them out: one page per sheet side, two side by side, cut and stack, or a booklet, with crop marks and a blank first page for double-sided printing where you ask for them.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Speichern und Drucken&lt;/h3&gt;&lt;p&gt;Datei &amp;gt; PDF speichern schreibt den Bereich als eine PDF-Datei, Datei &amp;gt; SVG speichern als eine SVG-Datei je Seite und Datei &amp;gt; PNG speichern als ein Bild je Seite, bei einem Tablet in dessen eigener Dichte. Datei &amp;gt; Drucken druckt die Seiten so, wie die Seite „Drucken“ sie anordnet: eine Seite je Bogenseite, zwei nebeneinander, zum Schneiden und Stapeln oder als Broschüre, mit Schnittmarken und einer leeren ersten Seite für den beidseitigen Druck, wo Sie sie wünschen.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;A linked planner for a tablet&lt;/h3&gt;&lt;p&gt;File &amp;gt; Save Linked Planner writes one PDF for an e-ink tablet or an iPad: year, quarter, month, week and day pages, notes pages and numbered collections, with a tab strip on every page, links from each date to its page, bookmarks and page labels. Choose the tablet on the Page Size page first.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Ein verlinkter Planer für ein Tablet&lt;/h3&gt;&lt;p&gt;Datei &amp;gt; Verlinkten Planer speichern schreibt eine PDF-Datei für ein E-Ink-Tablet oder ein iPad: Jahres-, Quartals-, Monats-, Wochen- und Tagesseiten, Notizseiten und nummerierte Sammlungen, mit einer Registerleiste auf jeder Seite, Verweisen von jedem Datum zu seiner Seite, Lesezeichen und Seitenbeschriftungen. Wählen Sie zuerst das Tablet auf der Seite „Seitengröße“.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Special dates&lt;/h3&gt;&lt;p&gt;The Special Dates page shows the events of calendar files (iCalendar, .ics) and the public holidays of a country or state on the pages. The Week Numbers, Hours and Moon page adds week numbers, a range of hours and the moon's phases.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Besondere Tage&lt;/h3&gt;&lt;p&gt;Die Seite „Besondere Tage“ zeigt die Termine von Kalenderdateien (iCalendar, .ics) und die gesetzlichen Feiertage eines Landes oder Bundeslands auf den Seiten. Die Seite „Wochennummern, Stunden und Mond“ fügt Wochennummern, einen Stundenbereich und die Mondphasen hinzu.&lt;/p&gt;</translation>
        </message>
    </context>
    <context>
        <name>TemplateGallery</name>
        <message>
            <source>Pick a template by its look: click it, or move to it with the arrow keys and press Enter or Space</source>
            <translation>Eine Vorlage nach ihrem Aussehen wählen: anklicken, oder mit den Pfeiltasten hingehen und Eingabe oder Leertaste drücken</translation>
        </message>
    </context>
    <context>
        <name>PngSeriesSink</name>
        <message>
            <source>a page of this size is too large for an image at %1 dpi</source>
            <translation>eine Seite dieser Größe ist zu groß für ein Bild mit %1 dpi</translation>
        </message>
        <message>
            <source>the PNG image could not be made</source>
            <translation>das PNG-Bild konnte nicht erstellt werden</translation>
        </message>
    </context>
    <context>
        <name>InputFile</name>
        <message>
            <source>it is a folder</source>
            <translation>es ist ein Ordner</translation>
        </message>
        <message>
            <source>it is a pipe, a device or a socket, not a file</source>
            <translation>es ist eine Pipe, ein Gerät oder ein Socket, keine Datei</translation>
        </message>
    </context>
    <context>
        <name>PageSink</name>
        <message>
            <source>the %1 pages would take about %2 MB (estimated from the first %3), more than the %4 MB free there; nothing was replaced</source>
            <translation>die %1 Seiten würden etwa %2 MB belegen (geschätzt aus den ersten %3), mehr als die dort freien %4 MB; nichts wurde ersetzt</translation>
        </message>
    </context>
    <context>
        <name>BookCover</name>
        <message>
            <source>%1 publishes its spine widths only through its own cover template; make the cover there, or with --book custom and the spine in --book-figures</source>
            <translation>%1 veröffentlicht seine Rückenbreiten nur über die eigene Umschlagvorlage; erstellen Sie den Umschlag dort oder mit --book custom und dem Rücken in --book-figures</translation>
        </message>
        <message>
            <source>Cover for %1 pages on %2 paper: spine %3 in (%4 mm), %5 x %6 in with bleed</source>
            <translation>Umschlag für %1 Seiten auf Papier %2: Rücken %3 in (%4 mm), %5 x %6 in mit Beschnitt</translation>
        </message>
    </context>
    <context>
        <name>BookLayout</name>
        <message>
            <source>the range makes %1 pages, more than the %2 pages %3 binds at %4; choose a shorter range</source>
            <translation>der Zeitraum ergibt %1 Seiten, mehr als die %2 Seiten, die %3 bei %4 bindet; wählen Sie einen kürzeren Zeitraum</translation>
        </message>
        <message>
            <source>--book %1 is not a profile; give %2</source>
            <translation>--book %1 ist kein Profil; geben Sie %2 an</translation>
        </message>
        <message>
            <source>--book needs --trim, one of %1</source>
            <translation>--book braucht --trim, eines von %1</translation>
        </message>
        <message>
            <source>--trim %1 is not a trim size of %2; give %3</source>
            <translation>--trim %1 ist kein Endformat von %2; geben Sie %3 an</translation>
        </message>
        <message>
            <source>the gutter and margins leave no room on a page of %1</source>
            <translation>Bundsteg und Ränder lassen auf einer Seite von %1 keinen Platz</translation>
        </message>
    </context>
    <context>
        <name>BookPdf</name>
        <message>
            <source>the PDF writer could not start</source>
            <translation>der PDF-Schreiber konnte nicht starten</translation>
        </message>
        <message>
            <source>the PDF writer could not start a new page</source>
            <translation>der PDF-Schreiber konnte keine neue Seite beginnen</translation>
        </message>
        <message>
            <source>the PDF writer could not finish the file</source>
            <translation>der PDF-Schreiber konnte die Datei nicht abschließen</translation>
        </message>
        <message>
            <source>the page boxes could not be set: %1</source>
            <translation>die Seitenrahmen konnten nicht gesetzt werden: %1</translation>
        </message>
    </context>
    <context>
        <name>BookProfile</name>
        <message>
            <source>any WxH with a unit in or mm</source>
            <translation>ein beliebiges BxH mit der Einheit in oder mm</translation>
        </message>
        <message>
            <source>a list such as bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828 (lengths in in or mm)</source>
            <translation>eine Liste wie bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828 (Längen in in oder mm)</translation>
        </message>
        <message>
            <source>--book-figures: pages=%1 is not a range such as 24-828 of at most 2000 pages</source>
            <translation>--book-figures: pages=%1 ist kein Bereich wie 24-828 von höchstens 2000 Seiten</translation>
        </message>
        <message>
            <source>--book-figures: %1 is not a length of at most 2 in; give %2</source>
            <translation>--book-figures: %1 ist keine Länge von höchstens 2 in; geben Sie %2 an</translation>
        </message>
        <message>
            <source>--book-figures: spine is the thickness of a page, more than 0 and at most 0.05 in</source>
            <translation>--book-figures: spine ist die Dicke einer Seite, mehr als 0 und höchstens 0.05 in</translation>
        </message>
        <message>
            <source>--book-figures: unknown figure '%1'; give %2</source>
            <translation>--book-figures: unbekannte Angabe '%1'; geben Sie %2 an</translation>
        </message>
    </context>
    <context>
        <name>EmbeddedSettings</name>
        <message>
            <source>%1 holds no settings: it was not written by this program</source>
            <translation>%1 enthält keine Einstellungen: Die Datei wurde nicht von diesem Programm geschrieben</translation>
        </message>
        <message>
            <source>%1: its settings are larger than %2 KB</source>
            <translation>%1: Die Einstellungen darin sind größer als %2 KB</translation>
        </message>
        <message>
            <source>%1: its settings cannot be read</source>
            <translation>%1: Die Einstellungen darin können nicht gelesen werden</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>%1 kann nicht gelesen werden: %2</translation>
        </message>
    </context>
    <context>
        <name>PlannerRefresh</name>
        <message>
            <source>cannot read %1: %2</source>
            <translation>%1 kann nicht gelesen werden: %2</translation>
        </message>
        <message>
            <source>no such file</source>
            <translation>Datei nicht vorhanden</translation>
        </message>
        <message>
            <source>%1 is not a PDF file</source>
            <translation>%1 ist keine PDF-Datei</translation>
        </message>
        <message>
            <source>%1 holds pages laid out on sheets for printing; only files of single pages can be refreshed</source>
            <translation>%1 enthält für den Druck auf Bogen angeordnete Seiten; nur Dateien mit einzelnen Seiten können erneuert werden</translation>
        </message>
        <message>
            <source>no file to refresh</source>
            <translation>keine Datei zum Erneuern</translation>
        </message>
        <message>
            <source>%1 has %2 pages, but its settings give %3: it was changed after it was written</source>
            <translation>%1 hat %2 Seiten, seine Einstellungen ergeben aber %3: Die Datei wurde nach dem Schreiben verändert</translation>
        </message>
        <message>
            <source>refusing to refresh %1: page %2 would move, since %3 changed; a refresh takes new calendar files, holidays, moon, time zone, theme, accent, fonts, week numbers and a later --to</source>
            <translation>%1 wird nicht erneuert: Seite %2 würde sich verschieben, da sich %3 geändert hat; eine Erneuerung übernimmt neue Kalenderdateien, Feiertage, Mond, Zeitzone, Farbschema, Akzentfarbe, Schriften, Wochennummern und ein späteres --to</translation>
        </message>
        <message>
            <source>refusing to refresh %1: page %2 would have no page in the new file</source>
            <translation>%1 wird nicht erneuert: Seite %2 hätte keine Seite in der neuen Datei</translation>
        </message>
        <message>
            <source>refusing to refresh %1: page %2 would move; the new file has %3 there</source>
            <translation>%1 wird nicht erneuert: Seite %2 würde sich verschieben; die neue Datei hat dort %3</translation>
        </message>
        <message>
            <source>cannot carry the annotations of %1 over: %2</source>
            <translation>Die Anmerkungen aus %1 können nicht übernommen werden: %2</translation>
        </message>
    </context>
</TS>
