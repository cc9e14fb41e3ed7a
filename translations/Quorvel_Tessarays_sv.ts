<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
    <context>
        <name>BatchExport</name>
        <message>
            <source>a file name</source>
            <translation>ett filnamn</translation>
        </message>
        <message>
            <source>--export FILE is missing; run with --help to see the options</source>
            <translation>--export FIL saknas; kör med --help för att se flaggorna</translation>
        </message>
        <message>
            <source>Designs printable planner pages. With --export it writes the pages of a date range without opening a window; without it the designer starts.</source>
            <translation>Formger utskrivbara kalendersidor. Med --export skriver det sidorna för ett datumintervall utan att öppna något fönster; utan det startar formgivaren.</translation>
        </message>
        <message>
            <source>unexpected argument '%1'; options start with --, the file follows --export</source>
            <translation>oväntat argument '%1'; flaggor börjar med --, filen följer efter --export</translation>
        </message>
        <message>
            <source>cannot write %1: %2</source>
            <translation>kan inte skriva %1: %2</translation>
        </message>
        <message>
            <source>%1 ... %2</source>
            <translation>%1 ... %2</translation>
        </message>
        <message>
            <source>Wrote 1 page to %1</source>
            <translation>Skrev 1 sida till %1</translation>
        </message>
        <message>
            <source>Wrote %1 pages to %2</source>
            <translation>Skrev %1 sidor till %2</translation>
        </message>
        <message>
            <source>number</source>
            <translation>nummer</translation>
        </message>
        <message>
            <source>family</source>
            <translation>familj</translation>
        </message>
        <message>
            <source>pages</source>
            <translation>sidor</translation>
        </message>
        <message>
            <source>span</source>
            <translation>period</translation>
        </message>
        <message>
            <source>name</source>
            <translation>namn</translation>
        </message>
        <message>
            <source>no display to open the designer on; to write pages without one, add --export FILE</source>
            <translation>ingen skärm att öppna formgivaren på; lägg till --export FIL för att skriva sidor utan skärm</translation>
        </message>
        <message>
            <source>cannot write --export %1: %2</source>
            <translation>kan inte skriva --export %1: %2</translation>
        </message>
        <message>
            <source>How SVG files hold their texts: text, or outline (the glyphs' outlines, which look the same without any font). Default: text.</source>
            <translation>Hur SVG-filer innehåller sina texter: text, eller outline (tecknens konturer, som ser likadana ut utan något typsnitt). Standard: text.</translation>
        </message>
        <message>
            <source>List the templates and exit.</source>
            <translation>Listar mallarna och avslutar.</translation>
        </message>
        <message>
            <source>Print no progress.</source>
            <translation>Visar inget förlopp.</translation>
        </message>
        <message>
            <source>Print the options and exit.</source>
            <translation>Visar flaggorna och avslutar.</translation>
        </message>
        <message>
            <source>Print the options, with those of the Qt toolkit, and exit.</source>
            <translation>Visar flaggorna, även Qt-bibliotekets, och avslutar.</translation>
        </message>
        <message>
            <source>Print the version and exit.</source>
            <translation>Visar versionen och avslutar.</translation>
        </message>
        <message>
            <source>Read the settings from FILE, a settings file the designer or --save-preset wrote; options after it override its values. Given alone, it opens the designer with them.</source>
            <translation>Läser inställningarna från FIL, en inställningsfil som formgivaren eller --save-preset har skrivit; flaggor efter den ersätter dess värden. Ensam öppnar den formgivaren med dem.</translation>
        </message>
        <message>
            <source>Write the settings given by the other options to FILE; without --export no pages are written.</source>
            <translation>Skriver inställningarna som de övriga flaggorna anger till FIL; utan --export skrivs inga sidor.</translation>
        </message>
        <message>
            <source>Wrote the settings to %1</source>
            <translation>Skrev inställningarna till %1</translation>
        </message>
        <message>
            <source>%1 (sheet sides: %2)</source>
            <translation>%1 (arksidor: %2)</translation>
        </message>
        <message>
            <source>--planner and --template cannot be used together: the list names the templates</source>
            <translation>--planner och --template kan inte användas tillsammans: listan anger mallarna</translation>
        </message>
        <message>
            <source>--planner and --span cannot be used together: each section steps by its template's span</source>
            <translation>--planner och --span kan inte användas tillsammans: varje avsnitt stegar med sin malls steg</translation>
        </message>
        <message>
            <source>Wrote a planner of %1 pages with %2 links to %3</source>
            <translation>Skrev en kalender på %1 sidor med %2 länkar till %3</translation>
        </message>
        <message>
            <source>Writing %1 pages</source>
            <translation>Skriver %1 sidor</translation>
        </message>
        <message>
            <source>--planner writes one page per sheet for a tablet: leave out --layout, --duplex and --crop-marks</source>
            <translation>--planner skriver en sida per ark för en surfplatta: utelämna --layout, --duplex och --crop-marks</translation>
        </message>
        <message>
            <source>List the codes of the countries and states whose public holidays --holidays shows, and exit.</source>
            <translation>Lista koderna för de länder och delstater vars allmänna helgdagar --holidays visar, och avsluta.</translation>
        </message>
        <message>
            <source>Public holidays %1 to %2 from %3.</source>
            <translation>Allmänna helgdagar %1 till %2 från %3.</translation>
        </message>
        <message>
            <source>Write the pages to FILE: one PDF file, or numbered SVG or PNG files FILE.000.svg, FILE.001.svg, ...</source>
            <translation>Skriver sidorna till FIL: en PDF-fil, eller numrerade SVG- eller PNG-filer FIL.000.svg, FIL.001.svg, ...</translation>
        </message>
        <message>
            <source>Output kind, pdf, svg or png. Default: svg or png when FILE ends in .svg or .png, else pdf.</source>
            <translation>Utdatatyp, pdf, svg eller png. Standard: svg eller png om FIL slutar på .svg eller .png, annars pdf.</translation>
        </message>
        <message>
            <source>The PNG images' resolution in dots per inch, %1 to %2. Default: the tablet's own for a tablet paper, else 300.</source>
            <translation>PNG-bildernas upplösning i punkter per tum, %1 till %2. Standard: surfplattans egen för ett surfplattepapper, annars 300.</translation>
        </message>
        <message>
            <source>--dpi is the resolution of PNG images: give it with --format png</source>
            <translation>--dpi är PNG-bildernas upplösning: ange det med --format png</translation>
        </message>
        <message>
            <source>a whole number from %1 to %2</source>
            <translation>ett heltal från %1 till %2</translation>
        </message>
        <message>
            <source>--planner writes a PDF file, since links and bookmarks need one; leave out --format and the .svg or .png ending</source>
            <translation>--planner skriver en PDF-fil, eftersom länkar och bokmärken behöver en; utelämna --format och ändelsen .svg eller .png</translation>
        </message>
        <message>
            <source>--format png writes one image per page: leave out --layout, --duplex and --crop-marks</source>
            <translation>--format png skriver en bild per sida: utelämna --layout, --duplex och --crop-marks</translation>
        </message>
        <message>
            <source>the pages are too large for images at %1 dpi: give a lower --dpi</source>
            <translation>sidorna är för stora för bilder med %1 dpi: ange en lägre --dpi</translation>
        </message>
        <message>
            <source>With --book: write the book's full-wrap cover to FILE, a PDF for the page count and paper of the pages written.</source>
            <translation>Med --book: skriv bokens hela omslag till FIL, en PDF för sidantalet och papperet i de skrivna sidorna.</translation>
        </message>
        <message>
            <source>--cover needs --book</source>
            <translation>--cover kräver --book</translation>
        </message>
        <message>
            <source>--book writes a PDF file, as printers take; leave out --format and the .svg or .png ending</source>
            <translation>--book skriver en PDF-fil, som tryckerier tar emot; utelämna --format och ändelsen .svg eller .png</translation>
        </message>
        <message>
            <source>--book prints the pages of one template; leave out --planner</source>
            <translation>--book skriver ut sidorna i en mall; utelämna --planner</translation>
        </message>
        <message>
            <source>cannot write --cover %1: %2</source>
            <translation>kan inte skriva --cover %1: %2</translation>
        </message>
        <message>
            <source>Wrote a book of %1 pages (%2 of them notes pages added) to %3</source>
            <translation>Skrev en bok på %1 sidor (varav %2 tillagda anteckningssidor) till %3</translation>
        </message>
        <message>
            <source>%1, trim %2 x %3 in, bleed %4 at the outer edge, %5 at the top and bottom, %6 at the spine; gutter %7, outer margins %8</source>
            <translation>%1, skuret format %2 x %3 in, utfall %4 vid ytterkanten, %5 upptill och nedtill, %6 vid ryggen; inre marginal %7, yttre marginaler %8</translation>
        </message>
        <message>
            <source>Spine %1 (%2 mm) on %3 paper</source>
            <translation>Rygg %1 (%2 mm) på papper %3</translation>
        </message>
        <message>
            <source>Wrote the cover to %1</source>
            <translation>Skrev omslaget till %1</translation>
        </message>
        <message>
            <source>List the papers and tablets that --paper takes, with their sizes, and exit.</source>
            <translation>Lista de papper och surfplattor som --paper tar, med deras storlekar, och avsluta.</translation>
        </message>
        <message>
            <source>unknown option '%1'; the nearest is %2, and --help lists every option</source>
            <translation>okänt alternativ '%1'; det närmaste är %2, och --help listar alla alternativ</translation>
        </message>
        <message>
            <source>paper</source>
            <translation>papper</translation>
        </message>
        <message>
            <source>size</source>
            <translation>storlek</translation>
        </message>
        <message>
            <source>Tablets: the writing area, its margins and the screen's density.</source>
            <translation>Surfplattor: skrivytan, dess marginaler och skärmens täthet.</translation>
        </message>
        <message>
            <source>margins (mm)</source>
            <translation>marginaler (mm)</translation>
        </message>
        <message>
            <source>screen</source>
            <translation>skärm</translation>
        </message>
        <message>
            <source>%1 x %2, %3 ppi</source>
            <translation>%1 x %2, %3 ppi</translation>
        </message>
        <message>
            <source>Write --export FILE in place of OLD, a PDF this program wrote: with OLD's settings and the options given (calendar files, holidays, moon, time zone, theme, accent, fonts, week numbers, a later --to), every page of OLD at its place, and the ink, highlights and notes written in OLD carried over. A change that would move a page is refused.</source>
            <translation>Skriv --export FILE i stället för OLD, en PDF som det här programmet skrev: med OLD:s inställningar och de angivna flaggorna (kalenderfiler, helgdagar, månen, tidszon, tema, accentfärg, typsnitt, veckonummer, ett senare --to), varje sida i OLD på sin plats, och handskriften, markeringarna och anteckningarna i OLD överförda. En ändring som skulle flytta en sida avvisas.</translation>
        </message>
        <message>
            <source>--refresh writes a PDF file: leave out --format and the .svg or .png ending</source>
            <translation>--refresh skriver en PDF-fil: utelämna --format och ändelsen .svg eller .png</translation>
        </message>
        <message>
            <source>Refreshed %1 into %2: %3 pages in their places, %4 added</source>
            <translation>%1 förnyad till %2: %3 sidor på sin plats, %4 tillagda</translation>
        </message>
        <message>
            <source>Carried %1 annotations over, %2 without a page to go to</source>
            <translation>%1 anteckningar överförda, %2 utan någon sida att hamna på</translation>
        </message>
        <message>
            <source>no template has the number %1 (--template); the numbers are %2 (see --list-templates)</source>
            <translation>ingen mall har numret %1 (--template); numren är %2 (se --list-templates)</translation>
        </message>
    </context>
    <context>
        <name>EventCalendar</name>
        <message>
            <source>Calendar file %1 does not exist.</source>
            <translation>Kalenderfilen %1 finns inte.</translation>
        </message>
        <message>
            <source>Cannot read calendar file %1.</source>
            <translation>Kan inte läsa kalenderfilen %1.</translation>
        </message>
        <message>
            <source>%1, line %2: the %3 value cannot be read.</source>
            <translation>%1, rad %2: värdet för %3 kan inte läsas.</translation>
        </message>
        <message>
            <source>%1, line %2: not an iCalendar line.</source>
            <translation>%1, rad %2: ingen iCalendar-rad.</translation>
        </message>
        <message>
            <source>%1, line %2: the file ends before the calendar does.</source>
            <translation>%1, rad %2: filen tar slut innan kalendern gör det.</translation>
        </message>
        <message>
            <source>%1 is not an iCalendar file.</source>
            <translation>%1 är ingen iCalendar-fil.</translation>
        </message>
        <message>
            <source>%1: %2 is not a valid date or time.</source>
            <translation>%1: %2 är inget giltigt datum eller klockslag.</translation>
        </message>
        <message>
            <source>Unknown time zone %1: give a name such as Europe/Berlin.</source>
            <translation>Okänd tidszon %1: ange ett namn som Europe/Berlin.</translation>
        </message>
        <message>
            <source>(no title)</source>
            <translation>(ingen rubrik)</translation>
        </message>
        <message>
            <source>an offset of more than 18 hours</source>
            <translation>en förskjutning på mer än 18 timmar</translation>
        </message>
        <message numerus="yes">
            <source>more than %n rules</source>
            <translation>
                <numerusform>fler än %n regel</numerusform>
                <numerusform>fler än %n regler</numerusform>
            </translation>
        </message>
        <message>
            <source>a rule more frequent than yearly</source>
            <translation>en regel som gäller oftare än årligen</translation>
        </message>
        <message>
            <source>the rule %1</source>
            <translation>regeln %1</translation>
        </message>
        <message>
            <source>%1: the repeat rule %2 of the event &quot;%3&quot; cannot be followed safely and is left out.</source>
            <translation>%1: upprepningsregeln %2 för händelsen &quot;%3&quot; kan inte följas säkert och utelämnas.</translation>
        </message>
        <message>
            <source>%1: the repeat rule %2 of the event &quot;%3&quot; falls on no date and is left out.</source>
            <translation>%1: upprepningsregeln %2 för händelsen &quot;%3&quot; infaller aldrig på något datum och utelämnas.</translation>
        </message>
        <message>
            <source>%1: the time zone %2 is left out: it has %3.</source>
            <translation>%1: tidszonen %2 utelämnas: den har %3.</translation>
        </message>
        <message>
            <source>%1: further warnings are not shown.</source>
            <translation>%1: fler varningar visas inte.</translation>
        </message>
        <message>
            <source>No calendar file given: the file name is empty.</source>
            <translation>Ingen kalenderfil angiven: filnamnet är tomt.</translation>
        </message>
        <message>
            <source>Calendar file %1 is larger than %2 MB, more than any calendar holds; it is not read.</source>
            <translation>Kalenderfilen %1 är större än %2 MB, mer än någon kalender rymmer; den läses inte.</translation>
        </message>
        <message numerus="yes">
            <source>%1: %n more warnings like these.</source>
            <translation>
                <numerusform>%1: %n varning till av samma slag.</numerusform>
                <numerusform>%1: %n varningar till av samma slag.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: the repeat rule %2 of the event &quot;%3&quot; takes too long to follow and is left out.</source>
            <translation>%1: upprepningsregeln %2 för händelsen &quot;%3&quot; tar för lång tid att följa och utelämnas.</translation>
        </message>
        <message>
            <source>No public holidays are known for %1.</source>
            <translation>Inga allmänna helgdagar är kända för %1.</translation>
        </message>
        <message>
            <source>Calendar file %1 is a pipe, a device or a socket, not a file; it is not read.</source>
            <translation>Kalenderfilen %1 är en pipe, en enhet eller en socket, inte en fil; den läses inte.</translation>
        </message>
        <message>
            <source>%1, line %2: the components nest more than %3 deep, deeper than any calendar; the file is not read.</source>
            <translation>%1, rad %2: komponenterna är nästlade mer än %3 nivåer djupt, djupare än i någon kalender; filen läses inte.</translation>
        </message>
        <message>
            <source>%1: the events give more than %2 entries on these pages; %3 events are cut short: %4</source>
            <translation>%1: händelserna ger mer än %2 poster på de här sidorna; %3 händelser kortas av: %4</translation>
        </message>
        <message>
            <source>%1 (substitute day)</source>
            <translation>%1 (ersättningsdag)</translation>
        </message>
    </context>
    <context>
        <name>MyWindow</name>
        <message>
            <source>Ready</source>
            <translation>Klar</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <translation>Ctrl+S</translation>
        </message>
        <message>
            <source>Save the current template as PDF</source>
            <translation>Spara den aktuella mallen som PDF</translation>
        </message>
        <message>
            <source>Ctrl+P</source>
            <translation>Ctrl+P</translation>
        </message>
        <message>
            <source>Save the current template as SVG</source>
            <translation>Spara den aktuella mallen som SVG</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;Om</translation>
        </message>
        <message>
            <source>Show the application's About box</source>
            <translation>Visa information om programmet</translation>
        </message>
        <message>
            <source>About &amp;Qt</source>
            <translation>Om &amp;Qt</translation>
        </message>
        <message>
            <source>Show the Qt library's About box</source>
            <translation>Visa information om Qt-biblioteket</translation>
        </message>
        <message>
            <source>&amp;Quit</source>
            <translation>&amp;Avsluta</translation>
        </message>
        <message>
            <source>Ctrl+Q</source>
            <translation>Ctrl+Q</translation>
        </message>
        <message>
            <source>Quit the application</source>
            <translation>Avsluta programmet</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Arkiv</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Visa</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Hjälp</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Skala</translation>
        </message>
        <message>
            <source>Controls</source>
            <translation>Reglage</translation>
        </message>
        <message>
            <source>Line Spacing and Thickness</source>
            <translation>Radavstånd och linjebredd</translation>
        </message>
        <message>
            <source>Page Size</source>
            <translation>Sidstorlek</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Mall</translation>
        </message>
        <message>
            <source>About Tessarays</source>
            <translation>Om Tessarays</translation>
        </message>
        <message>
            <source>Quorvel3 Left Hand Style</source>
            <translation>Quorvel3 vänstersida</translation>
        </message>
        <message>
            <source>Quorvel3 Right Hand Style</source>
            <translation>Quorvel3 högersida</translation>
        </message>
        <message>
            <source>Quorvel3 Alternate Left/Right</source>
            <translation>Quorvel3 växelvis vänster/höger</translation>
        </message>
        <message>
            <source>Dated Journal - Lined</source>
            <translation>Daterad dagbok - linjerad</translation>
        </message>
        <message>
            <source>Dated Journal - Grid</source>
            <translation>Daterad dagbok - rutad</translation>
        </message>
        <message>
            <source>Dated Journal - Plain</source>
            <translation>Daterad dagbok - blank</translation>
        </message>
        <message>
            <source>Lines</source>
            <translation>Linjer</translation>
        </message>
        <message>
            <source>Block</source>
            <translation>Block</translation>
        </message>
        <message>
            <source>One Year Page</source>
            <translation>Ett år per sida</translation>
        </message>
        <message>
            <source>Two Years Page</source>
            <translation>Två år per sida</translation>
        </message>
        <message>
            <source>Plain Lined</source>
            <translation>Enkelt linjerad</translation>
        </message>
        <message>
            <source>Plain Lined w/Grey Column</source>
            <translation>Linjerad med grå kolumn</translation>
        </message>
        <message>
            <source>Grey Lined w/Grey Column</source>
            <translation>Grålinjerad med grå kolumn</translation>
        </message>
        <message>
            <source>Cornell Plain</source>
            <translation>Cornell enkel</translation>
        </message>
        <message>
            <source>Cornell w/Grid &amp; Lines</source>
            <translation>Cornell med rutnät och linjer</translation>
        </message>
        <message>
            <source>Grid</source>
            <translation>Rutat</translation>
        </message>
        <message>
            <source>Dots</source>
            <translation>Punkter</translation>
        </message>
        <message>
            <source>Quorvel3 Journal Right</source>
            <translation>Quorvel3 dagbok höger</translation>
        </message>
        <message>
            <source>Quorvel3 Journal Left</source>
            <translation>Quorvel3 dagbok vänster</translation>
        </message>
        <message>
            <source>4 blocks on a page</source>
            <translation>4 block per sida</translation>
        </message>
        <message>
            <source>Moleskine-like Horizontal</source>
            <translation>Anteckningsbok vågrät</translation>
        </message>
        <message>
            <source>Moleskine-like Vertical</source>
            <translation>Anteckningsbok lodrät</translation>
        </message>
        <message>
            <source>Moleskine-like Notebook</source>
            <translation>Anteckningsbok</translation>
        </message>
        <message>
            <source>Moleskine-like Landscape</source>
            <translation>Anteckningsbok liggande</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Kolumner</translation>
        </message>
        <message>
            <source>Quorvel3 Portrait</source>
            <translation>Quorvel3 stående</translation>
        </message>
        <message>
            <source>Quorvel3 Landscape</source>
            <translation>Quorvel3 liggande</translation>
        </message>
        <message>
            <source>Academic Calendar</source>
            <translation>Läsårskalender</translation>
        </message>
        <message>
            <source>Business Card</source>
            <translation>Visitkort</translation>
        </message>
        <message>
            <source>Credit Card</source>
            <translation>Kreditkort</translation>
        </message>
        <message>
            <source>3x5</source>
            <translation>3x5</translation>
        </message>
        <message>
            <source>4x6 Postcard</source>
            <translation>Vykort 4x6</translation>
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
            <translation>Vykort A6</translation>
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
            <translation>Brett linjerad</translation>
        </message>
        <message>
            <source>College Ruled</source>
            <translation>Mellanlinjerad</translation>
        </message>
        <message>
            <source>Narrow Ruled</source>
            <translation>Tätt linjerad</translation>
        </message>
        <message>
            <source>Save as SVG with every text as outlines, which look the same without fonts</source>
            <translation>Spara som SVG med all text som konturer, som ser likadana ut utan typsnitt</translation>
        </message>
        <message>
            <source>&amp;Next Page</source>
            <translation>&amp;Nästa sida</translation>
        </message>
        <message>
            <source>PgDown</source>
            <translation>PgDown</translation>
        </message>
        <message>
            <source>Show the next page the save writes</source>
            <translation>Visa nästa sida som sparandet skriver</translation>
        </message>
        <message>
            <source>P&amp;revious Page</source>
            <translation>&amp;Föregående sida</translation>
        </message>
        <message>
            <source>PgUp</source>
            <translation>PgUp</translation>
        </message>
        <message>
            <source>Show the page before in the save</source>
            <translation>Visa sidan före i sparandet</translation>
        </message>
        <message>
            <source>&amp;First Page</source>
            <translation>F&amp;örsta sidan</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Home</translation>
        </message>
        <message>
            <source>Show the first page the save writes</source>
            <translation>Visa den första sidan som sparandet skriver</translation>
        </message>
        <message>
            <source>&amp;Last Page</source>
            <translation>&amp;Sista sidan</translation>
        </message>
        <message>
            <source>End</source>
            <translation>End</translation>
        </message>
        <message>
            <source>Show the last page the save writes</source>
            <translation>Visa den sista sidan som sparandet skriver</translation>
        </message>
        <message>
            <source>Saves %1</source>
            <translation>Sparar %1</translation>
        </message>
        <message>
            <source>Pages %1 and %2 of %3: %4, left-hand and right-hand page</source>
            <translation>Sidorna %1 och %2 av %3: %4, vänster och höger sida</translation>
        </message>
        <message>
            <source>Page %1 of %2: %3</source>
            <translation>Sida %1 av %2: %3</translation>
        </message>
        <message>
            <source>Page %1 of %2: %3, left-hand page</source>
            <translation>Sida %1 av %2: %3, vänster sida</translation>
        </message>
        <message>
            <source>Page %1 of %2: %3, right-hand page</source>
            <translation>Sida %1 av %2: %3, höger sida</translation>
        </message>
        <message>
            <source>1 page</source>
            <translation>1 sida</translation>
        </message>
        <message numerus="yes">
            <source>%n pages</source>
            <translation>
                <numerusform>%n sida</numerusform>
                <numerusform>%n sidor</numerusform>
            </translation>
        </message>
        <message>
            <source>The save range is now %1 to %2: %3</source>
            <translation>Sparintervallet är nu %1 till %2: %3</translation>
        </message>
        <message>
            <source>&amp;Open Settings...</source>
            <translation>&amp;Öppna inställningar...</translation>
        </message>
        <message>
            <source>Open settings saved in a file</source>
            <translation>Öppna inställningar som sparats i en fil</translation>
        </message>
        <message>
            <source>Save Settings &amp;As...</source>
            <translation>Spara inställningar s&amp;om...</translation>
        </message>
        <message>
            <source>Save the settings in a file for the designer or the command line</source>
            <translation>Spara inställningarna i en fil för formgivaren eller kommandoraden</translation>
        </message>
        <message>
            <source>&amp;Reset Settings</source>
            <translation>Å&amp;terställ inställningar</translation>
        </message>
        <message>
            <source>Return every setting to its start-up value</source>
            <translation>Återställ varje inställning till dess startvärde</translation>
        </message>
        <message>
            <source>template %1: the designer shows only the templates of its lists</source>
            <translation>template %1: formgivaren visar bara mallarna i sina listor</translation>
        </message>
        <message>
            <source>span %1: the designer steps template %2 by %3</source>
            <translation>span %1: formgivaren stegar mall %2 per %3</translation>
        </message>
        <message>
            <source>to %1: in year span the designer saves the one year from %2</source>
            <translation>to %1: med period år sparar formgivaren det enda året från %2</translation>
        </message>
        <message>
            <source>Save Settings</source>
            <translation>Spara inställningar</translation>
        </message>
        <message>
            <source>Settings files (*.json)</source>
            <translation>Inställningsfiler (*.json)</translation>
        </message>
        <message>
            <source>Saved the settings to %1</source>
            <translation>Sparade inställningarna i %1</translation>
        </message>
        <message>
            <source>Open Settings</source>
            <translation>Öppna inställningar</translation>
        </message>
        <message>
            <source>Opened the settings of %1</source>
            <translation>Öppnade inställningarna från %1</translation>
        </message>
        <message>
            <source>Every setting is back at its start-up value</source>
            <translation>Varje inställning har åter sitt startvärde</translation>
        </message>
        <message>
            <source>The settings of the last session were not restored: %1</source>
            <translation>Inställningarna från förra sessionen återställdes inte: %1</translation>
        </message>
        <message>
            <source>Zoom &amp;In</source>
            <translation>Zooma &amp;in</translation>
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
            <translation>Visa sidan större</translation>
        </message>
        <message>
            <source>Zoom &amp;Out</source>
            <translation>Zooma &amp;ut</translation>
        </message>
        <message>
            <source>Ctrl+-</source>
            <translation>Ctrl+-</translation>
        </message>
        <message>
            <source>Show the page smaller</source>
            <translation>Visa sidan mindre</translation>
        </message>
        <message>
            <source>Fit &amp;Page</source>
            <translation>&amp;Hela sidan</translation>
        </message>
        <message>
            <source>Ctrl+0</source>
            <translation>Ctrl+0</translation>
        </message>
        <message>
            <source>Show the whole page in the view</source>
            <translation>Visa hela sidan i vyn</translation>
        </message>
        <message>
            <source>Fit &amp;Width</source>
            <translation>Anpassa till &amp;bredd</translation>
        </message>
        <message>
            <source>Show the page as wide as the view</source>
            <translation>Visa sidan lika bred som vyn</translation>
        </message>
        <message>
            <source>&amp;Actual Size</source>
            <translation>&amp;Verklig storlek</translation>
        </message>
        <message>
            <source>Show the page at its printed size on this screen</source>
            <translation>Visa sidan i sin utskriftsstorlek på den här skärmen</translation>
        </message>
        <message>
            <source> %</source>
            <translation> %</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Skriv ut...</translation>
        </message>
        <message>
            <source>Print the pages as laid out on the Printing page</source>
            <translation>Skriver ut sidorna så som sidan Utskrift lägger ut dem</translation>
        </message>
        <message>
            <source>Show the sheets as they will be printed</source>
            <translation>Visar arken så som de kommer att skrivas ut</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>Utskrift</translation>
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
            <translation>Spara &amp;länkad kalender...</translation>
        </message>
        <message>
            <source>Save year, month, week and day pages as one PDF with links between them</source>
            <translation>Sparar års-, månads-, vecko- och dagsidor som en PDF med länkar mellan dem</translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Viktiga datum</translation>
        </message>
        <message>
            <source>Ctrl+Shift+P</source>
            <translation>Ctrl+Shift+P</translation>
        </message>
        <message>
            <source>sheet %1 x %2 mm: the designer offers the standard sheets only</source>
            <translation>ark %1 x %2 mm: designern erbjuder bara standardarken</translation>
        </message>
        <message>
            <source>Habit Tracker</source>
            <translation>Vanespårare</translation>
        </message>
        <message>
            <source>To-Do List</source>
            <translation>Att göra-lista</translation>
        </message>
        <message>
            <source>Goal</source>
            <translation>Mål</translation>
        </message>
        <message>
            <source>Year in Pixels</source>
            <translation>Året i pixlar</translation>
        </message>
        <message>
            <source>Tracker Chart</source>
            <translation>Uppföljningsdiagram</translation>
        </message>
        <message>
            <source>Project Timeline</source>
            <translation>Projekttidslinje</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Ångra</translation>
        </message>
        <message>
            <source>Ctrl+Z</source>
            <translation>Ctrl+Z</translation>
        </message>
        <message>
            <source>Take back the last change of the settings</source>
            <translation>Ångra den senaste ändringen av inställningarna</translation>
        </message>
        <message>
            <source>&amp;Undo %1</source>
            <translation>&amp;Ångra %1</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Gör om</translation>
        </message>
        <message>
            <source>Ctrl+Shift+Z</source>
            <translation>Ctrl+Shift+Z</translation>
        </message>
        <message>
            <source>Make the change taken back again</source>
            <translation>Gör om den ångrade ändringen</translation>
        </message>
        <message>
            <source>&amp;Redo %1</source>
            <translation>&amp;Gör om %1</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Redigera</translation>
        </message>
        <message>
            <source>&amp;Save PDF...</source>
            <translation>Spara &amp;PDF...</translation>
        </message>
        <message>
            <source>Save S&amp;VG...</source>
            <translation>Spara S&amp;VG...</translation>
        </message>
        <message>
            <source>Save SVG with Outlined &amp;Text...</source>
            <translation>Spara SVG med text som &amp;konturer...</translation>
        </message>
        <message>
            <source>Reset Settings</source>
            <translation>Återställ inställningar</translation>
        </message>
        <message>
            <source>Print Previe&amp;w...</source>
            <translation>Förhands&amp;granska utskrift...</translation>
        </message>
        <message>
            <source>Open the %1 page of the controls</source>
            <translation>Öppna sidan %1 i kontrollerna</translation>
        </message>
        <message>
            <source>Navigation</source>
            <translation>Navigering</translation>
        </message>
        <message>
            <source>The page shown, of the pages the save writes</source>
            <translation>Sidan som visas, av sidorna som sparas</translation>
        </message>
        <message>
            <source> of %1</source>
            <translation> av %1</translation>
        </message>
        <message>
            <source>Saves %1 on %2</source>
            <translation>Sparar %1 på %2</translation>
        </message>
        <message>
            <source>1 sheet side</source>
            <translation>1 arksida</translation>
        </message>
        <message numerus="yes">
            <source>%n sheet sides</source>
            <translation>
                <numerusform>%n arksida</numerusform>
                <numerusform>%n arksidor</numerusform>
            </translation>
        </message>
        <message>
            <source>%L1 % of actual size</source>
            <translation>%L1 % av verklig storlek</translation>
        </message>
        <message>
            <source>Week Numbers, Hours and Moon</source>
            <translation>Veckonummer, timmar och måne</translation>
        </message>
        <message>
            <source>&amp;Keyboard Shortcuts</source>
            <translation>&amp;Kortkommandon</translation>
        </message>
        <message>
            <source>List the keys of every command</source>
            <translation>Visa tangenterna för varje kommando</translation>
        </message>
        <message>
            <source>version %1</source>
            <translation>version %1</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Stil</translation>
        </message>
        <message>
            <source>Pa&amp;ges</source>
            <translation>Si&amp;dor</translation>
        </message>
        <message>
            <source>Show the pages one by one</source>
            <translation>Visa sidorna en i taget</translation>
        </message>
        <message>
            <source>&amp;Sheets</source>
            <translation>&amp;Ark</translation>
        </message>
        <message>
            <source>Show the sheet sides the save writes, as the Printing page lays the pages out</source>
            <translation>Visa arksidorna som sparandet skriver, med sidorna placerade som sidan Utskrift anger</translation>
        </message>
        <message>
            <source>The sheet side shown, of the sheet sides the save writes</source>
            <translation>Arksidan som visas, av arksidorna som sparandet skriver</translation>
        </message>
        <message>
            <source>Sheet side %1 of %2: pages %3 and %4</source>
            <translation>Arksida %1 av %2: sidorna %3 och %4</translation>
        </message>
        <message>
            <source>Sheet side %1 of %2: page %3</source>
            <translation>Arksida %1 av %2: sida %3</translation>
        </message>
        <message>
            <source>Sheet side %1 of %2: blank</source>
            <translation>Arksida %1 av %2: tom</translation>
        </message>
        <message>
            <source>Open Rec&amp;ent Settings</source>
            <translation>Öppna s&amp;enaste inställningar</translation>
        </message>
        <message>
            <source>Open one of the settings files opened or saved last</source>
            <translation>Öppna en av de senast öppnade eller sparade inställningsfilerna</translation>
        </message>
        <message>
            <source>Open Recent Settings</source>
            <translation>Öppna senaste inställningar</translation>
        </message>
        <message>
            <source>The settings file %1 no longer exists. It has been removed from the recent settings.</source>
            <translation>Inställningsfilen %1 finns inte längre. Den har tagits bort från de senaste inställningarna.</translation>
        </message>
        <message>
            <source>&amp;User Guide</source>
            <translation>&amp;Användarhandbok</translation>
        </message>
        <message>
            <source>Read how to design, save and print pages</source>
            <translation>Läs hur man formger, sparar och skriver ut sidor</translation>
        </message>
        <message>
            <source>Licence: %1</source>
            <translation>Licens: %1</translation>
        </message>
        <message>
            <source>&lt;p&gt;Uses Qt %1 (running on Qt %2), qpdf for the links and bookmarks of PDF files, libical for calendar files and libnova for the moon's phases. The public holidays come from the date-holidays data set 3.39.2 by its authors, licence CC-BY-SA-4.0.&lt;/p&gt;</source>
            <translation>&lt;p&gt;Använder Qt %1 (körs med Qt %2), qpdf för länkar och bokmärken i PDF-filer, libical för kalenderfiler och libnova för månens faser. Helgdagarna kommer från datamängden date-holidays 3.39.2 av dess upphovspersoner, licens CC-BY-SA-4.0.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>Save P&amp;NG...</source>
            <translation>Spara P&amp;NG...</translation>
        </message>
        <message>
            <source>Save the current template as PNG images, one per page</source>
            <translation>Spara den aktuella mallen som PNG-bilder, en per sida</translation>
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
            <translation>&lt;p&gt;&lt;b&gt;Quorvel Tessarays&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Formger utskrivbara kalendersidor i fyra mallfamiljer (kalendrar, anteckningar, checklistor och diagram) och sparar dem som PDF-, SVG- eller PNG-filer eller skriver ut dem, en eller två sidor per arkssida eller som häfte. En länkad kalender för surfplattor leder från varje år till dess månader, veckor och dagar. Särskilda datum kommer från kalenderfiler och helgdagarna. Kommandoraden skriver samma sidor utan fönster (tessarays --help).&lt;/p&gt;</translation>
        </message>
        <message>
            <source>Quorvel Tessarays is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.</source>
            <translation>Quorvel Tessarays är fri programvara: du får dela och ändra den enligt villkoren i GNU General Public License, version 3 eller senare version. Den levereras utan någon garanti.</translation>
        </message>
        <message>
            <source>Settings files and PDF files this program wrote (*.json *.pdf);;All files (*)</source>
            <translation>Inställningsfiler och PDF-filer som det här programmet skrev (*.json *.pdf);;Alla filer (*)</translation>
        </message>
        <message>
            <source>Re&amp;fresh Planner...</source>
            <translation>&amp;Förnya kalendern...</translation>
        </message>
        <message>
            <source>Write a PDF saved before anew with the calendar files, holidays, moon, theme and fonts chosen here, keeping its pages in place and what was written in it</source>
            <translation>Skriv om en tidigare sparad PDF med kalenderfilerna, helgdagarna, månen, temat och typsnitten som valts här, med sidorna på sin plats och det som skrivits i den kvar</translation>
        </message>
        <message>
            <source>%1 pages stay in their places, %2 pages are added.</source>
            <translation>%1 sidor stannar på sin plats, %2 sidor läggs till.</translation>
        </message>
        <message>
            <source>%1 annotations (ink, highlights, notes) are carried over.</source>
            <translation>%1 anteckningar (handskrift, markeringar, kommentarer) förs över.</translation>
        </message>
        <message>
            <source>No setting changes: the pages are drawn anew as they were.</source>
            <translation>Ingen inställning ändras: sidorna ritas om som de var.</translation>
        </message>
        <message>
            <source>Changed settings: %1.</source>
            <translation>Ändrade inställningar: %1.</translation>
        </message>
        <message>
            <source>Refresh Planner</source>
            <translation>Förnya kalendern</translation>
        </message>
        <message>
            <source>PDF files (*.pdf)</source>
            <translation>PDF-filer (*.pdf)</translation>
        </message>
        <message>
            <source>Write %1 anew with the calendar files, holidays, moon, theme, accent, fonts and week numbers chosen here?</source>
            <translation>Skriva om %1 med kalenderfilerna, helgdagarna, månen, temat, accentfärgen, typsnitten och veckonumren som valts här?</translation>
        </message>
        <message>
            <source>Choose the New File...</source>
            <translation>Välj den nya filen...</translation>
        </message>
        <message>
            <source>%1 refreshed.pdf</source>
            <translation>%1 förnyad.pdf</translation>
        </message>
        <message>
            <source>Replace %1 itself? The annotations in it are carried over, but no copy of the old file is kept.</source>
            <translation>Ersätta %1 själv? Anteckningarna i den förs över, men ingen kopia av den gamla filen sparas.</translation>
        </message>
        <message>
            <source>Refreshing the planner</source>
            <translation>Kalendern förnyas</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Avbryt</translation>
        </message>
        <message>
            <source>Cannot write %1: %2</source>
            <translation>Kan inte skriva %1: %2</translation>
        </message>
        <message>
            <source>Wrote %1 with %2 annotations carried over</source>
            <translation>Skrev %1 med %2 anteckningar överförda</translation>
        </message>
    </context>
    <context>
        <name>PdfExtras</name>
        <message>
            <source>link %1 is on page %2, which is not in the document</source>
            <translation>länk %1 finns på sida %2, som inte finns i dokumentet</translation>
        </message>
        <message>
            <source>link %1 leads to page %2, which is not in the document</source>
            <translation>länk %1 leder till sida %2, som inte finns i dokumentet</translation>
        </message>
        <message>
            <source>link %1 has a rectangle that is not finite</source>
            <translation>länk %1 har en rektangel som inte är ändlig</translation>
        </message>
        <message>
            <source>the bookmark "%1" leads to page %2, which is not in the document</source>
            <translation>bokmärket ”%1” leder till sida %2, som inte finns i dokumentet</translation>
        </message>
        <message>
            <source>the page label "%1" starts on page %2, which is not in the document</source>
            <translation>sidetiketten ”%1” börjar på sida %2, som inte finns i dokumentet</translation>
        </message>
        <message>
            <source>two page labels start on page %1</source>
            <translation>två sidetiketter börjar på sida %1</translation>
        </message>
        <message>
            <source>page %1 has no page size</source>
            <translation>sida %1 har ingen sidstorlek</translation>
        </message>
        <message>
            <source>the data is not a readable PDF (%1)</source>
            <translation>datan är ingen läsbar PDF (%1)</translation>
        </message>
        <message>
            <source>the PDF could not be completed (%1)</source>
            <translation>PDF-filen kunde inte göras klar (%1)</translation>
        </message>
        <message>
            <source>page %1 comes from a page that is not given</source>
            <translation>sida %1 kommer från en sida som inte är angiven</translation>
        </message>
        <message>
            <source>page %1 repeats a page of the document</source>
            <translation>sida %1 upprepar en sida i dokumentet</translation>
        </message>
        <message>
            <source>there is no PDF to add to</source>
            <translation>det finns ingen PDF att lägga till i</translation>
        </message>
    </context>
    <context>
        <name>RenderArea</name>
        <message>
            <source>The file %1 could not be written: %2</source>
            <translation>Filen %1 kunde inte skrivas: %2</translation>
        </message>
        <message>
            <source>Save PDF File</source>
            <translation>Spara PDF-fil</translation>
        </message>
        <message>
            <source>Images (*.pdf)</source>
            <translation>Bilder (*.pdf)</translation>
        </message>
        <message>
            <source>Making PDF</source>
            <translation>Skapar PDF</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Avbryt</translation>
        </message>
        <message>
            <source>Select or Create a folder to save to</source>
            <translation>Välj eller skapa en mapp att spara i</translation>
        </message>
        <message>
            <source>Images (*.svg)</source>
            <translation>Bilder (*.svg)</translation>
        </message>
        <message>
            <source>Making SVG</source>
            <translation>Skapar SVG</translation>
        </message>
        <message>
            <source>Save SVG Files</source>
            <translation>Spara SVG-filer</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>Skriver ut</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Skriv ut</translation>
        </message>
        <message>
            <source>Printing on %1 failed: %2</source>
            <translation>Utskriften på %1 misslyckades: %2</translation>
        </message>
        <message>
            <source>Sheet sides printed: %1</source>
            <translation>Utskrivna arksidor: %1</translation>
        </message>
        <message>
            <source>Planner pages</source>
            <translation>Kalendersidor</translation>
        </message>
        <message>
            <source>Save Linked Planner</source>
            <translation>Spara länkad kalender</translation>
        </message>
        <message>
            <source>Making the planner</source>
            <translation>Kalendern skapas</translation>
        </message>
        <message>
            <source>%1 ... %2</source>
            <translation>%1 ... %2</translation>
        </message>
        <message>
            <source>Nothing saved</source>
            <translation>Inget sparades</translation>
        </message>
        <message>
            <source>Nothing saved; the previous files are kept</source>
            <translation>Inget sparades; de tidigare filerna finns kvar</translation>
        </message>
        <message>
            <source>Nothing saved; the previous file is kept</source>
            <translation>Inget sparades; den tidigare filen finns kvar</translation>
        </message>
        <message>
            <source>1 page</source>
            <translation>1 sida</translation>
        </message>
        <message numerus="yes">
            <source>%n pages</source>
            <translation>
                <numerusform>%n sida</numerusform>
                <numerusform>%n sidor</numerusform>
            </translation>
        </message>
        <message>
            <source>1 sheet side</source>
            <translation>1 arkssida</translation>
        </message>
        <message numerus="yes">
            <source>%n sheet sides</source>
            <translation>
                <numerusform>%n arkssida</numerusform>
                <numerusform>%n arkssidor</numerusform>
            </translation>
        </message>
        <message>
            <source>Wrote %1 on %2 to %3</source>
            <translation>Skrev %1 på %2 till %3</translation>
        </message>
        <message>
            <source>Wrote 1 page to %1</source>
            <translation>Skrev 1 sida till %1</translation>
        </message>
        <message numerus="yes">
            <source>Wrote %n pages to %1</source>
            <translation>
                <numerusform>Skrev %n sida till %1</numerusform>
                <numerusform>Skrev %n sidor till %1</numerusform>
            </translation>
        </message>
        <message>
            <source>Save PNG Files</source>
            <translation>Spara PNG-filer</translation>
        </message>
        <message>
            <source>Images (*.png)</source>
            <translation>Bilder (*.png)</translation>
        </message>
        <message>
            <source>Making PNG</source>
            <translation>Skapar PNG</translation>
        </message>
        <message>
            <source>A file named %1 already exists in %2. The new series replaces it. Replace it?</source>
            <translation>En fil med namnet %1 finns redan i %2. Den nya serien ersätter den. Ersätta?</translation>
        </message>
        <message numerus="yes">
            <source>%n files named %1 already exist in %2. The new series replaces them all. Replace them?</source>
            <translation>
                <numerusform>%n fil med namnet %1 finns redan i %2. Den nya serien ersätter alla. Ersätta?</numerusform>
                <numerusform>%n filer med namnet %1 finns redan i %2. Den nya serien ersätter alla. Ersätta?</numerusform>
            </translation>
        </message>
        <message>
            <source>Images hold one page each: choose one page per sheet, without double-sided printing and crop marks, on the Printing page.</source>
            <translation>Bilder rymmer en sida var: välj en sida per ark, utan dubbelsidig utskrift och skärmärken, på sidan ”Utskrift”.</translation>
        </message>
        <message>
            <source>Making the book</source>
            <translation>Boken skapas</translation>
        </message>
        <message>
            <source>Wrote a book of %1 pages to %2: gutter %3 in</source>
            <translation>Skrev en bok på %1 sidor till %2: inre marginal %3 in</translation>
        </message>
        <message>
            <source>%1; the cover to %2. %3</source>
            <translation>%1; omslaget till %2. %3</translation>
        </message>
    </context>
    <context>
        <name>PageEngine</name>
        <message>
            <source>Title</source>
            <translation>Rubrik</translation>
        </message>
        <message>
            <source>Not yet</source>
            <translation>Inte ännu</translation>
        </message>
        <message>
            <source>This template was created with the Quorvel Tessaray application -- Available free at </source>
            <translation>Den här mallen skapades med programmet Quorvel Tessaray -- Finns gratis på </translation>
        </message>
        <message>
            <source>Cues</source>
            <translation>Stödord</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Anteckningar</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Sammanfattning</translation>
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
            <translation>Dagens uppgifter</translation>
        </message>
        <message>
            <source>Expenses</source>
            <translation>Utgifter</translation>
        </message>
        <message>
            <source>Appointments</source>
            <translation>Möten</translation>
        </message>
        <message>
            <source>Daily Journal</source>
            <translation>Dagbok</translation>
        </message>
        <message>
            <source>Monthly Notes</source>
            <translation>Månadens anteckningar</translation>
        </message>
        <message>
            <source>Monthly Planning:</source>
            <translation>Månadsplanering:</translation>
        </message>
        <message>
            <source>* Notes</source>
            <translation>* Anteckningar</translation>
        </message>
        <message>
            <source>Week %1</source>
            <translation>Vecka %1</translation>
        </message>
        <message>
            <source>To Do</source>
            <translation>Att göra</translation>
        </message>
        <message>
            <source>Errands</source>
            <translation>Ärenden</translation>
        </message>
        <message>
            <source>Weekly Planning:</source>
            <translation>Veckoplanering:</translation>
        </message>
        <message>
            <source>* Notes *</source>
            <translation>* Anteckningar *</translation>
        </message>
        <message>
            <source> Weekly Planning: </source>
            <translation> Veckoplanering: </translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Viktiga datum</translation>
        </message>
        <message numerus="yes">
            <source>+%n more</source>
            <translation>
                <numerusform>+%n till</numerusform>
                <numerusform>+%n till</numerusform>
            </translation>
        </message>
        <message>
            <source>Year in Pixels %1</source>
            <translation>Året i pixlar %1</translation>
        </message>
        <message>
            <source>Priority</source>
            <translation>Prioritet</translation>
        </message>
        <message>
            <source>Due</source>
            <translation>Senast</translation>
        </message>
        <message>
            <source>Goal</source>
            <translation>Mål</translation>
        </message>
        <message>
            <source>Why</source>
            <translation>Varför</translation>
        </message>
        <message>
            <source>Steps</source>
            <translation>Steg</translation>
        </message>
        <message>
            <source>Deadline</source>
            <translation>Slutdatum</translation>
        </message>
        <message>
            <source>Reward</source>
            <translation>Belöning</translation>
        </message>
        <message>
            <source>Next Week</source>
            <translation>Nästa vecka</translation>
        </message>
        <message>
            <source>Q%1 %2</source>
            <translation>K%1 %2</translation>
        </message>
        <message>
            <source>Goals</source>
            <translation>Mål</translation>
        </message>
        <message>
            <source>This template was created with the Quorvel Tessaray application.</source>
            <translation>Den här mallen skapades med programmet Quorvel Tessaray.</translation>
        </message>
    </context>
    <context>
        <name>SafeOutputFile</name>
        <message>
            <source>no file name</source>
            <translation>inget filnamn</translation>
        </message>
        <message>
            <source>this is a folder, not a file name</source>
            <translation>det här är en mapp, inte ett filnamn</translation>
        </message>
        <message>
            <source>the file is not open</source>
            <translation>filen är inte öppen</translation>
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
            <translation>Två sidor i %1 får inte plats bredvid varandra på ett liggande ark i %2; arket måste vara minst %3.</translation>
        </message>
    </context>
    <context>
        <name>DocumentInfo</name>
        <message>
            <source>Template %1</source>
            <translation>Mall %1</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <translation>%1, %2</translation>
        </message>
        <message>
            <source>%1, %2 to %3</source>
            <translation>%1, %2 till %3</translation>
        </message>
        <message>
            <source>Quorvel Tessarays %1, a designer of printable planner pages</source>
            <translation>Quorvel Tessarays %1, en formgivare för utskrivbara kalendersidor</translation>
        </message>
        <message>
            <source>Planner pages of %1</source>
            <translation>Planerarsidor för %1</translation>
        </message>
        <message>
            <source>Planner pages from %1 to %2</source>
            <translation>Planerarsidor från %1 till %2</translation>
        </message>
    </context>
    <context>
        <name>ManPage</name>
        <message>
            <source>User Commands</source>
            <translation>Användarkommandon</translation>
        </message>
        <message>
            <source>NAME</source>
            <extracomment>Headings of the manual page, written in capitals by convention.</extracomment>
            <translation>NAMN</translation>
        </message>
        <message>
            <source>design printable planner pages</source>
            <translation>formge utskrivbara kalendersidor</translation>
        </message>
        <message>
            <source>SYNOPSIS</source>
            <translation>SYNOPSIS</translation>
        </message>
        <message>
            <source>DESCRIPTION</source>
            <translation>BESKRIVNING</translation>
        </message>
        <message>
            <source>OPTIONS</source>
            <translation>FLAGGOR</translation>
        </message>
        <message>
            <source>EXIT STATUS</source>
            <translation>SLUTSTATUS</translation>
        </message>
        <message>
            <source>The pages were written, or the list, help or version was printed.</source>
            <translation>Sidorna skrevs, eller listan, hjälpen eller versionen visades.</translation>
        </message>
        <message>
            <source>A file could not be written; files that existed before are left as they were.</source>
            <translation>En fil kunde inte skrivas; filer som fanns sedan tidigare lämnas som de var.</translation>
        </message>
        <message>
            <source>The options were not understood; nothing was written.</source>
            <translation>Flaggorna förstods inte; inget skrevs.</translation>
        </message>
        <message>
            <source>EXAMPLES</source>
            <translation>EXEMPEL</translation>
        </message>
        <message>
            <source>A day page for each day of a week, as one PDF file:</source>
            <translation>En dagsida för varje dag i en vecka, som en PDF-fil:</translation>
        </message>
        <message>
            <source>A week page for every week of 2027 on A5, as a booklet to fold:</source>
            <translation>En veckosida för varje vecka 2027 på A5, som häfte att vika:</translation>
        </message>
        <message>
            <source>The year 2027 as a linked planner for a reMarkable 2:</source>
            <translation>År 2027 som länkad kalender för en reMarkable 2:</translation>
        </message>
        <message>
            <source>The month pages of 2027 as PNG templates for a tablet, month.000.png and on:</source>
            <translation>Månadssidorna för 2027 som PNG-mallar för en surfplatta, month.000.png och framåt:</translation>
        </message>
        <message>
            <source>A month page with the public holidays of Bavaria and the dates of a calendar file:</source>
            <translation>En månadssida med Bayerns helgdagar och datumen i en kalenderfil:</translation>
        </message>
        <message>
            <source>FILES</source>
            <translation>FILER</translation>
        </message>
        <message>
            <source>The designer's settings, kept between sessions; delete it to start again from the start-up values (or use File &gt; Reset Settings).</source>
            <translation>Formgivarens inställningar, sparade mellan sessionerna; ta bort filen för att börja om från startvärdena (eller använd Arkiv &gt; Återställ inställningar).</translation>
        </message>
        <message>
            <source>Example calendar files, holidays.ics and personal.ics.</source>
            <translation>Exempel på kalenderfiler, holidays.ics och personal.ics.</translation>
        </message>
        <message>
            <source>SEE ALSO</source>
            <translation>SE ÄVEN</translation>
        </message>
        <message>
            <source>The designer's user guide (Help &gt; User Guide, F1); qpdf(1) and pdfinfo(1) to look into the PDF files written.</source>
            <translation>Formgivarens användarhandbok (Hjälp &gt; Användarhandbok, F1); qpdf(1) och pdfinfo(1) för att granska de skrivna PDF-filerna.</translation>
        </message>
    </context>
    <context>
        <name>PresetFile</name>
        <message>
            <source>cannot read %1: %2</source>
            <translation>kan inte läsa %1: %2</translation>
        </message>
        <message>
            <source>%1 is not a settings file: %2</source>
            <translation>%1 är ingen inställningsfil: %2</translation>
        </message>
        <message>
            <source>a JSON object was expected</source>
            <translation>ett JSON-objekt förväntades</translation>
        </message>
        <message>
            <source>%1 is not a settings file: it has no version number</source>
            <translation>%1 är ingen inställningsfil: den har inget versionsnummer</translation>
        </message>
        <message>
            <source>%1 is a settings file of version %2; this program reads version %3</source>
            <translation>%1 är en inställningsfil av version %2; det här programmet läser version %3</translation>
        </message>
        <message>
            <source>%1: the value of "%2" is not text or a number</source>
            <translation>%1: värdet för "%2" är varken text eller ett tal</translation>
        </message>
        <message>
            <source>cannot write %1: %2</source>
            <translation>kan inte skriva %1: %2</translation>
        </message>
        <message>
            <source>%1: unknown settings ignored: %2</source>
            <translation>%1: okända inställningar ignorerades: %2</translation>
        </message>
        <message>
            <source>%1: the value of "%2" is not a list of texts</source>
            <translation>%1: värdet för "%2" är inte en lista med texter</translation>
        </message>
        <message>
            <source>%1: the value of "%2" is not true or false</source>
            <translation>%1: värdet för "%2" är inte true eller false</translation>
        </message>
        <message>
            <source>%1 is not a settings file: it is larger than %2 KB</source>
            <translation>%1 är ingen inställningsfil: den är större än %2 kB</translation>
        </message>
        <message>
            <source>%1: %2 unknown settings ignored, the first: %3</source>
            <translation>%1: %2 okända inställningar ignorerades, de första: %3</translation>
        </message>
        <message>
            <source>cannot write %1: the settings take %2 KB, more than a settings file may hold (%3 KB)</source>
            <translation>kan inte skriva %1: inställningarna tar %2 KB, mer än en inställningsfil får innehålla (%3 KB)</translation>
        </message>
    </context>
    <context>
        <name>SvgSeriesFiles</name>
        <message>
            <source>the name is taken by something that is not a file</source>
            <translation>namnet är upptaget av något som inte är en fil</translation>
        </message>
        <message>
            <source>%1; the folder holds the earlier series as it was</source>
            <translation>%1; mappen innehåller den tidigare serien som den var</translation>
        </message>
        <message>
            <source>%1; putting back the earlier pages failed too, so the folder holds new pages up to %2 and earlier ones after it</source>
            <translation>%1; att lägga tillbaka de tidigare sidorna misslyckades också, så mappen innehåller nya sidor till och med %2 och tidigare efter den</translation>
        </message>
        <message>
            <source>the new series is in place, but this page of an earlier series could not be removed: %1</source>
            <translation>den nya serien är på plats, men den här sidan i en tidigare serie kunde inte tas bort: %1</translation>
        </message>
        <message>
            <source>the new series is in place, but the system could not make it last: %1</source>
            <translation>den nya serien är på plats, men systemet kunde inte göra den beständig: %1</translation>
        </message>
    </context>
    <context>
        <name>StagedFile</name>
        <message>
            <source>the file is not open</source>
            <translation>filen är inte öppen</translation>
        </message>
        <message>
            <source>the name is a link that leads round in a loop or through too many links</source>
            <translation>namnet är en länk som går runt i en slinga eller via för många länkar</translation>
        </message>
        <message>
            <source>the name is a link that another user put in a folder everyone can write to; it is not followed and nothing is written</source>
            <translation>namnet är en länk som en annan användare har lagt i en mapp som alla får skriva i; den följs inte och inget skrivs</translation>
        </message>
    </context>
    <context>
        <name>SaveInterruption</name>
        <message>
            <source>the save was interrupted by %1</source>
            <translation>sparandet avbröts av %1</translation>
        </message>
    </context>
    <context>
        <name>PdfFile</name>
        <message>
            <source>the PDF writer could not start</source>
            <translation>PDF-skrivaren kunde inte starta</translation>
        </message>
        <message>
            <source>the PDF writer could not start a new page</source>
            <translation>PDF-skrivaren kunde inte börja en ny sida</translation>
        </message>
        <message>
            <source>the PDF writer stopped</source>
            <translation>PDF-skrivaren stannade</translation>
        </message>
        <message>
            <source>the PDF writer could not finish the file</source>
            <translation>PDF-skrivaren kunde inte göra klart filen</translation>
        </message>
    </context>
    <context>
        <name>SheetPlan</name>
        <message>
            <source>No standard sheet holds two pages of %1 x %2 mm side by side; choose a larger sheet.</source>
            <translation>Inget standardark rymmer två sidor på %1 x %2 mm bredvid varandra; välj ett större ark.</translation>
        </message>
        <message>
            <source>A page of %1 x %2 mm does not fit on paper of %3 x %4 mm; choose larger paper or turn it.</source>
            <translation>En sida på %1 x %2 mm får inte plats på papper på %3 x %4 mm; välj större papper eller vrid det.</translation>
        </message>
    </context>
    <context>
        <name>PrinterSheetSink</name>
        <message>
            <source>the printer could not start</source>
            <translation>skrivaren kunde inte starta</translation>
        </message>
        <message>
            <source>the printer could not start a new page</source>
            <translation>skrivaren kunde inte börja en ny sida</translation>
        </message>
        <message>
            <source>the printer stopped</source>
            <translation>skrivaren stannade</translation>
        </message>
        <message>
            <source>the printer could not finish the job</source>
            <translation>skrivaren kunde inte avsluta utskriften</translation>
        </message>
    </context>
    <context>
        <name>PrintingPanel</name>
        <message>
            <source>One page per sheet side</source>
            <translation>En sida per arksida</translation>
        </message>
        <message>
            <source>2-up: two pages side by side</source>
            <translation>2 per ark: två sidor bredvid varandra</translation>
        </message>
        <message>
            <source>Cut and stack</source>
            <translation>Skär och stapla</translation>
        </message>
        <message>
            <source>Booklet</source>
            <translation>Häfte</translation>
        </message>
        <message>
            <source>2-up shows spreads side by side; cut and stack gives pages in order after the printed stack is cut in half; a booklet is folded in the middle.</source>
            <translation>2 per ark visar uppslag bredvid varandra; skär och stapla ger sidorna i ordning när den utskrivna bunten skurits på mitten; ett häfte viks på mitten.</translation>
        </message>
        <message>
            <source>Smallest that holds two pages</source>
            <translation>Det minsta som rymmer två sidor</translation>
        </message>
        <message>
            <source>Whole booklet</source>
            <translation>Hela häftet</translation>
        </message>
        <message>
            <source>Crop marks</source>
            <translation>Skärmärken</translation>
        </message>
        <message>
            <source>Double-sided: start on a right-hand page</source>
            <translation>Dubbelsidigt: börja på en högersida</translation>
        </message>
        <message>
            <source>Puts one blank page first when the first page is a left-hand page, so that spreads face each other on paper. Cut and stack and booklets always do; 2-up sheets show spreads side by side.</source>
            <translation>Lägger en tom sida först när första sidan är en vänstersida, så att uppslag hamnar mittemot varandra på papperet. Skär och stapla och häften gör alltid så; ark med 2 per ark visar uppslag bredvid varandra.</translation>
        </message>
        <message>
            <source>Layout:</source>
            <translation>Layout:</translation>
        </message>
        <message>
            <source>Sheet:</source>
            <translation>Ark:</translation>
        </message>
        <message>
            <source>Sheets per signature:</source>
            <translation>Ark per lägg:</translation>
        </message>
        <message>
            <source>Each sheet: %1, %2 x %3 mm, landscape, two pages at full size.</source>
            <translation>Varje ark: %1, %2 x %3 mm, liggande, två sidor i full storlek.</translation>
        </message>
        <message>
            <source>This sheet leaves no room around the pages for crop marks; choose a larger sheet to have them.</source>
            <translation>Det här arket lämnar inget utrymme runt sidorna för skärmärken; välj ett större ark för att få dem.</translation>
        </message>
        <message>
            <source>Book</source>
            <translation>Bok</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Egen</translation>
        </message>
        <message>
            <source>A book follows the rules of a print-on-demand service: PDF saves write its interior and, beside it, its cover.</source>
            <translation>En bok följer reglerna hos en print-on-demand-tjänst: när PDF sparas skrivs inlagan och, bredvid den, omslaget.</translation>
        </message>
        <message>
            <source>White</source>
            <translation>Vitt</translation>
        </message>
        <message>
            <source>Cream</source>
            <translation>Gräddvitt</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Färg</translation>
        </message>
        <message>
            <source>The paper decides how thick the spine is.</source>
            <translation>Papperet avgör hur tjock ryggen är.</translation>
        </message>
        <message>
            <source>For a year or more</source>
            <translation>För ett år eller mer</translation>
        </message>
        <message>
            <source>Months</source>
            <translation>Månader</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Ingen</translation>
        </message>
        <message>
            <source>Month tabs at the outer edge of the pages, which show on the closed book's fore-edge.</source>
            <translation>Månadsflikar vid sidornas ytterkant, som syns på den stängda bokens framsnitt.</translation>
        </message>
        <message>
            <source>Service:</source>
            <translation>Tjänst:</translation>
        </message>
        <message>
            <source>Trim size:</source>
            <translation>Skuret format:</translation>
        </message>
        <message>
            <source>Paper:</source>
            <translation>Papper:</translation>
        </message>
        <message>
            <source>Thumb tabs:</source>
            <translation>Tumregister:</translation>
        </message>
        <message>
            <source>The page is the trim less the service's margins; a PDF save reports the page count, gutter and spine.</source>
            <translation>Sidan är det skurna formatet minus tjänstens marginaler; när PDF sparas anges sidantal, inre marginal och rygg.</translation>
        </message>
    </context>
    <context>
        <name>PlannerSink</name>
        <message>
            <source>the PDF writer could not start</source>
            <translation>PDF-skrivaren kunde inte starta</translation>
        </message>
        <message>
            <source>the PDF writer could not start a new page</source>
            <translation>PDF-skrivaren kunde inte börja en ny sida</translation>
        </message>
        <message>
            <source>the PDF writer stopped</source>
            <translation>PDF-skrivaren stannade</translation>
        </message>
        <message>
            <source>the PDF writer could not finish the file</source>
            <translation>PDF-skrivaren kunde inte slutföra filen</translation>
        </message>
        <message>
            <source>the page is not in the planner</source>
            <translation>sidan finns inte i kalendern</translation>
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
            <translation>Vecka %1</translation>
        </message>
        <message>
            <source>dddd d MMMM</source>
            <translation>dddd d MMMM</translation>
        </message>
        <message>
            <source>Planner %1</source>
            <translation>Kalender %1</translation>
        </message>
        <message>
            <source>d MMMM yyyy</source>
            <translation>d MMMM yyyy</translation>
        </message>
        <message>
            <source>Linked planner from %1 to %2</source>
            <translation>Länkad kalender från %1 till %2</translation>
        </message>
        <message>
            <source>d MMM</source>
            <translation>d MMM</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>%1 vänster</translation>
        </message>
        <message>
            <source>%1 right</source>
            <translation>%1 höger</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Anteckningar</translation>
        </message>
        <message>
            <source>Notes %1</source>
            <translation>Anteckningar %1</translation>
        </message>
        <message>
            <source>%1 notes</source>
            <translation>%1 anteckningar</translation>
        </message>
        <message>
            <source>%1 notes %2</source>
            <translation>%1 anteckningar %2</translation>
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
            <translation>%1 register</translation>
        </message>
        <message>
            <source>%1 index %2</source>
            <translation>%1 register %2</translation>
        </message>
    </context>
    <context>
        <name>PlannerDialog</name>
        <message>
            <source>Save Linked Planner</source>
            <translation>Spara länkad kalender</translation>
        </message>
        <message>
            <source>One PDF with a section for each kind of page over the range from the first to the last day, with the current page settings. Dates, month names and headings lead to their pages; bookmarks list the year, months, weeks and days.</source>
            <translation>En PDF med ett avsnitt för varje sorts sida över intervallet från den första till den sista dagen, med de aktuella sidinställningarna. Datum, månadsnamn och rubriker leder till sina sidor; bokmärken listar året, månaderna, veckorna och dagarna.</translation>
        </message>
        <message>
            <source>Template %1, which does not exist</source>
            <translation>Mall %1, som inte finns</translation>
        </message>
        <message>
            <source>day pages</source>
            <translation>dagsidor</translation>
        </message>
        <message>
            <source>week pages</source>
            <translation>veckosidor</translation>
        </message>
        <message>
            <source>month pages</source>
            <translation>månadssidor</translation>
        </message>
        <message>
            <source>year pages</source>
            <translation>årssidor</translation>
        </message>
        <message>
            <source>notes paper</source>
            <translation>anteckningspapper</translation>
        </message>
        <message>
            <source>%1  %2 (%3)</source>
            <translation>%1  %2 (%3)</translation>
        </message>
        <message>
            <source>%1 + notes pages: %2 for each</source>
            <translation>%1 + anteckningssidor: %2 för varje</translation>
        </message>
        <message>
            <source>Cover</source>
            <translation>Omslag</translation>
        </message>
        <message>
            <source>Quarter pages</source>
            <translation>Kvartalssidor</translation>
        </message>
        <message>
            <source>Notes collection of %1 pages</source>
            <translation>Anteckningssamling med %1 sidor</translation>
        </message>
        <message>
            <source>Notes collection "%1" of %2 pages</source>
            <translation>Anteckningssamlingen ”%1” med %2 sidor</translation>
        </message>
        <message>
            <source>Unknown item "%1"</source>
            <translation>Okänt element ”%1”</translation>
        </message>
        <message>
            <source>Sections, in the planner's order:</source>
            <translation>Avsnitt, i planerarens ordning:</translation>
        </message>
        <message>
            <source>The sections as the command line's --planner option takes them</source>
            <translation>Avsnitten så som kommandoradens flagga --planner tar dem</translation>
        </message>
        <message>
            <source>List:</source>
            <translation>Lista:</translation>
        </message>
        <message>
            <source>Pages:</source>
            <translation>Sidor:</translation>
        </message>
        <message>
            <source>Notes collection</source>
            <translation>Anteckningssamling</translation>
        </message>
        <message>
            <source>&amp;Add</source>
            <translation>&amp;Lägg till</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Ta bort</translation>
        </message>
        <message>
            <source>&amp;Up</source>
            <translation>&amp;Upp</translation>
        </message>
        <message>
            <source>Do&amp;wn</source>
            <translation>&amp;Ned</translation>
        </message>
        <message>
            <source>Notes pages for each page:</source>
            <translation>Anteckningssidor per sida:</translation>
        </message>
        <message>
            <source>Collection name:</source>
            <translation>Samlingens namn:</translation>
        </message>
        <message>
            <source>Collection pages:</source>
            <translation>Samlingens sidor:</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Höger</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Vänster</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Övre</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Nedre</translation>
        </message>
        <message>
            <source>Right hand</source>
            <translation>Höger hand</translation>
        </message>
        <message>
            <source>Left hand</source>
            <translation>Vänster hand</translation>
        </message>
        <message>
            <source>Tab strip:</source>
            <translation>Flikrad:</translation>
        </message>
        <message>
            <source>Writing hand:</source>
            <translation>Skrivhand:</translation>
        </message>
        <message>
            <source>Notes pages' ruling:</source>
            <translation>Linjering för anteckningssidorna:</translation>
        </message>
        <message>
            <source>Add at least one section.</source>
            <translation>Lägg till minst ett avsnitt.</translation>
        </message>
        <message>
            <source>These sections cannot be saved as a planner; allowed: %1</source>
            <translation>De här avsnitten kan inte sparas som planerare; tillåtet: %1</translation>
        </message>
        <message>
            <source>none</source>
            <translation>inga</translation>
        </message>
    </context>
    <context>
        <name>SettingsOptions</name>
        <message>
            <source>an integer (see --list-templates)</source>
            <translation>ett heltal (se --list-templates)</translation>
        </message>
        <message>
            <source>the date %1 given for --%2 does not exist</source>
            <translation>datumet %1 som angavs för --%2 finns inte</translation>
        </message>
        <message>
            <source>a date as yyyy-MM-dd</source>
            <translation>ett datum som yyyy-MM-dd</translation>
        </message>
        <message>
            <source>a date not before --from (%1)</source>
            <translation>ett datum som inte är före --from (%1)</translation>
        </message>
        <message>
            <source>a date not before --from, which is today (%1) when not given</source>
            <translation>ett datum som inte är före --from, som är i dag (%1) när det inte anges</translation>
        </message>
        <message>
            <source>--paper and --size cannot be used together</source>
            <translation>--paper och --size kan inte användas tillsammans</translation>
        </message>
        <message>
            <source>width x height, each up to 99.9999 in (2540 mm), with a unit mm, cm or in, e.g. 5.5x8.5in</source>
            <translation>bredd x höjd, var och en upp till 99,9999 in (2540 mm), med en enhet mm, cm eller in, t.ex. 5.5x8.5in</translation>
        </message>
        <message>
            <source>a page of at least %1 mm (1 pt) each way, the smallest a PDF page keeps</source>
            <translation>en sida på minst %1 mm (1 pt) åt varje håll, den minsta som en PDF-sida behåller</translation>
        </message>
        <message>
            <source>one length or four (top,bottom,inner,outer), each up to 99.99 in (2539.7 mm) with a unit mm, cm or in, e.g. 0.25in</source>
            <translation>en längd eller fyra (övre,nedre,inre,yttre), var och en upp till 99,99 in (2539,7 mm) med en enhet mm, cm eller in, t.ex. 0.25in</translation>
        </message>
        <message>
            <source>%1 or a length from 0.01 mm to 99.9999 in with a unit mm, cm or in</source>
            <translation>%1 eller en längd från 0,01 mm till 99,9999 in med en enhet mm, cm eller in</translation>
        </message>
        <message>
            <source>a number from 0.1 to 10.0</source>
            <translation>ett tal från 0.1 till 10.0</translation>
        </message>
        <message>
            <source>a time as HH:mm</source>
            <translation>en tid som HH:mm</translation>
        </message>
        <message>
            <source>a locale name that Qt knows, such as de_DE, fr_FR or ja_JP</source>
            <translation>ett språkområdesnamn som Qt känner till, som de_DE, fr_FR eller ja_JP</translation>
        </message>
        <message>
            <source>an IANA time zone name such as Europe/Berlin</source>
            <translation>ett IANA-tidszonsnamn som Europe/Berlin</translation>
        </message>
        <message>
            <source>--%1 needs --layout 2up, cut-stack or booklet</source>
            <translation>--%1 kräver --layout 2up, cut-stack eller booklet</translation>
        </message>
        <message>
            <source>--signature needs --layout booklet</source>
            <translation>--signature kräver --layout booklet</translation>
        </message>
        <message>
            <source>a whole number of sheets, 1 or more</source>
            <translation>ett helt antal ark, 1 eller fler</translation>
        </message>
        <message>
            <source>--sheet and --sheet-size cannot be used together</source>
            <translation>--sheet och --sheet-size kan inte användas tillsammans</translation>
        </message>
        <message>
            <source>%1, or a paper name of --paper</source>
            <translation>%1, eller ett pappersnamn från --paper</translation>
        </message>
        <message>
            <source>invalid value '%1' for --%2; allowed: %3</source>
            <translation>ogiltigt värde '%1' för --%2; tillåtet: %3</translation>
        </message>
        <message>
            <source>Template number (see --list-templates). Default: 0.</source>
            <translation>Mallnummer (se --list-templates). Standard: 0.</translation>
        </message>
        <message>
            <source>First date, yyyy-MM-dd. Default: today.</source>
            <translation>Första datum, yyyy-MM-dd. Standard: i dag.</translation>
        </message>
        <message>
            <source>Last date, yyyy-MM-dd. Default: the first date.</source>
            <translation>Sista datum, yyyy-MM-dd. Standard: första datumet.</translation>
        </message>
        <message>
            <source>First day of the week, monday to sunday. Default: monday.</source>
            <translation>Veckans första dag, monday till sunday. Standard: monday.</translation>
        </message>
        <message>
            <source>Custom paper size with a unit, e.g. 5.5x8.5in, 148x210mm, 14.8x21cm.</source>
            <translation>Egen pappersstorlek med enhet, t.ex. 5.5x8.5in, 148x210mm, 14.8x21cm.</translation>
        </message>
        <message>
            <source>portrait or landscape; a custom size is used as given. Default: portrait.</source>
            <translation>portrait eller landscape; en egen storlek används som den anges. Standard: portrait.</translation>
        </message>
        <message>
            <source>Top, bottom, inner and outer margin, or one length for all four. Default: 0.25in.</source>
            <translation>Övre, nedre, inre och yttre marginal, eller en längd för alla fyra. Standard: 0.25in.</translation>
        </message>
        <message>
            <source>Alignment of the title: left, center or right. Default: left.</source>
            <translation>Rubrikens justering: left, center eller right. Standard: left.</translation>
        </message>
        <message>
            <source>Language of the page texts and dates, a locale name such as de_DE, fr_FR or ja_JP. Default: the system language.</source>
            <translation>Språk för sidornas texter och datum, ett språkområdesnamn som de_DE, fr_FR eller ja_JP. Standard: systemets språk.</translation>
        </message>
        <message>
            <source>Show the events of the iCalendar file FILE (holidays, birthdays, appointments) on the pages; may be given several times.</source>
            <translation>Visar händelserna i iCalendar-filen FIL (helgdagar, födelsedagar, möten) på sidorna; kan anges flera gånger.</translation>
        </message>
        <message>
            <source>Time zone the events' times are shown in, an IANA name such as Europe/Berlin. Default: the machine's.</source>
            <translation>Tidszon som händelsernas tider visas i, ett IANA-namn som Europe/Berlin. Standard: datorns.</translation>
        </message>
        <message>
            <source>Double-sided: when the first page is a left-hand page, put one blank page before it, so that spreads face each other on paper. cut-stack and booklet always do; 2up shows spreads side by side.</source>
            <translation>Dubbelsidigt: är första sidan en vänstersida läggs en tom sida före den, så att uppslag hamnar mittemot varandra på papperet. cut-stack och booklet gör alltid så; 2up visar uppslag bredvid varandra.</translation>
        </message>
        <message>
            <source>Pages on paper: single (one page per sheet side), 2up (two pages side by side), cut-stack (for cutting the printed stack in half) or booklet (folded in the middle). Default: single.</source>
            <translation>Sidor på papperet: single (en sida per arksida), 2up (två sidor bredvid varandra), cut-stack (för att skära den utskrivna bunten på mitten) eller booklet (vikt på mitten). Standard: single.</translation>
        </message>
        <message>
            <source>Sheet for two pages side by side, e.g. letter, tabloid, a4, a3. Default: the smallest standard sheet of the page's family that holds two pages.</source>
            <translation>Ark för två sidor bredvid varandra, t.ex. letter, tabloid, a4, a3. Standard: det minsta standardarket i sidans familj som rymmer två sidor.</translation>
        </message>
        <message>
            <source>Custom sheet size with a unit, as for --size, e.g. 11x8.5in.</source>
            <translation>Egen arkstorlek med enhet, som för --size, t.ex. 11x8.5in.</translation>
        </message>
        <message>
            <source>Sheets per booklet signature; each signature is folded and numbered on its own. Default: the whole booklet as one.</source>
            <translation>Ark per lägg i häftet; varje lägg viks och numreras för sig. Standard: hela häftet som ett lägg.</translation>
        </message>
        <message>
            <source>Ruling of a linked planner's notes pages: lined, lined-column, grey-column, cornell, cornell-grid, grid or dots. Default: lined.</source>
            <translation>Linjering för anteckningssidorna i en länkad planerare: lined, lined-column, grey-column, cornell, cornell-grid, grid eller dots. Standard: lined.</translation>
        </message>
        <message>
            <source>Side of a linked planner's pages that holds the tab strip: right, left, top or bottom. Default: right.</source>
            <translation>Den sida av en länkad planerares sidor som har flikraden: right, left, top eller bottom. Standard: right.</translation>
        </message>
        <message>
            <source>a colour as #RRGGBB, such as #1F5FA8</source>
            <translation>en färg som #RRGGBB, till exempel #1F5FA8</translation>
        </message>
        <message>
            <source>the font family '%1' of --%2 is not installed; the nearest installed families: %3</source>
            <translation>typsnittsfamiljen '%1' för --%2 är inte installerad; de närmaste installerade familjerna: %3</translation>
        </message>
        <message>
            <source>the page, %1, is smaller than one line spacing (%2): choose a finer --ruling</source>
            <translation>sidan, %1, är mindre än ett radavstånd (%2): välj en finare --ruling</translation>
        </message>
        <message>
            <source>the margins leave less than one line spacing (%1) of content on the %2 page; the largest margins that fit are --margins %3</source>
            <translation>marginalerna lämnar mindre än ett radavstånd (%1) innehåll på sidan %2; de största marginaler som får plats är --margins %3</translation>
        </message>
        <message>
            <source>--margins %1 leaves less than one line spacing (%2) of content on the %3 page; the largest margins that fit are --margins %4</source>
            <translation>--margins %1 lämnar mindre än ett radavstånd (%2) innehåll på sidan %3; de största marginaler som får plats är --margins %4</translation>
        </message>
        <message>
            <source>Accent colour of the colour theme, #RRGGBB. Default: #1F5FA8.</source>
            <translation>Accentfärg för temat colour, #RRGGBB. Standard: #1F5FA8.</translation>
        </message>
        <message>
            <source>Installed font family of the page's words. Default: Blue Highway, else Liberation Sans Narrow.</source>
            <translation>Installerad typsnittsfamilj för sidans ord. Standard: Blue Highway, annars Liberation Sans Narrow.</translation>
        </message>
        <message>
            <source>Installed font family of the small calendars' and day pages' numbers. Default: Monaco, else DejaVu Sans Mono.</source>
            <translation>Installerad typsnittsfamilj för siffrorna i de små kalendrarna och dagsidorna. Standard: Monaco, annars DejaVu Sans Mono.</translation>
        </message>
        <message>
            <source>60 or 30</source>
            <translation>60 eller 30</translation>
        </message>
        <message>
            <source>two hours from 0 to 23, the first before the last, e.g. 7-21</source>
            <translation>två timmar från 0 till 23, den första före den sista, t.ex. 7-21</translation>
        </message>
        <message>
            <source>--hours: the page has no room for hour rows at this ruling</source>
            <translation>--hours: sidan har inget utrymme för timrader med denna linjering</translation>
        </message>
        <message>
            <source>no public holidays are known for %1 (--holidays); the nearest codes are %2</source>
            <translation>inga allmänna helgdagar är kända för %1 (--holidays); de närmaste koderna är %2</translation>
        </message>
        <message>
            <source>Week numbers beside the calendars' rows and on week pages: none, iso (weeks from Monday, week 1 holds the first Thursday) or us (weeks from Sunday, week 1 holds 1 January). Default: none.</source>
            <translation>Veckonummer bredvid kalendrarnas rader och på veckosidor: none, iso (veckor från måndag, vecka 1 innehåller årets första torsdag) eller us (veckor från söndag, vecka 1 innehåller 1 januari). Standard: none.</translation>
        </message>
        <message>
            <source>Minutes per hour row with --hours: 60 or 30. Default: 60.</source>
            <translation>Minuter per timrad med --hours: 60 eller 30. Standard: 60.</translation>
        </message>
        <message>
            <source>Show the public holidays of a country or state as special dates, a code such as US, DE-BY or GB-SCT (see --list-holidays); may be given several times.</source>
            <translation>Visa allmänna helgdagar för ett land eller en delstat som särskilda datum, en kod som US, DE-BY eller GB-SCT (se --list-holidays); kan anges flera gånger.</translation>
        </message>
        <message>
            <source>Mark new moon, first quarter, full moon and last quarter on the days they fall on in the time zone of --timezone: in the month pages' day cells, the day pages' small calendars and the week pages' day headings.</source>
            <translation>Markera nymåne, första kvarteret, fullmåne och sista kvarteret på de dagar de infaller i tidszonen för --timezone: i månadssidornas dagrutor, dagsidornas små kalendrar och veckosidornas dagrubriker.</translation>
        </message>
        <message>
            <source>Colours of the pages: classic (greys), contrast (darker greys for e-ink screens), colour (title bars, headings and today's marks in the accent colour) or dark (light ink on a dark page). Default: classic.</source>
            <translation>Sidornas färger: classic (gråtoner), contrast (mörkare gråtoner för e-bläckskärmar), colour (namnlister, rubriker och dagens markeringar i accentfärgen) eller dark (ljus text på mörk sida). Standard: classic.</translation>
        </message>
        <message>
            <source>--hours %1-%2 needs %3 rows of at least one ruled line, and the page holds %4: the largest range from %1 that fits is %1-%5</source>
            <translation>--hours %1-%2 kräver %3 rader på minst en linjehöjd, och sidan rymmer %4: det största intervallet från %1 som får plats är %1-%5</translation>
        </message>
        <message>
            <source>Hour rows of the day pages and the week pages' hour columns from FIRST to LAST (0 to 23), their height shared out over the column, e.g. 7-21. Default: rows from the first appointment time on.</source>
            <translation>Timrader på dagsidorna och i veckosidornas timkolumner från FIRST till LAST (0 till 23), med höjden fördelad över kolumnen, t.ex. 7-21. Standard: rader från den första mötestiden.</translation>
        </message>
        <message>
            <source>Write a linked planner: one PDF holding a section for each item of LIST in turn, with links between its pages, bookmarks and page labels. An item is a template number (over the whole range at its template's span; a monthly checklist or chart is linked from its month's page), notes:N after a calendar template (N notes pages for each of its pages), cover, quarter (a page for each quarter) or index:N[:Name] (a collection of N notes pages with index pages); e.g. cover,30,quarter,20,50,10,0,notes:1,index:50:Projects.</source>
            <translation>Skriv en länkad planerare: en PDF med ett avsnitt för varje post i LIST i tur och ordning, med länkar mellan sidorna, bokmärken och sidetiketter. En post är ett mallnummer (över hela intervallet med mallens steg; en månatlig checklista eller ett månatligt diagram länkas från sin månads sida), notes:N efter en kalendermall (N anteckningssidor för var och en av dess sidor), cover, quarter (en sida per kvartal) eller index:N[:Namn] (en samling av N anteckningssidor med registersidor); t.ex. cover,30,quarter,20,50,10,0,notes:1,index:50:Projekt.</translation>
        </message>
        <message>
            <source>--%1 needs --book</source>
            <translation>--%1 kräver --book</translation>
        </message>
        <message>
            <source>--book-figures needs --book custom</source>
            <translation>--book-figures kräver --book custom</translation>
        </message>
        <message>
            <source>--book writes the pages of a book one by one: leave out --layout, --duplex and --crop-marks</source>
            <translation>--book skriver en boks sidor en i taget: utelämna --layout, --duplex och --crop-marks</translation>
        </message>
        <message>
            <source>Write the interior of a printed book to the rules of a print-on-demand service: kdp, lulu, ingramspark or custom (with --book-figures). Needs --trim.</source>
            <translation>Skriv inlagan till en tryckt bok enligt reglerna hos en print-on-demand-tjänst: kdp, lulu, ingramspark eller custom (med --book-figures). Kräver --trim.</translation>
        </message>
        <message>
            <source>The book's trim size, one of the profile's, e.g. 6x9in or a5.</source>
            <translation>Bokens skurna format, ett av profilens, t.ex. 6x9in eller a5.</translation>
        </message>
        <message>
            <source>The book's paper, which decides its spine: white, cream or colour. Default: white.</source>
            <translation>Bokens papper, som avgör ryggen: white, cream eller colour. Standard: white.</translation>
        </message>
        <message>
            <source>Month tabs on the book's fore-edge: months or none. Default: months for a range of a year or more.</source>
            <translation>Månadsflikar på bokens framsnitt: months eller none. Standard: months för ett intervall på ett år eller mer.</translation>
        </message>
        <message>
            <source>The custom profile's figures, e.g. bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828.</source>
            <translation>Den egna profilens värden, t.ex. bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828.</translation>
        </message>
        <message>
            <source>Step from one page (or spread) to the next: day, week, month or year; the range gets one page for each step, dated by its first day. Default: the template's own (see --list-templates).</source>
            <translation>Steg från en sida (eller ett uppslag) till nästa: day, week, month eller year; intervallet får en sida per steg, daterad till dess första dag. Standard: mallens eget (se --list-templates).</translation>
        </message>
        <message>
            <source>Paper size of the US or European list, e.g. statement, letter, a5, or a tablet's writing area with margins clear of its toolbar: %1 (see --list-papers). Default: statement.</source>
            <translation>Pappersformat ur den amerikanska eller europeiska listan, t.ex. statement, letter, a5, eller en surfplattas skrivyta med marginaler fria från dess verktygsfält: %1 (se --list-papers). Standard: statement.</translation>
        </message>
        <message>
            <source>Line spacing: %1, or a length with a unit, e.g. 5mm or 0.25in. Default: college.</source>
            <translation>Radavstånd: %1, eller en längd med enhet, t.ex. 5mm eller 0.25in. Standard: college.</translation>
        </message>
        <message>
            <source>Line width in dots of 1/1200 inch, 0.1 to 10.0 (5.5 is about 0.12 mm). Default: 5.5.</source>
            <translation>Linjebredd i punkter om 1/1200 tum, 0.1 till 10.0 (5.5 är ungefär 0,12 mm). Standard: 5.5.</translation>
        </message>
        <message>
            <source>Time of the first appointment row of the day pages and the week pages' hour columns, HH:mm; the rows below it go on hour by hour. Default: 08:00.</source>
            <translation>Tid för den första mötesraden på dagsidorna och i veckosidornas timkolumner, HH:mm; raderna under går vidare timme för timme. Standard: 08:00.</translation>
        </message>
        <message>
            <source>Title of the notes pages, and of a linked planner's cover. Default: Title.</source>
            <translation>Titel på anteckningssidorna och på en länkad kalenders omslag. Standard: Title.</translation>
        </message>
        <message>
            <source>Writing hand of a linked planner: left puts a tab strip of the right or left side on the other side; the tablets' side margins are the same on both sides. Default: right.</source>
            <translation>Skrivhand för en länkad kalender: left flyttar en flikremsa till höger eller vänster till andra sidan; surfplattornas sidomarginaler är lika på båda sidor. Standard: right.</translation>
        </message>
        <message>
            <source>Draw cut marks at the pages' corners and at the fold or cut line, outside the pages; needs --layout 2up, cut-stack or booklet.</source>
            <translation>Ritar skärmärken i sidornas hörn och vid vik- eller skärlinjen, utanför sidorna; kräver --layout 2up, cut-stack eller booklet.</translation>
        </message>
        <message>
            <source>a list of %1, separated by commas</source>
            <translation>en lista av %1, åtskilda med kommatecken</translation>
        </message>
        <message>
            <source>Kinds of holiday --holidays shows, separated by commas: public (days off by law), bank (bank holidays), optional (days off for many, not by law) and observance (days marked, not off). Default: public.</source>
            <translation>Slag av helgdagar som --holidays visar, åtskilda med kommatecken: public (lediga enligt lag), bank (bankhelgdagar), optional (lediga för många, inte enligt lag) och observance (uppmärksammade dagar, inte lediga). Standard: public.</translation>
        </message>
        <message>
            <source>The line under each page that names the application: on or off. Default: on.</source>
            <translation>Raden under varje sida som nämner programmet: on eller off. Standard: on.</translation>
        </message>
        <message>
            <source>Appointment clock: none, 12, 24 or language (the page language's own: 12 for English, 24 for German, French and most others). Default: language.</source>
            <translation>Klocka för möten: none, 12, 24 eller language (sidspråkets egen: 12 för engelska, 24 för tyska, franska och de flesta andra). Standard: language.</translation>
        </message>
    </context>
    <context>
        <name>PlannerTabs</name>
        <message>
            <source>Notes</source>
            <translation>Anteckningar</translation>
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
            <translation>Anteckningar: %1</translation>
        </message>
        <message>
            <source>Notes %1/%2: %3</source>
            <translation>Anteckningar %1/%2: %3</translation>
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
            <translation>Vanor</translation>
        </message>
        <message>
            <source>To-do</source>
            <translation>Att göra</translation>
        </message>
        <message>
            <source>Goal</source>
            <translation>Mål</translation>
        </message>
        <message>
            <source>Pixels</source>
            <translation>Pixlar</translation>
        </message>
        <message>
            <source>Chart</source>
            <translation>Diagram</translation>
        </message>
        <message>
            <source>Timeline</source>
            <translation>Tidslinje</translation>
        </message>
    </context>
    <context>
        <name>PageSizePanel</name>
        <message>
            <source>Landscape</source>
            <translation>Liggande</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>Stående</translation>
        </message>
        <message>
            <source>US Sizes</source>
            <translation>Amerikanska storlekar</translation>
        </message>
        <message>
            <source>Euro Sizes</source>
            <translation>Europeiska storlekar</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Egen</translation>
        </message>
        <message>
            <source>Tablets</source>
            <translation>Surfplattor</translation>
        </message>
        <message>
            <source>Centimeters</source>
            <translation>Centimeter</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Tum</translation>
        </message>
        <message>
            <source>Margins:</source>
            <translation>Marginaler:</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Övre</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Nedre</translation>
        </message>
        <message>
            <source>Inner</source>
            <translation>Inre</translation>
        </message>
        <message>
            <source>Outer</source>
            <translation>Yttre</translation>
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
            <translation>Marginalerna lämnar ett radavstånd av sidan: de kan inte växa mer.</translation>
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
            <translation>Egen</translation>
        </message>
        <message>
            <source>Line Width - 0.10 - 10.0</source>
            <translation>Linjebredd - 0,10 - 10,0</translation>
        </message>
        <message>
            <source>Line Spacing:</source>
            <translation>Radavstånd:</translation>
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
            <translation>Kalenderfiler (.ics) vars helgdagar, födelsedagar och händelser sidorna visar. Avmarkera en fil för att dölja dess datum.</translation>
        </message>
        <message>
            <source>&amp;Add...</source>
            <translation>&amp;Lägg till...</translation>
        </message>
        <message>
            <source>Add calendar files to the list</source>
            <translation>Lägg till kalenderfiler i listan</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Ta bort</translation>
        </message>
        <message>
            <source>Remove the selected calendar files from the list</source>
            <translation>Ta bort de markerade kalenderfilerna från listan</translation>
        </message>
        <message>
            <source>Add Calendar Files</source>
            <translation>Lägg till kalenderfiler</translation>
        </message>
        <message>
            <source>Calendar files (*.ics);;All files (*)</source>
            <translation>Kalenderfiler (*.ics);;Alla filer (*)</translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Viktiga datum</translation>
        </message>
    </context>
    <context>
        <name>UndoHistory</name>
        <message>
            <source>Template</source>
            <translation>Mall</translation>
        </message>
        <message>
            <source>Span</source>
            <translation>Period</translation>
        </message>
        <message>
            <source>Paper Size</source>
            <translation>Pappersstorlek</translation>
        </message>
        <message>
            <source>Orientation</source>
            <translation>Orientering</translation>
        </message>
        <message>
            <source>Margins</source>
            <translation>Marginaler</translation>
        </message>
        <message>
            <source>Line Spacing</source>
            <translation>Radavstånd</translation>
        </message>
        <message>
            <source>Line Width</source>
            <translation>Linjebredd</translation>
        </message>
        <message>
            <source>First Day of the Week</source>
            <translation>Veckans första dag</translation>
        </message>
        <message>
            <source>First Appointment</source>
            <translation>Första möte</translation>
        </message>
        <message>
            <source>Clock</source>
            <translation>Klockformat</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Rubrik</translation>
        </message>
        <message>
            <source>Title Alignment</source>
            <translation>Rubrikjustering</translation>
        </message>
        <message>
            <source>Page Language</source>
            <translation>Sidspråk</translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Viktiga datum</translation>
        </message>
        <message>
            <source>Printing Layout</source>
            <translation>Utskriftslayout</translation>
        </message>
        <message>
            <source>Date Range</source>
            <translation>Datumintervall</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Inställningar</translation>
        </message>
    </context>
    <context>
        <name>TemplatePanel</name>
        <message>
            <source>Calendars</source>
            <translation>Kalendrar</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Anteckningar</translation>
        </message>
        <message>
            <source>Checklists</source>
            <translation>Checklistor</translation>
        </message>
        <message>
            <source>Charts</source>
            <translation>Diagram</translation>
        </message>
        <message>
            <source>System Language</source>
            <translation>Systemets språk</translation>
        </message>
        <message>
            <source>Page Language:</source>
            <translation>Sidornas språk:</translation>
        </message>
        <message>
            <source>One Page</source>
            <translation>En sida</translation>
        </message>
        <message>
            <source>Two Pages</source>
            <translation>Två sidor</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>Dag</translation>
        </message>
        <message>
            <source>Week</source>
            <translation>Vecka</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>Månad</translation>
        </message>
        <message>
            <source>Year</source>
            <translation>År</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>Söndag</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>Måndag</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>Tisdag</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>Onsdag</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>Torsdag</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>Fredag</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>Lördag</translation>
        </message>
        <message>
            <source>First Day:</source>
            <translation>Första dag:</translation>
        </message>
        <message>
            <source>Last Day:</source>
            <translation>Sista dag:</translation>
        </message>
        <message>
            <source>Week Starts on</source>
            <translation>Veckan börjar på</translation>
        </message>
        <message>
            <source>First Appt Time:</source>
            <translation>Första möte:</translation>
        </message>
        <message>
            <source>Appt Clock Type:</source>
            <translation>Klocka för möten:</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Ingen</translation>
        </message>
        <message>
            <source>12 hour</source>
            <translation>12 timmar</translation>
        </message>
        <message>
            <source>24 hour</source>
            <translation>24 timmar</translation>
        </message>
        <message>
            <source>First Week Starts:</source>
            <translation>Första veckan börjar:</translation>
        </message>
        <message>
            <source>Last Week Starts:</source>
            <translation>Sista veckan börjar:</translation>
        </message>
        <message>
            <source>First Month:</source>
            <translation>Första månad:</translation>
        </message>
        <message>
            <source>Last Month:</source>
            <translation>Sista månad:</translation>
        </message>
        <message>
            <source>Align Left</source>
            <translation>Vänsterjustera</translation>
        </message>
        <message>
            <source>Centered</source>
            <translation>Centrerad</translation>
        </message>
        <message>
            <source>Align Right</source>
            <translation>Högerjustera</translation>
        </message>
        <message>
            <source>The page language's</source>
            <translation>Sidspråkets egen</translation>
        </message>
    </context>
    <context>
        <name>CalendarMarksPanel</name>
        <message>
            <source>None</source>
            <translation>Ingen</translation>
        </message>
        <message>
            <source>ISO 8601 (from Monday)</source>
            <translation>ISO 8601 (från måndag)</translation>
        </message>
        <message>
            <source>US (from Sunday)</source>
            <translation>USA (från söndag)</translation>
        </message>
        <message>
            <source>Hour rows from</source>
            <translation>Timrader från</translation>
        </message>
        <message>
            <source>every hour</source>
            <translation>varje timme</translation>
        </message>
        <message>
            <source>every half hour</source>
            <translation>varje halvtimme</translation>
        </message>
        <message>
            <source>to</source>
            <translation>till</translation>
        </message>
        <message>
            <source>Moon phases</source>
            <translation>Månfaser</translation>
        </message>
        <message>
            <source>New moon, first quarter, full moon and last quarter on their days</source>
            <translation>Nymåne, första kvarteret, fullmåne och sista kvarteret på sina dagar</translation>
        </message>
        <message>
            <source>Week numbers:</source>
            <translation>Veckonummer:</translation>
        </message>
        <message>
            <source>Day pages and week pages with hour columns: hour rows from the first hour to the last, sharing the column; else from the first appointment time</source>
            <translation>Dagsidor och veckosidor med timkolumner: timrader från den första timmen till den sista, som delar på kolumnen; annars från den första mötestiden</translation>
        </message>
    </context>
    <context>
        <name>HolidayListPanel</name>
        <message>
            <source>Public holidays of the countries and states ticked:</source>
            <translation>Allmänna helgdagar för de markerade länderna och delstaterna:</translation>
        </message>
        <message>
            <source>Filter, e.g. DE or Bayern</source>
            <translation>Filter, t.ex. DE eller Bayern</translation>
        </message>
        <message>
            <source>From %1.</source>
            <translation>Från %1.</translation>
        </message>
    </context>
    <context>
        <name>ShortcutsDialog</name>
        <message>
            <source>Keyboard Shortcuts</source>
            <translation>Kortkommandon</translation>
        </message>
        <message>
            <source>Command</source>
            <translation>Kommando</translation>
        </message>
        <message>
            <source>Keys</source>
            <translation>Tangenter</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Calendar Year </source>
            <translation>Kalenderår </translation>
        </message>
    </context>
    <context>
        <name>StylePanel</name>
        <message>
            <source>Classic greys</source>
            <translation>Klassiska gråtoner</translation>
        </message>
        <message>
            <source>Contrast, for e-ink screens</source>
            <translation>Kontrast, för e-bläckskärmar</translation>
        </message>
        <message>
            <source>Colour accent</source>
            <translation>Färgaccent</translation>
        </message>
        <message>
            <source>Dark, for tablets and screens</source>
            <translation>Mörk, för surfplattor och skärmar</translation>
        </message>
        <message>
            <source>The colour of the title bars, headings and today's marks</source>
            <translation>Färgen på namnlister, rubriker och dagens markeringar</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Tema</translation>
        </message>
        <message>
            <source>Accent</source>
            <translation>Accent</translation>
        </message>
        <message>
            <source>Font of words</source>
            <translation>Typsnitt för ord</translation>
        </message>
        <message>
            <source>Font of numbers</source>
            <translation>Typsnitt för siffror</translation>
        </message>
        <message>
            <source>Accent Colour</source>
            <translation>Accentfärg</translation>
        </message>
        <message>
            <source>Credit line under each page</source>
            <translation>Upphovsrad under varje sida</translation>
        </message>
    </context>
    <context>
        <name>PlannerSections</name>
        <message>
            <source>at most one cover</source>
            <translation>högst ett omslag</translation>
        </message>
        <message>
            <source>notes:N after a template number, N from 1 to %1, e.g. 30,20,10,0,notes:2</source>
            <translation>notes:N efter ett mallnummer, N från 1 till %1, t.ex. 30,20,10,0,notes:2</translation>
        </message>
        <message>
            <source>at most one quarter section</source>
            <translation>högst ett kvartalsavsnitt</translation>
        </message>
        <message>
            <source>index:N or index:N:Name, a collection of N notes pages (N from 1 to %1), at most %2 collections, e.g. index:50:Projects</source>
            <translation>index:N eller index:N:Namn, en samling av N anteckningssidor (N från 1 till %1), högst %2 samlingar, t.ex. index:50:Projekt</translation>
        </message>
        <message>
            <source>template numbers, cover, quarter, notes:N or index:N separated by commas, e.g. cover,30,quarter,20,50,10,0 (see --list-templates)</source>
            <translation>mallnummer, cover, quarter, notes:N eller index:N åtskilda med kommatecken, t.ex. cover,30,quarter,20,50,10,0 (se --list-templates)</translation>
        </message>
        <message>
            <source>at most one calendar template for each span (day, week, month, year)</source>
            <translation>högst en kalendermall per period (dag, vecka, månad, år)</translation>
        </message>
        <message>
            <source>each checklist and chart at most once</source>
            <translation>varje checklista och varje diagram högst en gång</translation>
        </message>
    </context>
    <context>
        <name>PlannerCollection</name>
        <message>
            <source>Collection</source>
            <translation>Samling</translation>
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
            <translation>Öppna inställningarna i %1</translation>
        </message>
        <message>
            <source>&amp;Clear List</source>
            <translation>&amp;Töm listan</translation>
        </message>
        <message>
            <source>Forget the settings files opened and saved before</source>
            <translation>Glöm de inställningsfiler som öppnats och sparats hittills</translation>
        </message>
    </context>
    <context>
        <name>UserGuideDialog</name>
        <message>
            <source>User Guide</source>
            <translation>Användarhandbok</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Moving through the pages&lt;/h3&gt;&lt;p&gt;Page Down and Page Up, Home and End or the navigation toolbar show the pages a save writes. When the Printing page puts two pages on each sheet side, View &amp;gt; Sheets shows the sheet sides as they will be saved and View &amp;gt; Pages the pages one by one.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Bläddra mellan sidorna&lt;/h3&gt;&lt;p&gt;Page Down och Page Up, Home och End eller navigeringsverktygsfältet visar sidorna som sparandet skriver. När sidan Utskrift lägger två sidor på varje arksida visar Visa &amp;gt; Ark arksidorna som de kommer att sparas och Visa &amp;gt; Sidor sidorna en i taget.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Settings&lt;/h3&gt;&lt;p&gt;Every setting is kept for the next start. File &amp;gt; Save Settings As writes the settings to a file that File &amp;gt; Open Settings, File &amp;gt; Open Recent Settings and the command line (tessarays --preset FILE) read. Edit &amp;gt; Undo takes a change back; File &amp;gt; Reset Settings returns to the start-up values.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Inställningar&lt;/h3&gt;&lt;p&gt;Varje inställning sparas till nästa start. Arkiv &amp;gt; Spara inställningar som skriver inställningarna till en fil som Arkiv &amp;gt; Öppna inställningar, Arkiv &amp;gt; Öppna senaste inställningar och kommandoraden (tessarays --preset FIL) läser. Redigera &amp;gt; Ångra tar tillbaka en ändring; Arkiv &amp;gt; Återställ inställningar går tillbaka till startvärdena.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Keys and the command line&lt;/h3&gt;&lt;p&gt;Alt and a number open the pages of the Controls dock; Help &amp;gt; Keyboard Shortcuts lists every key. tessarays --help lists the options of the command line, which saves the same pages without a window.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Tangenter och kommandoraden&lt;/h3&gt;&lt;p&gt;Alt och en siffra öppnar sidorna i panelen Reglage; Hjälp &amp;gt; Kortkommandon listar varje tangent. tessarays --help listar kommandoradens alternativ, som sparar samma sidor utan fönster.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Quorvel Tessarays&lt;/h2&gt;&lt;p&gt;Tessarays designs the pages of a paper planner in four template families, calendars, notes, checklists and charts, and saves them as PDF, SVG or PNG files or prints them. The preview shows a page as it will be printed; the Controls dock beside it holds every setting.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;Quorvel Tessarays&lt;/h2&gt;&lt;p&gt;Tessarays formger sidorna i en papperskalender i fyra mallfamiljer, kalendrar, anteckningar, checklistor och diagram, och sparar dem som PDF-, SVG- eller PNG-filer eller skriver ut dem. Förhandsvisningen visar en sida som den kommer att skrivas ut; panelen Reglage bredvid rymmer varje inställning.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Choosing a template&lt;/h3&gt;&lt;p&gt;On the Template page choose the family (Calendars, Notes, Checklists or Charts), then a picture of its gallery, or one or two pages, the span (day, week, month or year) and a variant. The first and the last day give the range a save writes; the line under them says how many pages that is.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Välja en mall&lt;/h3&gt;&lt;p&gt;På sidan Mall väljer du familjen (Kalendrar, Anteckningar, Checklistor eller Diagram), sedan en bild i dess galleri, eller en eller två sidor, perioden (dag, vecka, månad eller år) och en variant. Den första och den sista dagen ger intervallet som sparandet skriver; raden under dem säger hur många sidor det blir.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Paper, margins and lines&lt;/h3&gt;&lt;p&gt;The Page Size page sets the paper (US or European sizes, a tablet's screen or a size of your own), the orientation and the margins; the Line Spacing and Thickness page sets the ruling and the line width, and the Style page the theme, its colours and the fonts.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Papper, marginaler och linjer&lt;/h3&gt;&lt;p&gt;Sidan Sidstorlek anger papperet (amerikanska eller europeiska format, en surfplattas skärm eller ett eget format), orienteringen och marginalerna; sidan Radavstånd och linjebredd anger linjeringen och linjebredden, och sidan Stil temat, dess färger och typsnitten.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Saving and printing&lt;/h3&gt;&lt;p&gt;File &amp;gt; Save PDF writes the range as one PDF file, File &amp;gt; Save SVG as one SVG file per page and File &amp;gt; Save PNG as one image per page, at a tablet's own density. File &amp;gt; Print prints the pages as the Printing page lays them out: one page per sheet side, two side by side, cut and stack, or a booklet, with crop marks and a blank first page for double-sided printing where you ask for them.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Spara och skriva ut&lt;/h3&gt;&lt;p&gt;Arkiv &amp;gt; Spara PDF skriver intervallet som en PDF-fil, Arkiv &amp;gt; Spara SVG som en SVG-fil per sida och Arkiv &amp;gt; Spara PNG som en bild per sida, i en surfplattas egen täthet. Arkiv &amp;gt; Skriv ut skriver ut sidorna som sidan Utskrift placerar dem: en sida per arksida, två bredvid varandra, skära och stapla, eller ett häfte, med skärmärken och en tom första sida för dubbelsidig utskrift när du ber om dem.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;A linked planner for a tablet&lt;/h3&gt;&lt;p&gt;File &amp;gt; Save Linked Planner writes one PDF for an e-ink tablet or an iPad: year, quarter, month, week and day pages, notes pages and numbered collections, with a tab strip on every page, links from each date to its page, bookmarks and page labels. Choose the tablet on the Page Size page first.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;En länkad kalender för en surfplatta&lt;/h3&gt;&lt;p&gt;Arkiv &amp;gt; Spara länkad kalender skriver en PDF för en e-bläckplatta eller en iPad: års-, kvartals-, månads-, vecko- och dagsidor, anteckningssidor och numrerade samlingar, med en flikremsa på varje sida, länkar från varje datum till dess sida, bokmärken och sidetiketter. Välj först surfplattan på sidan Sidstorlek.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Special dates&lt;/h3&gt;&lt;p&gt;The Special Dates page shows the events of calendar files (iCalendar, .ics) and the public holidays of a country or state on the pages. The Week Numbers, Hours and Moon page adds week numbers, a range of hours and the moon's phases.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Viktiga datum&lt;/h3&gt;&lt;p&gt;Sidan Viktiga datum visar händelserna i kalenderfiler (iCalendar, .ics) och helgdagarna i ett land eller en delstat på sidorna. Sidan Veckonummer, timmar och måne lägger till veckonummer, ett timintervall och månens faser.&lt;/p&gt;</translation>
        </message>
    </context>
    <context>
        <name>TemplateGallery</name>
        <message>
            <source>Pick a template by its look: click it, or move to it with the arrow keys and press Enter or Space</source>
            <translation>Välj en mall efter utseendet: klicka på den, eller gå dit med piltangenterna och tryck på Retur eller mellanslag</translation>
        </message>
    </context>
    <context>
        <name>PngSeriesSink</name>
        <message>
            <source>a page of this size is too large for an image at %1 dpi</source>
            <translation>en sida av den här storleken är för stor för en bild med %1 dpi</translation>
        </message>
        <message>
            <source>the PNG image could not be made</source>
            <translation>PNG-bilden kunde inte skapas</translation>
        </message>
    </context>
    <context>
        <name>InputFile</name>
        <message>
            <source>it is a folder</source>
            <translation>det är en mapp</translation>
        </message>
        <message>
            <source>it is a pipe, a device or a socket, not a file</source>
            <translation>det är en pipe, en enhet eller en socket, inte en fil</translation>
        </message>
    </context>
    <context>
        <name>PageSink</name>
        <message>
            <source>the %1 pages would take about %2 MB (estimated from the first %3), more than the %4 MB free there; nothing was replaced</source>
            <translation>de %1 sidorna skulle ta ungefär %2 MB (uppskattat från de första %3), mer än de %4 MB som är lediga där; inget har ersatts</translation>
        </message>
    </context>
    <context>
        <name>BookCover</name>
        <message>
            <source>%1 publishes its spine widths only through its own cover template; make the cover there, or with --book custom and the spine in --book-figures</source>
            <translation>%1 publicerar sina ryggbredder bara genom sin egen omslagsmall; gör omslaget där, eller med --book custom och ryggen i --book-figures</translation>
        </message>
        <message>
            <source>Cover for %1 pages on %2 paper: spine %3 in (%4 mm), %5 x %6 in with bleed</source>
            <translation>Omslag för %1 sidor på papper %2: rygg %3 in (%4 mm), %5 x %6 in med utfall</translation>
        </message>
    </context>
    <context>
        <name>BookLayout</name>
        <message>
            <source>the range makes %1 pages, more than the %2 pages %3 binds at %4; choose a shorter range</source>
            <translation>intervallet ger %1 sidor, fler än de %2 sidor som %3 binder i %4; välj ett kortare intervall</translation>
        </message>
        <message>
            <source>--book %1 is not a profile; give %2</source>
            <translation>--book %1 är ingen profil; ange %2</translation>
        </message>
        <message>
            <source>--book needs --trim, one of %1</source>
            <translation>--book kräver --trim, en av %1</translation>
        </message>
        <message>
            <source>--trim %1 is not a trim size of %2; give %3</source>
            <translation>--trim %1 är inte ett skuret format hos %2; ange %3</translation>
        </message>
        <message>
            <source>the gutter and margins leave no room on a page of %1</source>
            <translation>inre marginal och marginaler lämnar inget utrymme på en sida i %1</translation>
        </message>
    </context>
    <context>
        <name>BookPdf</name>
        <message>
            <source>the PDF writer could not start</source>
            <translation>PDF-skrivaren kunde inte starta</translation>
        </message>
        <message>
            <source>the PDF writer could not start a new page</source>
            <translation>PDF-skrivaren kunde inte börja en ny sida</translation>
        </message>
        <message>
            <source>the PDF writer could not finish the file</source>
            <translation>PDF-skrivaren kunde inte göra klart filen</translation>
        </message>
        <message>
            <source>the page boxes could not be set: %1</source>
            <translation>sidornas ramar kunde inte sättas: %1</translation>
        </message>
    </context>
    <context>
        <name>BookProfile</name>
        <message>
            <source>any WxH with a unit in or mm</source>
            <translation>valfri BxH med en enhet in eller mm</translation>
        </message>
        <message>
            <source>a list such as bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828 (lengths in in or mm)</source>
            <translation>en lista som bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828 (längder i in eller mm)</translation>
        </message>
        <message>
            <source>--book-figures: pages=%1 is not a range such as 24-828 of at most 2000 pages</source>
            <translation>--book-figures: pages=%1 är inte ett intervall som 24-828 på högst 2000 sidor</translation>
        </message>
        <message>
            <source>--book-figures: %1 is not a length of at most 2 in; give %2</source>
            <translation>--book-figures: %1 är inte en längd på högst 2 in; ange %2</translation>
        </message>
        <message>
            <source>--book-figures: spine is the thickness of a page, more than 0 and at most 0.05 in</source>
            <translation>--book-figures: spine är tjockleken på en sida, mer än 0 och högst 0.05 in</translation>
        </message>
        <message>
            <source>--book-figures: unknown figure '%1'; give %2</source>
            <translation>--book-figures: okänt värde '%1'; ange %2</translation>
        </message>
    </context>
    <context>
        <name>EmbeddedSettings</name>
        <message>
            <source>%1 holds no settings: it was not written by this program</source>
            <translation>%1 innehåller inga inställningar: den skrevs inte av det här programmet</translation>
        </message>
        <message>
            <source>%1: its settings are larger than %2 KB</source>
            <translation>%1: inställningarna i den är större än %2 KB</translation>
        </message>
        <message>
            <source>%1: its settings cannot be read</source>
            <translation>%1: inställningarna i den kan inte läsas</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>kan inte läsa %1: %2</translation>
        </message>
    </context>
    <context>
        <name>PlannerRefresh</name>
        <message>
            <source>cannot read %1: %2</source>
            <translation>kan inte läsa %1: %2</translation>
        </message>
        <message>
            <source>no such file</source>
            <translation>filen finns inte</translation>
        </message>
        <message>
            <source>%1 is not a PDF file</source>
            <translation>%1 är ingen PDF-fil</translation>
        </message>
        <message>
            <source>%1 holds pages laid out on sheets for printing; only files of single pages can be refreshed</source>
            <translation>%1 innehåller sidor placerade på ark för utskrift; bara filer med enskilda sidor kan förnyas</translation>
        </message>
        <message>
            <source>no file to refresh</source>
            <translation>ingen fil att förnya</translation>
        </message>
        <message>
            <source>%1 has %2 pages, but its settings give %3: it was changed after it was written</source>
            <translation>%1 har %2 sidor, men dess inställningar ger %3: den ändrades efter att den skrevs</translation>
        </message>
        <message>
            <source>refusing to refresh %1: page %2 would move, since %3 changed; a refresh takes new calendar files, holidays, moon, time zone, theme, accent, fonts, week numbers and a later --to</source>
            <translation>%1 förnyas inte: sidan %2 skulle flyttas, eftersom %3 ändrades; en förnyelse tar nya kalenderfiler, helgdagar, månen, tidszon, tema, accentfärg, typsnitt, veckonummer och ett senare --to</translation>
        </message>
        <message>
            <source>refusing to refresh %1: page %2 would have no page in the new file</source>
            <translation>%1 förnyas inte: sidan %2 skulle inte ha någon sida i den nya filen</translation>
        </message>
        <message>
            <source>refusing to refresh %1: page %2 would move; the new file has %3 there</source>
            <translation>%1 förnyas inte: sidan %2 skulle flyttas; den nya filen har %3 där</translation>
        </message>
        <message>
            <source>cannot carry the annotations of %1 over: %2</source>
            <translation>kan inte föra över anteckningarna från %1: %2</translation>
        </message>
    </context>
</TS>
