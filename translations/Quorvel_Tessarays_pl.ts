<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>BatchExport</name>
        <message>
            <source>a file name</source>
            <translation>nazwa pliku</translation>
        </message>
        <message>
            <source>--export FILE is missing; run with --help to see the options</source>
            <translation>brak --export PLIK; uruchom z --help, aby zobaczyć opcje</translation>
        </message>
        <message>
            <source>Designs printable planner pages. With --export it writes the pages of a date range without opening a window; without it the designer starts.</source>
            <translation>Projektuje strony kalendarza do druku. Z --export zapisuje strony z zakresu dat bez otwierania okna; bez niego uruchamia się projektant.</translation>
        </message>
        <message>
            <source>unexpected argument '%1'; options start with --, the file follows --export</source>
            <translation>nieoczekiwany argument '%1'; opcje zaczynają się od --, plik podaje się po --export</translation>
        </message>
        <message>
            <source>cannot write %1: %2</source>
            <translation>nie można zapisać %1: %2</translation>
        </message>
        <message>
            <source>%1 ... %2</source>
            <translation>%1 ... %2</translation>
        </message>
        <message>
            <source>Wrote 1 page to %1</source>
            <translation>Zapisano 1 stronę do %1</translation>
        </message>
        <message>
            <source>Wrote %1 pages to %2</source>
            <translation>Liczba stron zapisanych do %2: %1</translation>
        </message>
        <message>
            <source>number</source>
            <translation>numer</translation>
        </message>
        <message>
            <source>family</source>
            <translation>rodzina</translation>
        </message>
        <message>
            <source>pages</source>
            <translation>strony</translation>
        </message>
        <message>
            <source>span</source>
            <translation>okres</translation>
        </message>
        <message>
            <source>name</source>
            <translation>nazwa</translation>
        </message>
        <message>
            <source>no display to open the designer on; to write pages without one, add --export FILE</source>
            <translation>brak ekranu, na którym można otworzyć projektanta; aby zapisać strony bez niego, dodaj --export PLIK</translation>
        </message>
        <message>
            <source>cannot write --export %1: %2</source>
            <translation>nie można zapisać --export %1: %2</translation>
        </message>
        <message>
            <source>How SVG files hold their texts: text, or outline (the glyphs' outlines, which look the same without any font). Default: text.</source>
            <translation>Jak pliki SVG przechowują teksty: text lub outline (kontury znaków, które wyglądają tak samo bez żadnej czcionki). Domyślnie: text.</translation>
        </message>
        <message>
            <source>List the templates and exit.</source>
            <translation>Wypisuje szablony i kończy działanie.</translation>
        </message>
        <message>
            <source>Print no progress.</source>
            <translation>Nie pokazuje postępu.</translation>
        </message>
        <message>
            <source>Print the options and exit.</source>
            <translation>Wypisuje opcje i kończy działanie.</translation>
        </message>
        <message>
            <source>Print the options, with those of the Qt toolkit, and exit.</source>
            <translation>Wypisuje opcje wraz z opcjami biblioteki Qt i kończy działanie.</translation>
        </message>
        <message>
            <source>Print the version and exit.</source>
            <translation>Wypisuje wersję i kończy działanie.</translation>
        </message>
        <message>
            <source>Read the settings from FILE, a settings file the designer or --save-preset wrote; options after it override its values. Given alone, it opens the designer with them.</source>
            <translation>Wczytuje ustawienia z PLIKU, pliku ustawień zapisanego przez projektanta lub przez --save-preset; opcje podane po nim zastępują jego wartości. Podana sama, otwiera projektanta z tymi ustawieniami.</translation>
        </message>
        <message>
            <source>Write the settings given by the other options to FILE; without --export no pages are written.</source>
            <translation>Zapisuje do PLIKU ustawienia podane pozostałymi opcjami; bez --export żadne strony nie są zapisywane.</translation>
        </message>
        <message>
            <source>Wrote the settings to %1</source>
            <translation>Zapisano ustawienia do %1</translation>
        </message>
        <message>
            <source>%1 (sheet sides: %2)</source>
            <translation>%1 (strony arkuszy: %2)</translation>
        </message>
        <message>
            <source>--planner and --template cannot be used together: the list names the templates</source>
            <translation>--planner i --template nie mogą być użyte razem: lista podaje szablony</translation>
        </message>
        <message>
            <source>--planner and --span cannot be used together: each section steps by its template's span</source>
            <translation>--planner i --span nie mogą być użyte razem: każda sekcja postępuje krokiem swojego szablonu</translation>
        </message>
        <message>
            <source>Wrote a planner of %1 pages with %2 links to %3</source>
            <translation>Zapisano kalendarz z %1 stronami i %2 odnośnikami do %3</translation>
        </message>
        <message>
            <source>Writing %1 pages</source>
            <translation>Zapisywanie stron: %1</translation>
        </message>
        <message>
            <source>--planner writes one page per sheet for a tablet: leave out --layout, --duplex and --crop-marks</source>
            <translation>--planner zapisuje jedną stronę na arkusz dla tabletu: pomiń --layout, --duplex i --crop-marks</translation>
        </message>
        <message>
            <source>List the codes of the countries and states whose public holidays --holidays shows, and exit.</source>
            <translation>Wypisz kody krajów i regionów, których święta państwowe pokazuje --holidays, i zakończ.</translation>
        </message>
        <message>
            <source>Public holidays %1 to %2 from %3.</source>
            <translation>Święta państwowe od %1 do %2 według %3.</translation>
        </message>
        <message>
            <source>Write the pages to FILE: one PDF file, or numbered SVG or PNG files FILE.000.svg, FILE.001.svg, ...</source>
            <translation>Zapisuje strony do PLIKU: jeden plik PDF lub numerowane pliki SVG lub PNG PLIK.000.svg, PLIK.001.svg, ...</translation>
        </message>
        <message>
            <source>Output kind, pdf, svg or png. Default: svg or png when FILE ends in .svg or .png, else pdf.</source>
            <translation>Rodzaj wyjścia, pdf, svg lub png. Domyślnie: svg lub png, gdy PLIK kończy się na .svg lub .png, w przeciwnym razie pdf.</translation>
        </message>
        <message>
            <source>The PNG images' resolution in dots per inch, %1 to %2. Default: the tablet's own for a tablet paper, else 300.</source>
            <translation>Rozdzielczość obrazów PNG w punktach na cal, od %1 do %2. Domyślnie: rozdzielczość tabletu dla papieru tabletu, w przeciwnym razie 300.</translation>
        </message>
        <message>
            <source>--dpi is the resolution of PNG images: give it with --format png</source>
            <translation>--dpi to rozdzielczość obrazów PNG: podaj ją razem z --format png</translation>
        </message>
        <message>
            <source>a whole number from %1 to %2</source>
            <translation>liczba całkowita od %1 do %2</translation>
        </message>
        <message>
            <source>--planner writes a PDF file, since links and bookmarks need one; leave out --format and the .svg or .png ending</source>
            <translation>--planner zapisuje plik PDF, bo odnośniki i zakładki go wymagają; pomiń --format i końcówkę .svg lub .png</translation>
        </message>
        <message>
            <source>--format png writes one image per page: leave out --layout, --duplex and --crop-marks</source>
            <translation>--format png zapisuje jeden obraz na stronę: pomiń --layout, --duplex i --crop-marks</translation>
        </message>
        <message>
            <source>the pages are too large for images at %1 dpi: give a lower --dpi</source>
            <translation>strony są za duże na obrazy w %1 dpi: podaj mniejsze --dpi</translation>
        </message>
        <message>
            <source>With --book: write the book's full-wrap cover to FILE, a PDF for the page count and paper of the pages written.</source>
            <translation>Z --book: zapisz pełną okładkę książki do PLIKU, PDF dla liczby stron i papieru zapisanych stron.</translation>
        </message>
        <message>
            <source>--cover needs --book</source>
            <translation>--cover wymaga --book</translation>
        </message>
        <message>
            <source>--book writes a PDF file, as printers take; leave out --format and the .svg or .png ending</source>
            <translation>--book zapisuje plik PDF, jaki przyjmują drukarnie; pomiń --format i końcówkę .svg lub .png</translation>
        </message>
        <message>
            <source>--book prints the pages of one template; leave out --planner</source>
            <translation>--book drukuje strony jednego szablonu; pomiń --planner</translation>
        </message>
        <message>
            <source>cannot write --cover %1: %2</source>
            <translation>nie można zapisać --cover %1: %2</translation>
        </message>
        <message>
            <source>Wrote a book of %1 pages (%2 of them notes pages added) to %3</source>
            <translation>Zapisano książkę z %1 stron (w tym %2 dodanych stron notatek) do %3</translation>
        </message>
        <message>
            <source>%1, trim %2 x %3 in, bleed %4 at the outer edge, %5 at the top and bottom, %6 at the spine; gutter %7, outer margins %8</source>
            <translation>%1, format po obcięciu %2 x %3 in, spad %4 przy zewnętrznej krawędzi, %5 u góry i u dołu, %6 przy grzbiecie; margines wewnętrzny %7, marginesy zewnętrzne %8</translation>
        </message>
        <message>
            <source>Spine %1 (%2 mm) on %3 paper</source>
            <translation>Grzbiet %1 (%2 mm) na papierze %3</translation>
        </message>
        <message>
            <source>Wrote the cover to %1</source>
            <translation>Zapisano okładkę do %1</translation>
        </message>
        <message>
            <source>List the papers and tablets that --paper takes, with their sizes, and exit.</source>
            <translation>Wypisz papiery i tablety przyjmowane przez --paper, z ich rozmiarami, i zakończ.</translation>
        </message>
        <message>
            <source>unknown option '%1'; the nearest is %2, and --help lists every option</source>
            <translation>nieznana opcja '%1'; najbliższa to %2, a --help wypisuje wszystkie opcje</translation>
        </message>
        <message>
            <source>paper</source>
            <translation>papier</translation>
        </message>
        <message>
            <source>size</source>
            <translation>rozmiar</translation>
        </message>
        <message>
            <source>Tablets: the writing area, its margins and the screen's density.</source>
            <translation>Tablety: obszar pisania, jego marginesy i gęstość ekranu.</translation>
        </message>
        <message>
            <source>margins (mm)</source>
            <translation>marginesy (mm)</translation>
        </message>
        <message>
            <source>screen</source>
            <translation>ekran</translation>
        </message>
        <message>
            <source>%1 x %2, %3 ppi</source>
            <translation>%1 x %2, %3 ppi</translation>
        </message>
        <message>
            <source>Write --export FILE in place of OLD, a PDF this program wrote: with OLD's settings and the options given (calendar files, holidays, moon, time zone, theme, accent, fonts, week numbers, a later --to), every page of OLD at its place, and the ink, highlights and notes written in OLD carried over. A change that would move a page is refused.</source>
            <translation>Zapisz --export FILE w miejsce OLD, pliku PDF zapisanego przez ten program: z ustawieniami OLD i podanymi opcjami (pliki kalendarza, święta, księżyc, strefa czasowa, motyw, kolor akcentu, czcionki, numery tygodni, późniejsze --to), każdą stroną OLD na jej miejscu oraz przeniesionym pismem, zaznaczeniami i notatkami z OLD. Zmiana, która przesunęłaby stronę, jest odrzucana.</translation>
        </message>
        <message>
            <source>--refresh writes a PDF file: leave out --format and the .svg or .png ending</source>
            <translation>--refresh zapisuje plik PDF: pomiń --format i rozszerzenie .svg lub .png</translation>
        </message>
        <message>
            <source>Refreshed %1 into %2: %3 pages in their places, %4 added</source>
            <translation>odświeżono %1 do %2: %3 stron na swoich miejscach, %4 dodanych</translation>
        </message>
        <message>
            <source>Carried %1 annotations over, %2 without a page to go to</source>
            <translation>przeniesiono %1 adnotacji, %2 bez strony docelowej</translation>
        </message>
        <message>
            <source>no template has the number %1 (--template); the numbers are %2 (see --list-templates)</source>
            <translation>żaden szablon nie ma numeru %1 (--template); numery to %2 (zob. --list-templates)</translation>
        </message>
    </context>
    <context>
        <name>EventCalendar</name>
        <message>
            <source>Calendar file %1 does not exist.</source>
            <translation>Plik kalendarza %1 nie istnieje.</translation>
        </message>
        <message>
            <source>Cannot read calendar file %1.</source>
            <translation>Nie można odczytać pliku kalendarza %1.</translation>
        </message>
        <message>
            <source>%1, line %2: the %3 value cannot be read.</source>
            <translation>%1, wiersz %2: nie można odczytać wartości %3.</translation>
        </message>
        <message>
            <source>%1, line %2: not an iCalendar line.</source>
            <translation>%1, wiersz %2: to nie jest wiersz iCalendar.</translation>
        </message>
        <message>
            <source>%1, line %2: the file ends before the calendar does.</source>
            <translation>%1, wiersz %2: plik kończy się przed końcem kalendarza.</translation>
        </message>
        <message>
            <source>%1 is not an iCalendar file.</source>
            <translation>%1 nie jest plikiem iCalendar.</translation>
        </message>
        <message>
            <source>%1: %2 is not a valid date or time.</source>
            <translation>%1: %2 nie jest prawidłową datą ani godziną.</translation>
        </message>
        <message>
            <source>Unknown time zone %1: give a name such as Europe/Berlin.</source>
            <translation>Nieznana strefa czasowa %1: podaj nazwę, np. Europe/Berlin.</translation>
        </message>
        <message>
            <source>(no title)</source>
            <translation>(bez tytułu)</translation>
        </message>
        <message>
            <source>an offset of more than 18 hours</source>
            <translation>przesunięcie większe niż 18 godzin</translation>
        </message>
        <message numerus="yes">
            <source>more than %n rules</source>
            <translation>
                <numerusform>więcej niż %n regułę</numerusform>
                <numerusform>więcej niż %n reguły</numerusform>
                <numerusform>więcej niż %n reguł</numerusform>
            </translation>
        </message>
        <message>
            <source>a rule more frequent than yearly</source>
            <translation>regułę częstszą niż coroczna</translation>
        </message>
        <message>
            <source>the rule %1</source>
            <translation>regułę %1</translation>
        </message>
        <message>
            <source>%1: the repeat rule %2 of the event &quot;%3&quot; cannot be followed safely and is left out.</source>
            <translation>%1: reguły powtarzania %2 wydarzenia &quot;%3&quot; nie da się bezpiecznie zastosować, więc zostaje pominięta.</translation>
        </message>
        <message>
            <source>%1: the repeat rule %2 of the event &quot;%3&quot; falls on no date and is left out.</source>
            <translation>%1: reguła powtarzania %2 wydarzenia &quot;%3&quot; nie wypada w żadnym dniu i zostaje pominięta.</translation>
        </message>
        <message>
            <source>%1: the time zone %2 is left out: it has %3.</source>
            <translation>%1: strefa czasowa %2 zostaje pominięta: ma %3.</translation>
        </message>
        <message>
            <source>%1: further warnings are not shown.</source>
            <translation>%1: dalsze ostrzeżenia nie są wyświetlane.</translation>
        </message>
        <message>
            <source>No calendar file given: the file name is empty.</source>
            <translation>Nie podano pliku kalendarza: nazwa pliku jest pusta.</translation>
        </message>
        <message>
            <source>Calendar file %1 is larger than %2 MB, more than any calendar holds; it is not read.</source>
            <translation>Plik kalendarza %1 jest większy niż %2 MB, więcej niż zawiera jakikolwiek kalendarz; nie zostaje odczytany.</translation>
        </message>
        <message numerus="yes">
            <source>%1: %n more warnings like these.</source>
            <translation>
                <numerusform>%1: jeszcze %n podobne ostrzeżenie.</numerusform>
                <numerusform>%1: jeszcze %n podobne ostrzeżenia.</numerusform>
                <numerusform>%1: jeszcze %n podobnych ostrzeżeń.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: the repeat rule %2 of the event &quot;%3&quot; takes too long to follow and is left out.</source>
            <translation>%1: stosowanie reguły powtarzania %2 wydarzenia &quot;%3&quot; trwałoby zbyt długo, więc zostaje pominięta.</translation>
        </message>
        <message>
            <source>No public holidays are known for %1.</source>
            <translation>Brak znanych świąt państwowych dla %1.</translation>
        </message>
        <message>
            <source>Calendar file %1 is a pipe, a device or a socket, not a file; it is not read.</source>
            <translation>Plik kalendarza %1 jest potokiem, urządzeniem lub gniazdem, a nie plikiem; nie zostanie odczytany.</translation>
        </message>
        <message>
            <source>%1, line %2: the components nest more than %3 deep, deeper than any calendar; the file is not read.</source>
            <translation>%1, wiersz %2: komponenty są zagnieżdżone na ponad %3 poziomów, głębiej niż w jakimkolwiek kalendarzu; plik nie zostanie odczytany.</translation>
        </message>
        <message>
            <source>%1: the events give more than %2 entries on these pages; %3 events are cut short: %4</source>
            <translation>%1: wydarzenia dają ponad %2 wpisów na tych stronach; %3 wydarzeń zostaje skróconych: %4</translation>
        </message>
        <message>
            <source>%1 (substitute day)</source>
            <translation>%1 (dzień zastępczy)</translation>
        </message>
    </context>
    <context>
        <name>MyWindow</name>
        <message>
            <source>Ready</source>
            <translation>Gotowe</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <translation>Ctrl+S</translation>
        </message>
        <message>
            <source>Save the current template as PDF</source>
            <translation>Zapisz bieżący szablon jako PDF</translation>
        </message>
        <message>
            <source>Ctrl+P</source>
            <translation>Ctrl+P</translation>
        </message>
        <message>
            <source>Save the current template as SVG</source>
            <translation>Zapisz bieżący szablon jako SVG</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;O programie</translation>
        </message>
        <message>
            <source>Show the application's About box</source>
            <translation>Pokaż informacje o programie</translation>
        </message>
        <message>
            <source>About &amp;Qt</source>
            <translation>O &amp;Qt</translation>
        </message>
        <message>
            <source>Show the Qt library's About box</source>
            <translation>Pokaż informacje o bibliotece Qt</translation>
        </message>
        <message>
            <source>&amp;Quit</source>
            <translation>Za&amp;kończ</translation>
        </message>
        <message>
            <source>Ctrl+Q</source>
            <translation>Ctrl+Q</translation>
        </message>
        <message>
            <source>Quit the application</source>
            <translation>Zakończ program</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Plik</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Widok</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>Pomo&amp;c</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Skala</translation>
        </message>
        <message>
            <source>Controls</source>
            <translation>Sterowanie</translation>
        </message>
        <message>
            <source>Line Spacing and Thickness</source>
            <translation>Odstęp i grubość linii</translation>
        </message>
        <message>
            <source>Page Size</source>
            <translation>Rozmiar strony</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Szablon</translation>
        </message>
        <message>
            <source>About Tessarays</source>
            <translation>O programie Tessarays</translation>
        </message>
        <message>
            <source>Quorvel3 Left Hand Style</source>
            <translation>Quorvel3 lewa strona</translation>
        </message>
        <message>
            <source>Quorvel3 Right Hand Style</source>
            <translation>Quorvel3 prawa strona</translation>
        </message>
        <message>
            <source>Quorvel3 Alternate Left/Right</source>
            <translation>Quorvel3 na przemian lewa/prawa</translation>
        </message>
        <message>
            <source>Dated Journal - Lined</source>
            <translation>Dziennik z datami - w linie</translation>
        </message>
        <message>
            <source>Dated Journal - Grid</source>
            <translation>Dziennik z datami - w kratkę</translation>
        </message>
        <message>
            <source>Dated Journal - Plain</source>
            <translation>Dziennik z datami - gładki</translation>
        </message>
        <message>
            <source>Lines</source>
            <translation>Linie</translation>
        </message>
        <message>
            <source>Block</source>
            <translation>Blok</translation>
        </message>
        <message>
            <source>One Year Page</source>
            <translation>Jeden rok na stronie</translation>
        </message>
        <message>
            <source>Two Years Page</source>
            <translation>Dwa lata na stronie</translation>
        </message>
        <message>
            <source>Plain Lined</source>
            <translation>Zwykłe linie</translation>
        </message>
        <message>
            <source>Plain Lined w/Grey Column</source>
            <translation>Linie z szarą kolumną</translation>
        </message>
        <message>
            <source>Grey Lined w/Grey Column</source>
            <translation>Szare linie z szarą kolumną</translation>
        </message>
        <message>
            <source>Cornell Plain</source>
            <translation>Cornell zwykły</translation>
        </message>
        <message>
            <source>Cornell w/Grid &amp; Lines</source>
            <translation>Cornell z siatką i liniami</translation>
        </message>
        <message>
            <source>Grid</source>
            <translation>Kratka</translation>
        </message>
        <message>
            <source>Dots</source>
            <translation>Kropki</translation>
        </message>
        <message>
            <source>Quorvel3 Journal Right</source>
            <translation>Quorvel3 dziennik po prawej</translation>
        </message>
        <message>
            <source>Quorvel3 Journal Left</source>
            <translation>Quorvel3 dziennik po lewej</translation>
        </message>
        <message>
            <source>4 blocks on a page</source>
            <translation>4 bloki na stronie</translation>
        </message>
        <message>
            <source>Moleskine-like Horizontal</source>
            <translation>Notes poziomy</translation>
        </message>
        <message>
            <source>Moleskine-like Vertical</source>
            <translation>Notes pionowy</translation>
        </message>
        <message>
            <source>Moleskine-like Notebook</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Moleskine-like Landscape</source>
            <translation>Notes poziomy szeroki</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Kolumny</translation>
        </message>
        <message>
            <source>Quorvel3 Portrait</source>
            <translation>Quorvel3 pionowo</translation>
        </message>
        <message>
            <source>Quorvel3 Landscape</source>
            <translation>Quorvel3 poziomo</translation>
        </message>
        <message>
            <source>Academic Calendar</source>
            <translation>Kalendarz akademicki</translation>
        </message>
        <message>
            <source>Business Card</source>
            <translation>Wizytówka</translation>
        </message>
        <message>
            <source>Credit Card</source>
            <translation>Karta kredytowa</translation>
        </message>
        <message>
            <source>3x5</source>
            <translation>3x5</translation>
        </message>
        <message>
            <source>4x6 Postcard</source>
            <translation>Pocztówka 4x6</translation>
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
            <translation>Pocztówka A6</translation>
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
            <translation>Szerokie linie</translation>
        </message>
        <message>
            <source>College Ruled</source>
            <translation>Średnie linie</translation>
        </message>
        <message>
            <source>Narrow Ruled</source>
            <translation>Wąskie linie</translation>
        </message>
        <message>
            <source>Save as SVG with every text as outlines, which look the same without fonts</source>
            <translation>Zapisz jako SVG z każdym tekstem jako konturami, które wyglądają tak samo bez czcionek</translation>
        </message>
        <message>
            <source>&amp;Next Page</source>
            <translation>&amp;Następna strona</translation>
        </message>
        <message>
            <source>PgDown</source>
            <translation>PgDown</translation>
        </message>
        <message>
            <source>Show the next page the save writes</source>
            <translation>Pokaż następną zapisywaną stronę</translation>
        </message>
        <message>
            <source>P&amp;revious Page</source>
            <translation>&amp;Poprzednia strona</translation>
        </message>
        <message>
            <source>PgUp</source>
            <translation>PgUp</translation>
        </message>
        <message>
            <source>Show the page before in the save</source>
            <translation>Pokaż poprzednią zapisywaną stronę</translation>
        </message>
        <message>
            <source>&amp;First Page</source>
            <translation>P&amp;ierwsza strona</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Home</translation>
        </message>
        <message>
            <source>Show the first page the save writes</source>
            <translation>Pokaż pierwszą zapisywaną stronę</translation>
        </message>
        <message>
            <source>&amp;Last Page</source>
            <translation>&amp;Ostatnia strona</translation>
        </message>
        <message>
            <source>End</source>
            <translation>End</translation>
        </message>
        <message>
            <source>Show the last page the save writes</source>
            <translation>Pokaż ostatnią zapisywaną stronę</translation>
        </message>
        <message>
            <source>Saves %1</source>
            <translation>Zapisuje %1</translation>
        </message>
        <message>
            <source>Pages %1 and %2 of %3: %4, left-hand and right-hand page</source>
            <translation>Strony %1 i %2 z %3: %4, strona lewa i prawa</translation>
        </message>
        <message>
            <source>Page %1 of %2: %3</source>
            <translation>Strona %1 z %2: %3</translation>
        </message>
        <message>
            <source>Page %1 of %2: %3, left-hand page</source>
            <translation>Strona %1 z %2: %3, strona lewa</translation>
        </message>
        <message>
            <source>Page %1 of %2: %3, right-hand page</source>
            <translation>Strona %1 z %2: %3, strona prawa</translation>
        </message>
        <message>
            <source>1 page</source>
            <translation>1 strona</translation>
        </message>
        <message numerus="yes">
            <source>%n pages</source>
            <translation>
                <numerusform>%n strona</numerusform>
                <numerusform>%n strony</numerusform>
                <numerusform>%n stron</numerusform>
            </translation>
        </message>
        <message>
            <source>The save range is now %1 to %2: %3</source>
            <translation>Zakres zapisu to teraz od %1 do %2: %3</translation>
        </message>
        <message>
            <source>&amp;Open Settings...</source>
            <translation>&amp;Otwórz ustawienia...</translation>
        </message>
        <message>
            <source>Open settings saved in a file</source>
            <translation>Otwórz ustawienia zapisane w pliku</translation>
        </message>
        <message>
            <source>Save Settings &amp;As...</source>
            <translation>Zapisz ustawienia &amp;jako...</translation>
        </message>
        <message>
            <source>Save the settings in a file for the designer or the command line</source>
            <translation>Zapisz ustawienia w pliku dla projektanta lub wiersza poleceń</translation>
        </message>
        <message>
            <source>&amp;Reset Settings</source>
            <translation>P&amp;rzywróć ustawienia</translation>
        </message>
        <message>
            <source>Return every setting to its start-up value</source>
            <translation>Przywróć każdemu ustawieniu wartość początkową</translation>
        </message>
        <message>
            <source>template %1: the designer shows only the templates of its lists</source>
            <translation>template %1: projektant pokazuje tylko szablony ze swoich list</translation>
        </message>
        <message>
            <source>span %1: the designer steps template %2 by %3</source>
            <translation>span %1: projektant przesuwa szablon %2 co %3</translation>
        </message>
        <message>
            <source>to %1: in year span the designer saves the one year from %2</source>
            <translation>to %1: przy okresie rocznym projektant zapisuje tylko jeden rok od %2</translation>
        </message>
        <message>
            <source>Save Settings</source>
            <translation>Zapisz ustawienia</translation>
        </message>
        <message>
            <source>Settings files (*.json)</source>
            <translation>Pliki ustawień (*.json)</translation>
        </message>
        <message>
            <source>Saved the settings to %1</source>
            <translation>Zapisano ustawienia w %1</translation>
        </message>
        <message>
            <source>Open Settings</source>
            <translation>Otwórz ustawienia</translation>
        </message>
        <message>
            <source>Opened the settings of %1</source>
            <translation>Otwarto ustawienia z %1</translation>
        </message>
        <message>
            <source>Every setting is back at its start-up value</source>
            <translation>Każde ustawienie ma znowu wartość początkową</translation>
        </message>
        <message>
            <source>The settings of the last session were not restored: %1</source>
            <translation>Nie przywrócono ustawień z ostatniej sesji: %1</translation>
        </message>
        <message>
            <source>Zoom &amp;In</source>
            <translation>Po&amp;większ</translation>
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
            <translation>Pokaż stronę większą</translation>
        </message>
        <message>
            <source>Zoom &amp;Out</source>
            <translation>Po&amp;mniejsz</translation>
        </message>
        <message>
            <source>Ctrl+-</source>
            <translation>Ctrl+-</translation>
        </message>
        <message>
            <source>Show the page smaller</source>
            <translation>Pokaż stronę mniejszą</translation>
        </message>
        <message>
            <source>Fit &amp;Page</source>
            <translation>&amp;Cała strona</translation>
        </message>
        <message>
            <source>Ctrl+0</source>
            <translation>Ctrl+0</translation>
        </message>
        <message>
            <source>Show the whole page in the view</source>
            <translation>Pokaż całą stronę w widoku</translation>
        </message>
        <message>
            <source>Fit &amp;Width</source>
            <translation>Dopasuj do &amp;szerokości</translation>
        </message>
        <message>
            <source>Show the page as wide as the view</source>
            <translation>Pokaż stronę tak szeroką jak widok</translation>
        </message>
        <message>
            <source>&amp;Actual Size</source>
            <translation>&amp;Rzeczywisty rozmiar</translation>
        </message>
        <message>
            <source>Show the page at its printed size on this screen</source>
            <translation>Pokaż stronę na tym ekranie w rozmiarze wydruku</translation>
        </message>
        <message>
            <source> %</source>
            <translation> %</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Drukuj...</translation>
        </message>
        <message>
            <source>Print the pages as laid out on the Printing page</source>
            <translation>Drukuje strony ułożone tak, jak podaje strona Drukowanie</translation>
        </message>
        <message>
            <source>Show the sheets as they will be printed</source>
            <translation>Pokazuje arkusze tak, jak zostaną wydrukowane</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>Drukowanie</translation>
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
            <translation>Zapisz kalendarz z odnośnik&amp;ami...</translation>
        </message>
        <message>
            <source>Save year, month, week and day pages as one PDF with links between them</source>
            <translation>Zapisuje strony roku, miesięcy, tygodni i dni jako jeden plik PDF z odnośnikami między nimi</translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Ważne daty</translation>
        </message>
        <message>
            <source>Ctrl+Shift+P</source>
            <translation>Ctrl+Shift+P</translation>
        </message>
        <message>
            <source>sheet %1 x %2 mm: the designer offers the standard sheets only</source>
            <translation>arkusz %1 x %2 mm: projektant oferuje tylko standardowe arkusze</translation>
        </message>
        <message>
            <source>Habit Tracker</source>
            <translation>Śledzenie nawyków</translation>
        </message>
        <message>
            <source>To-Do List</source>
            <translation>Lista zadań</translation>
        </message>
        <message>
            <source>Goal</source>
            <translation>Cel</translation>
        </message>
        <message>
            <source>Year in Pixels</source>
            <translation>Rok w pikselach</translation>
        </message>
        <message>
            <source>Tracker Chart</source>
            <translation>Wykres postępów</translation>
        </message>
        <message>
            <source>Project Timeline</source>
            <translation>Harmonogram projektu</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Cofnij</translation>
        </message>
        <message>
            <source>Ctrl+Z</source>
            <translation>Ctrl+Z</translation>
        </message>
        <message>
            <source>Take back the last change of the settings</source>
            <translation>Cofnij ostatnią zmianę ustawień</translation>
        </message>
        <message>
            <source>&amp;Undo %1</source>
            <translation>&amp;Cofnij: %1</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Ponów</translation>
        </message>
        <message>
            <source>Ctrl+Shift+Z</source>
            <translation>Ctrl+Shift+Z</translation>
        </message>
        <message>
            <source>Make the change taken back again</source>
            <translation>Ponów cofniętą zmianę</translation>
        </message>
        <message>
            <source>&amp;Redo %1</source>
            <translation>&amp;Ponów: %1</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Edycja</translation>
        </message>
        <message>
            <source>&amp;Save PDF...</source>
            <translation>&amp;Zapisz PDF...</translation>
        </message>
        <message>
            <source>Save S&amp;VG...</source>
            <translation>Zapisz S&amp;VG...</translation>
        </message>
        <message>
            <source>Save SVG with Outlined &amp;Text...</source>
            <translation>Zapisz SVG z &amp;tekstem jako konturami...</translation>
        </message>
        <message>
            <source>Reset Settings</source>
            <translation>Przywróć ustawienia</translation>
        </message>
        <message>
            <source>Print Previe&amp;w...</source>
            <translation>&amp;Podgląd wydruku...</translation>
        </message>
        <message>
            <source>Open the %1 page of the controls</source>
            <translation>Otwórz stronę %1 elementów sterujących</translation>
        </message>
        <message>
            <source>Navigation</source>
            <translation>Nawigacja</translation>
        </message>
        <message>
            <source>The page shown, of the pages the save writes</source>
            <translation>Wyświetlana strona spośród stron zapisywanych</translation>
        </message>
        <message>
            <source> of %1</source>
            <translation> z %1</translation>
        </message>
        <message>
            <source>Saves %1 on %2</source>
            <translation>Zapisuje %1 na %2</translation>
        </message>
        <message>
            <source>1 sheet side</source>
            <translation>1 stronie arkusza</translation>
        </message>
        <message numerus="yes">
            <source>%n sheet sides</source>
            <translation>
                <numerusform>%n stronie arkusza</numerusform>
                <numerusform>%n stronach arkusza</numerusform>
                <numerusform>%n stronach arkusza</numerusform>
            </translation>
        </message>
        <message>
            <source>%L1 % of actual size</source>
            <translation>%L1 % rzeczywistego rozmiaru</translation>
        </message>
        <message>
            <source>Week Numbers, Hours and Moon</source>
            <translation>Numery tygodni, godziny i księżyc</translation>
        </message>
        <message>
            <source>&amp;Keyboard Shortcuts</source>
            <translation>&amp;Skróty klawiszowe</translation>
        </message>
        <message>
            <source>List the keys of every command</source>
            <translation>Pokaż klawisze każdego polecenia</translation>
        </message>
        <message>
            <source>version %1</source>
            <translation>wersja %1</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Styl</translation>
        </message>
        <message>
            <source>Pa&amp;ges</source>
            <translation>S&amp;trony</translation>
        </message>
        <message>
            <source>Show the pages one by one</source>
            <translation>Pokaż strony pojedynczo</translation>
        </message>
        <message>
            <source>&amp;Sheets</source>
            <translation>&amp;Arkusze</translation>
        </message>
        <message>
            <source>Show the sheet sides the save writes, as the Printing page lays the pages out</source>
            <translation>Pokaż strony arkuszy zapisywane przez zapis, z układem stron z karty Drukowanie</translation>
        </message>
        <message>
            <source>The sheet side shown, of the sheet sides the save writes</source>
            <translation>Pokazana strona arkusza spośród stron arkuszy zapisywanych przez zapis</translation>
        </message>
        <message>
            <source>Sheet side %1 of %2: pages %3 and %4</source>
            <translation>Strona arkusza %1 z %2: strony %3 i %4</translation>
        </message>
        <message>
            <source>Sheet side %1 of %2: page %3</source>
            <translation>Strona arkusza %1 z %2: strona %3</translation>
        </message>
        <message>
            <source>Sheet side %1 of %2: blank</source>
            <translation>Strona arkusza %1 z %2: pusta</translation>
        </message>
        <message>
            <source>Open Rec&amp;ent Settings</source>
            <translation>Otwórz ostatni&amp;e ustawienia</translation>
        </message>
        <message>
            <source>Open one of the settings files opened or saved last</source>
            <translation>Otwórz jeden z ostatnio otwartych lub zapisanych plików ustawień</translation>
        </message>
        <message>
            <source>Open Recent Settings</source>
            <translation>Otwórz ostatnie ustawienia</translation>
        </message>
        <message>
            <source>The settings file %1 no longer exists. It has been removed from the recent settings.</source>
            <translation>Plik ustawień %1 już nie istnieje. Usunięto go z ostatnich ustawień.</translation>
        </message>
        <message>
            <source>&amp;User Guide</source>
            <translation>&amp;Podręcznik użytkownika</translation>
        </message>
        <message>
            <source>Read how to design, save and print pages</source>
            <translation>Przeczytaj, jak projektować, zapisywać i drukować strony</translation>
        </message>
        <message>
            <source>Licence: %1</source>
            <translation>Licencja: %1</translation>
        </message>
        <message>
            <source>&lt;p&gt;Uses Qt %1 (running on Qt %2), qpdf for the links and bookmarks of PDF files, libical for calendar files and libnova for the moon's phases. The public holidays come from the date-holidays data set 3.39.2 by its authors, licence CC-BY-SA-4.0.&lt;/p&gt;</source>
            <translation>&lt;p&gt;Korzysta z Qt %1 (działa na Qt %2), qpdf do odnośników i zakładek plików PDF, libical do plików kalendarza i libnova do faz Księżyca. Święta pochodzą ze zbioru danych date-holidays 3.39.2 jego autorów, licencja CC-BY-SA-4.0.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>Save P&amp;NG...</source>
            <translation>Zapisz P&amp;NG...</translation>
        </message>
        <message>
            <source>Save the current template as PNG images, one per page</source>
            <translation>Zapisz bieżący szablon jako obrazy PNG, jeden na stronę</translation>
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
            <translation>&lt;p&gt;&lt;b&gt;Quorvel Tessarays&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Projektuje strony kalendarza do druku w czterech rodzinach szablonów (kalendarze, notatki, listy i wykresy) i zapisuje je jako pliki PDF, SVG lub PNG albo je drukuje, jedną lub dwie strony na stronę arkusza albo jako broszurę. Połączony planer dla tabletów prowadzi od każdego roku do jego miesięcy, tygodni i dni. Szczególne daty pochodzą z plików kalendarza i ze świąt państwowych. Wiersz poleceń zapisuje te same strony bez okna (tessarays --help).&lt;/p&gt;</translation>
        </message>
        <message>
            <source>Quorvel Tessarays is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.</source>
            <translation>Quorvel Tessarays jest wolnym oprogramowaniem: można je rozpowszechniać i zmieniać na warunkach licencji GNU General Public License, w wersji 3 lub dowolnej późniejszej. Jest dostarczany bez żadnej gwarancji.</translation>
        </message>
        <message>
            <source>Settings files and PDF files this program wrote (*.json *.pdf);;All files (*)</source>
            <translation>Pliki ustawień i pliki PDF zapisane przez ten program (*.json *.pdf);;Wszystkie pliki (*)</translation>
        </message>
        <message>
            <source>Re&amp;fresh Planner...</source>
            <translation>Odś&amp;wież kalendarz...</translation>
        </message>
        <message>
            <source>Write a PDF saved before anew with the calendar files, holidays, moon, theme and fonts chosen here, keeping its pages in place and what was written in it</source>
            <translation>Zapisz ponownie zapisany wcześniej PDF z wybranymi tutaj plikami kalendarza, świętami, księżycem, motywem i czcionkami, zachowując jego strony na miejscu i to, co w nim zapisano</translation>
        </message>
        <message>
            <source>%1 pages stay in their places, %2 pages are added.</source>
            <translation>%1 stron zostaje na swoich miejscach, dodanych zostanie %2 stron.</translation>
        </message>
        <message>
            <source>%1 annotations (ink, highlights, notes) are carried over.</source>
            <translation>Przeniesionych zostanie %1 adnotacji (pismo, zaznaczenia, notatki).</translation>
        </message>
        <message>
            <source>No setting changes: the pages are drawn anew as they were.</source>
            <translation>Żadne ustawienie się nie zmienia: strony zostaną narysowane od nowa tak, jak były.</translation>
        </message>
        <message>
            <source>Changed settings: %1.</source>
            <translation>Zmienione ustawienia: %1.</translation>
        </message>
        <message>
            <source>Refresh Planner</source>
            <translation>Odśwież kalendarz</translation>
        </message>
        <message>
            <source>PDF files (*.pdf)</source>
            <translation>Pliki PDF (*.pdf)</translation>
        </message>
        <message>
            <source>Write %1 anew with the calendar files, holidays, moon, theme, accent, fonts and week numbers chosen here?</source>
            <translation>Zapisać ponownie %1 z wybranymi tutaj plikami kalendarza, świętami, księżycem, motywem, kolorem akcentu, czcionkami i numerami tygodni?</translation>
        </message>
        <message>
            <source>Choose the New File...</source>
            <translation>Wybierz nowy plik...</translation>
        </message>
        <message>
            <source>%1 refreshed.pdf</source>
            <translation>%1 odświeżony.pdf</translation>
        </message>
        <message>
            <source>Replace %1 itself? The annotations in it are carried over, but no copy of the old file is kept.</source>
            <translation>Zastąpić sam plik %1? Jego adnotacje zostaną przeniesione, ale nie zostanie żadna kopia starego pliku.</translation>
        </message>
        <message>
            <source>Refreshing the planner</source>
            <translation>Odświeżanie kalendarza</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Cannot write %1: %2</source>
            <translation>Nie można zapisać %1: %2</translation>
        </message>
        <message>
            <source>Wrote %1 with %2 annotations carried over</source>
            <translation>Zapisano %1 z %2 przeniesionymi adnotacjami</translation>
        </message>
    </context>
    <context>
        <name>PdfExtras</name>
        <message>
            <source>link %1 is on page %2, which is not in the document</source>
            <translation>odnośnik %1 jest na stronie %2, której nie ma w dokumencie</translation>
        </message>
        <message>
            <source>link %1 leads to page %2, which is not in the document</source>
            <translation>odnośnik %1 prowadzi do strony %2, której nie ma w dokumencie</translation>
        </message>
        <message>
            <source>link %1 has a rectangle that is not finite</source>
            <translation>odnośnik %1 ma prostokąt, który nie jest skończony</translation>
        </message>
        <message>
            <source>the bookmark "%1" leads to page %2, which is not in the document</source>
            <translation>zakładka „%1” prowadzi do strony %2, której nie ma w dokumencie</translation>
        </message>
        <message>
            <source>the page label "%1" starts on page %2, which is not in the document</source>
            <translation>etykieta strony „%1” zaczyna się na stronie %2, której nie ma w dokumencie</translation>
        </message>
        <message>
            <source>two page labels start on page %1</source>
            <translation>dwie etykiety stron zaczynają się na stronie %1</translation>
        </message>
        <message>
            <source>page %1 has no page size</source>
            <translation>strona %1 nie ma rozmiaru</translation>
        </message>
        <message>
            <source>the data is not a readable PDF (%1)</source>
            <translation>dane nie są czytelnym plikiem PDF (%1)</translation>
        </message>
        <message>
            <source>the PDF could not be completed (%1)</source>
            <translation>nie można było dokończyć pliku PDF (%1)</translation>
        </message>
        <message>
            <source>page %1 comes from a page that is not given</source>
            <translation>strona %1 pochodzi ze strony, której nie podano</translation>
        </message>
        <message>
            <source>page %1 repeats a page of the document</source>
            <translation>strona %1 powtarza stronę dokumentu</translation>
        </message>
        <message>
            <source>there is no PDF to add to</source>
            <translation>nie ma pliku PDF, do którego można by dodać</translation>
        </message>
    </context>
    <context>
        <name>RenderArea</name>
        <message>
            <source>The file %1 could not be written: %2</source>
            <translation>Nie można było zapisać pliku %1: %2</translation>
        </message>
        <message>
            <source>Save PDF File</source>
            <translation>Zapisz plik PDF</translation>
        </message>
        <message>
            <source>Images (*.pdf)</source>
            <translation>Obrazy (*.pdf)</translation>
        </message>
        <message>
            <source>Making PDF</source>
            <translation>Tworzenie PDF</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Select or Create a folder to save to</source>
            <translation>Wybierz lub utwórz folder do zapisu</translation>
        </message>
        <message>
            <source>Images (*.svg)</source>
            <translation>Obrazy (*.svg)</translation>
        </message>
        <message>
            <source>Making SVG</source>
            <translation>Tworzenie SVG</translation>
        </message>
        <message>
            <source>Save SVG Files</source>
            <translation>Zapisz pliki SVG</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>Drukowanie</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Drukuj</translation>
        </message>
        <message>
            <source>Printing on %1 failed: %2</source>
            <translation>Drukowanie na %1 nie powiodło się: %2</translation>
        </message>
        <message>
            <source>Sheet sides printed: %1</source>
            <translation>Wydrukowane strony arkuszy: %1</translation>
        </message>
        <message>
            <source>Planner pages</source>
            <translation>Strony kalendarza</translation>
        </message>
        <message>
            <source>Save Linked Planner</source>
            <translation>Zapisz kalendarz z odnośnikami</translation>
        </message>
        <message>
            <source>Making the planner</source>
            <translation>Tworzenie kalendarza</translation>
        </message>
        <message>
            <source>%1 ... %2</source>
            <translation>%1 ... %2</translation>
        </message>
        <message>
            <source>Nothing saved</source>
            <translation>Nic nie zapisano</translation>
        </message>
        <message>
            <source>Nothing saved; the previous files are kept</source>
            <translation>Nic nie zapisano; poprzednie pliki pozostają bez zmian</translation>
        </message>
        <message>
            <source>Nothing saved; the previous file is kept</source>
            <translation>Nic nie zapisano; poprzedni plik pozostaje bez zmian</translation>
        </message>
        <message>
            <source>1 page</source>
            <translation>1 strona</translation>
        </message>
        <message numerus="yes">
            <source>%n pages</source>
            <translation>
                <numerusform>%n strona</numerusform>
                <numerusform>%n strony</numerusform>
                <numerusform>%n stron</numerusform>
            </translation>
        </message>
        <message>
            <source>1 sheet side</source>
            <translation>1 strona arkusza</translation>
        </message>
        <message numerus="yes">
            <source>%n sheet sides</source>
            <translation>
                <numerusform>%n strona arkusza</numerusform>
                <numerusform>%n strony arkusza</numerusform>
                <numerusform>%n stron arkusza</numerusform>
            </translation>
        </message>
        <message>
            <source>Wrote %1 on %2 to %3</source>
            <translation>Zapisano: %1 na %2 do %3</translation>
        </message>
        <message>
            <source>Wrote 1 page to %1</source>
            <translation>Zapisano 1 stronę do %1</translation>
        </message>
        <message numerus="yes">
            <source>Wrote %n pages to %1</source>
            <translation>
                <numerusform>Zapisano %n stronę do %1</numerusform>
                <numerusform>Zapisano %n strony do %1</numerusform>
                <numerusform>Zapisano %n stron do %1</numerusform>
            </translation>
        </message>
        <message>
            <source>Save PNG Files</source>
            <translation>Zapisz pliki PNG</translation>
        </message>
        <message>
            <source>Images (*.png)</source>
            <translation>Obrazy (*.png)</translation>
        </message>
        <message>
            <source>Making PNG</source>
            <translation>Tworzenie PNG</translation>
        </message>
        <message>
            <source>A file named %1 already exists in %2. The new series replaces it. Replace it?</source>
            <translation>Plik o nazwie %1 już istnieje w %2. Nowa seria go zastąpi. Zastąpić?</translation>
        </message>
        <message numerus="yes">
            <source>%n files named %1 already exist in %2. The new series replaces them all. Replace them?</source>
            <translation>
                <numerusform>%n plik o nazwie %1 już istnieje w %2. Nowa seria zastąpi je wszystkie. Zastąpić?</numerusform>
                <numerusform>%n pliki o nazwie %1 już istnieją w %2. Nowa seria zastąpi je wszystkie. Zastąpić?</numerusform>
                <numerusform>%n plików o nazwie %1 już istnieje w %2. Nowa seria zastąpi je wszystkie. Zastąpić?</numerusform>
            </translation>
        </message>
        <message>
            <source>Images hold one page each: choose one page per sheet, without double-sided printing and crop marks, on the Printing page.</source>
            <translation>Obrazy zawierają po jednej stronie: na stronie „Drukowanie” wybierz jedną stronę na arkusz, bez druku dwustronnego i znaczników cięcia.</translation>
        </message>
        <message>
            <source>Making the book</source>
            <translation>Tworzenie książki</translation>
        </message>
        <message>
            <source>Wrote a book of %1 pages to %2: gutter %3 in</source>
            <translation>Zapisano książkę z %1 stron do %2: margines wewnętrzny %3 in</translation>
        </message>
        <message>
            <source>%1; the cover to %2. %3</source>
            <translation>%1; okładkę do %2. %3</translation>
        </message>
    </context>
    <context>
        <name>PageEngine</name>
        <message>
            <source>Title</source>
            <translation>Tytuł</translation>
        </message>
        <message>
            <source>Not yet</source>
            <translation>Jeszcze nie</translation>
        </message>
        <message>
            <source>This template was created with the Quorvel Tessaray application -- Available free at </source>
            <translation>Ten szablon utworzono programem Quorvel Tessaray -- Dostępny bezpłatnie pod adresem </translation>
        </message>
        <message>
            <source>Cues</source>
            <translation>Hasła</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notatki</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Podsumowanie</translation>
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
            <translation>Zadania dnia</translation>
        </message>
        <message>
            <source>Expenses</source>
            <translation>Wydatki</translation>
        </message>
        <message>
            <source>Appointments</source>
            <translation>Spotkania</translation>
        </message>
        <message>
            <source>Daily Journal</source>
            <translation>Dziennik</translation>
        </message>
        <message>
            <source>Monthly Notes</source>
            <translation>Notatki miesiąca</translation>
        </message>
        <message>
            <source>Monthly Planning:</source>
            <translation>Plan miesiąca:</translation>
        </message>
        <message>
            <source>* Notes</source>
            <translation>* Notatki</translation>
        </message>
        <message>
            <source>Week %1</source>
            <translation>Tydzień %1</translation>
        </message>
        <message>
            <source>To Do</source>
            <translation>Do zrobienia</translation>
        </message>
        <message>
            <source>Errands</source>
            <translation>Sprawy do załatwienia</translation>
        </message>
        <message>
            <source>Weekly Planning:</source>
            <translation>Plan tygodnia:</translation>
        </message>
        <message>
            <source>* Notes *</source>
            <translation>* Notatki *</translation>
        </message>
        <message>
            <source> Weekly Planning: </source>
            <translation> Plan tygodnia: </translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Ważne daty</translation>
        </message>
        <message numerus="yes">
            <source>+%n more</source>
            <translation>
                <numerusform>+%n więcej</numerusform>
                <numerusform>+%n więcej</numerusform>
                <numerusform>+%n więcej</numerusform>
            </translation>
        </message>
        <message>
            <source>Year in Pixels %1</source>
            <translation>Rok w pikselach %1</translation>
        </message>
        <message>
            <source>Priority</source>
            <translation>Priorytet</translation>
        </message>
        <message>
            <source>Due</source>
            <translation>Termin</translation>
        </message>
        <message>
            <source>Goal</source>
            <translation>Cel</translation>
        </message>
        <message>
            <source>Why</source>
            <translation>Dlaczego</translation>
        </message>
        <message>
            <source>Steps</source>
            <translation>Kroki</translation>
        </message>
        <message>
            <source>Deadline</source>
            <translation>Termin końcowy</translation>
        </message>
        <message>
            <source>Reward</source>
            <translation>Nagroda</translation>
        </message>
        <message>
            <source>Next Week</source>
            <translation>Następny tydzień</translation>
        </message>
        <message>
            <source>Q%1 %2</source>
            <translation>Q%1 %2</translation>
        </message>
        <message>
            <source>Goals</source>
            <translation>Cele</translation>
        </message>
        <message>
            <source>This template was created with the Quorvel Tessaray application.</source>
            <translation>Ten szablon utworzono w aplikacji Quorvel Tessaray.</translation>
        </message>
    </context>
    <context>
        <name>SafeOutputFile</name>
        <message>
            <source>no file name</source>
            <translation>brak nazwy pliku</translation>
        </message>
        <message>
            <source>this is a folder, not a file name</source>
            <translation>to jest folder, a nie nazwa pliku</translation>
        </message>
        <message>
            <source>the file is not open</source>
            <translation>plik nie jest otwarty</translation>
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
            <translation>Dwie strony %1 nie mieszczą się obok siebie na poziomym arkuszu %2; arkusz musi mieć co najmniej %3.</translation>
        </message>
    </context>
    <context>
        <name>DocumentInfo</name>
        <message>
            <source>Template %1</source>
            <translation>Szablon %1</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <translation>%1, %2</translation>
        </message>
        <message>
            <source>%1, %2 to %3</source>
            <translation>%1, od %2 do %3</translation>
        </message>
        <message>
            <source>Quorvel Tessarays %1, a designer of printable planner pages</source>
            <translation>Quorvel Tessarays %1, projektant stron kalendarza do druku</translation>
        </message>
        <message>
            <source>Planner pages of %1</source>
            <translation>Strony planera z dnia %1</translation>
        </message>
        <message>
            <source>Planner pages from %1 to %2</source>
            <translation>Strony planera od %1 do %2</translation>
        </message>
    </context>
    <context>
        <name>ManPage</name>
        <message>
            <source>User Commands</source>
            <translation>Polecenia użytkownika</translation>
        </message>
        <message>
            <source>NAME</source>
            <extracomment>Headings of the manual page, written in capitals by convention.</extracomment>
            <translation>NAZWA</translation>
        </message>
        <message>
            <source>design printable planner pages</source>
            <translation>projektowanie stron kalendarza do druku</translation>
        </message>
        <message>
            <source>SYNOPSIS</source>
            <translation>SKŁADNIA</translation>
        </message>
        <message>
            <source>DESCRIPTION</source>
            <translation>OPIS</translation>
        </message>
        <message>
            <source>OPTIONS</source>
            <translation>OPCJE</translation>
        </message>
        <message>
            <source>EXIT STATUS</source>
            <translation>KOD WYJŚCIA</translation>
        </message>
        <message>
            <source>The pages were written, or the list, help or version was printed.</source>
            <translation>Strony zostały zapisane albo wypisano listę, pomoc lub wersję.</translation>
        </message>
        <message>
            <source>A file could not be written; files that existed before are left as they were.</source>
            <translation>Nie można było zapisać pliku; wcześniej istniejące pliki pozostają bez zmian.</translation>
        </message>
        <message>
            <source>The options were not understood; nothing was written.</source>
            <translation>Nie zrozumiano opcji; nic nie zapisano.</translation>
        </message>
        <message>
            <source>EXAMPLES</source>
            <translation>PRZYKŁADY</translation>
        </message>
        <message>
            <source>A day page for each day of a week, as one PDF file:</source>
            <translation>Strona dzienna na każdy dzień tygodnia, jako jeden plik PDF:</translation>
        </message>
        <message>
            <source>A week page for every week of 2027 on A5, as a booklet to fold:</source>
            <translation>Strona tygodniowa na każdy tydzień 2027 roku w formacie A5, jako broszura do złożenia:</translation>
        </message>
        <message>
            <source>The year 2027 as a linked planner for a reMarkable 2:</source>
            <translation>Rok 2027 jako połączony planer dla reMarkable 2:</translation>
        </message>
        <message>
            <source>The month pages of 2027 as PNG templates for a tablet, month.000.png and on:</source>
            <translation>Strony miesięczne 2027 roku jako szablony PNG dla tabletu, month.000.png i dalsze:</translation>
        </message>
        <message>
            <source>A month page with the public holidays of Bavaria and the dates of a calendar file:</source>
            <translation>Strona miesięczna ze świętami Bawarii i datami z pliku kalendarza:</translation>
        </message>
        <message>
            <source>FILES</source>
            <translation>PLIKI</translation>
        </message>
        <message>
            <source>The designer's settings, kept between sessions; delete it to start again from the start-up values (or use File &gt; Reset Settings).</source>
            <translation>Ustawienia projektanta, zachowywane między sesjami; usuń plik, aby zacząć od wartości początkowych (albo użyj Plik &gt; Przywróć ustawienia).</translation>
        </message>
        <message>
            <source>Example calendar files, holidays.ics and personal.ics.</source>
            <translation>Przykładowe pliki kalendarza, holidays.ics i personal.ics.</translation>
        </message>
        <message>
            <source>SEE ALSO</source>
            <translation>ZOBACZ TAKŻE</translation>
        </message>
        <message>
            <source>The designer's user guide (Help &gt; User Guide, F1); qpdf(1) and pdfinfo(1) to look into the PDF files written.</source>
            <translation>Przewodnik projektanta (Pomoc &gt; Podręcznik użytkownika, F1); qpdf(1) i pdfinfo(1) do badania zapisanych plików PDF.</translation>
        </message>
    </context>
    <context>
        <name>PresetFile</name>
        <message>
            <source>cannot read %1: %2</source>
            <translation>nie można odczytać %1: %2</translation>
        </message>
        <message>
            <source>%1 is not a settings file: %2</source>
            <translation>%1 nie jest plikiem ustawień: %2</translation>
        </message>
        <message>
            <source>a JSON object was expected</source>
            <translation>oczekiwano obiektu JSON</translation>
        </message>
        <message>
            <source>%1 is not a settings file: it has no version number</source>
            <translation>%1 nie jest plikiem ustawień: nie ma numeru wersji</translation>
        </message>
        <message>
            <source>%1 is a settings file of version %2; this program reads version %3</source>
            <translation>%1 jest plikiem ustawień w wersji %2; ten program odczytuje wersję %3</translation>
        </message>
        <message>
            <source>%1: the value of "%2" is not text or a number</source>
            <translation>%1: wartość "%2" nie jest ani tekstem, ani liczbą</translation>
        </message>
        <message>
            <source>cannot write %1: %2</source>
            <translation>nie można zapisać %1: %2</translation>
        </message>
        <message>
            <source>%1: unknown settings ignored: %2</source>
            <translation>%1: pominięto nieznane ustawienia: %2</translation>
        </message>
        <message>
            <source>%1: the value of "%2" is not a list of texts</source>
            <translation>%1: wartość "%2" nie jest listą tekstów</translation>
        </message>
        <message>
            <source>%1: the value of "%2" is not true or false</source>
            <translation>%1: wartość "%2" nie jest true ani false</translation>
        </message>
        <message>
            <source>%1 is not a settings file: it is larger than %2 KB</source>
            <translation>%1 nie jest plikiem ustawień: jest większy niż %2 KB</translation>
        </message>
        <message>
            <source>%1: %2 unknown settings ignored, the first: %3</source>
            <translation>%1: pominięto %2 nieznanych ustawień, pierwsze: %3</translation>
        </message>
        <message>
            <source>cannot write %1: the settings take %2 KB, more than a settings file may hold (%3 KB)</source>
            <translation>nie można zapisać %1: ustawienia zajmują %2 KB, więcej niż może zawierać plik ustawień (%3 KB)</translation>
        </message>
    </context>
    <context>
        <name>SvgSeriesFiles</name>
        <message>
            <source>the name is taken by something that is not a file</source>
            <translation>nazwa jest zajęta przez coś, co nie jest plikiem</translation>
        </message>
        <message>
            <source>%1; the folder holds the earlier series as it was</source>
            <translation>%1; folder zawiera wcześniejszą serię w niezmienionej postaci</translation>
        </message>
        <message>
            <source>%1; putting back the earlier pages failed too, so the folder holds new pages up to %2 and earlier ones after it</source>
            <translation>%1; przywrócenie wcześniejszych stron również się nie powiodło, więc folder zawiera nowe strony do %2, a po niej wcześniejsze</translation>
        </message>
        <message>
            <source>the new series is in place, but this page of an earlier series could not be removed: %1</source>
            <translation>nowa seria jest na miejscu, ale tej strony wcześniejszej serii nie udało się usunąć: %1</translation>
        </message>
        <message>
            <source>the new series is in place, but the system could not make it last: %1</source>
            <translation>nowa seria jest na miejscu, ale system nie zdołał jej trwale zapisać: %1</translation>
        </message>
    </context>
    <context>
        <name>StagedFile</name>
        <message>
            <source>the file is not open</source>
            <translation>plik nie jest otwarty</translation>
        </message>
        <message>
            <source>the name is a link that leads round in a loop or through too many links</source>
            <translation>nazwa jest dowiązaniem, które prowadzi w pętli lub przez zbyt wiele dowiązań</translation>
        </message>
        <message>
            <source>the name is a link that another user put in a folder everyone can write to; it is not followed and nothing is written</source>
            <translation>nazwa jest dowiązaniem, które inny użytkownik umieścił w folderze zapisywalnym dla wszystkich; nie jest ono śledzone i nic nie zostaje zapisane</translation>
        </message>
    </context>
    <context>
        <name>SaveInterruption</name>
        <message>
            <source>the save was interrupted by %1</source>
            <translation>zapis został przerwany przez %1</translation>
        </message>
    </context>
    <context>
        <name>PdfFile</name>
        <message>
            <source>the PDF writer could not start</source>
            <translation>generator PDF nie mógł wystartować</translation>
        </message>
        <message>
            <source>the PDF writer could not start a new page</source>
            <translation>generator PDF nie mógł rozpocząć nowej strony</translation>
        </message>
        <message>
            <source>the PDF writer stopped</source>
            <translation>generator PDF się zatrzymał</translation>
        </message>
        <message>
            <source>the PDF writer could not finish the file</source>
            <translation>generator PDF nie mógł dokończyć pliku</translation>
        </message>
    </context>
    <context>
        <name>SheetPlan</name>
        <message>
            <source>No standard sheet holds two pages of %1 x %2 mm side by side; choose a larger sheet.</source>
            <translation>Żaden standardowy arkusz nie mieści dwóch stron %1 x %2 mm obok siebie; wybierz większy arkusz.</translation>
        </message>
        <message>
            <source>A page of %1 x %2 mm does not fit on paper of %3 x %4 mm; choose larger paper or turn it.</source>
            <translation>Strona %1 x %2 mm nie mieści się na papierze %3 x %4 mm; wybierz większy papier lub go obróć.</translation>
        </message>
    </context>
    <context>
        <name>PrinterSheetSink</name>
        <message>
            <source>the printer could not start</source>
            <translation>drukarka nie mogła wystartować</translation>
        </message>
        <message>
            <source>the printer could not start a new page</source>
            <translation>drukarka nie mogła rozpocząć nowej strony</translation>
        </message>
        <message>
            <source>the printer stopped</source>
            <translation>drukarka się zatrzymała</translation>
        </message>
        <message>
            <source>the printer could not finish the job</source>
            <translation>drukarka nie mogła dokończyć zadania</translation>
        </message>
    </context>
    <context>
        <name>PrintingPanel</name>
        <message>
            <source>One page per sheet side</source>
            <translation>Jedna strona na stronę arkusza</translation>
        </message>
        <message>
            <source>2-up: two pages side by side</source>
            <translation>2 na 1: dwie strony obok siebie</translation>
        </message>
        <message>
            <source>Cut and stack</source>
            <translation>Przetnij i ułóż</translation>
        </message>
        <message>
            <source>Booklet</source>
            <translation>Broszura</translation>
        </message>
        <message>
            <source>2-up shows spreads side by side; cut and stack gives pages in order after the printed stack is cut in half; a booklet is folded in the middle.</source>
            <translation>2 na 1 pokazuje rozkładówki obok siebie; przetnij i ułóż daje strony po kolei po przecięciu wydrukowanego stosu na pół; broszurę składa się na pół.</translation>
        </message>
        <message>
            <source>Smallest that holds two pages</source>
            <translation>Najmniejszy, który mieści dwie strony</translation>
        </message>
        <message>
            <source>Whole booklet</source>
            <translation>Cała broszura</translation>
        </message>
        <message>
            <source>Crop marks</source>
            <translation>Znaczniki cięcia</translation>
        </message>
        <message>
            <source>Double-sided: start on a right-hand page</source>
            <translation>Dwustronnie: zacznij od prawej strony</translation>
        </message>
        <message>
            <source>Puts one blank page first when the first page is a left-hand page, so that spreads face each other on paper. Cut and stack and booklets always do; 2-up sheets show spreads side by side.</source>
            <translation>Wstawia na początku pustą stronę, gdy pierwsza strona jest lewą stroną, aby rozkładówki leżały naprzeciw siebie na papierze. Przetnij i ułóż oraz broszury robią to zawsze; arkusze 2 na 1 pokazują rozkładówki obok siebie.</translation>
        </message>
        <message>
            <source>Layout:</source>
            <translation>Układ:</translation>
        </message>
        <message>
            <source>Sheet:</source>
            <translation>Arkusz:</translation>
        </message>
        <message>
            <source>Sheets per signature:</source>
            <translation>Arkusze na składkę:</translation>
        </message>
        <message>
            <source>Each sheet: %1, %2 x %3 mm, landscape, two pages at full size.</source>
            <translation>Każdy arkusz: %1, %2 x %3 mm, poziomo, dwie strony w rzeczywistym rozmiarze.</translation>
        </message>
        <message>
            <source>This sheet leaves no room around the pages for crop marks; choose a larger sheet to have them.</source>
            <translation>Ten arkusz nie zostawia wokół stron miejsca na znaczniki cięcia; wybierz większy arkusz, aby je mieć.</translation>
        </message>
        <message>
            <source>Book</source>
            <translation>Książka</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Własny</translation>
        </message>
        <message>
            <source>A book follows the rules of a print-on-demand service: PDF saves write its interior and, beside it, its cover.</source>
            <translation>Książka przestrzega zasad usługi druku na żądanie: zapis do PDF tworzy wnętrze, a obok okładkę.</translation>
        </message>
        <message>
            <source>White</source>
            <translation>Biały</translation>
        </message>
        <message>
            <source>Cream</source>
            <translation>Kremowy</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Kolor</translation>
        </message>
        <message>
            <source>The paper decides how thick the spine is.</source>
            <translation>Papier decyduje o grubości grzbietu.</translation>
        </message>
        <message>
            <source>For a year or more</source>
            <translation>Od roku wzwyż</translation>
        </message>
        <message>
            <source>Months</source>
            <translation>Miesiące</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Brak</translation>
        </message>
        <message>
            <source>Month tabs at the outer edge of the pages, which show on the closed book's fore-edge.</source>
            <translation>Zakładki miesięcy przy zewnętrznej krawędzi stron, widoczne na brzegu zamkniętej książki.</translation>
        </message>
        <message>
            <source>Service:</source>
            <translation>Usługa:</translation>
        </message>
        <message>
            <source>Trim size:</source>
            <translation>Format po obcięciu:</translation>
        </message>
        <message>
            <source>Paper:</source>
            <translation>Papier:</translation>
        </message>
        <message>
            <source>Thumb tabs:</source>
            <translation>Zakładki:</translation>
        </message>
        <message>
            <source>The page is the trim less the service's margins; a PDF save reports the page count, gutter and spine.</source>
            <translation>Strona to format po obcięciu bez marginesów usługi; zapis do PDF podaje liczbę stron, margines wewnętrzny i grzbiet.</translation>
        </message>
    </context>
    <context>
        <name>PlannerSink</name>
        <message>
            <source>the PDF writer could not start</source>
            <translation>nie udało się uruchomić modułu zapisu PDF</translation>
        </message>
        <message>
            <source>the PDF writer could not start a new page</source>
            <translation>moduł zapisu PDF nie mógł rozpocząć nowej strony</translation>
        </message>
        <message>
            <source>the PDF writer stopped</source>
            <translation>moduł zapisu PDF zatrzymał się</translation>
        </message>
        <message>
            <source>the PDF writer could not finish the file</source>
            <translation>moduł zapisu PDF nie mógł dokończyć pliku</translation>
        </message>
        <message>
            <source>the page is not in the planner</source>
            <translation>tej strony nie ma w kalendarzu</translation>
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
            <translation>Tydzień %1</translation>
        </message>
        <message>
            <source>dddd d MMMM</source>
            <translation>dddd, d MMMM</translation>
        </message>
        <message>
            <source>Planner %1</source>
            <translation>Kalendarz %1</translation>
        </message>
        <message>
            <source>d MMMM yyyy</source>
            <translation>d MMMM yyyy</translation>
        </message>
        <message>
            <source>Linked planner from %1 to %2</source>
            <translation>Kalendarz z odnośnikami od %1 do %2</translation>
        </message>
        <message>
            <source>d MMM</source>
            <translation>d MMM</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>%1 lewa</translation>
        </message>
        <message>
            <source>%1 right</source>
            <translation>%1 prawa</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notatki</translation>
        </message>
        <message>
            <source>Notes %1</source>
            <translation>Notatki %1</translation>
        </message>
        <message>
            <source>%1 notes</source>
            <translation>%1 notatki</translation>
        </message>
        <message>
            <source>%1 notes %2</source>
            <translation>%1 notatki %2</translation>
        </message>
        <message>
            <source>Cover</source>
            <translation>Okładka</translation>
        </message>
        <message>
            <source>%1 %2</source>
            <translation>%1 %2</translation>
        </message>
        <message>
            <source>%1 index</source>
            <translation>%1 indeks</translation>
        </message>
        <message>
            <source>%1 index %2</source>
            <translation>%1 indeks %2</translation>
        </message>
    </context>
    <context>
        <name>PlannerDialog</name>
        <message>
            <source>Save Linked Planner</source>
            <translation>Zapisz kalendarz z odnośnikami</translation>
        </message>
        <message>
            <source>One PDF with a section for each kind of page over the range from the first to the last day, with the current page settings. Dates, month names and headings lead to their pages; bookmarks list the year, months, weeks and days.</source>
            <translation>Jeden plik PDF z sekcją dla każdego rodzaju strony w zakresie od pierwszego do ostatniego dnia, z bieżącymi ustawieniami strony. Daty, nazwy miesięcy i nagłówki prowadzą do swoich stron; zakładki wymieniają rok, miesiące, tygodnie i dni.</translation>
        </message>
        <message>
            <source>Template %1, which does not exist</source>
            <translation>Szablon %1, który nie istnieje</translation>
        </message>
        <message>
            <source>day pages</source>
            <translation>strony dni</translation>
        </message>
        <message>
            <source>week pages</source>
            <translation>strony tygodni</translation>
        </message>
        <message>
            <source>month pages</source>
            <translation>strony miesięcy</translation>
        </message>
        <message>
            <source>year pages</source>
            <translation>strony roku</translation>
        </message>
        <message>
            <source>notes paper</source>
            <translation>papier na notatki</translation>
        </message>
        <message>
            <source>%1  %2 (%3)</source>
            <translation>%1  %2 (%3)</translation>
        </message>
        <message>
            <source>%1 + notes pages: %2 for each</source>
            <translation>%1 + strony notatek: %2 na każdą</translation>
        </message>
        <message>
            <source>Cover</source>
            <translation>Okładka</translation>
        </message>
        <message>
            <source>Quarter pages</source>
            <translation>Strony kwartałów</translation>
        </message>
        <message>
            <source>Notes collection of %1 pages</source>
            <translation>Zbiór notatek, stron: %1</translation>
        </message>
        <message>
            <source>Notes collection "%1" of %2 pages</source>
            <translation>Zbiór notatek „%1”, stron: %2</translation>
        </message>
        <message>
            <source>Unknown item "%1"</source>
            <translation>Nieznany element „%1”</translation>
        </message>
        <message>
            <source>Sections, in the planner's order:</source>
            <translation>Sekcje w kolejności planera:</translation>
        </message>
        <message>
            <source>The sections as the command line's --planner option takes them</source>
            <translation>Sekcje w postaci, którą przyjmuje opcja --planner wiersza poleceń</translation>
        </message>
        <message>
            <source>List:</source>
            <translation>Lista:</translation>
        </message>
        <message>
            <source>Pages:</source>
            <translation>Strony:</translation>
        </message>
        <message>
            <source>Notes collection</source>
            <translation>Zbiór notatek</translation>
        </message>
        <message>
            <source>&amp;Add</source>
            <translation>&amp;Dodaj</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Usuń</translation>
        </message>
        <message>
            <source>&amp;Up</source>
            <translation>W &amp;górę</translation>
        </message>
        <message>
            <source>Do&amp;wn</source>
            <translation>W dó&amp;ł</translation>
        </message>
        <message>
            <source>Notes pages for each page:</source>
            <translation>Strony notatek na stronę:</translation>
        </message>
        <message>
            <source>Collection name:</source>
            <translation>Nazwa zbioru:</translation>
        </message>
        <message>
            <source>Collection pages:</source>
            <translation>Strony zbioru:</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Prawa</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Lewa</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Górny</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Dolny</translation>
        </message>
        <message>
            <source>Right hand</source>
            <translation>Prawa ręka</translation>
        </message>
        <message>
            <source>Left hand</source>
            <translation>Lewa ręka</translation>
        </message>
        <message>
            <source>Tab strip:</source>
            <translation>Pasek zakładek:</translation>
        </message>
        <message>
            <source>Writing hand:</source>
            <translation>Ręka pisząca:</translation>
        </message>
        <message>
            <source>Notes pages' ruling:</source>
            <translation>Liniatura stron notatek:</translation>
        </message>
        <message>
            <source>Add at least one section.</source>
            <translation>Dodaj co najmniej jedną sekcję.</translation>
        </message>
        <message>
            <source>These sections cannot be saved as a planner; allowed: %1</source>
            <translation>Tych sekcji nie można zapisać jako planera; dozwolone: %1</translation>
        </message>
        <message>
            <source>none</source>
            <translation>brak</translation>
        </message>
    </context>
    <context>
        <name>SettingsOptions</name>
        <message>
            <source>an integer (see --list-templates)</source>
            <translation>liczba całkowita (zob. --list-templates)</translation>
        </message>
        <message>
            <source>the date %1 given for --%2 does not exist</source>
            <translation>data %1 podana dla --%2 nie istnieje</translation>
        </message>
        <message>
            <source>a date as yyyy-MM-dd</source>
            <translation>data w postaci yyyy-MM-dd</translation>
        </message>
        <message>
            <source>a date not before --from (%1)</source>
            <translation>data nie wcześniejsza niż --from (%1)</translation>
        </message>
        <message>
            <source>a date not before --from, which is today (%1) when not given</source>
            <translation>data nie wcześniejsza niż --from, czyli dzisiaj (%1), gdy go nie podano</translation>
        </message>
        <message>
            <source>--paper and --size cannot be used together</source>
            <translation>--paper i --size nie mogą być użyte razem</translation>
        </message>
        <message>
            <source>width x height, each up to 99.9999 in (2540 mm), with a unit mm, cm or in, e.g. 5.5x8.5in</source>
            <translation>szerokość x wysokość, każda do 99,9999 in (2540 mm), z jednostką mm, cm lub in, np. 5.5x8.5in</translation>
        </message>
        <message>
            <source>a page of at least %1 mm (1 pt) each way, the smallest a PDF page keeps</source>
            <translation>strona o wymiarach co najmniej %1 mm (1 pt) w każdym kierunku, najmniejsza, jaką zachowuje strona PDF</translation>
        </message>
        <message>
            <source>one length or four (top,bottom,inner,outer), each up to 99.99 in (2539.7 mm) with a unit mm, cm or in, e.g. 0.25in</source>
            <translation>jedna długość lub cztery (górny,dolny,wewnętrzny,zewnętrzny), każda do 99,99 in (2539,7 mm) z jednostką mm, cm lub in, np. 0.25in</translation>
        </message>
        <message>
            <source>%1 or a length from 0.01 mm to 99.9999 in with a unit mm, cm or in</source>
            <translation>%1 lub długość od 0,01 mm do 99,9999 in z jednostką mm, cm lub in</translation>
        </message>
        <message>
            <source>a number from 0.1 to 10.0</source>
            <translation>liczba od 0.1 do 10.0</translation>
        </message>
        <message>
            <source>a time as HH:mm</source>
            <translation>godzina w postaci HH:mm</translation>
        </message>
        <message>
            <source>a locale name that Qt knows, such as de_DE, fr_FR or ja_JP</source>
            <translation>nazwa ustawień regionalnych znana Qt, np. de_DE, fr_FR lub ja_JP</translation>
        </message>
        <message>
            <source>an IANA time zone name such as Europe/Berlin</source>
            <translation>nazwa strefy czasowej IANA, np. Europe/Berlin</translation>
        </message>
        <message>
            <source>--%1 needs --layout 2up, cut-stack or booklet</source>
            <translation>--%1 wymaga --layout 2up, cut-stack lub booklet</translation>
        </message>
        <message>
            <source>--signature needs --layout booklet</source>
            <translation>--signature wymaga --layout booklet</translation>
        </message>
        <message>
            <source>a whole number of sheets, 1 or more</source>
            <translation>całkowita liczba arkuszy, 1 lub więcej</translation>
        </message>
        <message>
            <source>--sheet and --sheet-size cannot be used together</source>
            <translation>--sheet i --sheet-size nie mogą być użyte razem</translation>
        </message>
        <message>
            <source>%1, or a paper name of --paper</source>
            <translation>%1 albo nazwa papieru z --paper</translation>
        </message>
        <message>
            <source>invalid value '%1' for --%2; allowed: %3</source>
            <translation>nieprawidłowa wartość '%1' dla --%2; dozwolone: %3</translation>
        </message>
        <message>
            <source>Template number (see --list-templates). Default: 0.</source>
            <translation>Numer szablonu (zob. --list-templates). Domyślnie: 0.</translation>
        </message>
        <message>
            <source>First date, yyyy-MM-dd. Default: today.</source>
            <translation>Pierwsza data, yyyy-MM-dd. Domyślnie: dzisiaj.</translation>
        </message>
        <message>
            <source>Last date, yyyy-MM-dd. Default: the first date.</source>
            <translation>Ostatnia data, yyyy-MM-dd. Domyślnie: pierwsza data.</translation>
        </message>
        <message>
            <source>First day of the week, monday to sunday. Default: monday.</source>
            <translation>Pierwszy dzień tygodnia, od monday do sunday. Domyślnie: monday.</translation>
        </message>
        <message>
            <source>Custom paper size with a unit, e.g. 5.5x8.5in, 148x210mm, 14.8x21cm.</source>
            <translation>Własny rozmiar papieru z jednostką, np. 5.5x8.5in, 148x210mm, 14.8x21cm.</translation>
        </message>
        <message>
            <source>portrait or landscape; a custom size is used as given. Default: portrait.</source>
            <translation>portrait lub landscape; własny rozmiar jest używany tak, jak podano. Domyślnie: portrait.</translation>
        </message>
        <message>
            <source>Top, bottom, inner and outer margin, or one length for all four. Default: 0.25in.</source>
            <translation>Margines górny, dolny, wewnętrzny i zewnętrzny lub jedna długość dla wszystkich czterech. Domyślnie: 0.25in.</translation>
        </message>
        <message>
            <source>Alignment of the title: left, center or right. Default: left.</source>
            <translation>Wyrównanie tytułu: left, center lub right. Domyślnie: left.</translation>
        </message>
        <message>
            <source>Language of the page texts and dates, a locale name such as de_DE, fr_FR or ja_JP. Default: the system language.</source>
            <translation>Język tekstów i dat na stronach, nazwa ustawień regionalnych, np. de_DE, fr_FR lub ja_JP. Domyślnie: język systemu.</translation>
        </message>
        <message>
            <source>Show the events of the iCalendar file FILE (holidays, birthdays, appointments) on the pages; may be given several times.</source>
            <translation>Pokazuje na stronach wydarzenia z pliku iCalendar PLIK (święta, urodziny, spotkania); można podać wielokrotnie.</translation>
        </message>
        <message>
            <source>Time zone the events' times are shown in, an IANA name such as Europe/Berlin. Default: the machine's.</source>
            <translation>Strefa czasowa, w której pokazywane są godziny wydarzeń, nazwa IANA, np. Europe/Berlin. Domyślnie: strefa komputera.</translation>
        </message>
        <message>
            <source>Double-sided: when the first page is a left-hand page, put one blank page before it, so that spreads face each other on paper. cut-stack and booklet always do; 2up shows spreads side by side.</source>
            <translation>Dwustronnie: jeśli pierwsza strona jest lewą stroną, poprzedza ją pusta strona, aby rozkładówki leżały naprzeciw siebie na papierze. cut-stack i booklet robią to zawsze; 2up pokazuje rozkładówki obok siebie.</translation>
        </message>
        <message>
            <source>Pages on paper: single (one page per sheet side), 2up (two pages side by side), cut-stack (for cutting the printed stack in half) or booklet (folded in the middle). Default: single.</source>
            <translation>Strony na papierze: single (jedna strona na stronę arkusza), 2up (dwie strony obok siebie), cut-stack (do przecięcia wydrukowanego stosu na pół) lub booklet (złożony na pół). Domyślnie: single.</translation>
        </message>
        <message>
            <source>Sheet for two pages side by side, e.g. letter, tabloid, a4, a3. Default: the smallest standard sheet of the page's family that holds two pages.</source>
            <translation>Arkusz na dwie strony obok siebie, np. letter, tabloid, a4, a3. Domyślnie: najmniejszy standardowy arkusz z rodziny strony, który mieści dwie strony.</translation>
        </message>
        <message>
            <source>Custom sheet size with a unit, as for --size, e.g. 11x8.5in.</source>
            <translation>Własny rozmiar arkusza z jednostką, jak dla --size, np. 11x8.5in.</translation>
        </message>
        <message>
            <source>Sheets per booklet signature; each signature is folded and numbered on its own. Default: the whole booklet as one.</source>
            <translation>Arkusze na składkę broszury; każda składka jest składana i numerowana osobno. Domyślnie: cała broszura jako jedna.</translation>
        </message>
        <message>
            <source>Ruling of a linked planner's notes pages: lined, lined-column, grey-column, cornell, cornell-grid, grid or dots. Default: lined.</source>
            <translation>Liniatura stron notatek planera z odnośnikami: lined, lined-column, grey-column, cornell, cornell-grid, grid lub dots. Domyślnie: lined.</translation>
        </message>
        <message>
            <source>Side of a linked planner's pages that holds the tab strip: right, left, top or bottom. Default: right.</source>
            <translation>Strona stron planera z odnośnikami, na której jest pasek zakładek: right, left, top lub bottom. Domyślnie: right.</translation>
        </message>
        <message>
            <source>a colour as #RRGGBB, such as #1F5FA8</source>
            <translation>kolor w postaci #RRGGBB, np. #1F5FA8</translation>
        </message>
        <message>
            <source>the font family '%1' of --%2 is not installed; the nearest installed families: %3</source>
            <translation>rodzina czcionek '%1' z --%2 nie jest zainstalowana; najbliższe zainstalowane rodziny: %3</translation>
        </message>
        <message>
            <source>the page, %1, is smaller than one line spacing (%2): choose a finer --ruling</source>
            <translation>strona, %1, jest mniejsza niż jeden odstęp linii (%2): wybierz drobniejsze --ruling</translation>
        </message>
        <message>
            <source>the margins leave less than one line spacing (%1) of content on the %2 page; the largest margins that fit are --margins %3</source>
            <translation>marginesy zostawiają mniej niż jeden odstęp linii (%1) treści na stronie %2; największe mieszczące się marginesy to --margins %3</translation>
        </message>
        <message>
            <source>--margins %1 leaves less than one line spacing (%2) of content on the %3 page; the largest margins that fit are --margins %4</source>
            <translation>--margins %1 zostawia mniej niż jeden odstęp linii (%2) treści na stronie %3; największe mieszczące się marginesy to --margins %4</translation>
        </message>
        <message>
            <source>Accent colour of the colour theme, #RRGGBB. Default: #1F5FA8.</source>
            <translation>Kolor akcentu motywu colour, #RRGGBB. Domyślnie: #1F5FA8.</translation>
        </message>
        <message>
            <source>Installed font family of the page's words. Default: Blue Highway, else Liberation Sans Narrow.</source>
            <translation>Zainstalowana rodzina czcionek słów strony. Domyślnie: Blue Highway, a w jej braku Liberation Sans Narrow.</translation>
        </message>
        <message>
            <source>Installed font family of the small calendars' and day pages' numbers. Default: Monaco, else DejaVu Sans Mono.</source>
            <translation>Zainstalowana rodzina czcionek liczb małych kalendarzy i stron dnia. Domyślnie: Monaco, a w jej braku DejaVu Sans Mono.</translation>
        </message>
        <message>
            <source>60 or 30</source>
            <translation>60 lub 30</translation>
        </message>
        <message>
            <source>two hours from 0 to 23, the first before the last, e.g. 7-21</source>
            <translation>dwie godziny od 0 do 23, pierwsza przed ostatnią, np. 7-21</translation>
        </message>
        <message>
            <source>--hours: the page has no room for hour rows at this ruling</source>
            <translation>--hours: przy tej liniaturze na stronie nie ma miejsca na wiersze godzin</translation>
        </message>
        <message>
            <source>no public holidays are known for %1 (--holidays); the nearest codes are %2</source>
            <translation>brak znanych świąt państwowych dla %1 (--holidays); najbliższe kody to %2</translation>
        </message>
        <message>
            <source>Week numbers beside the calendars' rows and on week pages: none, iso (weeks from Monday, week 1 holds the first Thursday) or us (weeks from Sunday, week 1 holds 1 January). Default: none.</source>
            <translation>Numery tygodni obok wierszy kalendarzy i na stronach tygodniowych: none, iso (tygodnie od poniedziałku, tydzień 1 zawiera pierwszy czwartek) lub us (tygodnie od niedzieli, tydzień 1 zawiera 1 stycznia). Domyślnie: none.</translation>
        </message>
        <message>
            <source>Minutes per hour row with --hours: 60 or 30. Default: 60.</source>
            <translation>Minuty na wiersz godzin z --hours: 60 lub 30. Domyślnie: 60.</translation>
        </message>
        <message>
            <source>Show the public holidays of a country or state as special dates, a code such as US, DE-BY or GB-SCT (see --list-holidays); may be given several times.</source>
            <translation>Pokaż święta państwowe kraju lub regionu jako daty szczególne, kod taki jak US, DE-BY lub GB-SCT (zob. --list-holidays); można podać wielokrotnie.</translation>
        </message>
        <message>
            <source>Mark new moon, first quarter, full moon and last quarter on the days they fall on in the time zone of --timezone: in the month pages' day cells, the day pages' small calendars and the week pages' day headings.</source>
            <translation>Zaznacz nów, pierwszą kwadrę, pełnię i ostatnią kwadrę w dniach, na które przypadają w strefie czasowej --timezone: w komórkach dni stron miesięcznych, małych kalendarzach stron dziennych i nagłówkach dni stron tygodniowych.</translation>
        </message>
        <message>
            <source>Colours of the pages: classic (greys), contrast (darker greys for e-ink screens), colour (title bars, headings and today's marks in the accent colour) or dark (light ink on a dark page). Default: classic.</source>
            <translation>Kolory stron: classic (szarości), contrast (ciemniejsze szarości do ekranów e-ink), colour (paski tytułowe, nagłówki i oznaczenia dzisiejszego dnia w kolorze akcentu) lub dark (jasny tusz na ciemnej stronie). Domyślnie: classic.</translation>
        </message>
        <message>
            <source>--hours %1-%2 needs %3 rows of at least one ruled line, and the page holds %4: the largest range from %1 that fits is %1-%5</source>
            <translation>--hours %1-%2 wymaga %3 wierszy o wysokości co najmniej jednej linii, a strona mieści %4: największy zakres od %1, który się mieści, to %1-%5</translation>
        </message>
        <message>
            <source>Hour rows of the day pages and the week pages' hour columns from FIRST to LAST (0 to 23), their height shared out over the column, e.g. 7-21. Default: rows from the first appointment time on.</source>
            <translation>Wiersze godzin stron dziennych i kolumn godzin stron tygodniowych od FIRST do LAST (od 0 do 23), o wysokości rozłożonej na kolumnę, np. 7-21. Domyślnie: wiersze od pierwszej godziny spotkań.</translation>
        </message>
        <message>
            <source>Write a linked planner: one PDF holding a section for each item of LIST in turn, with links between its pages, bookmarks and page labels. An item is a template number (over the whole range at its template's span; a monthly checklist or chart is linked from its month's page), notes:N after a calendar template (N notes pages for each of its pages), cover, quarter (a page for each quarter) or index:N[:Name] (a collection of N notes pages with index pages); e.g. cover,30,quarter,20,50,10,0,notes:1,index:50:Projects.</source>
            <translation>Zapisz połączony planer: jeden PDF z sekcją dla każdego elementu LIST po kolei, z odnośnikami między stronami, zakładkami i etykietami stron. Element to numer szablonu (na cały zakres z krokiem swojego szablonu; miesięczna lista kontrolna lub wykres jest połączony ze strony swojego miesiąca), notes:N po szablonie kalendarza (N stron notatek dla każdej jego strony), cover, quarter (strona dla każdego kwartału) lub index:N[:Nazwa] (zbiór N stron notatek ze stronami indeksu); np. cover,30,quarter,20,50,10,0,notes:1,index:50:Projekty.</translation>
        </message>
        <message>
            <source>--%1 needs --book</source>
            <translation>--%1 wymaga --book</translation>
        </message>
        <message>
            <source>--book-figures needs --book custom</source>
            <translation>--book-figures wymaga --book custom</translation>
        </message>
        <message>
            <source>--book writes the pages of a book one by one: leave out --layout, --duplex and --crop-marks</source>
            <translation>--book zapisuje strony książki pojedynczo: pomiń --layout, --duplex i --crop-marks</translation>
        </message>
        <message>
            <source>Write the interior of a printed book to the rules of a print-on-demand service: kdp, lulu, ingramspark or custom (with --book-figures). Needs --trim.</source>
            <translation>Zapisz wnętrze drukowanej książki według zasad usługi druku na żądanie: kdp, lulu, ingramspark lub custom (z --book-figures). Wymaga --trim.</translation>
        </message>
        <message>
            <source>The book's trim size, one of the profile's, e.g. 6x9in or a5.</source>
            <translation>Format książki po obcięciu, jeden z formatów profilu, np. 6x9in lub a5.</translation>
        </message>
        <message>
            <source>The book's paper, which decides its spine: white, cream or colour. Default: white.</source>
            <translation>Papier książki, który decyduje o grzbiecie: white, cream lub colour. Domyślnie: white.</translation>
        </message>
        <message>
            <source>Month tabs on the book's fore-edge: months or none. Default: months for a range of a year or more.</source>
            <translation>Zakładki miesięcy na brzegu książki: months lub none. Domyślnie: months dla zakresu roku lub dłuższego.</translation>
        </message>
        <message>
            <source>The custom profile's figures, e.g. bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828.</source>
            <translation>Wartości własnego profilu, np. bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828.</translation>
        </message>
        <message>
            <source>Step from one page (or spread) to the next: day, week, month or year; the range gets one page for each step, dated by its first day. Default: the template's own (see --list-templates).</source>
            <translation>Krok od jednej strony (lub rozkładówki) do następnej: day, week, month lub year; zakres otrzymuje jedną stronę na krok, datowaną jego pierwszym dniem. Domyślnie: krok szablonu (zob. --list-templates).</translation>
        </message>
        <message>
            <source>Paper size of the US or European list, e.g. statement, letter, a5, or a tablet's writing area with margins clear of its toolbar: %1 (see --list-papers). Default: statement.</source>
            <translation>Rozmiar papieru z listy amerykańskiej lub europejskiej, np. statement, letter, a5, albo obszar pisania tabletu z marginesami wolnymi od paska narzędzi: %1 (zob. --list-papers). Domyślnie: statement.</translation>
        </message>
        <message>
            <source>Line spacing: %1, or a length with a unit, e.g. 5mm or 0.25in. Default: college.</source>
            <translation>Odstęp linii: %1 albo długość z jednostką, np. 5mm lub 0.25in. Domyślnie: college.</translation>
        </message>
        <message>
            <source>Line width in dots of 1/1200 inch, 0.1 to 10.0 (5.5 is about 0.12 mm). Default: 5.5.</source>
            <translation>Grubość linii w punktach 1/1200 cala, od 0.1 do 10.0 (5.5 to około 0,12 mm). Domyślnie: 5.5.</translation>
        </message>
        <message>
            <source>Time of the first appointment row of the day pages and the week pages' hour columns, HH:mm; the rows below it go on hour by hour. Default: 08:00.</source>
            <translation>Godzina pierwszego wiersza spotkań stron dziennych i kolumn godzin stron tygodniowych, HH:mm; kolejne wiersze idą co godzinę. Domyślnie: 08:00.</translation>
        </message>
        <message>
            <source>Title of the notes pages, and of a linked planner's cover. Default: Title.</source>
            <translation>Tytuł stron notatek i okładki połączonego planera. Domyślnie: Title.</translation>
        </message>
        <message>
            <source>Writing hand of a linked planner: left puts a tab strip of the right or left side on the other side; the tablets' side margins are the same on both sides. Default: right.</source>
            <translation>Ręka pisząca połączonego planera: left przenosi pasek zakładek z prawej lub lewej strony na drugą stronę; boczne marginesy tabletów są takie same po obu stronach. Domyślnie: right.</translation>
        </message>
        <message>
            <source>Draw cut marks at the pages' corners and at the fold or cut line, outside the pages; needs --layout 2up, cut-stack or booklet.</source>
            <translation>Rysuje znaczniki cięcia w rogach stron i na linii zgięcia lub cięcia, poza stronami; wymaga --layout 2up, cut-stack lub booklet.</translation>
        </message>
        <message>
            <source>a list of %1, separated by commas</source>
            <translation>lista z %1, rozdzielona przecinkami</translation>
        </message>
        <message>
            <source>Kinds of holiday --holidays shows, separated by commas: public (days off by law), bank (bank holidays), optional (days off for many, not by law) and observance (days marked, not off). Default: public.</source>
            <translation>Rodzaje świąt pokazywanych przez --holidays, rozdzielone przecinkami: public (wolne z mocy prawa), bank (święta bankowe), optional (wolne dla wielu, nie z mocy prawa) i observance (dni obchodzone, niewolne). Domyślnie: public.</translation>
        </message>
        <message>
            <source>The line under each page that names the application: on or off. Default: on.</source>
            <translation>Wiersz pod każdą stroną, który podaje nazwę aplikacji: on lub off. Domyślnie: on.</translation>
        </message>
        <message>
            <source>Appointment clock: none, 12, 24 or language (the page language's own: 12 for English, 24 for German, French and most others). Default: language.</source>
            <translation>Zegar spotkań: none, 12, 24 lub language (zegar języka stron: 12 dla angielskiego, 24 dla niemieckiego, francuskiego i większości innych). Domyślnie: language.</translation>
        </message>
    </context>
    <context>
        <name>PlannerTabs</name>
        <message>
            <source>Notes</source>
            <translation>Notatki</translation>
        </message>
        <message>
            <source>dddd d MMMM yyyy</source>
            <translation>dddd, d MMMM yyyy</translation>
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
            <translation>Notatki: %1</translation>
        </message>
        <message>
            <source>Notes %1/%2: %3</source>
            <translation>Notatki %1/%2: %3</translation>
        </message>
        <message>
            <source>Cover</source>
            <translation>Okładka</translation>
        </message>
        <message>
            <source>Q%1</source>
            <translation>Q%1</translation>
        </message>
        <message>
            <source>Habits</source>
            <translation>Nawyki</translation>
        </message>
        <message>
            <source>To-do</source>
            <translation>Zadania</translation>
        </message>
        <message>
            <source>Goal</source>
            <translation>Cel</translation>
        </message>
        <message>
            <source>Pixels</source>
            <translation>Piksele</translation>
        </message>
        <message>
            <source>Chart</source>
            <translation>Wykres</translation>
        </message>
        <message>
            <source>Timeline</source>
            <translation>Harmonogram</translation>
        </message>
    </context>
    <context>
        <name>PageSizePanel</name>
        <message>
            <source>Landscape</source>
            <translation>Poziomo</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>Pionowo</translation>
        </message>
        <message>
            <source>US Sizes</source>
            <translation>Rozmiary amerykańskie</translation>
        </message>
        <message>
            <source>Euro Sizes</source>
            <translation>Rozmiary europejskie</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Własny</translation>
        </message>
        <message>
            <source>Tablets</source>
            <translation>Tablety</translation>
        </message>
        <message>
            <source>Centimeters</source>
            <translation>Centymetry</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Cale</translation>
        </message>
        <message>
            <source>Margins:</source>
            <translation>Marginesy:</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Górny</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Dolny</translation>
        </message>
        <message>
            <source>Inner</source>
            <translation>Wewnętrzny</translation>
        </message>
        <message>
            <source>Outer</source>
            <translation>Zewnętrzny</translation>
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
            <translation>Marginesy zostawiają jeden odstęp linii strony: nie mogą już rosnąć.</translation>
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
            <translation>Własny</translation>
        </message>
        <message>
            <source>Line Width - 0.10 - 10.0</source>
            <translation>Grubość linii - 0,10 - 10,0</translation>
        </message>
        <message>
            <source>Line Spacing:</source>
            <translation>Odstęp linii:</translation>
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
            <translation>Pliki kalendarza (.ics), których święta, urodziny i wydarzenia pokazują strony. Odznacz plik, aby ukryć jego daty.</translation>
        </message>
        <message>
            <source>&amp;Add...</source>
            <translation>&amp;Dodaj...</translation>
        </message>
        <message>
            <source>Add calendar files to the list</source>
            <translation>Dodaj pliki kalendarza do listy</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Usuń</translation>
        </message>
        <message>
            <source>Remove the selected calendar files from the list</source>
            <translation>Usuń zaznaczone pliki kalendarza z listy</translation>
        </message>
        <message>
            <source>Add Calendar Files</source>
            <translation>Dodaj pliki kalendarza</translation>
        </message>
        <message>
            <source>Calendar files (*.ics);;All files (*)</source>
            <translation>Pliki kalendarza (*.ics);;Wszystkie pliki (*)</translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Ważne daty</translation>
        </message>
    </context>
    <context>
        <name>UndoHistory</name>
        <message>
            <source>Template</source>
            <translation>Szablon</translation>
        </message>
        <message>
            <source>Span</source>
            <translation>Okres</translation>
        </message>
        <message>
            <source>Paper Size</source>
            <translation>Rozmiar papieru</translation>
        </message>
        <message>
            <source>Orientation</source>
            <translation>Orientacja</translation>
        </message>
        <message>
            <source>Margins</source>
            <translation>Marginesy</translation>
        </message>
        <message>
            <source>Line Spacing</source>
            <translation>Odstęp linii</translation>
        </message>
        <message>
            <source>Line Width</source>
            <translation>Grubość linii</translation>
        </message>
        <message>
            <source>First Day of the Week</source>
            <translation>Pierwszy dzień tygodnia</translation>
        </message>
        <message>
            <source>First Appointment</source>
            <translation>Pierwsze spotkanie</translation>
        </message>
        <message>
            <source>Clock</source>
            <translation>Format godziny</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Tytuł</translation>
        </message>
        <message>
            <source>Title Alignment</source>
            <translation>Wyrównanie tytułu</translation>
        </message>
        <message>
            <source>Page Language</source>
            <translation>Język stron</translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Ważne daty</translation>
        </message>
        <message>
            <source>Printing Layout</source>
            <translation>Układ wydruku</translation>
        </message>
        <message>
            <source>Date Range</source>
            <translation>Zakres dat</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ustawienia</translation>
        </message>
    </context>
    <context>
        <name>TemplatePanel</name>
        <message>
            <source>Calendars</source>
            <translation>Kalendarze</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notatki</translation>
        </message>
        <message>
            <source>Checklists</source>
            <translation>Listy kontrolne</translation>
        </message>
        <message>
            <source>Charts</source>
            <translation>Wykresy</translation>
        </message>
        <message>
            <source>System Language</source>
            <translation>Język systemu</translation>
        </message>
        <message>
            <source>Page Language:</source>
            <translation>Język stron:</translation>
        </message>
        <message>
            <source>One Page</source>
            <translation>Jedna strona</translation>
        </message>
        <message>
            <source>Two Pages</source>
            <translation>Dwie strony</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>Dzień</translation>
        </message>
        <message>
            <source>Week</source>
            <translation>Tydzień</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>Miesiąc</translation>
        </message>
        <message>
            <source>Year</source>
            <translation>Rok</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>Niedziela</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>Poniedziałek</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>Wtorek</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>Środa</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>Czwartek</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>Piątek</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>Sobota</translation>
        </message>
        <message>
            <source>First Day:</source>
            <translation>Pierwszy dzień:</translation>
        </message>
        <message>
            <source>Last Day:</source>
            <translation>Ostatni dzień:</translation>
        </message>
        <message>
            <source>Week Starts on</source>
            <translation>Tydzień zaczyna się w</translation>
        </message>
        <message>
            <source>First Appt Time:</source>
            <translation>Pierwsze spotkanie:</translation>
        </message>
        <message>
            <source>Appt Clock Type:</source>
            <translation>Zegar spotkań:</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Brak</translation>
        </message>
        <message>
            <source>12 hour</source>
            <translation>12-godzinny</translation>
        </message>
        <message>
            <source>24 hour</source>
            <translation>24-godzinny</translation>
        </message>
        <message>
            <source>First Week Starts:</source>
            <translation>Początek pierwszego tygodnia:</translation>
        </message>
        <message>
            <source>Last Week Starts:</source>
            <translation>Początek ostatniego tygodnia:</translation>
        </message>
        <message>
            <source>First Month:</source>
            <translation>Pierwszy miesiąc:</translation>
        </message>
        <message>
            <source>Last Month:</source>
            <translation>Ostatni miesiąc:</translation>
        </message>
        <message>
            <source>Align Left</source>
            <translation>Do lewej</translation>
        </message>
        <message>
            <source>Centered</source>
            <translation>Do środka</translation>
        </message>
        <message>
            <source>Align Right</source>
            <translation>Do prawej</translation>
        </message>
        <message>
            <source>The page language's</source>
            <translation>Zegar języka stron</translation>
        </message>
    </context>
    <context>
        <name>CalendarMarksPanel</name>
        <message>
            <source>None</source>
            <translation>Brak</translation>
        </message>
        <message>
            <source>ISO 8601 (from Monday)</source>
            <translation>ISO 8601 (od poniedziałku)</translation>
        </message>
        <message>
            <source>US (from Sunday)</source>
            <translation>USA (od niedzieli)</translation>
        </message>
        <message>
            <source>Hour rows from</source>
            <translation>Wiersze godzin od</translation>
        </message>
        <message>
            <source>every hour</source>
            <translation>co godzinę</translation>
        </message>
        <message>
            <source>every half hour</source>
            <translation>co pół godziny</translation>
        </message>
        <message>
            <source>to</source>
            <translation>do</translation>
        </message>
        <message>
            <source>Moon phases</source>
            <translation>Fazy księżyca</translation>
        </message>
        <message>
            <source>New moon, first quarter, full moon and last quarter on their days</source>
            <translation>Nów, pierwsza kwadra, pełnia i ostatnia kwadra w ich dniach</translation>
        </message>
        <message>
            <source>Week numbers:</source>
            <translation>Numery tygodni:</translation>
        </message>
        <message>
            <source>Day pages and week pages with hour columns: hour rows from the first hour to the last, sharing the column; else from the first appointment time</source>
            <translation>Strony dzienne i tygodniowe z kolumnami godzin: wiersze godzin od pierwszej do ostatniej godziny, dzielące kolumnę; w przeciwnym razie od pierwszej godziny spotkań</translation>
        </message>
    </context>
    <context>
        <name>HolidayListPanel</name>
        <message>
            <source>Public holidays of the countries and states ticked:</source>
            <translation>Święta państwowe zaznaczonych krajów i regionów:</translation>
        </message>
        <message>
            <source>Filter, e.g. DE or Bayern</source>
            <translation>Filtr, np. DE lub Bayern</translation>
        </message>
        <message>
            <source>From %1.</source>
            <translation>Według %1.</translation>
        </message>
    </context>
    <context>
        <name>ShortcutsDialog</name>
        <message>
            <source>Keyboard Shortcuts</source>
            <translation>Skróty klawiszowe</translation>
        </message>
        <message>
            <source>Command</source>
            <translation>Polecenie</translation>
        </message>
        <message>
            <source>Keys</source>
            <translation>Klawisze</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Calendar Year </source>
            <translation>Rok kalendarzowy </translation>
        </message>
    </context>
    <context>
        <name>StylePanel</name>
        <message>
            <source>Classic greys</source>
            <translation>Klasyczne szarości</translation>
        </message>
        <message>
            <source>Contrast, for e-ink screens</source>
            <translation>Kontrast, do ekranów e-ink</translation>
        </message>
        <message>
            <source>Colour accent</source>
            <translation>Akcent kolorystyczny</translation>
        </message>
        <message>
            <source>Dark, for tablets and screens</source>
            <translation>Ciemny, do tabletów i ekranów</translation>
        </message>
        <message>
            <source>The colour of the title bars, headings and today's marks</source>
            <translation>Kolor pasków tytułowych, nagłówków i oznaczeń dzisiejszego dnia</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Motyw</translation>
        </message>
        <message>
            <source>Accent</source>
            <translation>Akcent</translation>
        </message>
        <message>
            <source>Font of words</source>
            <translation>Czcionka słów</translation>
        </message>
        <message>
            <source>Font of numbers</source>
            <translation>Czcionka liczb</translation>
        </message>
        <message>
            <source>Accent Colour</source>
            <translation>Kolor akcentu</translation>
        </message>
        <message>
            <source>Credit line under each page</source>
            <translation>Wiersz z informacją o autorach pod każdą stroną</translation>
        </message>
    </context>
    <context>
        <name>PlannerSections</name>
        <message>
            <source>at most one cover</source>
            <translation>co najwyżej jedna okładka</translation>
        </message>
        <message>
            <source>notes:N after a template number, N from 1 to %1, e.g. 30,20,10,0,notes:2</source>
            <translation>notes:N po numerze szablonu, N od 1 do %1, np. 30,20,10,0,notes:2</translation>
        </message>
        <message>
            <source>at most one quarter section</source>
            <translation>co najwyżej jedna sekcja kwartałów</translation>
        </message>
        <message>
            <source>index:N or index:N:Name, a collection of N notes pages (N from 1 to %1), at most %2 collections, e.g. index:50:Projects</source>
            <translation>index:N lub index:N:Nazwa, zbiór N stron notatek (N od 1 do %1), co najwyżej %2 zbiory, np. index:50:Projekty</translation>
        </message>
        <message>
            <source>template numbers, cover, quarter, notes:N or index:N separated by commas, e.g. cover,30,quarter,20,50,10,0 (see --list-templates)</source>
            <translation>numery szablonów, cover, quarter, notes:N lub index:N oddzielone przecinkami, np. cover,30,quarter,20,50,10,0 (zob. --list-templates)</translation>
        </message>
        <message>
            <source>at most one calendar template for each span (day, week, month, year)</source>
            <translation>co najwyżej jeden szablon kalendarza na okres (dzień, tydzień, miesiąc, rok)</translation>
        </message>
        <message>
            <source>each checklist and chart at most once</source>
            <translation>każda lista kontrolna i każdy wykres co najwyżej raz</translation>
        </message>
    </context>
    <context>
        <name>PlannerCollection</name>
        <message>
            <source>Collection</source>
            <translation>Zbiór</translation>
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
            <translation>Otwórz ustawienia z %1</translation>
        </message>
        <message>
            <source>&amp;Clear List</source>
            <translation>&amp;Wyczyść listę</translation>
        </message>
        <message>
            <source>Forget the settings files opened and saved before</source>
            <translation>Zapomnij dotąd otwarte i zapisane pliki ustawień</translation>
        </message>
    </context>
    <context>
        <name>UserGuideDialog</name>
        <message>
            <source>User Guide</source>
            <translation>Podręcznik użytkownika</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Moving through the pages&lt;/h3&gt;&lt;p&gt;Page Down and Page Up, Home and End or the navigation toolbar show the pages a save writes. When the Printing page puts two pages on each sheet side, View &amp;gt; Sheets shows the sheet sides as they will be saved and View &amp;gt; Pages the pages one by one.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Przeglądanie stron&lt;/h3&gt;&lt;p&gt;Page Down i Page Up, Home i End albo pasek nawigacji pokazują strony, które zapisuje zapis. Gdy karta Drukowanie kładzie dwie strony na każdej stronie arkusza, Widok &amp;gt; Arkusze pokazuje strony arkuszy tak, jak zostaną zapisane, a Widok &amp;gt; Strony strony pojedynczo.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Settings&lt;/h3&gt;&lt;p&gt;Every setting is kept for the next start. File &amp;gt; Save Settings As writes the settings to a file that File &amp;gt; Open Settings, File &amp;gt; Open Recent Settings and the command line (tessarays --preset FILE) read. Edit &amp;gt; Undo takes a change back; File &amp;gt; Reset Settings returns to the start-up values.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Ustawienia&lt;/h3&gt;&lt;p&gt;Każde ustawienie jest zachowywane do następnego uruchomienia. Plik &amp;gt; Zapisz ustawienia jako zapisuje ustawienia do pliku, który czytają Plik &amp;gt; Otwórz ustawienia, Plik &amp;gt; Otwórz ostatnie ustawienia i wiersz poleceń (tessarays --preset PLIK). Edycja &amp;gt; Cofnij cofa zmianę; Plik &amp;gt; Przywróć ustawienia wraca do wartości początkowych.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Keys and the command line&lt;/h3&gt;&lt;p&gt;Alt and a number open the pages of the Controls dock; Help &amp;gt; Keyboard Shortcuts lists every key. tessarays --help lists the options of the command line, which saves the same pages without a window.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Klawisze i wiersz poleceń&lt;/h3&gt;&lt;p&gt;Alt i cyfra otwierają karty panelu Sterowanie; Pomoc &amp;gt; Skróty klawiszowe wymienia wszystkie klawisze. tessarays --help wymienia opcje wiersza poleceń, który zapisuje te same strony bez okna.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Quorvel Tessarays&lt;/h2&gt;&lt;p&gt;Tessarays designs the pages of a paper planner in four template families, calendars, notes, checklists and charts, and saves them as PDF, SVG or PNG files or prints them. The preview shows a page as it will be printed; the Controls dock beside it holds every setting.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;Quorvel Tessarays&lt;/h2&gt;&lt;p&gt;Tessarays projektuje strony papierowego kalendarza w czterech rodzinach szablonów, kalendarze, notatki, listy i wykresy, i zapisuje je jako pliki PDF, SVG lub PNG albo je drukuje. Podgląd pokazuje stronę tak, jak zostanie wydrukowana; panel Sterowanie obok zawiera wszystkie ustawienia.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Choosing a template&lt;/h3&gt;&lt;p&gt;On the Template page choose the family (Calendars, Notes, Checklists or Charts), then a picture of its gallery, or one or two pages, the span (day, week, month or year) and a variant. The first and the last day give the range a save writes; the line under them says how many pages that is.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Wybór szablonu&lt;/h3&gt;&lt;p&gt;Na karcie Szablon wybierz rodzinę (Kalendarze, Notatki, Listy lub Wykresy), potem obraz z jej galerii albo jedną lub dwie strony, okres (dzień, tydzień, miesiąc lub rok) i wariant. Pierwszy i ostatni dzień wyznaczają zakres, który zapisuje zapis; wiersz pod nimi mówi, ile to stron.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Paper, margins and lines&lt;/h3&gt;&lt;p&gt;The Page Size page sets the paper (US or European sizes, a tablet's screen or a size of your own), the orientation and the margins; the Line Spacing and Thickness page sets the ruling and the line width, and the Style page the theme, its colours and the fonts.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Papier, marginesy i linie&lt;/h3&gt;&lt;p&gt;Karta Rozmiar strony ustala papier (formaty amerykańskie lub europejskie, ekran tabletu albo własny rozmiar), orientację i marginesy; karta Odstęp i grubość linii ustala liniaturę i grubość linii, a karta Styl motyw, jego kolory i czcionki.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Saving and printing&lt;/h3&gt;&lt;p&gt;File &amp;gt; Save PDF writes the range as one PDF file, File &amp;gt; Save SVG as one SVG file per page and File &amp;gt; Save PNG as one image per page, at a tablet's own density. File &amp;gt; Print prints the pages as the Printing page lays them out: one page per sheet side, two side by side, cut and stack, or a booklet, with crop marks and a blank first page for double-sided printing where you ask for them.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Zapisywanie i drukowanie&lt;/h3&gt;&lt;p&gt;Plik &amp;gt; Zapisz PDF zapisuje zakres jako jeden plik PDF, Plik &amp;gt; Zapisz SVG jako jeden plik SVG na stronę, a Plik &amp;gt; Zapisz PNG jako jeden obraz na stronę, w gęstości własnej tabletu. Plik &amp;gt; Drukuj drukuje strony tak, jak układa je karta Drukowanie: jedna strona na stronę arkusza, dwie obok siebie, do cięcia i układania w stos albo jako broszura, ze znacznikami cięcia i pustą pierwszą stroną do druku dwustronnego, jeśli o nie poprosisz.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;A linked planner for a tablet&lt;/h3&gt;&lt;p&gt;File &amp;gt; Save Linked Planner writes one PDF for an e-ink tablet or an iPad: year, quarter, month, week and day pages, notes pages and numbered collections, with a tab strip on every page, links from each date to its page, bookmarks and page labels. Choose the tablet on the Page Size page first.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Połączony planer dla tabletu&lt;/h3&gt;&lt;p&gt;Plik &amp;gt; Zapisz kalendarz z odnośnikami zapisuje jeden plik PDF dla tabletu z e-papierem lub iPada: strony roku, kwartału, miesiąca, tygodnia i dnia, strony notatek i numerowane zbiory, z paskiem zakładek na każdej stronie, odnośnikami od każdej daty do jej strony, zakładkami i etykietami stron. Najpierw wybierz tablet na karcie Rozmiar strony.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Special dates&lt;/h3&gt;&lt;p&gt;The Special Dates page shows the events of calendar files (iCalendar, .ics) and the public holidays of a country or state on the pages. The Week Numbers, Hours and Moon page adds week numbers, a range of hours and the moon's phases.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Ważne daty&lt;/h3&gt;&lt;p&gt;Karta Ważne daty pokazuje na stronach wydarzenia z plików kalendarza (iCalendar, .ics) i święta państwowe kraju lub regionu. Karta Numery tygodni, godziny i księżyc dodaje numery tygodni, zakres godzin i fazy księżyca.&lt;/p&gt;</translation>
        </message>
    </context>
    <context>
        <name>TemplateGallery</name>
        <message>
            <source>Pick a template by its look: click it, or move to it with the arrow keys and press Enter or Space</source>
            <translation>Wybierz szablon po wyglądzie: kliknij go albo przejdź do niego strzałkami i naciśnij Enter lub spację</translation>
        </message>
    </context>
    <context>
        <name>PngSeriesSink</name>
        <message>
            <source>a page of this size is too large for an image at %1 dpi</source>
            <translation>strona tej wielkości jest za duża na obraz w %1 dpi</translation>
        </message>
        <message>
            <source>the PNG image could not be made</source>
            <translation>nie udało się utworzyć obrazu PNG</translation>
        </message>
    </context>
    <context>
        <name>InputFile</name>
        <message>
            <source>it is a folder</source>
            <translation>to jest folder</translation>
        </message>
        <message>
            <source>it is a pipe, a device or a socket, not a file</source>
            <translation>to potok, urządzenie lub gniazdo, a nie plik</translation>
        </message>
    </context>
    <context>
        <name>PageSink</name>
        <message>
            <source>the %1 pages would take about %2 MB (estimated from the first %3), more than the %4 MB free there; nothing was replaced</source>
            <translation>%1 stron zajęłoby około %2 MB (szacunek na podstawie pierwszych %3), więcej niż %4 MB wolnego miejsca tam; nic nie zostało zastąpione</translation>
        </message>
    </context>
    <context>
        <name>BookCover</name>
        <message>
            <source>%1 publishes its spine widths only through its own cover template; make the cover there, or with --book custom and the spine in --book-figures</source>
            <translation>%1 publikuje szerokości grzbietu tylko przez własny szablon okładki; zrób okładkę tam albo z --book custom i grzbietem w --book-figures</translation>
        </message>
        <message>
            <source>Cover for %1 pages on %2 paper: spine %3 in (%4 mm), %5 x %6 in with bleed</source>
            <translation>Okładka dla %1 stron na papierze %2: grzbiet %3 in (%4 mm), %5 x %6 in ze spadem</translation>
        </message>
    </context>
    <context>
        <name>BookLayout</name>
        <message>
            <source>the range makes %1 pages, more than the %2 pages %3 binds at %4; choose a shorter range</source>
            <translation>zakres daje %1 stron, więcej niż %2 stron, które %3 oprawia w formacie %4; wybierz krótszy zakres</translation>
        </message>
        <message>
            <source>--book %1 is not a profile; give %2</source>
            <translation>--book %1 nie jest profilem; podaj %2</translation>
        </message>
        <message>
            <source>--book needs --trim, one of %1</source>
            <translation>--book wymaga --trim, jednego z %1</translation>
        </message>
        <message>
            <source>--trim %1 is not a trim size of %2; give %3</source>
            <translation>--trim %1 nie jest formatem po obcięciu w %2; podaj %3</translation>
        </message>
        <message>
            <source>the gutter and margins leave no room on a page of %1</source>
            <translation>margines wewnętrzny i marginesy nie zostawiają miejsca na stronie %1</translation>
        </message>
    </context>
    <context>
        <name>BookPdf</name>
        <message>
            <source>the PDF writer could not start</source>
            <translation>generator PDF nie mógł wystartować</translation>
        </message>
        <message>
            <source>the PDF writer could not start a new page</source>
            <translation>generator PDF nie mógł rozpocząć nowej strony</translation>
        </message>
        <message>
            <source>the PDF writer could not finish the file</source>
            <translation>generator PDF nie mógł dokończyć pliku</translation>
        </message>
        <message>
            <source>the page boxes could not be set: %1</source>
            <translation>nie udało się ustawić ramek strony: %1</translation>
        </message>
    </context>
    <context>
        <name>BookProfile</name>
        <message>
            <source>any WxH with a unit in or mm</source>
            <translation>dowolne SxW z jednostką in lub mm</translation>
        </message>
        <message>
            <source>a list such as bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828 (lengths in in or mm)</source>
            <translation>listę taką jak bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828 (długości w in lub mm)</translation>
        </message>
        <message>
            <source>--book-figures: pages=%1 is not a range such as 24-828 of at most 2000 pages</source>
            <translation>--book-figures: pages=%1 nie jest zakresem takim jak 24-828 z najwyżej 2000 stron</translation>
        </message>
        <message>
            <source>--book-figures: %1 is not a length of at most 2 in; give %2</source>
            <translation>--book-figures: %1 nie jest długością najwyżej 2 in; podaj %2</translation>
        </message>
        <message>
            <source>--book-figures: spine is the thickness of a page, more than 0 and at most 0.05 in</source>
            <translation>--book-figures: spine to grubość strony, więcej niż 0 i najwyżej 0.05 in</translation>
        </message>
        <message>
            <source>--book-figures: unknown figure '%1'; give %2</source>
            <translation>--book-figures: nieznana wartość '%1'; podaj %2</translation>
        </message>
    </context>
    <context>
        <name>EmbeddedSettings</name>
        <message>
            <source>%1 holds no settings: it was not written by this program</source>
            <translation>%1 nie zawiera ustawień: nie został zapisany przez ten program</translation>
        </message>
        <message>
            <source>%1: its settings are larger than %2 KB</source>
            <translation>%1: zawarte w nim ustawienia są większe niż %2 KB</translation>
        </message>
        <message>
            <source>%1: its settings cannot be read</source>
            <translation>%1: nie można odczytać zawartych w nim ustawień</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>nie można odczytać %1: %2</translation>
        </message>
    </context>
    <context>
        <name>PlannerRefresh</name>
        <message>
            <source>cannot read %1: %2</source>
            <translation>nie można odczytać %1: %2</translation>
        </message>
        <message>
            <source>no such file</source>
            <translation>nie ma takiego pliku</translation>
        </message>
        <message>
            <source>%1 is not a PDF file</source>
            <translation>%1 nie jest plikiem PDF</translation>
        </message>
        <message>
            <source>%1 holds pages laid out on sheets for printing; only files of single pages can be refreshed</source>
            <translation>%1 zawiera strony rozmieszczone na arkuszach do druku; odświeżyć można tylko pliki pojedynczych stron</translation>
        </message>
        <message>
            <source>no file to refresh</source>
            <translation>brak pliku do odświeżenia</translation>
        </message>
        <message>
            <source>%1 has %2 pages, but its settings give %3: it was changed after it was written</source>
            <translation>%1 ma %2 stron, ale jego ustawienia dają %3: został zmieniony po zapisaniu</translation>
        </message>
        <message>
            <source>refusing to refresh %1: page %2 would move, since %3 changed; a refresh takes new calendar files, holidays, moon, time zone, theme, accent, fonts, week numbers and a later --to</source>
            <translation>odmowa odświeżenia %1: strona %2 przesunęłaby się, bo zmieniono %3; odświeżenie przyjmuje nowe pliki kalendarza, święta, księżyc, strefę czasową, motyw, kolor akcentu, czcionki, numery tygodni i późniejsze --to</translation>
        </message>
        <message>
            <source>refusing to refresh %1: page %2 would have no page in the new file</source>
            <translation>odmowa odświeżenia %1: strona %2 nie miałaby strony w nowym pliku</translation>
        </message>
        <message>
            <source>refusing to refresh %1: page %2 would move; the new file has %3 there</source>
            <translation>odmowa odświeżenia %1: strona %2 przesunęłaby się; nowy plik ma w tym miejscu %3</translation>
        </message>
        <message>
            <source>cannot carry the annotations of %1 over: %2</source>
            <translation>nie można przenieść adnotacji z %1: %2</translation>
        </message>
    </context>
</TS>
