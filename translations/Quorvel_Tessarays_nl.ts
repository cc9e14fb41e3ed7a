<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
    <context>
        <name>BatchExport</name>
        <message>
            <source>a file name</source>
            <translation>een bestandsnaam</translation>
        </message>
        <message>
            <source>--export FILE is missing; run with --help to see the options</source>
            <translation>--export BESTAND ontbreekt; start met --help om de opties te zien</translation>
        </message>
        <message>
            <source>Designs printable planner pages. With --export it writes the pages of a date range without opening a window; without it the designer starts.</source>
            <translation>Ontwerpt afdrukbare agendapagina's. Met --export schrijft het de pagina's van een datumbereik zonder een venster te openen; zonder start de ontwerper.</translation>
        </message>
        <message>
            <source>unexpected argument '%1'; options start with --, the file follows --export</source>
            <translation>onverwacht argument '%1'; opties beginnen met --, het bestand volgt op --export</translation>
        </message>
        <message>
            <source>cannot write %1: %2</source>
            <translation>kan %1 niet schrijven: %2</translation>
        </message>
        <message>
            <source>%1 ... %2</source>
            <translation>%1 ... %2</translation>
        </message>
        <message>
            <source>Wrote 1 page to %1</source>
            <translation>1 pagina naar %1 geschreven</translation>
        </message>
        <message>
            <source>Wrote %1 pages to %2</source>
            <translation>%1 pagina's naar %2 geschreven</translation>
        </message>
        <message>
            <source>number</source>
            <translation>nummer</translation>
        </message>
        <message>
            <source>family</source>
            <translation>familie</translation>
        </message>
        <message>
            <source>pages</source>
            <translation>pagina's</translation>
        </message>
        <message>
            <source>span</source>
            <translation>periode</translation>
        </message>
        <message>
            <source>name</source>
            <translation>naam</translation>
        </message>
        <message>
            <source>no display to open the designer on; to write pages without one, add --export FILE</source>
            <translation>geen scherm om de ontwerper op te openen; voeg --export BESTAND toe om pagina's zonder scherm te schrijven</translation>
        </message>
        <message>
            <source>cannot write --export %1: %2</source>
            <translation>kan --export %1 niet schrijven: %2</translation>
        </message>
        <message>
            <source>How SVG files hold their texts: text, or outline (the glyphs' outlines, which look the same without any font). Default: text.</source>
            <translation>Hoe SVG-bestanden hun teksten bevatten: text, of outline (de omtrekken van de tekens, die er zonder lettertype hetzelfde uitzien). Standaard: text.</translation>
        </message>
        <message>
            <source>List the templates and exit.</source>
            <translation>Toont de sjablonen en stopt.</translation>
        </message>
        <message>
            <source>Print no progress.</source>
            <translation>Toont geen voortgang.</translation>
        </message>
        <message>
            <source>Print the options and exit.</source>
            <translation>Toont de opties en stopt.</translation>
        </message>
        <message>
            <source>Print the options, with those of the Qt toolkit, and exit.</source>
            <translation>Toont de opties, samen met die van de Qt-bibliotheek, en stopt.</translation>
        </message>
        <message>
            <source>Print the version and exit.</source>
            <translation>Toont de versie en stopt.</translation>
        </message>
        <message>
            <source>Read the settings from FILE, a settings file the designer or --save-preset wrote; options after it override its values. Given alone, it opens the designer with them.</source>
            <translation>Leest de instellingen uit BESTAND, een instellingenbestand dat de ontwerper of --save-preset heeft geschreven; opties erna vervangen de waarden ervan. Alleen gegeven opent het de ontwerper ermee.</translation>
        </message>
        <message>
            <source>Write the settings given by the other options to FILE; without --export no pages are written.</source>
            <translation>Schrijft de met de overige opties opgegeven instellingen naar BESTAND; zonder --export worden er geen pagina's geschreven.</translation>
        </message>
        <message>
            <source>Wrote the settings to %1</source>
            <translation>Instellingen naar %1 geschreven</translation>
        </message>
        <message>
            <source>%1 (sheet sides: %2)</source>
            <translation>%1 (velzijden: %2)</translation>
        </message>
        <message>
            <source>--planner and --template cannot be used together: the list names the templates</source>
            <translation>--planner en --template kunnen niet samen worden gebruikt: de lijst noemt de sjablonen</translation>
        </message>
        <message>
            <source>--planner and --span cannot be used together: each section steps by its template's span</source>
            <translation>--planner en --span kunnen niet samen worden gebruikt: elke sectie gaat vooruit met de stap van haar sjabloon</translation>
        </message>
        <message>
            <source>Wrote a planner of %1 pages with %2 links to %3</source>
            <translation>Agenda van %1 pagina's met %2 koppelingen geschreven naar %3</translation>
        </message>
        <message>
            <source>Writing %1 pages</source>
            <translation>%1 pagina's worden geschreven</translation>
        </message>
        <message>
            <source>--planner writes one page per sheet for a tablet: leave out --layout, --duplex and --crop-marks</source>
            <translation>--planner schrijft één pagina per vel voor een tablet: laat --layout, --duplex en --crop-marks weg</translation>
        </message>
        <message>
            <source>List the codes of the countries and states whose public holidays --holidays shows, and exit.</source>
            <translation>De codes tonen van de landen en deelstaten waarvan --holidays de feestdagen toont, en afsluiten.</translation>
        </message>
        <message>
            <source>Public holidays %1 to %2 from %3.</source>
            <translation>Feestdagen %1 tot %2, uit %3.</translation>
        </message>
        <message>
            <source>Write the pages to FILE: one PDF file, or numbered SVG or PNG files FILE.000.svg, FILE.001.svg, ...</source>
            <translation>Schrijft de pagina's naar BESTAND: één PDF-bestand, of genummerde SVG- of PNG-bestanden BESTAND.000.svg, BESTAND.001.svg, ...</translation>
        </message>
        <message>
            <source>Output kind, pdf, svg or png. Default: svg or png when FILE ends in .svg or .png, else pdf.</source>
            <translation>Soort uitvoer, pdf, svg of png. Standaard: svg of png als BESTAND op .svg of .png eindigt, anders pdf.</translation>
        </message>
        <message>
            <source>The PNG images' resolution in dots per inch, %1 to %2. Default: the tablet's own for a tablet paper, else 300.</source>
            <translation>De resolutie van de PNG-afbeeldingen in punten per inch, %1 tot %2. Standaard: die van de tablet zelf bij een tabletpapier, anders 300.</translation>
        </message>
        <message>
            <source>--dpi is the resolution of PNG images: give it with --format png</source>
            <translation>--dpi is de resolutie van PNG-afbeeldingen: geef het samen met --format png</translation>
        </message>
        <message>
            <source>a whole number from %1 to %2</source>
            <translation>een geheel getal van %1 tot %2</translation>
        </message>
        <message>
            <source>--planner writes a PDF file, since links and bookmarks need one; leave out --format and the .svg or .png ending</source>
            <translation>--planner schrijft een PDF-bestand, omdat koppelingen en bladwijzers er een nodig hebben; laat --format en de extensie .svg of .png weg</translation>
        </message>
        <message>
            <source>--format png writes one image per page: leave out --layout, --duplex and --crop-marks</source>
            <translation>--format png schrijft één afbeelding per pagina: laat --layout, --duplex en --crop-marks weg</translation>
        </message>
        <message>
            <source>the pages are too large for images at %1 dpi: give a lower --dpi</source>
            <translation>de pagina's zijn te groot voor afbeeldingen van %1 dpi: geef een lagere --dpi</translation>
        </message>
        <message>
            <source>With --book: write the book's full-wrap cover to FILE, a PDF for the page count and paper of the pages written.</source>
            <translation>Met --book: schrijf het volledige omslag van het boek naar BESTAND, een PDF voor het aantal pagina's en het papier van de geschreven pagina's.</translation>
        </message>
        <message>
            <source>--cover needs --book</source>
            <translation>--cover vereist --book</translation>
        </message>
        <message>
            <source>--book writes a PDF file, as printers take; leave out --format and the .svg or .png ending</source>
            <translation>--book schrijft een PDF-bestand, zoals drukkers het aannemen; laat --format en de extensie .svg of .png weg</translation>
        </message>
        <message>
            <source>--book prints the pages of one template; leave out --planner</source>
            <translation>--book drukt de pagina's van één sjabloon; laat --planner weg</translation>
        </message>
        <message>
            <source>cannot write --cover %1: %2</source>
            <translation>kan --cover %1 niet schrijven: %2</translation>
        </message>
        <message>
            <source>Wrote a book of %1 pages (%2 of them notes pages added) to %3</source>
            <translation>Een boek van %1 pagina's (waarvan %2 toegevoegde notitiepagina's) geschreven naar %3</translation>
        </message>
        <message>
            <source>%1, trim %2 x %3 in, bleed %4 at the outer edge, %5 at the top and bottom, %6 at the spine; gutter %7, outer margins %8</source>
            <translation>%1, bijsnijformaat %2 x %3 in, aflopend %4 aan de buitenrand, %5 boven en onder, %6 aan de rug; binnenmarge %7, buitenmarges %8</translation>
        </message>
        <message>
            <source>Spine %1 (%2 mm) on %3 paper</source>
            <translation>Rug %1 (%2 mm) op papier %3</translation>
        </message>
        <message>
            <source>Wrote the cover to %1</source>
            <translation>Omslag geschreven naar %1</translation>
        </message>
        <message>
            <source>List the papers and tablets that --paper takes, with their sizes, and exit.</source>
            <translation>De papierformaten en tablets die --paper aanneemt met hun afmetingen tonen en afsluiten.</translation>
        </message>
        <message>
            <source>unknown option '%1'; the nearest is %2, and --help lists every option</source>
            <translation>onbekende optie '%1'; de dichtstbijzijnde is %2, en --help toont alle opties</translation>
        </message>
        <message>
            <source>paper</source>
            <translation>papier</translation>
        </message>
        <message>
            <source>size</source>
            <translation>afmeting</translation>
        </message>
        <message>
            <source>Tablets: the writing area, its margins and the screen's density.</source>
            <translation>Tablets: het schrijfvlak, de marges en de dichtheid van het scherm.</translation>
        </message>
        <message>
            <source>margins (mm)</source>
            <translation>marges (mm)</translation>
        </message>
        <message>
            <source>screen</source>
            <translation>scherm</translation>
        </message>
        <message>
            <source>%1 x %2, %3 ppi</source>
            <translation>%1 x %2, %3 ppi</translation>
        </message>
        <message>
            <source>Write --export FILE in place of OLD, a PDF this program wrote: with OLD's settings and the options given (calendar files, holidays, moon, time zone, theme, accent, fonts, week numbers, a later --to), every page of OLD at its place, and the ink, highlights and notes written in OLD carried over. A change that would move a page is refused.</source>
            <translation>Schrijf --export FILE in plaats van OLD, een PDF van dit programma: met de instellingen van OLD en de gegeven opties (agendabestanden, feestdagen, maan, tijdzone, thema, accentkleur, lettertypen, weeknummers, een latere --to), elke pagina van OLD op haar plaats, en het handschrift, de markeringen en notities uit OLD overgenomen. Een wijziging die een pagina zou verschuiven wordt geweigerd.</translation>
        </message>
        <message>
            <source>--refresh writes a PDF file: leave out --format and the .svg or .png ending</source>
            <translation>--refresh schrijft een PDF-bestand: laat --format en de extensie .svg of .png weg</translation>
        </message>
        <message>
            <source>Refreshed %1 into %2: %3 pages in their places, %4 added</source>
            <translation>%1 vernieuwd in %2: %3 pagina’s op hun plaats, %4 toegevoegd</translation>
        </message>
        <message>
            <source>Carried %1 annotations over, %2 without a page to go to</source>
            <translation>%1 aantekeningen overgenomen, %2 zonder pagina om naartoe te gaan</translation>
        </message>
        <message>
            <source>no template has the number %1 (--template); the numbers are %2 (see --list-templates)</source>
            <translation>geen sjabloon heeft het nummer %1 (--template); de nummers zijn %2 (zie --list-templates)</translation>
        </message>
    </context>
    <context>
        <name>EventCalendar</name>
        <message>
            <source>Calendar file %1 does not exist.</source>
            <translation>Het agendabestand %1 bestaat niet.</translation>
        </message>
        <message>
            <source>Cannot read calendar file %1.</source>
            <translation>Kan het agendabestand %1 niet lezen.</translation>
        </message>
        <message>
            <source>%1, line %2: the %3 value cannot be read.</source>
            <translation>%1, regel %2: de waarde van %3 kan niet worden gelezen.</translation>
        </message>
        <message>
            <source>%1, line %2: not an iCalendar line.</source>
            <translation>%1, regel %2: geen iCalendar-regel.</translation>
        </message>
        <message>
            <source>%1, line %2: the file ends before the calendar does.</source>
            <translation>%1, regel %2: het bestand eindigt voordat de agenda eindigt.</translation>
        </message>
        <message>
            <source>%1 is not an iCalendar file.</source>
            <translation>%1 is geen iCalendar-bestand.</translation>
        </message>
        <message>
            <source>%1: %2 is not a valid date or time.</source>
            <translation>%1: %2 is geen geldige datum of tijd.</translation>
        </message>
        <message>
            <source>Unknown time zone %1: give a name such as Europe/Berlin.</source>
            <translation>Onbekende tijdzone %1: geef een naam zoals Europe/Berlin.</translation>
        </message>
        <message>
            <source>(no title)</source>
            <translation>(geen titel)</translation>
        </message>
        <message>
            <source>an offset of more than 18 hours</source>
            <translation>een verschuiving van meer dan 18 uur</translation>
        </message>
        <message numerus="yes">
            <source>more than %n rules</source>
            <translation>
                <numerusform>meer dan %n regel</numerusform>
                <numerusform>meer dan %n regels</numerusform>
            </translation>
        </message>
        <message>
            <source>a rule more frequent than yearly</source>
            <translation>een regel die vaker dan jaarlijks geldt</translation>
        </message>
        <message>
            <source>the rule %1</source>
            <translation>de regel %1</translation>
        </message>
        <message>
            <source>%1: the repeat rule %2 of the event &quot;%3&quot; cannot be followed safely and is left out.</source>
            <translation>%1: de herhaalregel %2 van de afspraak &quot;%3&quot; kan niet veilig worden gevolgd en wordt weggelaten.</translation>
        </message>
        <message>
            <source>%1: the repeat rule %2 of the event &quot;%3&quot; falls on no date and is left out.</source>
            <translation>%1: de herhaalregel %2 van de afspraak &quot;%3&quot; valt op geen enkele datum en wordt weggelaten.</translation>
        </message>
        <message>
            <source>%1: the time zone %2 is left out: it has %3.</source>
            <translation>%1: de tijdzone %2 wordt weggelaten: ze heeft %3.</translation>
        </message>
        <message>
            <source>%1: further warnings are not shown.</source>
            <translation>%1: verdere waarschuwingen worden niet getoond.</translation>
        </message>
        <message>
            <source>No calendar file given: the file name is empty.</source>
            <translation>Geen agendabestand opgegeven: de bestandsnaam is leeg.</translation>
        </message>
        <message>
            <source>Calendar file %1 is larger than %2 MB, more than any calendar holds; it is not read.</source>
            <translation>Het agendabestand %1 is groter dan %2 MB, meer dan een agenda ooit bevat; het wordt niet gelezen.</translation>
        </message>
        <message numerus="yes">
            <source>%1: %n more warnings like these.</source>
            <translation>
                <numerusform>%1: nog %n waarschuwing zoals deze.</numerusform>
                <numerusform>%1: nog %n waarschuwingen zoals deze.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: the repeat rule %2 of the event &quot;%3&quot; takes too long to follow and is left out.</source>
            <translation>%1: de herhaalregel %2 van de afspraak &quot;%3&quot; kost te veel tijd om te volgen en wordt weggelaten.</translation>
        </message>
        <message>
            <source>No public holidays are known for %1.</source>
            <translation>Er zijn geen feestdagen bekend voor %1.</translation>
        </message>
        <message>
            <source>Calendar file %1 is a pipe, a device or a socket, not a file; it is not read.</source>
            <translation>Agendabestand %1 is een pipe, een apparaat of een socket, geen bestand; het wordt niet gelezen.</translation>
        </message>
        <message>
            <source>%1, line %2: the components nest more than %3 deep, deeper than any calendar; the file is not read.</source>
            <translation>%1, regel %2: de onderdelen zijn meer dan %3 niveaus diep genest, dieper dan in enige agenda; het bestand wordt niet gelezen.</translation>
        </message>
        <message>
            <source>%1: the events give more than %2 entries on these pages; %3 events are cut short: %4</source>
            <translation>%1: de afspraken geven meer dan %2 vermeldingen op deze pagina's; %3 afspraken worden ingekort: %4</translation>
        </message>
        <message>
            <source>%1 (substitute day)</source>
            <translation>%1 (vervangende dag)</translation>
        </message>
    </context>
    <context>
        <name>MyWindow</name>
        <message>
            <source>Ready</source>
            <translation>Gereed</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <translation>Ctrl+S</translation>
        </message>
        <message>
            <source>Save the current template as PDF</source>
            <translation>Het huidige sjabloon als PDF opslaan</translation>
        </message>
        <message>
            <source>Ctrl+P</source>
            <translation>Ctrl+P</translation>
        </message>
        <message>
            <source>Save the current template as SVG</source>
            <translation>Het huidige sjabloon als SVG opslaan</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;Over</translation>
        </message>
        <message>
            <source>Show the application's About box</source>
            <translation>Informatie over het programma tonen</translation>
        </message>
        <message>
            <source>About &amp;Qt</source>
            <translation>Over &amp;Qt</translation>
        </message>
        <message>
            <source>Show the Qt library's About box</source>
            <translation>Informatie over de Qt-bibliotheek tonen</translation>
        </message>
        <message>
            <source>&amp;Quit</source>
            <translation>A&amp;fsluiten</translation>
        </message>
        <message>
            <source>Ctrl+Q</source>
            <translation>Ctrl+Q</translation>
        </message>
        <message>
            <source>Quit the application</source>
            <translation>Het programma afsluiten</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Bestand</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>Beel&amp;d</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Help</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Schaal</translation>
        </message>
        <message>
            <source>Controls</source>
            <translation>Bediening</translation>
        </message>
        <message>
            <source>Line Spacing and Thickness</source>
            <translation>Regelafstand en lijndikte</translation>
        </message>
        <message>
            <source>Page Size</source>
            <translation>Paginaformaat</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Sjabloon</translation>
        </message>
        <message>
            <source>About Tessarays</source>
            <translation>Over Tessarays</translation>
        </message>
        <message>
            <source>Quorvel3 Left Hand Style</source>
            <translation>Quorvel3 linkerpagina</translation>
        </message>
        <message>
            <source>Quorvel3 Right Hand Style</source>
            <translation>Quorvel3 rechterpagina</translation>
        </message>
        <message>
            <source>Quorvel3 Alternate Left/Right</source>
            <translation>Quorvel3 afwisselend links/rechts</translation>
        </message>
        <message>
            <source>Dated Journal - Lined</source>
            <translation>Gedateerd dagboek - gelinieerd</translation>
        </message>
        <message>
            <source>Dated Journal - Grid</source>
            <translation>Gedateerd dagboek - geruit</translation>
        </message>
        <message>
            <source>Dated Journal - Plain</source>
            <translation>Gedateerd dagboek - blanco</translation>
        </message>
        <message>
            <source>Lines</source>
            <translation>Lijnen</translation>
        </message>
        <message>
            <source>Block</source>
            <translation>Blok</translation>
        </message>
        <message>
            <source>One Year Page</source>
            <translation>Eén jaar per pagina</translation>
        </message>
        <message>
            <source>Two Years Page</source>
            <translation>Twee jaar per pagina</translation>
        </message>
        <message>
            <source>Plain Lined</source>
            <translation>Eenvoudig gelinieerd</translation>
        </message>
        <message>
            <source>Plain Lined w/Grey Column</source>
            <translation>Gelinieerd met grijze kolom</translation>
        </message>
        <message>
            <source>Grey Lined w/Grey Column</source>
            <translation>Grijs gelinieerd met grijze kolom</translation>
        </message>
        <message>
            <source>Cornell Plain</source>
            <translation>Cornell eenvoudig</translation>
        </message>
        <message>
            <source>Cornell w/Grid &amp; Lines</source>
            <translation>Cornell met raster en lijnen</translation>
        </message>
        <message>
            <source>Grid</source>
            <translation>Geruit</translation>
        </message>
        <message>
            <source>Dots</source>
            <translation>Stippen</translation>
        </message>
        <message>
            <source>Quorvel3 Journal Right</source>
            <translation>Quorvel3 dagboek rechts</translation>
        </message>
        <message>
            <source>Quorvel3 Journal Left</source>
            <translation>Quorvel3 dagboek links</translation>
        </message>
        <message>
            <source>4 blocks on a page</source>
            <translation>4 blokken per pagina</translation>
        </message>
        <message>
            <source>Moleskine-like Horizontal</source>
            <translation>Notitieboek horizontaal</translation>
        </message>
        <message>
            <source>Moleskine-like Vertical</source>
            <translation>Notitieboek verticaal</translation>
        </message>
        <message>
            <source>Moleskine-like Notebook</source>
            <translation>Notitieboek</translation>
        </message>
        <message>
            <source>Moleskine-like Landscape</source>
            <translation>Notitieboek liggend</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Kolommen</translation>
        </message>
        <message>
            <source>Quorvel3 Portrait</source>
            <translation>Quorvel3 staand</translation>
        </message>
        <message>
            <source>Quorvel3 Landscape</source>
            <translation>Quorvel3 liggend</translation>
        </message>
        <message>
            <source>Academic Calendar</source>
            <translation>Academische kalender</translation>
        </message>
        <message>
            <source>Business Card</source>
            <translation>Visitekaartje</translation>
        </message>
        <message>
            <source>Credit Card</source>
            <translation>Creditcard</translation>
        </message>
        <message>
            <source>3x5</source>
            <translation>3x5</translation>
        </message>
        <message>
            <source>4x6 Postcard</source>
            <translation>Ansichtkaart 4x6</translation>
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
            <translation>Ansichtkaart A6</translation>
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
            <translation>Brede lijnen</translation>
        </message>
        <message>
            <source>College Ruled</source>
            <translation>Middelbrede lijnen</translation>
        </message>
        <message>
            <source>Narrow Ruled</source>
            <translation>Smalle lijnen</translation>
        </message>
        <message>
            <source>Save as SVG with every text as outlines, which look the same without fonts</source>
            <translation>Als SVG opslaan met alle tekst als omtrekken, die er zonder lettertypen hetzelfde uitzien</translation>
        </message>
        <message>
            <source>&amp;Next Page</source>
            <translation>&amp;Volgende pagina</translation>
        </message>
        <message>
            <source>PgDown</source>
            <translation>PgDown</translation>
        </message>
        <message>
            <source>Show the next page the save writes</source>
            <translation>De volgende pagina tonen die het opslaan schrijft</translation>
        </message>
        <message>
            <source>P&amp;revious Page</source>
            <translation>V&amp;orige pagina</translation>
        </message>
        <message>
            <source>PgUp</source>
            <translation>PgUp</translation>
        </message>
        <message>
            <source>Show the page before in the save</source>
            <translation>De pagina ervoor in het opslaan tonen</translation>
        </message>
        <message>
            <source>&amp;First Page</source>
            <translation>&amp;Eerste pagina</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Home</translation>
        </message>
        <message>
            <source>Show the first page the save writes</source>
            <translation>De eerste pagina tonen die het opslaan schrijft</translation>
        </message>
        <message>
            <source>&amp;Last Page</source>
            <translation>&amp;Laatste pagina</translation>
        </message>
        <message>
            <source>End</source>
            <translation>End</translation>
        </message>
        <message>
            <source>Show the last page the save writes</source>
            <translation>De laatste pagina tonen die het opslaan schrijft</translation>
        </message>
        <message>
            <source>Saves %1</source>
            <translation>Slaat %1 op</translation>
        </message>
        <message>
            <source>Pages %1 and %2 of %3: %4, left-hand and right-hand page</source>
            <translation>Pagina's %1 en %2 van %3: %4, linker- en rechterpagina</translation>
        </message>
        <message>
            <source>Page %1 of %2: %3</source>
            <translation>Pagina %1 van %2: %3</translation>
        </message>
        <message>
            <source>Page %1 of %2: %3, left-hand page</source>
            <translation>Pagina %1 van %2: %3, linkerpagina</translation>
        </message>
        <message>
            <source>Page %1 of %2: %3, right-hand page</source>
            <translation>Pagina %1 van %2: %3, rechterpagina</translation>
        </message>
        <message>
            <source>1 page</source>
            <translation>1 pagina</translation>
        </message>
        <message numerus="yes">
            <source>%n pages</source>
            <translation>
                <numerusform>%n pagina</numerusform>
                <numerusform>%n pagina's</numerusform>
            </translation>
        </message>
        <message>
            <source>The save range is now %1 to %2: %3</source>
            <translation>Het opslagbereik is nu %1 tot %2: %3</translation>
        </message>
        <message>
            <source>&amp;Open Settings...</source>
            <translation>Instellingen o&amp;penen...</translation>
        </message>
        <message>
            <source>Open settings saved in a file</source>
            <translation>In een bestand opgeslagen instellingen openen</translation>
        </message>
        <message>
            <source>Save Settings &amp;As...</source>
            <translation>Instellingen opslaan a&amp;ls...</translation>
        </message>
        <message>
            <source>Save the settings in a file for the designer or the command line</source>
            <translation>De instellingen in een bestand opslaan voor de ontwerper of de opdrachtregel</translation>
        </message>
        <message>
            <source>&amp;Reset Settings</source>
            <translation>Instellingen &amp;herstellen</translation>
        </message>
        <message>
            <source>Return every setting to its start-up value</source>
            <translation>Elke instelling terugzetten op haar beginwaarde</translation>
        </message>
        <message>
            <source>template %1: the designer shows only the templates of its lists</source>
            <translation>template %1: de ontwerper toont alleen de sjablonen uit zijn lijsten</translation>
        </message>
        <message>
            <source>span %1: the designer steps template %2 by %3</source>
            <translation>span %1: de ontwerper laat sjabloon %2 per %3 voortgaan</translation>
        </message>
        <message>
            <source>to %1: in year span the designer saves the one year from %2</source>
            <translation>to %1: bij periode jaar slaat de ontwerper het ene jaar vanaf %2 op</translation>
        </message>
        <message>
            <source>Save Settings</source>
            <translation>Instellingen opslaan</translation>
        </message>
        <message>
            <source>Settings files (*.json)</source>
            <translation>Instellingenbestanden (*.json)</translation>
        </message>
        <message>
            <source>Saved the settings to %1</source>
            <translation>Instellingen opgeslagen in %1</translation>
        </message>
        <message>
            <source>Open Settings</source>
            <translation>Instellingen openen</translation>
        </message>
        <message>
            <source>Opened the settings of %1</source>
            <translation>Instellingen uit %1 geopend</translation>
        </message>
        <message>
            <source>Every setting is back at its start-up value</source>
            <translation>Elke instelling staat weer op haar beginwaarde</translation>
        </message>
        <message>
            <source>The settings of the last session were not restored: %1</source>
            <translation>De instellingen van de vorige sessie zijn niet hersteld: %1</translation>
        </message>
        <message>
            <source>Zoom &amp;In</source>
            <translation>&amp;Inzoomen</translation>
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
            <translation>De pagina groter tonen</translation>
        </message>
        <message>
            <source>Zoom &amp;Out</source>
            <translation>&amp;Uitzoomen</translation>
        </message>
        <message>
            <source>Ctrl+-</source>
            <translation>Ctrl+-</translation>
        </message>
        <message>
            <source>Show the page smaller</source>
            <translation>De pagina kleiner tonen</translation>
        </message>
        <message>
            <source>Fit &amp;Page</source>
            <translation>&amp;Hele pagina</translation>
        </message>
        <message>
            <source>Ctrl+0</source>
            <translation>Ctrl+0</translation>
        </message>
        <message>
            <source>Show the whole page in the view</source>
            <translation>De hele pagina in de weergave tonen</translation>
        </message>
        <message>
            <source>Fit &amp;Width</source>
            <translation>Pagina&amp;breedte</translation>
        </message>
        <message>
            <source>Show the page as wide as the view</source>
            <translation>De pagina even breed als de weergave tonen</translation>
        </message>
        <message>
            <source>&amp;Actual Size</source>
            <translation>&amp;Werkelijke grootte</translation>
        </message>
        <message>
            <source>Show the page at its printed size on this screen</source>
            <translation>De pagina op dit scherm op haar afdrukgrootte tonen</translation>
        </message>
        <message>
            <source> %</source>
            <translation> %</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Afdrukken...</translation>
        </message>
        <message>
            <source>Print the pages as laid out on the Printing page</source>
            <translation>Drukt de pagina's af zoals de pagina Afdrukken ze indeelt</translation>
        </message>
        <message>
            <source>Show the sheets as they will be printed</source>
            <translation>Toont de vellen zoals ze worden afgedrukt</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>Afdrukken</translation>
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
            <translation>Ge&amp;koppelde agenda opslaan...</translation>
        </message>
        <message>
            <source>Save year, month, week and day pages as one PDF with links between them</source>
            <translation>Jaar-, maand-, week- en dagpagina's opslaan als één PDF met koppelingen ertussen</translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Bijzondere dagen</translation>
        </message>
        <message>
            <source>Ctrl+Shift+P</source>
            <translation>Ctrl+Shift+P</translation>
        </message>
        <message>
            <source>sheet %1 x %2 mm: the designer offers the standard sheets only</source>
            <translation>vel %1 x %2 mm: de ontwerper biedt alleen de standaardvellen aan</translation>
        </message>
        <message>
            <source>Habit Tracker</source>
            <translation>Gewoontetracker</translation>
        </message>
        <message>
            <source>To-Do List</source>
            <translation>Takenlijst</translation>
        </message>
        <message>
            <source>Goal</source>
            <translation>Doel</translation>
        </message>
        <message>
            <source>Year in Pixels</source>
            <translation>Jaar in pixels</translation>
        </message>
        <message>
            <source>Tracker Chart</source>
            <translation>Volggrafiek</translation>
        </message>
        <message>
            <source>Project Timeline</source>
            <translation>Projectplanning</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Ongedaan maken</translation>
        </message>
        <message>
            <source>Ctrl+Z</source>
            <translation>Ctrl+Z</translation>
        </message>
        <message>
            <source>Take back the last change of the settings</source>
            <translation>De laatste wijziging van de instellingen ongedaan maken</translation>
        </message>
        <message>
            <source>&amp;Undo %1</source>
            <translation>&amp;Ongedaan maken: %1</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>Opn&amp;ieuw</translation>
        </message>
        <message>
            <source>Ctrl+Shift+Z</source>
            <translation>Ctrl+Shift+Z</translation>
        </message>
        <message>
            <source>Make the change taken back again</source>
            <translation>De ongedaan gemaakte wijziging opnieuw uitvoeren</translation>
        </message>
        <message>
            <source>&amp;Redo %1</source>
            <translation>Opn&amp;ieuw: %1</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>Be&amp;werken</translation>
        </message>
        <message>
            <source>&amp;Save PDF...</source>
            <translation>PDF op&amp;slaan...</translation>
        </message>
        <message>
            <source>Save S&amp;VG...</source>
            <translation>S&amp;VG opslaan...</translation>
        </message>
        <message>
            <source>Save SVG with Outlined &amp;Text...</source>
            <translation>SVG met &amp;tekst als omtrekken opslaan...</translation>
        </message>
        <message>
            <source>Reset Settings</source>
            <translation>Instellingen herstellen</translation>
        </message>
        <message>
            <source>Print Previe&amp;w...</source>
            <translation>Afdrukvoor&amp;beeld...</translation>
        </message>
        <message>
            <source>Open the %1 page of the controls</source>
            <translation>De pagina %1 van de bediening openen</translation>
        </message>
        <message>
            <source>Navigation</source>
            <translation>Navigatie</translation>
        </message>
        <message>
            <source>The page shown, of the pages the save writes</source>
            <translation>De getoonde pagina, van de pagina's die het opslaan schrijft</translation>
        </message>
        <message>
            <source> of %1</source>
            <translation> van %1</translation>
        </message>
        <message>
            <source>Saves %1 on %2</source>
            <translation>Slaat %1 op %2 op</translation>
        </message>
        <message>
            <source>1 sheet side</source>
            <translation>1 velzijde</translation>
        </message>
        <message numerus="yes">
            <source>%n sheet sides</source>
            <translation>
                <numerusform>%n velzijde</numerusform>
                <numerusform>%n velzijden</numerusform>
            </translation>
        </message>
        <message>
            <source>%L1 % of actual size</source>
            <translation>%L1 % van de werkelijke grootte</translation>
        </message>
        <message>
            <source>Week Numbers, Hours and Moon</source>
            <translation>Weeknummers, uren en maan</translation>
        </message>
        <message>
            <source>&amp;Keyboard Shortcuts</source>
            <translation>&amp;Sneltoetsen</translation>
        </message>
        <message>
            <source>List the keys of every command</source>
            <translation>De toetsen van elke opdracht tonen</translation>
        </message>
        <message>
            <source>version %1</source>
            <translation>versie %1</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Stijl</translation>
        </message>
        <message>
            <source>Pa&amp;ges</source>
            <translation>&amp;Pagina's</translation>
        </message>
        <message>
            <source>Show the pages one by one</source>
            <translation>De pagina's één voor één tonen</translation>
        </message>
        <message>
            <source>&amp;Sheets</source>
            <translation>Velle&amp;n</translation>
        </message>
        <message>
            <source>Show the sheet sides the save writes, as the Printing page lays the pages out</source>
            <translation>De velzijden tonen die het opslaan schrijft, met de pagina's geplaatst zoals de pagina Afdrukken zegt</translation>
        </message>
        <message>
            <source>The sheet side shown, of the sheet sides the save writes</source>
            <translation>De getoonde velzijde, van de velzijden die het opslaan schrijft</translation>
        </message>
        <message>
            <source>Sheet side %1 of %2: pages %3 and %4</source>
            <translation>Velzijde %1 van %2: pagina's %3 en %4</translation>
        </message>
        <message>
            <source>Sheet side %1 of %2: page %3</source>
            <translation>Velzijde %1 van %2: pagina %3</translation>
        </message>
        <message>
            <source>Sheet side %1 of %2: blank</source>
            <translation>Velzijde %1 van %2: leeg</translation>
        </message>
        <message>
            <source>Open Rec&amp;ent Settings</source>
            <translation>&amp;Recente instellingen openen</translation>
        </message>
        <message>
            <source>Open one of the settings files opened or saved last</source>
            <translation>Een van de laatst geopende of opgeslagen instellingenbestanden openen</translation>
        </message>
        <message>
            <source>Open Recent Settings</source>
            <translation>Recente instellingen openen</translation>
        </message>
        <message>
            <source>The settings file %1 no longer exists. It has been removed from the recent settings.</source>
            <translation>Het instellingenbestand %1 bestaat niet meer. Het is uit de recente instellingen verwijderd.</translation>
        </message>
        <message>
            <source>&amp;User Guide</source>
            <translation>&amp;Gebruikershandleiding</translation>
        </message>
        <message>
            <source>Read how to design, save and print pages</source>
            <translation>Lezen hoe je pagina's ontwerpt, opslaat en afdrukt</translation>
        </message>
        <message>
            <source>Licence: %1</source>
            <translation>Licentie: %1</translation>
        </message>
        <message>
            <source>&lt;p&gt;Uses Qt %1 (running on Qt %2), qpdf for the links and bookmarks of PDF files, libical for calendar files and libnova for the moon's phases. The public holidays come from the date-holidays data set 3.39.2 by its authors, licence CC-BY-SA-4.0.&lt;/p&gt;</source>
            <translation>&lt;p&gt;Gebruikt Qt %1 (draait op Qt %2), qpdf voor de koppelingen en bladwijzers van PDF-bestanden, libical voor agendabestanden en libnova voor de schijngestalten van de maan. De feestdagen komen uit de dataset date-holidays 3.39.2 van de auteurs daarvan, licentie CC-BY-SA-4.0.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>Save P&amp;NG...</source>
            <translation>P&amp;NG opslaan...</translation>
        </message>
        <message>
            <source>Save the current template as PNG images, one per page</source>
            <translation>De huidige sjabloon opslaan als PNG-afbeeldingen, één per pagina</translation>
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
            <translation>&lt;p&gt;&lt;b&gt;Quorvel Tessarays&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Ontwerpt afdrukbare agendapagina's in vier sjabloonfamilies (kalenders, notities, lijsten en grafieken) en slaat ze op als PDF-, SVG- of PNG-bestanden of drukt ze af, één of twee pagina's per velzijde of als boekje. Een gekoppelde agenda voor tablets leidt van elk jaar naar zijn maanden, weken en dagen. Bijzondere dagen komen uit kalenderbestanden en de feestdagen. De opdrachtregel schrijft dezelfde pagina's zonder venster (tessarays --help).&lt;/p&gt;</translation>
        </message>
        <message>
            <source>Quorvel Tessarays is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.</source>
            <translation>Quorvel Tessarays is vrije software: u mag het delen en wijzigen onder de voorwaarden van de GNU General Public License, versie 3 of elke latere versie. Het wordt geleverd zonder enige garantie.</translation>
        </message>
        <message>
            <source>Settings files and PDF files this program wrote (*.json *.pdf);;All files (*)</source>
            <translation>Instellingenbestanden en PDF-bestanden van dit programma (*.json *.pdf);;Alle bestanden (*)</translation>
        </message>
        <message>
            <source>Re&amp;fresh Planner...</source>
            <translation>A&amp;genda vernieuwen...</translation>
        </message>
        <message>
            <source>Write a PDF saved before anew with the calendar files, holidays, moon, theme and fonts chosen here, keeping its pages in place and what was written in it</source>
            <translation>Een eerder bewaarde PDF opnieuw schrijven met de hier gekozen agendabestanden, feestdagen, maan, thema en lettertypen, met de pagina’s op hun plaats en wat erin geschreven is</translation>
        </message>
        <message>
            <source>%1 pages stay in their places, %2 pages are added.</source>
            <translation>%1 pagina’s blijven op hun plaats, %2 pagina’s worden toegevoegd.</translation>
        </message>
        <message>
            <source>%1 annotations (ink, highlights, notes) are carried over.</source>
            <translation>%1 aantekeningen (handschrift, markeringen, notities) worden overgenomen.</translation>
        </message>
        <message>
            <source>No setting changes: the pages are drawn anew as they were.</source>
            <translation>Er verandert geen instelling: de pagina’s worden opnieuw getekend zoals ze waren.</translation>
        </message>
        <message>
            <source>Changed settings: %1.</source>
            <translation>Gewijzigde instellingen: %1.</translation>
        </message>
        <message>
            <source>Refresh Planner</source>
            <translation>Agenda vernieuwen</translation>
        </message>
        <message>
            <source>PDF files (*.pdf)</source>
            <translation>PDF-bestanden (*.pdf)</translation>
        </message>
        <message>
            <source>Write %1 anew with the calendar files, holidays, moon, theme, accent, fonts and week numbers chosen here?</source>
            <translation>%1 opnieuw schrijven met de hier gekozen agendabestanden, feestdagen, maan, thema, accentkleur, lettertypen en weeknummers?</translation>
        </message>
        <message>
            <source>Choose the New File...</source>
            <translation>Nieuw bestand kiezen...</translation>
        </message>
        <message>
            <source>%1 refreshed.pdf</source>
            <translation>%1 vernieuwd.pdf</translation>
        </message>
        <message>
            <source>Replace %1 itself? The annotations in it are carried over, but no copy of the old file is kept.</source>
            <translation>%1 zelf vervangen? De aantekeningen erin worden overgenomen, maar er blijft geen kopie van het oude bestand.</translation>
        </message>
        <message>
            <source>Refreshing the planner</source>
            <translation>Agenda wordt vernieuwd</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message>
            <source>Cannot write %1: %2</source>
            <translation>Kan %1 niet schrijven: %2</translation>
        </message>
        <message>
            <source>Wrote %1 with %2 annotations carried over</source>
            <translation>%1 geschreven met %2 overgenomen aantekeningen</translation>
        </message>
    </context>
    <context>
        <name>PdfExtras</name>
        <message>
            <source>link %1 is on page %2, which is not in the document</source>
            <translation>koppeling %1 staat op pagina %2, die niet in het document staat</translation>
        </message>
        <message>
            <source>link %1 leads to page %2, which is not in the document</source>
            <translation>koppeling %1 leidt naar pagina %2, die niet in het document staat</translation>
        </message>
        <message>
            <source>link %1 has a rectangle that is not finite</source>
            <translation>koppeling %1 heeft een rechthoek die niet eindig is</translation>
        </message>
        <message>
            <source>the bookmark "%1" leads to page %2, which is not in the document</source>
            <translation>de bladwijzer ‘%1’ leidt naar pagina %2, die niet in het document staat</translation>
        </message>
        <message>
            <source>the page label "%1" starts on page %2, which is not in the document</source>
            <translation>het paginalabel ‘%1’ begint op pagina %2, die niet in het document staat</translation>
        </message>
        <message>
            <source>two page labels start on page %1</source>
            <translation>twee paginalabels beginnen op pagina %1</translation>
        </message>
        <message>
            <source>page %1 has no page size</source>
            <translation>pagina %1 heeft geen paginaformaat</translation>
        </message>
        <message>
            <source>the data is not a readable PDF (%1)</source>
            <translation>de gegevens zijn geen leesbare PDF (%1)</translation>
        </message>
        <message>
            <source>the PDF could not be completed (%1)</source>
            <translation>de PDF kon niet worden voltooid (%1)</translation>
        </message>
        <message>
            <source>page %1 comes from a page that is not given</source>
            <translation>pagina %1 komt van een pagina die niet is opgegeven</translation>
        </message>
        <message>
            <source>page %1 repeats a page of the document</source>
            <translation>pagina %1 herhaalt een pagina van het document</translation>
        </message>
        <message>
            <source>there is no PDF to add to</source>
            <translation>er is geen PDF om aan toe te voegen</translation>
        </message>
    </context>
    <context>
        <name>RenderArea</name>
        <message>
            <source>The file %1 could not be written: %2</source>
            <translation>Het bestand %1 kon niet worden geschreven: %2</translation>
        </message>
        <message>
            <source>Save PDF File</source>
            <translation>PDF-bestand opslaan</translation>
        </message>
        <message>
            <source>Images (*.pdf)</source>
            <translation>Afbeeldingen (*.pdf)</translation>
        </message>
        <message>
            <source>Making PDF</source>
            <translation>PDF wordt gemaakt</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message>
            <source>Select or Create a folder to save to</source>
            <translation>Kies of maak een map om in op te slaan</translation>
        </message>
        <message>
            <source>Images (*.svg)</source>
            <translation>Afbeeldingen (*.svg)</translation>
        </message>
        <message>
            <source>Making SVG</source>
            <translation>SVG wordt gemaakt</translation>
        </message>
        <message>
            <source>Save SVG Files</source>
            <translation>SVG-bestanden opslaan</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>Bezig met afdrukken</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Afdrukken</translation>
        </message>
        <message>
            <source>Printing on %1 failed: %2</source>
            <translation>Afdrukken op %1 is mislukt: %2</translation>
        </message>
        <message>
            <source>Sheet sides printed: %1</source>
            <translation>Afgedrukte velzijden: %1</translation>
        </message>
        <message>
            <source>Planner pages</source>
            <translation>Agendapagina's</translation>
        </message>
        <message>
            <source>Save Linked Planner</source>
            <translation>Gekoppelde agenda opslaan</translation>
        </message>
        <message>
            <source>Making the planner</source>
            <translation>Agenda wordt gemaakt</translation>
        </message>
        <message>
            <source>%1 ... %2</source>
            <translation>%1 ... %2</translation>
        </message>
        <message>
            <source>Nothing saved</source>
            <translation>Niets opgeslagen</translation>
        </message>
        <message>
            <source>Nothing saved; the previous files are kept</source>
            <translation>Niets opgeslagen; de vorige bestanden blijven behouden</translation>
        </message>
        <message>
            <source>Nothing saved; the previous file is kept</source>
            <translation>Niets opgeslagen; het vorige bestand blijft behouden</translation>
        </message>
        <message>
            <source>1 page</source>
            <translation>1 pagina</translation>
        </message>
        <message numerus="yes">
            <source>%n pages</source>
            <translation>
                <numerusform>%n pagina</numerusform>
                <numerusform>%n pagina's</numerusform>
            </translation>
        </message>
        <message>
            <source>1 sheet side</source>
            <translation>1 velzijde</translation>
        </message>
        <message numerus="yes">
            <source>%n sheet sides</source>
            <translation>
                <numerusform>%n velzijde</numerusform>
                <numerusform>%n velzijden</numerusform>
            </translation>
        </message>
        <message>
            <source>Wrote %1 on %2 to %3</source>
            <translation>%1 op %2 naar %3 geschreven</translation>
        </message>
        <message>
            <source>Wrote 1 page to %1</source>
            <translation>1 pagina naar %1 geschreven</translation>
        </message>
        <message numerus="yes">
            <source>Wrote %n pages to %1</source>
            <translation>
                <numerusform>%n pagina naar %1 geschreven</numerusform>
                <numerusform>%n pagina's naar %1 geschreven</numerusform>
            </translation>
        </message>
        <message>
            <source>Save PNG Files</source>
            <translation>PNG-bestanden opslaan</translation>
        </message>
        <message>
            <source>Images (*.png)</source>
            <translation>Afbeeldingen (*.png)</translation>
        </message>
        <message>
            <source>Making PNG</source>
            <translation>PNG wordt gemaakt</translation>
        </message>
        <message>
            <source>A file named %1 already exists in %2. The new series replaces it. Replace it?</source>
            <translation>Er bestaat al een bestand met de naam %1 in %2. De nieuwe reeks vervangt het. Vervangen?</translation>
        </message>
        <message numerus="yes">
            <source>%n files named %1 already exist in %2. The new series replaces them all. Replace them?</source>
            <translation>
                <numerusform>Er bestaat al %n bestand met de naam %1 in %2. De nieuwe reeks vervangt ze allemaal. Vervangen?</numerusform>
                <numerusform>Er bestaan al %n bestanden met de naam %1 in %2. De nieuwe reeks vervangt ze allemaal. Vervangen?</numerusform>
            </translation>
        </message>
        <message>
            <source>Images hold one page each: choose one page per sheet, without double-sided printing and crop marks, on the Printing page.</source>
            <translation>Afbeeldingen bevatten elk één pagina: kies één pagina per vel, zonder dubbelzijdig afdrukken en snijtekens, op de pagina ‘Afdrukken’.</translation>
        </message>
        <message>
            <source>Making the book</source>
            <translation>Het boek wordt gemaakt</translation>
        </message>
        <message>
            <source>Wrote a book of %1 pages to %2: gutter %3 in</source>
            <translation>Een boek van %1 pagina's geschreven naar %2: binnenmarge %3 in</translation>
        </message>
        <message>
            <source>%1; the cover to %2. %3</source>
            <translation>%1; het omslag naar %2. %3</translation>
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
            <translation>Nog niet</translation>
        </message>
        <message>
            <source>This template was created with the Quorvel Tessaray application -- Available free at </source>
            <translation>Dit sjabloon is gemaakt met het programma Quorvel Tessaray -- Gratis verkrijgbaar op </translation>
        </message>
        <message>
            <source>Cues</source>
            <translation>Trefwoorden</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notities</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Samenvatting</translation>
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
            <translation>Dagtaken</translation>
        </message>
        <message>
            <source>Expenses</source>
            <translation>Uitgaven</translation>
        </message>
        <message>
            <source>Appointments</source>
            <translation>Afspraken</translation>
        </message>
        <message>
            <source>Daily Journal</source>
            <translation>Dagboek</translation>
        </message>
        <message>
            <source>Monthly Notes</source>
            <translation>Maandnotities</translation>
        </message>
        <message>
            <source>Monthly Planning:</source>
            <translation>Maandplanning:</translation>
        </message>
        <message>
            <source>* Notes</source>
            <translation>* Notities</translation>
        </message>
        <message>
            <source>Week %1</source>
            <translation>Week %1</translation>
        </message>
        <message>
            <source>To Do</source>
            <translation>Te doen</translation>
        </message>
        <message>
            <source>Errands</source>
            <translation>Boodschappen</translation>
        </message>
        <message>
            <source>Weekly Planning:</source>
            <translation>Weekplanning:</translation>
        </message>
        <message>
            <source>* Notes *</source>
            <translation>* Notities *</translation>
        </message>
        <message>
            <source> Weekly Planning: </source>
            <translation> Weekplanning: </translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Bijzondere dagen</translation>
        </message>
        <message numerus="yes">
            <source>+%n more</source>
            <translation>
                <numerusform>+%n meer</numerusform>
                <numerusform>+%n meer</numerusform>
            </translation>
        </message>
        <message>
            <source>Year in Pixels %1</source>
            <translation>Jaar in pixels %1</translation>
        </message>
        <message>
            <source>Priority</source>
            <translation>Prioriteit</translation>
        </message>
        <message>
            <source>Due</source>
            <translation>Uiterlijk</translation>
        </message>
        <message>
            <source>Goal</source>
            <translation>Doel</translation>
        </message>
        <message>
            <source>Why</source>
            <translation>Waarom</translation>
        </message>
        <message>
            <source>Steps</source>
            <translation>Stappen</translation>
        </message>
        <message>
            <source>Deadline</source>
            <translation>Deadline</translation>
        </message>
        <message>
            <source>Reward</source>
            <translation>Beloning</translation>
        </message>
        <message>
            <source>Next Week</source>
            <translation>Volgende week</translation>
        </message>
        <message>
            <source>Q%1 %2</source>
            <translation>K%1 %2</translation>
        </message>
        <message>
            <source>Goals</source>
            <translation>Doelen</translation>
        </message>
        <message>
            <source>This template was created with the Quorvel Tessaray application.</source>
            <translation>Deze sjabloon is gemaakt met de toepassing Quorvel Tessaray.</translation>
        </message>
    </context>
    <context>
        <name>SafeOutputFile</name>
        <message>
            <source>no file name</source>
            <translation>geen bestandsnaam</translation>
        </message>
        <message>
            <source>this is a folder, not a file name</source>
            <translation>dit is een map, geen bestandsnaam</translation>
        </message>
        <message>
            <source>the file is not open</source>
            <translation>het bestand is niet geopend</translation>
        </message>
    </context>
    <context>
        <name>SheetGeometry</name>
        <message>
            <source>%1 x %2 mm (%3 x %4 in)</source>
            <translation>%1 x %2 mm (%3 x %4 in)</translation>
        </message>
        <message>
            <source>Two pages of %1 do not fit side by side on a landscape sheet of %2; the sheet must be at least %3.</source>
            <translation>Twee pagina's van %1 passen niet naast elkaar op een liggend vel van %2; het vel moet ten minste %3 zijn.</translation>
        </message>
    </context>
    <context>
        <name>DocumentInfo</name>
        <message>
            <source>Template %1</source>
            <translation>Sjabloon %1</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <translation>%1, %2</translation>
        </message>
        <message>
            <source>%1, %2 to %3</source>
            <translation>%1, %2 tot %3</translation>
        </message>
        <message>
            <source>Quorvel Tessarays %1, a designer of printable planner pages</source>
            <translation>Quorvel Tessarays %1, een ontwerper van afdrukbare agendapagina's</translation>
        </message>
        <message>
            <source>Planner pages of %1</source>
            <translation>Plannerpagina's van %1</translation>
        </message>
        <message>
            <source>Planner pages from %1 to %2</source>
            <translation>Plannerpagina's van %1 tot en met %2</translation>
        </message>
    </context>
    <context>
        <name>ManPage</name>
        <message>
            <source>User Commands</source>
            <translation>Gebruikerscommando's</translation>
        </message>
        <message>
            <source>NAME</source>
            <extracomment>Headings of the manual page, written in capitals by convention.</extracomment>
            <translation>NAAM</translation>
        </message>
        <message>
            <source>design printable planner pages</source>
            <translation>afdrukbare agendapagina's ontwerpen</translation>
        </message>
        <message>
            <source>SYNOPSIS</source>
            <translation>OVERZICHT</translation>
        </message>
        <message>
            <source>DESCRIPTION</source>
            <translation>BESCHRIJVING</translation>
        </message>
        <message>
            <source>OPTIONS</source>
            <translation>OPTIES</translation>
        </message>
        <message>
            <source>EXIT STATUS</source>
            <translation>AFSLUITSTATUS</translation>
        </message>
        <message>
            <source>The pages were written, or the list, help or version was printed.</source>
            <translation>De pagina's zijn geschreven, of de lijst, hulp of versie is getoond.</translation>
        </message>
        <message>
            <source>A file could not be written; files that existed before are left as they were.</source>
            <translation>Een bestand kon niet worden geschreven; bestanden die al bestonden blijven zoals ze waren.</translation>
        </message>
        <message>
            <source>The options were not understood; nothing was written.</source>
            <translation>De opties werden niet begrepen; er is niets geschreven.</translation>
        </message>
        <message>
            <source>EXAMPLES</source>
            <translation>VOORBEELDEN</translation>
        </message>
        <message>
            <source>A day page for each day of a week, as one PDF file:</source>
            <translation>Een dagpagina voor elke dag van een week, als één PDF-bestand:</translation>
        </message>
        <message>
            <source>A week page for every week of 2027 on A5, as a booklet to fold:</source>
            <translation>Een weekpagina voor elke week van 2027 op A5, als boekje om te vouwen:</translation>
        </message>
        <message>
            <source>The year 2027 as a linked planner for a reMarkable 2:</source>
            <translation>Het jaar 2027 als gekoppelde agenda voor een reMarkable 2:</translation>
        </message>
        <message>
            <source>The month pages of 2027 as PNG templates for a tablet, month.000.png and on:</source>
            <translation>De maandpagina's van 2027 als PNG-sjablonen voor een tablet, month.000.png en verder:</translation>
        </message>
        <message>
            <source>A month page with the public holidays of Bavaria and the dates of a calendar file:</source>
            <translation>Een maandpagina met de feestdagen van Beieren en de data van een kalenderbestand:</translation>
        </message>
        <message>
            <source>FILES</source>
            <translation>BESTANDEN</translation>
        </message>
        <message>
            <source>The designer's settings, kept between sessions; delete it to start again from the start-up values (or use File &gt; Reset Settings).</source>
            <translation>De instellingen van de ontwerper, bewaard tussen sessies; verwijder het bestand om opnieuw met de beginwaarden te starten (of gebruik Bestand &gt; Instellingen herstellen).</translation>
        </message>
        <message>
            <source>Example calendar files, holidays.ics and personal.ics.</source>
            <translation>Voorbeeldkalenderbestanden, holidays.ics en personal.ics.</translation>
        </message>
        <message>
            <source>SEE ALSO</source>
            <translation>ZIE OOK</translation>
        </message>
        <message>
            <source>The designer's user guide (Help &gt; User Guide, F1); qpdf(1) and pdfinfo(1) to look into the PDF files written.</source>
            <translation>De handleiding van de ontwerper (Help &gt; Gebruikershandleiding, F1); qpdf(1) en pdfinfo(1) om de geschreven PDF-bestanden te bekijken.</translation>
        </message>
    </context>
    <context>
        <name>PresetFile</name>
        <message>
            <source>cannot read %1: %2</source>
            <translation>kan %1 niet lezen: %2</translation>
        </message>
        <message>
            <source>%1 is not a settings file: %2</source>
            <translation>%1 is geen instellingenbestand: %2</translation>
        </message>
        <message>
            <source>a JSON object was expected</source>
            <translation>er werd een JSON-object verwacht</translation>
        </message>
        <message>
            <source>%1 is not a settings file: it has no version number</source>
            <translation>%1 is geen instellingenbestand: het heeft geen versienummer</translation>
        </message>
        <message>
            <source>%1 is a settings file of version %2; this program reads version %3</source>
            <translation>%1 is een instellingenbestand van versie %2; dit programma leest versie %3</translation>
        </message>
        <message>
            <source>%1: the value of "%2" is not text or a number</source>
            <translation>%1: de waarde van "%2" is geen tekst en geen getal</translation>
        </message>
        <message>
            <source>cannot write %1: %2</source>
            <translation>kan %1 niet schrijven: %2</translation>
        </message>
        <message>
            <source>%1: unknown settings ignored: %2</source>
            <translation>%1: onbekende instellingen genegeerd: %2</translation>
        </message>
        <message>
            <source>%1: the value of "%2" is not a list of texts</source>
            <translation>%1: de waarde van "%2" is geen lijst van teksten</translation>
        </message>
        <message>
            <source>%1: the value of "%2" is not true or false</source>
            <translation>%1: de waarde van "%2" is niet true of false</translation>
        </message>
        <message>
            <source>%1 is not a settings file: it is larger than %2 KB</source>
            <translation>%1 is geen instellingenbestand: het is groter dan %2 KB</translation>
        </message>
        <message>
            <source>%1: %2 unknown settings ignored, the first: %3</source>
            <translation>%1: %2 onbekende instellingen genegeerd, de eerste: %3</translation>
        </message>
        <message>
            <source>cannot write %1: the settings take %2 KB, more than a settings file may hold (%3 KB)</source>
            <translation>kan %1 niet schrijven: de instellingen beslaan %2 KB, meer dan een instellingenbestand mag bevatten (%3 KB)</translation>
        </message>
    </context>
    <context>
        <name>SvgSeriesFiles</name>
        <message>
            <source>the name is taken by something that is not a file</source>
            <translation>de naam is bezet door iets dat geen bestand is</translation>
        </message>
        <message>
            <source>%1; the folder holds the earlier series as it was</source>
            <translation>%1; de map bevat de eerdere reeks zoals die was</translation>
        </message>
        <message>
            <source>%1; putting back the earlier pages failed too, so the folder holds new pages up to %2 and earlier ones after it</source>
            <translation>%1; ook het terugzetten van de eerdere pagina's is mislukt, dus de map bevat nieuwe pagina's tot en met %2 en eerdere daarna</translation>
        </message>
        <message>
            <source>the new series is in place, but this page of an earlier series could not be removed: %1</source>
            <translation>de nieuwe reeks staat op zijn plaats, maar deze pagina van een eerdere reeks kon niet worden verwijderd: %1</translation>
        </message>
        <message>
            <source>the new series is in place, but the system could not make it last: %1</source>
            <translation>de nieuwe reeks staat op zijn plaats, maar het systeem kon haar niet blijvend vastleggen: %1</translation>
        </message>
    </context>
    <context>
        <name>StagedFile</name>
        <message>
            <source>the file is not open</source>
            <translation>het bestand is niet geopend</translation>
        </message>
        <message>
            <source>the name is a link that leads round in a loop or through too many links</source>
            <translation>de naam is een koppeling die in een kring rondgaat of via te veel koppelingen loopt</translation>
        </message>
        <message>
            <source>the name is a link that another user put in a folder everyone can write to; it is not followed and nothing is written</source>
            <translation>de naam is een koppeling die een andere gebruiker in een map heeft gezet waarin iedereen mag schrijven; ze wordt niet gevolgd en er wordt niets geschreven</translation>
        </message>
    </context>
    <context>
        <name>SaveInterruption</name>
        <message>
            <source>the save was interrupted by %1</source>
            <translation>het opslaan is onderbroken door %1</translation>
        </message>
    </context>
    <context>
        <name>PdfFile</name>
        <message>
            <source>the PDF writer could not start</source>
            <translation>de PDF-schrijver kon niet starten</translation>
        </message>
        <message>
            <source>the PDF writer could not start a new page</source>
            <translation>de PDF-schrijver kon geen nieuwe pagina beginnen</translation>
        </message>
        <message>
            <source>the PDF writer stopped</source>
            <translation>de PDF-schrijver is gestopt</translation>
        </message>
        <message>
            <source>the PDF writer could not finish the file</source>
            <translation>de PDF-schrijver kon het bestand niet afmaken</translation>
        </message>
    </context>
    <context>
        <name>SheetPlan</name>
        <message>
            <source>No standard sheet holds two pages of %1 x %2 mm side by side; choose a larger sheet.</source>
            <translation>Geen standaardvel past twee pagina's van %1 x %2 mm naast elkaar; kies een groter vel.</translation>
        </message>
        <message>
            <source>A page of %1 x %2 mm does not fit on paper of %3 x %4 mm; choose larger paper or turn it.</source>
            <translation>Een pagina van %1 x %2 mm past niet op papier van %3 x %4 mm; kies groter papier of draai het.</translation>
        </message>
    </context>
    <context>
        <name>PrinterSheetSink</name>
        <message>
            <source>the printer could not start</source>
            <translation>de printer kon niet starten</translation>
        </message>
        <message>
            <source>the printer could not start a new page</source>
            <translation>de printer kon geen nieuwe pagina beginnen</translation>
        </message>
        <message>
            <source>the printer stopped</source>
            <translation>de printer is gestopt</translation>
        </message>
        <message>
            <source>the printer could not finish the job</source>
            <translation>de printer kon de taak niet afronden</translation>
        </message>
    </context>
    <context>
        <name>PrintingPanel</name>
        <message>
            <source>One page per sheet side</source>
            <translation>Eén pagina per velzijde</translation>
        </message>
        <message>
            <source>2-up: two pages side by side</source>
            <translation>2 op 1: twee pagina's naast elkaar</translation>
        </message>
        <message>
            <source>Cut and stack</source>
            <translation>Snijden en stapelen</translation>
        </message>
        <message>
            <source>Booklet</source>
            <translation>Boekje</translation>
        </message>
        <message>
            <source>2-up shows spreads side by side; cut and stack gives pages in order after the printed stack is cut in half; a booklet is folded in the middle.</source>
            <translation>2 op 1 toont dubbele pagina's naast elkaar; snijden en stapelen geeft de pagina's op volgorde als de gedrukte stapel doormidden is gesneden; een boekje wordt in het midden gevouwen.</translation>
        </message>
        <message>
            <source>Smallest that holds two pages</source>
            <translation>Het kleinste dat twee pagina's past</translation>
        </message>
        <message>
            <source>Whole booklet</source>
            <translation>Hele boekje</translation>
        </message>
        <message>
            <source>Crop marks</source>
            <translation>Snijtekens</translation>
        </message>
        <message>
            <source>Double-sided: start on a right-hand page</source>
            <translation>Dubbelzijdig: op een rechterpagina beginnen</translation>
        </message>
        <message>
            <source>Puts one blank page first when the first page is a left-hand page, so that spreads face each other on paper. Cut and stack and booklets always do; 2-up sheets show spreads side by side.</source>
            <translation>Zet een lege pagina vooraan als de eerste pagina een linkerpagina is, zodat dubbele pagina's op papier tegenover elkaar liggen. Snijden en stapelen en boekjes doen dat altijd; 2-op-1-vellen tonen dubbele pagina's naast elkaar.</translation>
        </message>
        <message>
            <source>Layout:</source>
            <translation>Indeling:</translation>
        </message>
        <message>
            <source>Sheet:</source>
            <translation>Vel:</translation>
        </message>
        <message>
            <source>Sheets per signature:</source>
            <translation>Vellen per katern:</translation>
        </message>
        <message>
            <source>Each sheet: %1, %2 x %3 mm, landscape, two pages at full size.</source>
            <translation>Elk vel: %1, %2 x %3 mm, liggend, twee pagina's op ware grootte.</translation>
        </message>
        <message>
            <source>This sheet leaves no room around the pages for crop marks; choose a larger sheet to have them.</source>
            <translation>Dit vel laat rond de pagina's geen ruimte voor snijtekens; kies een groter vel om ze te krijgen.</translation>
        </message>
        <message>
            <source>Book</source>
            <translation>Boek</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Eigen formaat</translation>
        </message>
        <message>
            <source>A book follows the rules of a print-on-demand service: PDF saves write its interior and, beside it, its cover.</source>
            <translation>Een boek volgt de regels van een print-on-demanddienst: opslaan als PDF schrijft het binnenwerk en, ernaast, het omslag.</translation>
        </message>
        <message>
            <source>White</source>
            <translation>Wit</translation>
        </message>
        <message>
            <source>Cream</source>
            <translation>Crème</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Kleur</translation>
        </message>
        <message>
            <source>The paper decides how thick the spine is.</source>
            <translation>Het papier bepaalt hoe dik de rug is.</translation>
        </message>
        <message>
            <source>For a year or more</source>
            <translation>Vanaf een jaar</translation>
        </message>
        <message>
            <source>Months</source>
            <translation>Maanden</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Geen</translation>
        </message>
        <message>
            <source>Month tabs at the outer edge of the pages, which show on the closed book's fore-edge.</source>
            <translation>Maandtabs aan de buitenrand van de pagina's, zichtbaar op de snede van het gesloten boek.</translation>
        </message>
        <message>
            <source>Service:</source>
            <translation>Dienst:</translation>
        </message>
        <message>
            <source>Trim size:</source>
            <translation>Bijsnijformaat:</translation>
        </message>
        <message>
            <source>Paper:</source>
            <translation>Papier:</translation>
        </message>
        <message>
            <source>Thumb tabs:</source>
            <translation>Duimtabs:</translation>
        </message>
        <message>
            <source>The page is the trim less the service's margins; a PDF save reports the page count, gutter and spine.</source>
            <translation>De pagina is het bijsnijformaat min de marges van de dienst; opslaan als PDF meldt het aantal pagina's, de binnenmarge en de rug.</translation>
        </message>
    </context>
    <context>
        <name>PlannerSink</name>
        <message>
            <source>the PDF writer could not start</source>
            <translation>de PDF-schrijver kon niet starten</translation>
        </message>
        <message>
            <source>the PDF writer could not start a new page</source>
            <translation>de PDF-schrijver kon geen nieuwe pagina beginnen</translation>
        </message>
        <message>
            <source>the PDF writer stopped</source>
            <translation>de PDF-schrijver is gestopt</translation>
        </message>
        <message>
            <source>the PDF writer could not finish the file</source>
            <translation>de PDF-schrijver kon het bestand niet voltooien</translation>
        </message>
        <message>
            <source>the page is not in the planner</source>
            <translation>de pagina staat niet in de agenda</translation>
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
            <translation>Week %1</translation>
        </message>
        <message>
            <source>dddd d MMMM</source>
            <translation>dddd d MMMM</translation>
        </message>
        <message>
            <source>Planner %1</source>
            <translation>Agenda %1</translation>
        </message>
        <message>
            <source>d MMMM yyyy</source>
            <translation>d MMMM yyyy</translation>
        </message>
        <message>
            <source>Linked planner from %1 to %2</source>
            <translation>Gekoppelde agenda van %1 tot %2</translation>
        </message>
        <message>
            <source>d MMM</source>
            <translation>d MMM</translation>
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
            <translation>Notities</translation>
        </message>
        <message>
            <source>Notes %1</source>
            <translation>Notities %1</translation>
        </message>
        <message>
            <source>%1 notes</source>
            <translation>%1 notities</translation>
        </message>
        <message>
            <source>%1 notes %2</source>
            <translation>%1 notities %2</translation>
        </message>
        <message>
            <source>Cover</source>
            <translation>Omslag</translation>
        </message>
        <message>
            <source>%1 %2</source>
            <translation>%1 %2</translation>
        </message>
        <message>
            <source>%1 index</source>
            <translation>%1 index</translation>
        </message>
        <message>
            <source>%1 index %2</source>
            <translation>%1 index %2</translation>
        </message>
    </context>
    <context>
        <name>PlannerDialog</name>
        <message>
            <source>Save Linked Planner</source>
            <translation>Gekoppelde agenda opslaan</translation>
        </message>
        <message>
            <source>One PDF with a section for each kind of page over the range from the first to the last day, with the current page settings. Dates, month names and headings lead to their pages; bookmarks list the year, months, weeks and days.</source>
            <translation>Eén PDF met een sectie voor elk soort pagina over het bereik van de eerste tot de laatste dag, met de huidige pagina-instellingen. Datums, maandnamen en koppen leiden naar hun pagina's; bladwijzers tonen het jaar, de maanden, weken en dagen.</translation>
        </message>
        <message>
            <source>Template %1, which does not exist</source>
            <translation>Sjabloon %1, dat niet bestaat</translation>
        </message>
        <message>
            <source>day pages</source>
            <translation>dagpagina's</translation>
        </message>
        <message>
            <source>week pages</source>
            <translation>weekpagina's</translation>
        </message>
        <message>
            <source>month pages</source>
            <translation>maandpagina's</translation>
        </message>
        <message>
            <source>year pages</source>
            <translation>jaarpagina's</translation>
        </message>
        <message>
            <source>notes paper</source>
            <translation>notitiepapier</translation>
        </message>
        <message>
            <source>%1  %2 (%3)</source>
            <translation>%1  %2 (%3)</translation>
        </message>
        <message>
            <source>%1 + notes pages: %2 for each</source>
            <translation>%1 + notitiepagina's: %2 per pagina</translation>
        </message>
        <message>
            <source>Cover</source>
            <translation>Omslag</translation>
        </message>
        <message>
            <source>Quarter pages</source>
            <translation>Kwartaalpagina's</translation>
        </message>
        <message>
            <source>Notes collection of %1 pages</source>
            <translation>Notitieverzameling van %1 pagina's</translation>
        </message>
        <message>
            <source>Notes collection "%1" of %2 pages</source>
            <translation>Notitieverzameling ‘%1’ van %2 pagina's</translation>
        </message>
        <message>
            <source>Unknown item "%1"</source>
            <translation>Onbekend item ‘%1’</translation>
        </message>
        <message>
            <source>Sections, in the planner's order:</source>
            <translation>Secties, in de volgorde van de planner:</translation>
        </message>
        <message>
            <source>The sections as the command line's --planner option takes them</source>
            <translation>De secties zoals de optie --planner van de opdrachtregel ze neemt</translation>
        </message>
        <message>
            <source>List:</source>
            <translation>Lijst:</translation>
        </message>
        <message>
            <source>Pages:</source>
            <translation>Pagina's:</translation>
        </message>
        <message>
            <source>Notes collection</source>
            <translation>Notitieverzameling</translation>
        </message>
        <message>
            <source>&amp;Add</source>
            <translation>&amp;Toevoegen</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Verwijderen</translation>
        </message>
        <message>
            <source>&amp;Up</source>
            <translation>Om&amp;hoog</translation>
        </message>
        <message>
            <source>Do&amp;wn</source>
            <translation>Om&amp;laag</translation>
        </message>
        <message>
            <source>Notes pages for each page:</source>
            <translation>Notitiepagina's per pagina:</translation>
        </message>
        <message>
            <source>Collection name:</source>
            <translation>Naam van de verzameling:</translation>
        </message>
        <message>
            <source>Collection pages:</source>
            <translation>Pagina's van de verzameling:</translation>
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
            <translation>Boven</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Onder</translation>
        </message>
        <message>
            <source>Right hand</source>
            <translation>Rechterhand</translation>
        </message>
        <message>
            <source>Left hand</source>
            <translation>Linkerhand</translation>
        </message>
        <message>
            <source>Tab strip:</source>
            <translation>Tabstrook:</translation>
        </message>
        <message>
            <source>Writing hand:</source>
            <translation>Schrijfhand:</translation>
        </message>
        <message>
            <source>Notes pages' ruling:</source>
            <translation>Liniëring van de notitiepagina's:</translation>
        </message>
        <message>
            <source>Add at least one section.</source>
            <translation>Voeg minstens één sectie toe.</translation>
        </message>
        <message>
            <source>These sections cannot be saved as a planner; allowed: %1</source>
            <translation>Deze secties kunnen niet als planner worden opgeslagen; toegestaan: %1</translation>
        </message>
        <message>
            <source>none</source>
            <translation>geen</translation>
        </message>
    </context>
    <context>
        <name>SettingsOptions</name>
        <message>
            <source>an integer (see --list-templates)</source>
            <translation>een geheel getal (zie --list-templates)</translation>
        </message>
        <message>
            <source>the date %1 given for --%2 does not exist</source>
            <translation>de datum %1 die voor --%2 is opgegeven bestaat niet</translation>
        </message>
        <message>
            <source>a date as yyyy-MM-dd</source>
            <translation>een datum als yyyy-MM-dd</translation>
        </message>
        <message>
            <source>a date not before --from (%1)</source>
            <translation>een datum niet vóór --from (%1)</translation>
        </message>
        <message>
            <source>a date not before --from, which is today (%1) when not given</source>
            <translation>een datum niet vóór --from, dat vandaag (%1) is als het niet is opgegeven</translation>
        </message>
        <message>
            <source>--paper and --size cannot be used together</source>
            <translation>--paper en --size kunnen niet samen worden gebruikt</translation>
        </message>
        <message>
            <source>width x height, each up to 99.9999 in (2540 mm), with a unit mm, cm or in, e.g. 5.5x8.5in</source>
            <translation>breedte x hoogte, elk tot 99,9999 in (2540 mm), met een eenheid mm, cm of in, bijv. 5.5x8.5in</translation>
        </message>
        <message>
            <source>a page of at least %1 mm (1 pt) each way, the smallest a PDF page keeps</source>
            <translation>een pagina van ten minste %1 mm (1 pt) in elke richting, de kleinste die een PDF-pagina behoudt</translation>
        </message>
        <message>
            <source>one length or four (top,bottom,inner,outer), each up to 99.99 in (2539.7 mm) with a unit mm, cm or in, e.g. 0.25in</source>
            <translation>één lengte of vier (boven,onder,binnen,buiten), elk tot 99,99 in (2539,7 mm) met een eenheid mm, cm of in, bijv. 0.25in</translation>
        </message>
        <message>
            <source>%1 or a length from 0.01 mm to 99.9999 in with a unit mm, cm or in</source>
            <translation>%1 of een lengte van 0,01 mm tot 99,9999 in met een eenheid mm, cm of in</translation>
        </message>
        <message>
            <source>a number from 0.1 to 10.0</source>
            <translation>een getal van 0.1 tot 10.0</translation>
        </message>
        <message>
            <source>a time as HH:mm</source>
            <translation>een tijd als HH:mm</translation>
        </message>
        <message>
            <source>a locale name that Qt knows, such as de_DE, fr_FR or ja_JP</source>
            <translation>een localenaam die Qt kent, zoals de_DE, fr_FR of ja_JP</translation>
        </message>
        <message>
            <source>an IANA time zone name such as Europe/Berlin</source>
            <translation>een IANA-tijdzonenaam zoals Europe/Berlin</translation>
        </message>
        <message>
            <source>--%1 needs --layout 2up, cut-stack or booklet</source>
            <translation>--%1 vereist --layout 2up, cut-stack of booklet</translation>
        </message>
        <message>
            <source>--signature needs --layout booklet</source>
            <translation>--signature vereist --layout booklet</translation>
        </message>
        <message>
            <source>a whole number of sheets, 1 or more</source>
            <translation>een geheel aantal vellen, 1 of meer</translation>
        </message>
        <message>
            <source>--sheet and --sheet-size cannot be used together</source>
            <translation>--sheet en --sheet-size kunnen niet samen worden gebruikt</translation>
        </message>
        <message>
            <source>%1, or a paper name of --paper</source>
            <translation>%1, of een papiernaam van --paper</translation>
        </message>
        <message>
            <source>invalid value '%1' for --%2; allowed: %3</source>
            <translation>ongeldige waarde '%1' voor --%2; toegestaan: %3</translation>
        </message>
        <message>
            <source>Template number (see --list-templates). Default: 0.</source>
            <translation>Sjabloonnummer (zie --list-templates). Standaard: 0.</translation>
        </message>
        <message>
            <source>First date, yyyy-MM-dd. Default: today.</source>
            <translation>Eerste datum, yyyy-MM-dd. Standaard: vandaag.</translation>
        </message>
        <message>
            <source>Last date, yyyy-MM-dd. Default: the first date.</source>
            <translation>Laatste datum, yyyy-MM-dd. Standaard: de eerste datum.</translation>
        </message>
        <message>
            <source>First day of the week, monday to sunday. Default: monday.</source>
            <translation>Eerste dag van de week, monday tot sunday. Standaard: monday.</translation>
        </message>
        <message>
            <source>Custom paper size with a unit, e.g. 5.5x8.5in, 148x210mm, 14.8x21cm.</source>
            <translation>Eigen papierformaat met een eenheid, bijv. 5.5x8.5in, 148x210mm, 14.8x21cm.</translation>
        </message>
        <message>
            <source>portrait or landscape; a custom size is used as given. Default: portrait.</source>
            <translation>portrait of landscape; een eigen formaat wordt gebruikt zoals opgegeven. Standaard: portrait.</translation>
        </message>
        <message>
            <source>Top, bottom, inner and outer margin, or one length for all four. Default: 0.25in.</source>
            <translation>Boven-, onder-, binnen- en buitenmarge, of één lengte voor alle vier. Standaard: 0.25in.</translation>
        </message>
        <message>
            <source>Alignment of the title: left, center or right. Default: left.</source>
            <translation>Uitlijning van de titel: left, center of right. Standaard: left.</translation>
        </message>
        <message>
            <source>Language of the page texts and dates, a locale name such as de_DE, fr_FR or ja_JP. Default: the system language.</source>
            <translation>Taal van de teksten en datums op de pagina's, een localenaam zoals de_DE, fr_FR of ja_JP. Standaard: de systeemtaal.</translation>
        </message>
        <message>
            <source>Show the events of the iCalendar file FILE (holidays, birthdays, appointments) on the pages; may be given several times.</source>
            <translation>Toont de afspraken uit het iCalendar-bestand BESTAND (feestdagen, verjaardagen, afspraken) op de pagina's; mag meermaals worden opgegeven.</translation>
        </message>
        <message>
            <source>Time zone the events' times are shown in, an IANA name such as Europe/Berlin. Default: the machine's.</source>
            <translation>Tijdzone waarin de tijden van de afspraken worden getoond, een IANA-naam zoals Europe/Berlin. Standaard: die van de computer.</translation>
        </message>
        <message>
            <source>Double-sided: when the first page is a left-hand page, put one blank page before it, so that spreads face each other on paper. cut-stack and booklet always do; 2up shows spreads side by side.</source>
            <translation>Dubbelzijdig: is de eerste pagina een linkerpagina, dan komt er een lege pagina voor, zodat dubbele pagina's op papier tegenover elkaar liggen. cut-stack en booklet doen dat altijd; 2up toont dubbele pagina's naast elkaar.</translation>
        </message>
        <message>
            <source>Pages on paper: single (one page per sheet side), 2up (two pages side by side), cut-stack (for cutting the printed stack in half) or booklet (folded in the middle). Default: single.</source>
            <translation>Pagina's op papier: single (één pagina per velzijde), 2up (twee pagina's naast elkaar), cut-stack (om de gedrukte stapel doormidden te snijden) of booklet (in het midden gevouwen). Standaard: single.</translation>
        </message>
        <message>
            <source>Sheet for two pages side by side, e.g. letter, tabloid, a4, a3. Default: the smallest standard sheet of the page's family that holds two pages.</source>
            <translation>Vel voor twee pagina's naast elkaar, bijv. letter, tabloid, a4, a3. Standaard: het kleinste standaardvel uit de familie van de pagina dat twee pagina's past.</translation>
        </message>
        <message>
            <source>Custom sheet size with a unit, as for --size, e.g. 11x8.5in.</source>
            <translation>Eigen velformaat met eenheid, zoals bij --size, bijv. 11x8.5in.</translation>
        </message>
        <message>
            <source>Sheets per booklet signature; each signature is folded and numbered on its own. Default: the whole booklet as one.</source>
            <translation>Vellen per katern van het boekje; elk katern wordt apart gevouwen en genummerd. Standaard: het hele boekje als één katern.</translation>
        </message>
        <message>
            <source>Ruling of a linked planner's notes pages: lined, lined-column, grey-column, cornell, cornell-grid, grid or dots. Default: lined.</source>
            <translation>Liniëring van de notitiepagina's van een gekoppelde planner: lined, lined-column, grey-column, cornell, cornell-grid, grid of dots. Standaard: lined.</translation>
        </message>
        <message>
            <source>Side of a linked planner's pages that holds the tab strip: right, left, top or bottom. Default: right.</source>
            <translation>Zijde van de pagina's van een gekoppelde planner met de tabstrook: right, left, top of bottom. Standaard: right.</translation>
        </message>
        <message>
            <source>a colour as #RRGGBB, such as #1F5FA8</source>
            <translation>een kleur als #RRGGBB, bijvoorbeeld #1F5FA8</translation>
        </message>
        <message>
            <source>the font family '%1' of --%2 is not installed; the nearest installed families: %3</source>
            <translation>de letterfamilie '%1' van --%2 is niet geïnstalleerd; de dichtstbijzijnde geïnstalleerde families: %3</translation>
        </message>
        <message>
            <source>the page, %1, is smaller than one line spacing (%2): choose a finer --ruling</source>
            <translation>de pagina, %1, is kleiner dan één regelafstand (%2): kies een fijnere --ruling</translation>
        </message>
        <message>
            <source>the margins leave less than one line spacing (%1) of content on the %2 page; the largest margins that fit are --margins %3</source>
            <translation>de marges laten minder dan één regelafstand (%1) inhoud over op de pagina %2; de grootste marges die passen zijn --margins %3</translation>
        </message>
        <message>
            <source>--margins %1 leaves less than one line spacing (%2) of content on the %3 page; the largest margins that fit are --margins %4</source>
            <translation>--margins %1 laat minder dan één regelafstand (%2) inhoud over op de pagina %3; de grootste marges die passen zijn --margins %4</translation>
        </message>
        <message>
            <source>Accent colour of the colour theme, #RRGGBB. Default: #1F5FA8.</source>
            <translation>Accentkleur van het thema colour, #RRGGBB. Standaard: #1F5FA8.</translation>
        </message>
        <message>
            <source>Installed font family of the page's words. Default: Blue Highway, else Liberation Sans Narrow.</source>
            <translation>Geïnstalleerde letterfamilie voor de woorden van de pagina. Standaard: Blue Highway, anders Liberation Sans Narrow.</translation>
        </message>
        <message>
            <source>Installed font family of the small calendars' and day pages' numbers. Default: Monaco, else DejaVu Sans Mono.</source>
            <translation>Geïnstalleerde letterfamilie voor de getallen van de kleine kalenders en dagpagina's. Standaard: Monaco, anders DejaVu Sans Mono.</translation>
        </message>
        <message>
            <source>60 or 30</source>
            <translation>60 of 30</translation>
        </message>
        <message>
            <source>two hours from 0 to 23, the first before the last, e.g. 7-21</source>
            <translation>twee uren van 0 tot 23, het eerste vóór het laatste, bijv. 7-21</translation>
        </message>
        <message>
            <source>--hours: the page has no room for hour rows at this ruling</source>
            <translation>--hours: de pagina heeft bij deze liniëring geen ruimte voor uurregels</translation>
        </message>
        <message>
            <source>no public holidays are known for %1 (--holidays); the nearest codes are %2</source>
            <translation>er zijn geen feestdagen bekend voor %1 (--holidays); de dichtstbijzijnde codes zijn %2</translation>
        </message>
        <message>
            <source>Week numbers beside the calendars' rows and on week pages: none, iso (weeks from Monday, week 1 holds the first Thursday) or us (weeks from Sunday, week 1 holds 1 January). Default: none.</source>
            <translation>Weeknummers naast de rijen van de kalenders en op weekpagina’s: none, iso (weken vanaf maandag, week 1 bevat de eerste donderdag) of us (weken vanaf zondag, week 1 bevat 1 januari). Standaard: none.</translation>
        </message>
        <message>
            <source>Minutes per hour row with --hours: 60 or 30. Default: 60.</source>
            <translation>Minuten per uurregel met --hours: 60 of 30. Standaard: 60.</translation>
        </message>
        <message>
            <source>Show the public holidays of a country or state as special dates, a code such as US, DE-BY or GB-SCT (see --list-holidays); may be given several times.</source>
            <translation>De feestdagen van een land of deelstaat als bijzondere datums tonen, een code zoals US, DE-BY of GB-SCT (zie --list-holidays); mag meermaals worden gegeven.</translation>
        </message>
        <message>
            <source>Mark new moon, first quarter, full moon and last quarter on the days they fall on in the time zone of --timezone: in the month pages' day cells, the day pages' small calendars and the week pages' day headings.</source>
            <translation>Nieuwe maan, eerste kwartier, volle maan en laatste kwartier markeren op de dagen waarop ze vallen in de tijdzone van --timezone: in de dagvakken van de maandpagina’s, de kleine kalenders van de dagpagina’s en de dagkoppen van de weekpagina’s.</translation>
        </message>
        <message>
            <source>Colours of the pages: classic (greys), contrast (darker greys for e-ink screens), colour (title bars, headings and today's marks in the accent colour) or dark (light ink on a dark page). Default: classic.</source>
            <translation>Kleuren van de pagina's: classic (grijstinten), contrast (donkerder grijs voor e-inkschermen), colour (titelbalken, kopjes en markeringen van vandaag in de accentkleur) of dark (lichte inkt op een donkere pagina). Standaard: classic.</translation>
        </message>
        <message>
            <source>--hours %1-%2 needs %3 rows of at least one ruled line, and the page holds %4: the largest range from %1 that fits is %1-%5</source>
            <translation>--hours %1-%2 vraagt %3 regels van minstens één lijnhoogte, en de pagina heeft er %4: het grootste bereik vanaf %1 dat past is %1-%5</translation>
        </message>
        <message>
            <source>Hour rows of the day pages and the week pages' hour columns from FIRST to LAST (0 to 23), their height shared out over the column, e.g. 7-21. Default: rows from the first appointment time on.</source>
            <translation>Uurregels van de dagpagina’s en van de uurkolommen van de weekpagina’s van FIRST tot LAST (0 tot 23), hun hoogte verdeeld over de kolom, bijv. 7-21. Standaard: regels vanaf de eerste afspraaktijd.</translation>
        </message>
        <message>
            <source>Write a linked planner: one PDF holding a section for each item of LIST in turn, with links between its pages, bookmarks and page labels. An item is a template number (over the whole range at its template's span; a monthly checklist or chart is linked from its month's page), notes:N after a calendar template (N notes pages for each of its pages), cover, quarter (a page for each quarter) or index:N[:Name] (a collection of N notes pages with index pages); e.g. cover,30,quarter,20,50,10,0,notes:1,index:50:Projects.</source>
            <translation>Een gekoppelde planner schrijven: één PDF met een sectie voor elk item van LIST op volgorde, met koppelingen tussen de pagina's, bladwijzers en paginalabels. Een item is een sjabloonnummer (over het hele bereik met de stap van zijn sjabloon; een maandelijkse checklist of grafiek is gekoppeld vanaf de pagina van zijn maand), notes:N na een kalendersjabloon (N notitiepagina's voor elk van zijn pagina's), cover, quarter (een pagina per kwartaal) of index:N[:Naam] (een verzameling van N notitiepagina's met indexpagina's); bijv. cover,30,quarter,20,50,10,0,notes:1,index:50:Projecten.</translation>
        </message>
        <message>
            <source>--%1 needs --book</source>
            <translation>--%1 vereist --book</translation>
        </message>
        <message>
            <source>--book-figures needs --book custom</source>
            <translation>--book-figures vereist --book custom</translation>
        </message>
        <message>
            <source>--book writes the pages of a book one by one: leave out --layout, --duplex and --crop-marks</source>
            <translation>--book schrijft de pagina's van een boek één voor één: laat --layout, --duplex en --crop-marks weg</translation>
        </message>
        <message>
            <source>Write the interior of a printed book to the rules of a print-on-demand service: kdp, lulu, ingramspark or custom (with --book-figures). Needs --trim.</source>
            <translation>Schrijf het binnenwerk van een gedrukt boek volgens de regels van een print-on-demanddienst: kdp, lulu, ingramspark of custom (met --book-figures). Vereist --trim.</translation>
        </message>
        <message>
            <source>The book's trim size, one of the profile's, e.g. 6x9in or a5.</source>
            <translation>Het bijsnijformaat van het boek, een van die van het profiel, bijv. 6x9in of a5.</translation>
        </message>
        <message>
            <source>The book's paper, which decides its spine: white, cream or colour. Default: white.</source>
            <translation>Het papier van het boek, dat de rug bepaalt: white, cream of colour. Standaard: white.</translation>
        </message>
        <message>
            <source>Month tabs on the book's fore-edge: months or none. Default: months for a range of a year or more.</source>
            <translation>Maandtabs op de snede van het boek: months of none. Standaard: months voor een bereik van een jaar of meer.</translation>
        </message>
        <message>
            <source>The custom profile's figures, e.g. bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828.</source>
            <translation>De gegevens van het eigen profiel, bijv. bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828.</translation>
        </message>
        <message>
            <source>Step from one page (or spread) to the next: day, week, month or year; the range gets one page for each step, dated by its first day. Default: the template's own (see --list-templates).</source>
            <translation>Stap van de ene pagina (of spread) naar de volgende: day, week, month of year; het bereik krijgt één pagina per stap, gedateerd op de eerste dag ervan. Standaard: die van het sjabloon (zie --list-templates).</translation>
        </message>
        <message>
            <source>Paper size of the US or European list, e.g. statement, letter, a5, or a tablet's writing area with margins clear of its toolbar: %1 (see --list-papers). Default: statement.</source>
            <translation>Papierformaat uit de Amerikaanse of Europese lijst, bijv. statement, letter, a5, of het schrijfvlak van een tablet met marges vrij van de werkbalk: %1 (zie --list-papers). Standaard: statement.</translation>
        </message>
        <message>
            <source>Line spacing: %1, or a length with a unit, e.g. 5mm or 0.25in. Default: college.</source>
            <translation>Regelafstand: %1, of een lengte met eenheid, bijv. 5mm of 0.25in. Standaard: college.</translation>
        </message>
        <message>
            <source>Line width in dots of 1/1200 inch, 0.1 to 10.0 (5.5 is about 0.12 mm). Default: 5.5.</source>
            <translation>Lijndikte in punten van 1/1200 inch, 0.1 tot 10.0 (5.5 is ongeveer 0,12 mm). Standaard: 5.5.</translation>
        </message>
        <message>
            <source>Time of the first appointment row of the day pages and the week pages' hour columns, HH:mm; the rows below it go on hour by hour. Default: 08:00.</source>
            <translation>Tijd van de eerste afspraakregel van de dagpagina's en de uurkolommen van de weekpagina's, HH:mm; de regels eronder gaan per uur verder. Standaard: 08:00.</translation>
        </message>
        <message>
            <source>Title of the notes pages, and of a linked planner's cover. Default: Title.</source>
            <translation>Titel van de notitiepagina's en van de omslag van een gekoppelde agenda. Standaard: Title.</translation>
        </message>
        <message>
            <source>Writing hand of a linked planner: left puts a tab strip of the right or left side on the other side; the tablets' side margins are the same on both sides. Default: right.</source>
            <translation>Schrijfhand van een gekoppelde agenda: left zet een tabstrook rechts of links aan de andere kant; de zijmarges van de tablets zijn aan beide kanten gelijk. Standaard: right.</translation>
        </message>
        <message>
            <source>Draw cut marks at the pages' corners and at the fold or cut line, outside the pages; needs --layout 2up, cut-stack or booklet.</source>
            <translation>Tekent snijtekens op de hoeken van de pagina's en op de vouw- of snijlijn, buiten de pagina's; vereist --layout 2up, cut-stack of booklet.</translation>
        </message>
        <message>
            <source>a list of %1, separated by commas</source>
            <translation>een lijst van %1, gescheiden door komma's</translation>
        </message>
        <message>
            <source>Kinds of holiday --holidays shows, separated by commas: public (days off by law), bank (bank holidays), optional (days off for many, not by law) and observance (days marked, not off). Default: public.</source>
            <translation>Soorten feestdagen die --holidays toont, gescheiden door komma's: public (wettelijk vrij), bank (bankfeestdagen), optional (voor velen vrij, niet wettelijk) en observance (gemarkeerde dagen, niet vrij). Standaard: public.</translation>
        </message>
        <message>
            <source>The line under each page that names the application: on or off. Default: on.</source>
            <translation>De regel onder elke pagina die de toepassing noemt: on of off. Standaard: on.</translation>
        </message>
        <message>
            <source>Appointment clock: none, 12, 24 or language (the page language's own: 12 for English, 24 for German, French and most others). Default: language.</source>
            <translation>Klok van de afspraken: none, 12, 24 of language (die van de paginataal: 12 voor Engels, 24 voor Duits, Frans en de meeste andere). Standaard: language.</translation>
        </message>
    </context>
    <context>
        <name>PlannerTabs</name>
        <message>
            <source>Notes</source>
            <translation>Notities</translation>
        </message>
        <message>
            <source>dddd d MMMM yyyy</source>
            <translation>dddd d MMMM yyyy</translation>
        </message>
        <message>
            <source>d MMM</source>
            <translation>d MMM</translation>
        </message>
        <message>
            <source>d MMM yyyy</source>
            <translation>d MMM yyyy</translation>
        </message>
        <message>
            <source>MMMM yyyy</source>
            <translation>MMMM yyyy</translation>
        </message>
        <message>
            <source>Notes: %1</source>
            <translation>Notities: %1</translation>
        </message>
        <message>
            <source>Notes %1/%2: %3</source>
            <translation>Notities %1/%2: %3</translation>
        </message>
        <message>
            <source>Cover</source>
            <translation>Omslag</translation>
        </message>
        <message>
            <source>Q%1</source>
            <translation>K%1</translation>
        </message>
        <message>
            <source>Habits</source>
            <translation>Gewoontes</translation>
        </message>
        <message>
            <source>To-do</source>
            <translation>Taken</translation>
        </message>
        <message>
            <source>Goal</source>
            <translation>Doel</translation>
        </message>
        <message>
            <source>Pixels</source>
            <translation>Pixels</translation>
        </message>
        <message>
            <source>Chart</source>
            <translation>Grafiek</translation>
        </message>
        <message>
            <source>Timeline</source>
            <translation>Tijdlijn</translation>
        </message>
    </context>
    <context>
        <name>PageSizePanel</name>
        <message>
            <source>Landscape</source>
            <translation>Liggend</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>Staand</translation>
        </message>
        <message>
            <source>US Sizes</source>
            <translation>Amerikaanse formaten</translation>
        </message>
        <message>
            <source>Euro Sizes</source>
            <translation>Europese formaten</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Eigen formaat</translation>
        </message>
        <message>
            <source>Tablets</source>
            <translation>Tablets</translation>
        </message>
        <message>
            <source>Centimeters</source>
            <translation>Centimeter</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Inch</translation>
        </message>
        <message>
            <source>Margins:</source>
            <translation>Marges:</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Boven</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Onder</translation>
        </message>
        <message>
            <source>Inner</source>
            <translation>Binnen</translation>
        </message>
        <message>
            <source>Outer</source>
            <translation>Buiten</translation>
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
            <translation>De marges laten één regelafstand van de pagina over: ze kunnen niet verder groeien.</translation>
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
            <translation>Eigen formaat</translation>
        </message>
        <message>
            <source>Line Width - 0.10 - 10.0</source>
            <translation>Lijndikte - 0,10 - 10,0</translation>
        </message>
        <message>
            <source>Line Spacing:</source>
            <translation>Regelafstand:</translation>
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
            <translation>Agendabestanden (.ics) waarvan de pagina's de feestdagen, verjaardagen en afspraken tonen. Vink een bestand uit om zijn dagen te verbergen.</translation>
        </message>
        <message>
            <source>&amp;Add...</source>
            <translation>&amp;Toevoegen...</translation>
        </message>
        <message>
            <source>Add calendar files to the list</source>
            <translation>Agendabestanden aan de lijst toevoegen</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Verwijderen</translation>
        </message>
        <message>
            <source>Remove the selected calendar files from the list</source>
            <translation>De geselecteerde agendabestanden uit de lijst verwijderen</translation>
        </message>
        <message>
            <source>Add Calendar Files</source>
            <translation>Agendabestanden toevoegen</translation>
        </message>
        <message>
            <source>Calendar files (*.ics);;All files (*)</source>
            <translation>Agendabestanden (*.ics);;Alle bestanden (*)</translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Bijzondere dagen</translation>
        </message>
    </context>
    <context>
        <name>UndoHistory</name>
        <message>
            <source>Template</source>
            <translation>Sjabloon</translation>
        </message>
        <message>
            <source>Span</source>
            <translation>Periode</translation>
        </message>
        <message>
            <source>Paper Size</source>
            <translation>Papierformaat</translation>
        </message>
        <message>
            <source>Orientation</source>
            <translation>Oriëntatie</translation>
        </message>
        <message>
            <source>Margins</source>
            <translation>Marges</translation>
        </message>
        <message>
            <source>Line Spacing</source>
            <translation>Regelafstand</translation>
        </message>
        <message>
            <source>Line Width</source>
            <translation>Lijndikte</translation>
        </message>
        <message>
            <source>First Day of the Week</source>
            <translation>Eerste dag van de week</translation>
        </message>
        <message>
            <source>First Appointment</source>
            <translation>Eerste afspraak</translation>
        </message>
        <message>
            <source>Clock</source>
            <translation>Tijdnotatie</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titel</translation>
        </message>
        <message>
            <source>Title Alignment</source>
            <translation>Uitlijning van de titel</translation>
        </message>
        <message>
            <source>Page Language</source>
            <translation>Paginataal</translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Bijzondere dagen</translation>
        </message>
        <message>
            <source>Printing Layout</source>
            <translation>Afdrukindeling</translation>
        </message>
        <message>
            <source>Date Range</source>
            <translation>Datumbereik</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Instellingen</translation>
        </message>
    </context>
    <context>
        <name>TemplatePanel</name>
        <message>
            <source>Calendars</source>
            <translation>Kalenders</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notities</translation>
        </message>
        <message>
            <source>Checklists</source>
            <translation>Controlelijsten</translation>
        </message>
        <message>
            <source>Charts</source>
            <translation>Grafieken</translation>
        </message>
        <message>
            <source>System Language</source>
            <translation>Systeemtaal</translation>
        </message>
        <message>
            <source>Page Language:</source>
            <translation>Paginataal:</translation>
        </message>
        <message>
            <source>One Page</source>
            <translation>Eén pagina</translation>
        </message>
        <message>
            <source>Two Pages</source>
            <translation>Twee pagina's</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>Dag</translation>
        </message>
        <message>
            <source>Week</source>
            <translation>Week</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>Maand</translation>
        </message>
        <message>
            <source>Year</source>
            <translation>Jaar</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>Zondag</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>Maandag</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>Dinsdag</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>Woensdag</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>Donderdag</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>Vrijdag</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>Zaterdag</translation>
        </message>
        <message>
            <source>First Day:</source>
            <translation>Eerste dag:</translation>
        </message>
        <message>
            <source>Last Day:</source>
            <translation>Laatste dag:</translation>
        </message>
        <message>
            <source>Week Starts on</source>
            <translation>Week begint op</translation>
        </message>
        <message>
            <source>First Appt Time:</source>
            <translation>Eerste afspraak:</translation>
        </message>
        <message>
            <source>Appt Clock Type:</source>
            <translation>Afsprakenklok:</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Geen</translation>
        </message>
        <message>
            <source>12 hour</source>
            <translation>12 uur</translation>
        </message>
        <message>
            <source>24 hour</source>
            <translation>24 uur</translation>
        </message>
        <message>
            <source>First Week Starts:</source>
            <translation>Begin eerste week:</translation>
        </message>
        <message>
            <source>Last Week Starts:</source>
            <translation>Begin laatste week:</translation>
        </message>
        <message>
            <source>First Month:</source>
            <translation>Eerste maand:</translation>
        </message>
        <message>
            <source>Last Month:</source>
            <translation>Laatste maand:</translation>
        </message>
        <message>
            <source>Align Left</source>
            <translation>Links uitlijnen</translation>
        </message>
        <message>
            <source>Centered</source>
            <translation>Gecentreerd</translation>
        </message>
        <message>
            <source>Align Right</source>
            <translation>Rechts uitlijnen</translation>
        </message>
        <message>
            <source>The page language's</source>
            <translation>Die van de paginataal</translation>
        </message>
    </context>
    <context>
        <name>CalendarMarksPanel</name>
        <message>
            <source>None</source>
            <translation>Geen</translation>
        </message>
        <message>
            <source>ISO 8601 (from Monday)</source>
            <translation>ISO 8601 (vanaf maandag)</translation>
        </message>
        <message>
            <source>US (from Sunday)</source>
            <translation>VS (vanaf zondag)</translation>
        </message>
        <message>
            <source>Hour rows from</source>
            <translation>Uurregels van</translation>
        </message>
        <message>
            <source>every hour</source>
            <translation>elk uur</translation>
        </message>
        <message>
            <source>every half hour</source>
            <translation>elk half uur</translation>
        </message>
        <message>
            <source>to</source>
            <translation>tot</translation>
        </message>
        <message>
            <source>Moon phases</source>
            <translation>Maanfasen</translation>
        </message>
        <message>
            <source>New moon, first quarter, full moon and last quarter on their days</source>
            <translation>Nieuwe maan, eerste kwartier, volle maan en laatste kwartier op hun dagen</translation>
        </message>
        <message>
            <source>Week numbers:</source>
            <translation>Weeknummers:</translation>
        </message>
        <message>
            <source>Day pages and week pages with hour columns: hour rows from the first hour to the last, sharing the column; else from the first appointment time</source>
            <translation>Dagpagina’s en weekpagina’s met uurkolommen: uurregels van het eerste tot het laatste uur, die de kolom verdelen; anders vanaf de eerste afspraaktijd</translation>
        </message>
    </context>
    <context>
        <name>HolidayListPanel</name>
        <message>
            <source>Public holidays of the countries and states ticked:</source>
            <translation>Feestdagen van de aangevinkte landen en deelstaten:</translation>
        </message>
        <message>
            <source>Filter, e.g. DE or Bayern</source>
            <translation>Filter, bijv. DE of Bayern</translation>
        </message>
        <message>
            <source>From %1.</source>
            <translation>Uit %1.</translation>
        </message>
    </context>
    <context>
        <name>ShortcutsDialog</name>
        <message>
            <source>Keyboard Shortcuts</source>
            <translation>Sneltoetsen</translation>
        </message>
        <message>
            <source>Command</source>
            <translation>Opdracht</translation>
        </message>
        <message>
            <source>Keys</source>
            <translation>Toetsen</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Calendar Year </source>
            <translation>Kalenderjaar </translation>
        </message>
    </context>
    <context>
        <name>StylePanel</name>
        <message>
            <source>Classic greys</source>
            <translation>Klassieke grijstinten</translation>
        </message>
        <message>
            <source>Contrast, for e-ink screens</source>
            <translation>Contrast, voor e-inkschermen</translation>
        </message>
        <message>
            <source>Colour accent</source>
            <translation>Kleuraccent</translation>
        </message>
        <message>
            <source>Dark, for tablets and screens</source>
            <translation>Donker, voor tablets en schermen</translation>
        </message>
        <message>
            <source>The colour of the title bars, headings and today's marks</source>
            <translation>De kleur van de titelbalken, kopjes en markeringen van vandaag</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Thema</translation>
        </message>
        <message>
            <source>Accent</source>
            <translation>Accent</translation>
        </message>
        <message>
            <source>Font of words</source>
            <translation>Lettertype van woorden</translation>
        </message>
        <message>
            <source>Font of numbers</source>
            <translation>Lettertype van getallen</translation>
        </message>
        <message>
            <source>Accent Colour</source>
            <translation>Accentkleur</translation>
        </message>
        <message>
            <source>Credit line under each page</source>
            <translation>Vermeldingsregel onder elke pagina</translation>
        </message>
    </context>
    <context>
        <name>PlannerSections</name>
        <message>
            <source>at most one cover</source>
            <translation>hoogstens één omslag</translation>
        </message>
        <message>
            <source>notes:N after a template number, N from 1 to %1, e.g. 30,20,10,0,notes:2</source>
            <translation>notes:N na een sjabloonnummer, N van 1 tot %1, bijv. 30,20,10,0,notes:2</translation>
        </message>
        <message>
            <source>at most one quarter section</source>
            <translation>hoogstens één kwartaalsectie</translation>
        </message>
        <message>
            <source>index:N or index:N:Name, a collection of N notes pages (N from 1 to %1), at most %2 collections, e.g. index:50:Projects</source>
            <translation>index:N of index:N:Naam, een verzameling van N notitiepagina's (N van 1 tot %1), hoogstens %2 verzamelingen, bijv. index:50:Projecten</translation>
        </message>
        <message>
            <source>template numbers, cover, quarter, notes:N or index:N separated by commas, e.g. cover,30,quarter,20,50,10,0 (see --list-templates)</source>
            <translation>sjabloonnummers, cover, quarter, notes:N of index:N gescheiden door komma's, bijv. cover,30,quarter,20,50,10,0 (zie --list-templates)</translation>
        </message>
        <message>
            <source>at most one calendar template for each span (day, week, month, year)</source>
            <translation>hoogstens één kalendersjabloon per periode (dag, week, maand, jaar)</translation>
        </message>
        <message>
            <source>each checklist and chart at most once</source>
            <translation>elke checklist en elke grafiek hoogstens één keer</translation>
        </message>
    </context>
    <context>
        <name>PlannerCollection</name>
        <message>
            <source>Collection</source>
            <translation>Verzameling</translation>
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
            <translation>De instellingen van %1 openen</translation>
        </message>
        <message>
            <source>&amp;Clear List</source>
            <translation>Lijst &amp;wissen</translation>
        </message>
        <message>
            <source>Forget the settings files opened and saved before</source>
            <translation>De tot nu toe geopende en opgeslagen instellingenbestanden vergeten</translation>
        </message>
    </context>
    <context>
        <name>UserGuideDialog</name>
        <message>
            <source>User Guide</source>
            <translation>Gebruikershandleiding</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Moving through the pages&lt;/h3&gt;&lt;p&gt;Page Down and Page Up, Home and End or the navigation toolbar show the pages a save writes. When the Printing page puts two pages on each sheet side, View &amp;gt; Sheets shows the sheet sides as they will be saved and View &amp;gt; Pages the pages one by one.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Door de pagina's bladeren&lt;/h3&gt;&lt;p&gt;Page Down en Page Up, Home en End of de navigatiewerkbalk tonen de pagina's die opslaan schrijft. Als de pagina Afdrukken twee pagina's op elke velzijde zet, toont Beeld &amp;gt; Vellen de velzijden zoals ze worden opgeslagen en Beeld &amp;gt; Pagina's de pagina's één voor één.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Settings&lt;/h3&gt;&lt;p&gt;Every setting is kept for the next start. File &amp;gt; Save Settings As writes the settings to a file that File &amp;gt; Open Settings, File &amp;gt; Open Recent Settings and the command line (tessarays --preset FILE) read. Edit &amp;gt; Undo takes a change back; File &amp;gt; Reset Settings returns to the start-up values.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Instellingen&lt;/h3&gt;&lt;p&gt;Elke instelling blijft bewaard voor de volgende start. Bestand &amp;gt; Instellingen opslaan als schrijft de instellingen naar een bestand dat Bestand &amp;gt; Instellingen openen, Bestand &amp;gt; Recente instellingen openen en de opdrachtregel (tessarays --preset BESTAND) lezen. Bewerken &amp;gt; Ongedaan maken draait een wijziging terug; Bestand &amp;gt; Instellingen herstellen keert terug naar de startwaarden.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Keys and the command line&lt;/h3&gt;&lt;p&gt;Alt and a number open the pages of the Controls dock; Help &amp;gt; Keyboard Shortcuts lists every key. tessarays --help lists the options of the command line, which saves the same pages without a window.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Toetsen en de opdrachtregel&lt;/h3&gt;&lt;p&gt;Alt en een cijfer openen de pagina's van het paneel Bediening; Help &amp;gt; Sneltoetsen toont elke toets. tessarays --help toont de opties van de opdrachtregel, die dezelfde pagina's zonder venster opslaat.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Quorvel Tessarays&lt;/h2&gt;&lt;p&gt;Tessarays designs the pages of a paper planner in four template families, calendars, notes, checklists and charts, and saves them as PDF, SVG or PNG files or prints them. The preview shows a page as it will be printed; the Controls dock beside it holds every setting.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;Quorvel Tessarays&lt;/h2&gt;&lt;p&gt;Tessarays ontwerpt de pagina's van een papieren agenda in vier sjabloonfamilies, kalenders, notities, lijsten en grafieken, en slaat ze op als PDF-, SVG- of PNG-bestanden of drukt ze af. Het voorbeeld toont een pagina zoals die wordt afgedrukt; het paneel Bediening ernaast bevat elke instelling.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Choosing a template&lt;/h3&gt;&lt;p&gt;On the Template page choose the family (Calendars, Notes, Checklists or Charts), then a picture of its gallery, or one or two pages, the span (day, week, month or year) and a variant. The first and the last day give the range a save writes; the line under them says how many pages that is.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Een sjabloon kiezen&lt;/h3&gt;&lt;p&gt;Kies op de pagina Sjabloon de familie (Kalenders, Notities, Lijsten of Grafieken), dan een afbeelding uit de galerij, of een of twee pagina's, de periode (dag, week, maand of jaar) en een variant. De eerste en de laatste dag geven het bereik dat opslaan schrijft; de regel eronder zegt hoeveel pagina's dat zijn.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Paper, margins and lines&lt;/h3&gt;&lt;p&gt;The Page Size page sets the paper (US or European sizes, a tablet's screen or a size of your own), the orientation and the margins; the Line Spacing and Thickness page sets the ruling and the line width, and the Style page the theme, its colours and the fonts.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Papier, marges en lijnen&lt;/h3&gt;&lt;p&gt;De pagina Paginaformaat stelt het papier in (Amerikaanse of Europese formaten, het scherm van een tablet of een eigen formaat), de richting en de marges; de pagina Regelafstand en lijndikte de liniëring en de lijndikte, en de pagina Stijl het thema, de kleuren en de lettertypen.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Saving and printing&lt;/h3&gt;&lt;p&gt;File &amp;gt; Save PDF writes the range as one PDF file, File &amp;gt; Save SVG as one SVG file per page and File &amp;gt; Save PNG as one image per page, at a tablet's own density. File &amp;gt; Print prints the pages as the Printing page lays them out: one page per sheet side, two side by side, cut and stack, or a booklet, with crop marks and a blank first page for double-sided printing where you ask for them.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Opslaan en afdrukken&lt;/h3&gt;&lt;p&gt;Bestand &amp;gt; PDF opslaan schrijft het bereik als één PDF-bestand, Bestand &amp;gt; SVG opslaan als één SVG-bestand per pagina en Bestand &amp;gt; PNG opslaan als één afbeelding per pagina, bij een tablet in diens eigen dichtheid. Bestand &amp;gt; Afdrukken drukt de pagina's af zoals de pagina Afdrukken ze plaatst: één pagina per velzijde, twee naast elkaar, snijden en stapelen, of een boekje, met snijtekens en een lege eerste pagina voor dubbelzijdig afdrukken als u daarom vraagt.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;A linked planner for a tablet&lt;/h3&gt;&lt;p&gt;File &amp;gt; Save Linked Planner writes one PDF for an e-ink tablet or an iPad: year, quarter, month, week and day pages, notes pages and numbered collections, with a tab strip on every page, links from each date to its page, bookmarks and page labels. Choose the tablet on the Page Size page first.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Een gekoppelde agenda voor een tablet&lt;/h3&gt;&lt;p&gt;Bestand &amp;gt; Gekoppelde agenda opslaan schrijft één PDF voor een e-ink-tablet of een iPad: jaar-, kwartaal-, maand-, week- en dagpagina's, notitiepagina's en genummerde verzamelingen, met een tabstrook op elke pagina, koppelingen van elke datum naar de pagina ervan, bladwijzers en paginalabels. Kies eerst de tablet op de pagina Paginaformaat.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Special dates&lt;/h3&gt;&lt;p&gt;The Special Dates page shows the events of calendar files (iCalendar, .ics) and the public holidays of a country or state on the pages. The Week Numbers, Hours and Moon page adds week numbers, a range of hours and the moon's phases.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Bijzondere dagen&lt;/h3&gt;&lt;p&gt;De pagina Bijzondere dagen toont op de pagina's de gebeurtenissen uit kalenderbestanden (iCalendar, .ics) en de feestdagen van een land of staat. De pagina Weeknummers, uren en maan voegt weeknummers, een urenbereik en de schijngestalten van de maan toe.&lt;/p&gt;</translation>
        </message>
    </context>
    <context>
        <name>TemplateGallery</name>
        <message>
            <source>Pick a template by its look: click it, or move to it with the arrow keys and press Enter or Space</source>
            <translation>Een sjabloon kiezen op zijn uiterlijk: klik erop, of ga erheen met de pijltoetsen en druk op Enter of spatie</translation>
        </message>
    </context>
    <context>
        <name>PngSeriesSink</name>
        <message>
            <source>a page of this size is too large for an image at %1 dpi</source>
            <translation>een pagina van dit formaat is te groot voor een afbeelding van %1 dpi</translation>
        </message>
        <message>
            <source>the PNG image could not be made</source>
            <translation>de PNG-afbeelding kon niet worden gemaakt</translation>
        </message>
    </context>
    <context>
        <name>InputFile</name>
        <message>
            <source>it is a folder</source>
            <translation>het is een map</translation>
        </message>
        <message>
            <source>it is a pipe, a device or a socket, not a file</source>
            <translation>het is een pipe, een apparaat of een socket, geen bestand</translation>
        </message>
    </context>
    <context>
        <name>PageSink</name>
        <message>
            <source>the %1 pages would take about %2 MB (estimated from the first %3), more than the %4 MB free there; nothing was replaced</source>
            <translation>de %1 pagina's zouden ongeveer %2 MB innemen (geschat uit de eerste %3), meer dan de %4 MB die daar vrij is; er is niets vervangen</translation>
        </message>
    </context>
    <context>
        <name>BookCover</name>
        <message>
            <source>%1 publishes its spine widths only through its own cover template; make the cover there, or with --book custom and the spine in --book-figures</source>
            <translation>%1 publiceert zijn rugbreedtes alleen via zijn eigen omslagsjabloon; maak het omslag daar, of met --book custom en de rug in --book-figures</translation>
        </message>
        <message>
            <source>Cover for %1 pages on %2 paper: spine %3 in (%4 mm), %5 x %6 in with bleed</source>
            <translation>Omslag voor %1 pagina's op papier %2: rug %3 in (%4 mm), %5 x %6 in met aflopend</translation>
        </message>
    </context>
    <context>
        <name>BookLayout</name>
        <message>
            <source>the range makes %1 pages, more than the %2 pages %3 binds at %4; choose a shorter range</source>
            <translation>het bereik geeft %1 pagina's, meer dan de %2 pagina's die %3 bindt op %4; kies een korter bereik</translation>
        </message>
        <message>
            <source>--book %1 is not a profile; give %2</source>
            <translation>--book %1 is geen profiel; geef %2</translation>
        </message>
        <message>
            <source>--book needs --trim, one of %1</source>
            <translation>--book vereist --trim, een van %1</translation>
        </message>
        <message>
            <source>--trim %1 is not a trim size of %2; give %3</source>
            <translation>--trim %1 is geen bijsnijformaat van %2; geef %3</translation>
        </message>
        <message>
            <source>the gutter and margins leave no room on a page of %1</source>
            <translation>de binnenmarge en de marges laten geen ruimte op een pagina van %1</translation>
        </message>
    </context>
    <context>
        <name>BookPdf</name>
        <message>
            <source>the PDF writer could not start</source>
            <translation>de PDF-schrijver kon niet starten</translation>
        </message>
        <message>
            <source>the PDF writer could not start a new page</source>
            <translation>de PDF-schrijver kon geen nieuwe pagina beginnen</translation>
        </message>
        <message>
            <source>the PDF writer could not finish the file</source>
            <translation>de PDF-schrijver kon het bestand niet afmaken</translation>
        </message>
        <message>
            <source>the page boxes could not be set: %1</source>
            <translation>de paginakaders konden niet worden ingesteld: %1</translation>
        </message>
    </context>
    <context>
        <name>BookProfile</name>
        <message>
            <source>any WxH with a unit in or mm</source>
            <translation>elke BxH met een eenheid in of mm</translation>
        </message>
        <message>
            <source>a list such as bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828 (lengths in in or mm)</source>
            <translation>een lijst zoals bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828 (lengtes in in of mm)</translation>
        </message>
        <message>
            <source>--book-figures: pages=%1 is not a range such as 24-828 of at most 2000 pages</source>
            <translation>--book-figures: pages=%1 is geen bereik zoals 24-828 van hoogstens 2000 pagina's</translation>
        </message>
        <message>
            <source>--book-figures: %1 is not a length of at most 2 in; give %2</source>
            <translation>--book-figures: %1 is geen lengte van hoogstens 2 in; geef %2</translation>
        </message>
        <message>
            <source>--book-figures: spine is the thickness of a page, more than 0 and at most 0.05 in</source>
            <translation>--book-figures: spine is de dikte van een pagina, meer dan 0 en hoogstens 0.05 in</translation>
        </message>
        <message>
            <source>--book-figures: unknown figure '%1'; give %2</source>
            <translation>--book-figures: onbekend gegeven '%1'; geef %2</translation>
        </message>
    </context>
    <context>
        <name>EmbeddedSettings</name>
        <message>
            <source>%1 holds no settings: it was not written by this program</source>
            <translation>%1 bevat geen instellingen: het is niet door dit programma geschreven</translation>
        </message>
        <message>
            <source>%1: its settings are larger than %2 KB</source>
            <translation>%1: de instellingen erin zijn groter dan %2 KB</translation>
        </message>
        <message>
            <source>%1: its settings cannot be read</source>
            <translation>%1: de instellingen erin kunnen niet worden gelezen</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>kan %1 niet lezen: %2</translation>
        </message>
    </context>
    <context>
        <name>PlannerRefresh</name>
        <message>
            <source>cannot read %1: %2</source>
            <translation>kan %1 niet lezen: %2</translation>
        </message>
        <message>
            <source>no such file</source>
            <translation>bestand bestaat niet</translation>
        </message>
        <message>
            <source>%1 is not a PDF file</source>
            <translation>%1 is geen PDF-bestand</translation>
        </message>
        <message>
            <source>%1 holds pages laid out on sheets for printing; only files of single pages can be refreshed</source>
            <translation>%1 bevat pagina’s die voor het afdrukken op vellen zijn geplaatst; alleen bestanden met losse pagina’s kunnen worden vernieuwd</translation>
        </message>
        <message>
            <source>no file to refresh</source>
            <translation>geen bestand om te vernieuwen</translation>
        </message>
        <message>
            <source>%1 has %2 pages, but its settings give %3: it was changed after it was written</source>
            <translation>%1 heeft %2 pagina’s, maar de instellingen geven er %3: het is na het schrijven gewijzigd</translation>
        </message>
        <message>
            <source>refusing to refresh %1: page %2 would move, since %3 changed; a refresh takes new calendar files, holidays, moon, time zone, theme, accent, fonts, week numbers and a later --to</source>
            <translation>%1 wordt niet vernieuwd: pagina %2 zou verschuiven, omdat %3 is gewijzigd; een vernieuwing neemt nieuwe agendabestanden, feestdagen, maan, tijdzone, thema, accentkleur, lettertypen, weeknummers en een latere --to over</translation>
        </message>
        <message>
            <source>refusing to refresh %1: page %2 would have no page in the new file</source>
            <translation>%1 wordt niet vernieuwd: pagina %2 zou geen pagina hebben in het nieuwe bestand</translation>
        </message>
        <message>
            <source>refusing to refresh %1: page %2 would move; the new file has %3 there</source>
            <translation>%1 wordt niet vernieuwd: pagina %2 zou verschuiven; het nieuwe bestand heeft daar %3</translation>
        </message>
        <message>
            <source>cannot carry the annotations of %1 over: %2</source>
            <translation>kan de aantekeningen van %1 niet overnemen: %2</translation>
        </message>
    </context>
</TS>
