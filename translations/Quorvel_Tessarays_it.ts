<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>BatchExport</name>
        <message>
            <source>a file name</source>
            <translation>un nome di file</translation>
        </message>
        <message>
            <source>--export FILE is missing; run with --help to see the options</source>
            <translation>manca --export FILE; eseguire con --help per vedere le opzioni</translation>
        </message>
        <message>
            <source>Designs printable planner pages. With --export it writes the pages of a date range without opening a window; without it the designer starts.</source>
            <translation>Progetta pagine di agenda stampabili. Con --export scrive le pagine di un intervallo di date senza aprire finestre; senza, si avvia il designer.</translation>
        </message>
        <message>
            <source>unexpected argument '%1'; options start with --, the file follows --export</source>
            <translation>argomento inatteso '%1'; le opzioni iniziano con --, il file segue --export</translation>
        </message>
        <message>
            <source>cannot write %1: %2</source>
            <translation>impossibile scrivere %1: %2</translation>
        </message>
        <message>
            <source>%1 ... %2</source>
            <translation>%1 ... %2</translation>
        </message>
        <message>
            <source>Wrote 1 page to %1</source>
            <translation>Scritta 1 pagina in %1</translation>
        </message>
        <message>
            <source>Wrote %1 pages to %2</source>
            <translation>Scritte %1 pagine in %2</translation>
        </message>
        <message>
            <source>number</source>
            <translation>numero</translation>
        </message>
        <message>
            <source>family</source>
            <translation>famiglia</translation>
        </message>
        <message>
            <source>pages</source>
            <translation>pagine</translation>
        </message>
        <message>
            <source>span</source>
            <translation>periodo</translation>
        </message>
        <message>
            <source>name</source>
            <translation>nome</translation>
        </message>
        <message>
            <source>no display to open the designer on; to write pages without one, add --export FILE</source>
            <translation>nessuno schermo su cui aprire il designer; per scrivere le pagine senza, aggiungere --export FILE</translation>
        </message>
        <message>
            <source>cannot write --export %1: %2</source>
            <translation>impossibile scrivere --export %1: %2</translation>
        </message>
        <message>
            <source>How SVG files hold their texts: text, or outline (the glyphs' outlines, which look the same without any font). Default: text.</source>
            <translation>Come i file SVG contengono i loro testi: text, oppure outline (i contorni dei glifi, che appaiono uguali senza alcun carattere). Predefinito: text.</translation>
        </message>
        <message>
            <source>List the templates and exit.</source>
            <translation>Elenca i modelli ed esce.</translation>
        </message>
        <message>
            <source>Print no progress.</source>
            <translation>Non mostra l'avanzamento.</translation>
        </message>
        <message>
            <source>Print the options and exit.</source>
            <translation>Mostra le opzioni ed esce.</translation>
        </message>
        <message>
            <source>Print the options, with those of the Qt toolkit, and exit.</source>
            <translation>Mostra le opzioni, insieme a quelle della libreria Qt, ed esce.</translation>
        </message>
        <message>
            <source>Print the version and exit.</source>
            <translation>Mostra la versione ed esce.</translation>
        </message>
        <message>
            <source>Read the settings from FILE, a settings file the designer or --save-preset wrote; options after it override its values. Given alone, it opens the designer with them.</source>
            <translation>Legge le impostazioni da FILE, un file di impostazioni scritto dal designer o da --save-preset; le opzioni successive ne sostituiscono i valori. Se data da sola, apre il designer con esse.</translation>
        </message>
        <message>
            <source>Write the settings given by the other options to FILE; without --export no pages are written.</source>
            <translation>Scrive in FILE le impostazioni date dalle altre opzioni; senza --export non viene scritta nessuna pagina.</translation>
        </message>
        <message>
            <source>Wrote the settings to %1</source>
            <translation>Impostazioni scritte in %1</translation>
        </message>
        <message>
            <source>%1 (sheet sides: %2)</source>
            <translation>%1 (facciate: %2)</translation>
        </message>
        <message>
            <source>--planner and --template cannot be used together: the list names the templates</source>
            <translation>--planner e --template non possono essere usate insieme: l'elenco indica i modelli</translation>
        </message>
        <message>
            <source>--planner and --span cannot be used together: each section steps by its template's span</source>
            <translation>--planner e --span non possono essere usate insieme: ogni sezione avanza con il passo del suo modello</translation>
        </message>
        <message>
            <source>Wrote a planner of %1 pages with %2 links to %3</source>
            <translation>Scritta un'agenda di %1 pagine con %2 collegamenti in %3</translation>
        </message>
        <message>
            <source>Writing %1 pages</source>
            <translation>Scrittura di %1 pagine</translation>
        </message>
        <message>
            <source>--planner writes one page per sheet for a tablet: leave out --layout, --duplex and --crop-marks</source>
            <translation>--planner scrive una pagina per foglio per un tablet: togliere --layout, --duplex e --crop-marks</translation>
        </message>
        <message>
            <source>List the codes of the countries and states whose public holidays --holidays shows, and exit.</source>
            <translation>Elenca i codici dei paesi e degli stati di cui --holidays mostra i giorni festivi, ed esce.</translation>
        </message>
        <message>
            <source>Public holidays %1 to %2 from %3.</source>
            <translation>Giorni festivi dal %1 al %2, da %3.</translation>
        </message>
        <message>
            <source>Write the pages to FILE: one PDF file, or numbered SVG or PNG files FILE.000.svg, FILE.001.svg, ...</source>
            <translation>Scrive le pagine in FILE: un file PDF, oppure file SVG o PNG numerati FILE.000.svg, FILE.001.svg, ...</translation>
        </message>
        <message>
            <source>Output kind, pdf, svg or png. Default: svg or png when FILE ends in .svg or .png, else pdf.</source>
            <translation>Tipo di uscita, pdf, svg o png. Predefinito: svg o png se FILE termina con .svg o .png, altrimenti pdf.</translation>
        </message>
        <message>
            <source>The PNG images' resolution in dots per inch, %1 to %2. Default: the tablet's own for a tablet paper, else 300.</source>
            <translation>La risoluzione delle immagini PNG in punti per pollice, da %1 a %2. Predefinito: quella del tablet per una carta da tablet, altrimenti 300.</translation>
        </message>
        <message>
            <source>--dpi is the resolution of PNG images: give it with --format png</source>
            <translation>--dpi è la risoluzione delle immagini PNG: indicarlo con --format png</translation>
        </message>
        <message>
            <source>a whole number from %1 to %2</source>
            <translation>un numero intero da %1 a %2</translation>
        </message>
        <message>
            <source>--planner writes a PDF file, since links and bookmarks need one; leave out --format and the .svg or .png ending</source>
            <translation>--planner scrive un file PDF, perché collegamenti e segnalibri ne hanno bisogno; omettere --format e l'estensione .svg o .png</translation>
        </message>
        <message>
            <source>--format png writes one image per page: leave out --layout, --duplex and --crop-marks</source>
            <translation>--format png scrive un'immagine per pagina: omettere --layout, --duplex e --crop-marks</translation>
        </message>
        <message>
            <source>the pages are too large for images at %1 dpi: give a lower --dpi</source>
            <translation>le pagine sono troppo grandi per immagini a %1 dpi: indicare un --dpi più basso</translation>
        </message>
        <message>
            <source>With --book: write the book's full-wrap cover to FILE, a PDF for the page count and paper of the pages written.</source>
            <translation>Con --book: scrivere la copertina completa del libro in FILE, un PDF per il numero di pagine e la carta delle pagine scritte.</translation>
        </message>
        <message>
            <source>--cover needs --book</source>
            <translation>--cover richiede --book</translation>
        </message>
        <message>
            <source>--book writes a PDF file, as printers take; leave out --format and the .svg or .png ending</source>
            <translation>--book scrive un file PDF, come lo accettano le tipografie; togliere --format e l'estensione .svg o .png</translation>
        </message>
        <message>
            <source>--book prints the pages of one template; leave out --planner</source>
            <translation>--book stampa le pagine di un solo modello; togliere --planner</translation>
        </message>
        <message>
            <source>cannot write --cover %1: %2</source>
            <translation>impossibile scrivere --cover %1: %2</translation>
        </message>
        <message>
            <source>Wrote a book of %1 pages (%2 of them notes pages added) to %3</source>
            <translation>Scritto un libro di %1 pagine (di cui %2 pagine di note aggiunte) in %3</translation>
        </message>
        <message>
            <source>%1, trim %2 x %3 in, bleed %4 at the outer edge, %5 at the top and bottom, %6 at the spine; gutter %7, outer margins %8</source>
            <translation>%1, rifilo %2 x %3 in, abbondanza %4 al bordo esterno, %5 in alto e in basso, %6 al dorso; margine interno %7, margini esterni %8</translation>
        </message>
        <message>
            <source>Spine %1 (%2 mm) on %3 paper</source>
            <translation>Dorso %1 (%2 mm) su carta %3</translation>
        </message>
        <message>
            <source>Wrote the cover to %1</source>
            <translation>Copertina scritta in %1</translation>
        </message>
        <message>
            <source>List the papers and tablets that --paper takes, with their sizes, and exit.</source>
            <translation>Elencare le carte e i tablet che --paper accetta, con le loro dimensioni, e uscire.</translation>
        </message>
        <message>
            <source>unknown option '%1'; the nearest is %2, and --help lists every option</source>
            <translation>opzione sconosciuta '%1'; la più vicina è %2, e --help elenca tutte le opzioni</translation>
        </message>
        <message>
            <source>paper</source>
            <translation>carta</translation>
        </message>
        <message>
            <source>size</source>
            <translation>dimensioni</translation>
        </message>
        <message>
            <source>Tablets: the writing area, its margins and the screen's density.</source>
            <translation>Tablet: l'area di scrittura, i suoi margini e la densità dello schermo.</translation>
        </message>
        <message>
            <source>margins (mm)</source>
            <translation>margini (mm)</translation>
        </message>
        <message>
            <source>screen</source>
            <translation>schermo</translation>
        </message>
        <message>
            <source>%1 x %2, %3 ppi</source>
            <translation>%1 x %2, %3 ppi</translation>
        </message>
        <message>
            <source>Write --export FILE in place of OLD, a PDF this program wrote: with OLD's settings and the options given (calendar files, holidays, moon, time zone, theme, accent, fonts, week numbers, a later --to), every page of OLD at its place, and the ink, highlights and notes written in OLD carried over. A change that would move a page is refused.</source>
            <translation>Scrive --export FILE al posto di OLD, un PDF scritto da questo programma: con le impostazioni di OLD e le opzioni date (file di calendario, festività, luna, fuso orario, tema, colore d’accento, caratteri, numeri di settimana, un --to successivo), ogni pagina di OLD al suo posto, e la scrittura, le evidenziazioni e le note di OLD riportate. Una modifica che sposterebbe una pagina viene rifiutata.</translation>
        </message>
        <message>
            <source>--refresh writes a PDF file: leave out --format and the .svg or .png ending</source>
            <translation>--refresh scrive un file PDF: omettere --format e l’estensione .svg o .png</translation>
        </message>
        <message>
            <source>Refreshed %1 into %2: %3 pages in their places, %4 added</source>
            <translation>%1 aggiornato in %2: %3 pagine al loro posto, %4 aggiunte</translation>
        </message>
        <message>
            <source>Carried %1 annotations over, %2 without a page to go to</source>
            <translation>%1 annotazioni riportate, %2 senza una pagina in cui andare</translation>
        </message>
        <message>
            <source>no template has the number %1 (--template); the numbers are %2 (see --list-templates)</source>
            <translation>nessun modello ha il numero %1 (--template); i numeri sono %2 (vedi --list-templates)</translation>
        </message>
    </context>
    <context>
        <name>EventCalendar</name>
        <message>
            <source>Calendar file %1 does not exist.</source>
            <translation>Il file di calendario %1 non esiste.</translation>
        </message>
        <message>
            <source>Cannot read calendar file %1.</source>
            <translation>Impossibile leggere il file di calendario %1.</translation>
        </message>
        <message>
            <source>%1, line %2: the %3 value cannot be read.</source>
            <translation>%1, riga %2: impossibile leggere il valore di %3.</translation>
        </message>
        <message>
            <source>%1, line %2: not an iCalendar line.</source>
            <translation>%1, riga %2: non è una riga iCalendar.</translation>
        </message>
        <message>
            <source>%1, line %2: the file ends before the calendar does.</source>
            <translation>%1, riga %2: il file finisce prima del calendario.</translation>
        </message>
        <message>
            <source>%1 is not an iCalendar file.</source>
            <translation>%1 non è un file iCalendar.</translation>
        </message>
        <message>
            <source>%1: %2 is not a valid date or time.</source>
            <translation>%1: %2 non è una data o un'ora valida.</translation>
        </message>
        <message>
            <source>Unknown time zone %1: give a name such as Europe/Berlin.</source>
            <translation>Fuso orario sconosciuto %1: indicare un nome come Europe/Berlin.</translation>
        </message>
        <message>
            <source>(no title)</source>
            <translation>(senza titolo)</translation>
        </message>
        <message>
            <source>an offset of more than 18 hours</source>
            <translation>uno scostamento di più di 18 ore</translation>
        </message>
        <message numerus="yes">
            <source>more than %n rules</source>
            <translation>
                <numerusform>più di %n regola</numerusform>
                <numerusform>più di %n regole</numerusform>
            </translation>
        </message>
        <message>
            <source>a rule more frequent than yearly</source>
            <translation>una regola più frequente che annuale</translation>
        </message>
        <message>
            <source>the rule %1</source>
            <translation>la regola %1</translation>
        </message>
        <message>
            <source>%1: the repeat rule %2 of the event &quot;%3&quot; cannot be followed safely and is left out.</source>
            <translation>%1: la regola di ripetizione %2 dell'evento &quot;%3&quot; non può essere seguita in modo sicuro e viene tralasciata.</translation>
        </message>
        <message>
            <source>%1: the repeat rule %2 of the event &quot;%3&quot; falls on no date and is left out.</source>
            <translation>%1: la regola di ripetizione %2 dell'evento &quot;%3&quot; non cade in nessuna data e viene tralasciata.</translation>
        </message>
        <message>
            <source>%1: the time zone %2 is left out: it has %3.</source>
            <translation>%1: il fuso orario %2 viene tralasciato: ha %3.</translation>
        </message>
        <message>
            <source>%1: further warnings are not shown.</source>
            <translation>%1: gli ulteriori avvisi non vengono mostrati.</translation>
        </message>
        <message>
            <source>No calendar file given: the file name is empty.</source>
            <translation>Nessun file di calendario indicato: il nome del file è vuoto.</translation>
        </message>
        <message>
            <source>Calendar file %1 is larger than %2 MB, more than any calendar holds; it is not read.</source>
            <translation>Il file di calendario %1 supera %2 MB, più di quanto contenga qualsiasi calendario; non viene letto.</translation>
        </message>
        <message numerus="yes">
            <source>%1: %n more warnings like these.</source>
            <translation>
                <numerusform>%1: ancora %n avviso come questi.</numerusform>
                <numerusform>%1: altri %n avvisi come questi.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: the repeat rule %2 of the event &quot;%3&quot; takes too long to follow and is left out.</source>
            <translation>%1: la regola di ripetizione %2 dell'evento &quot;%3&quot; richiederebbe troppo tempo e viene tralasciata.</translation>
        </message>
        <message>
            <source>No public holidays are known for %1.</source>
            <translation>Nessun giorno festivo noto per %1.</translation>
        </message>
        <message>
            <source>Calendar file %1 is a pipe, a device or a socket, not a file; it is not read.</source>
            <translation>Il file di calendario %1 è una pipe, un dispositivo o un socket, non un file; non viene letto.</translation>
        </message>
        <message>
            <source>%1, line %2: the components nest more than %3 deep, deeper than any calendar; the file is not read.</source>
            <translation>%1, riga %2: i componenti sono annidati per più di %3 livelli, più di qualsiasi calendario; il file non viene letto.</translation>
        </message>
        <message>
            <source>%1: the events give more than %2 entries on these pages; %3 events are cut short: %4</source>
            <translation>%1: gli eventi danno più di %2 voci su queste pagine; %3 eventi vengono troncati: %4</translation>
        </message>
        <message>
            <source>%1 (substitute day)</source>
            <translation>%1 (giorno sostitutivo)</translation>
        </message>
    </context>
    <context>
        <name>MyWindow</name>
        <message>
            <source>Ready</source>
            <translation>Pronto</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <translation>Ctrl+S</translation>
        </message>
        <message>
            <source>Save the current template as PDF</source>
            <translation>Salva il modello corrente come PDF</translation>
        </message>
        <message>
            <source>Ctrl+P</source>
            <translation>Ctrl+P</translation>
        </message>
        <message>
            <source>Save the current template as SVG</source>
            <translation>Salva il modello corrente come SVG</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;Informazioni</translation>
        </message>
        <message>
            <source>Show the application's About box</source>
            <translation>Mostra le informazioni sull'applicazione</translation>
        </message>
        <message>
            <source>About &amp;Qt</source>
            <translation>Informazioni su &amp;Qt</translation>
        </message>
        <message>
            <source>Show the Qt library's About box</source>
            <translation>Mostra le informazioni sulla libreria Qt</translation>
        </message>
        <message>
            <source>&amp;Quit</source>
            <translation>&amp;Esci</translation>
        </message>
        <message>
            <source>Ctrl+Q</source>
            <translation>Ctrl+Q</translation>
        </message>
        <message>
            <source>Quit the application</source>
            <translation>Esci dall'applicazione</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;File</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Visualizza</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Aiuto</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Scala</translation>
        </message>
        <message>
            <source>Controls</source>
            <translation>Controlli</translation>
        </message>
        <message>
            <source>Line Spacing and Thickness</source>
            <translation>Interlinea e spessore</translation>
        </message>
        <message>
            <source>Page Size</source>
            <translation>Formato pagina</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Modello</translation>
        </message>
        <message>
            <source>About Tessarays</source>
            <translation>Informazioni su Tessarays</translation>
        </message>
        <message>
            <source>Quorvel3 Left Hand Style</source>
            <translation>Quorvel3 pagina sinistra</translation>
        </message>
        <message>
            <source>Quorvel3 Right Hand Style</source>
            <translation>Quorvel3 pagina destra</translation>
        </message>
        <message>
            <source>Quorvel3 Alternate Left/Right</source>
            <translation>Quorvel3 sinistra/destra alternate</translation>
        </message>
        <message>
            <source>Dated Journal - Lined</source>
            <translation>Diario datato - a righe</translation>
        </message>
        <message>
            <source>Dated Journal - Grid</source>
            <translation>Diario datato - a quadretti</translation>
        </message>
        <message>
            <source>Dated Journal - Plain</source>
            <translation>Diario datato - bianco</translation>
        </message>
        <message>
            <source>Lines</source>
            <translation>Righe</translation>
        </message>
        <message>
            <source>Block</source>
            <translation>Blocco</translation>
        </message>
        <message>
            <source>One Year Page</source>
            <translation>Un anno per pagina</translation>
        </message>
        <message>
            <source>Two Years Page</source>
            <translation>Due anni per pagina</translation>
        </message>
        <message>
            <source>Plain Lined</source>
            <translation>A righe semplice</translation>
        </message>
        <message>
            <source>Plain Lined w/Grey Column</source>
            <translation>A righe con colonna grigia</translation>
        </message>
        <message>
            <source>Grey Lined w/Grey Column</source>
            <translation>Righe grigie con colonna grigia</translation>
        </message>
        <message>
            <source>Cornell Plain</source>
            <translation>Cornell semplice</translation>
        </message>
        <message>
            <source>Cornell w/Grid &amp; Lines</source>
            <translation>Cornell con griglia e righe</translation>
        </message>
        <message>
            <source>Grid</source>
            <translation>Quadretti</translation>
        </message>
        <message>
            <source>Dots</source>
            <translation>Puntini</translation>
        </message>
        <message>
            <source>Quorvel3 Journal Right</source>
            <translation>Quorvel3 diario a destra</translation>
        </message>
        <message>
            <source>Quorvel3 Journal Left</source>
            <translation>Quorvel3 diario a sinistra</translation>
        </message>
        <message>
            <source>4 blocks on a page</source>
            <translation>4 blocchi per pagina</translation>
        </message>
        <message>
            <source>Moleskine-like Horizontal</source>
            <translation>Taccuino orizzontale</translation>
        </message>
        <message>
            <source>Moleskine-like Vertical</source>
            <translation>Taccuino verticale</translation>
        </message>
        <message>
            <source>Moleskine-like Notebook</source>
            <translation>Taccuino</translation>
        </message>
        <message>
            <source>Moleskine-like Landscape</source>
            <translation>Taccuino orizzontale largo</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Colonne</translation>
        </message>
        <message>
            <source>Quorvel3 Portrait</source>
            <translation>Quorvel3 verticale</translation>
        </message>
        <message>
            <source>Quorvel3 Landscape</source>
            <translation>Quorvel3 orizzontale</translation>
        </message>
        <message>
            <source>Academic Calendar</source>
            <translation>Calendario accademico</translation>
        </message>
        <message>
            <source>Business Card</source>
            <translation>Biglietto da visita</translation>
        </message>
        <message>
            <source>Credit Card</source>
            <translation>Carta di credito</translation>
        </message>
        <message>
            <source>3x5</source>
            <translation>3x5</translation>
        </message>
        <message>
            <source>4x6 Postcard</source>
            <translation>Cartolina 4x6</translation>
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
            <translation>Cartolina A6</translation>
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
            <translation>Righe larghe</translation>
        </message>
        <message>
            <source>College Ruled</source>
            <translation>Righe medie</translation>
        </message>
        <message>
            <source>Narrow Ruled</source>
            <translation>Righe strette</translation>
        </message>
        <message>
            <source>Save as SVG with every text as outlines, which look the same without fonts</source>
            <translation>Salva come SVG con ogni testo in contorni, che appaiono uguali senza caratteri</translation>
        </message>
        <message>
            <source>&amp;Next Page</source>
            <translation>Pagina &amp;successiva</translation>
        </message>
        <message>
            <source>PgDown</source>
            <translation>PgDown</translation>
        </message>
        <message>
            <source>Show the next page the save writes</source>
            <translation>Mostra la pagina successiva che il salvataggio scrive</translation>
        </message>
        <message>
            <source>P&amp;revious Page</source>
            <translation>Pagina &amp;precedente</translation>
        </message>
        <message>
            <source>PgUp</source>
            <translation>PgUp</translation>
        </message>
        <message>
            <source>Show the page before in the save</source>
            <translation>Mostra la pagina precedente nel salvataggio</translation>
        </message>
        <message>
            <source>&amp;First Page</source>
            <translation>P&amp;rima pagina</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Home</translation>
        </message>
        <message>
            <source>Show the first page the save writes</source>
            <translation>Mostra la prima pagina che il salvataggio scrive</translation>
        </message>
        <message>
            <source>&amp;Last Page</source>
            <translation>&amp;Ultima pagina</translation>
        </message>
        <message>
            <source>End</source>
            <translation>End</translation>
        </message>
        <message>
            <source>Show the last page the save writes</source>
            <translation>Mostra l'ultima pagina che il salvataggio scrive</translation>
        </message>
        <message>
            <source>Saves %1</source>
            <translation>Salva %1</translation>
        </message>
        <message>
            <source>Pages %1 and %2 of %3: %4, left-hand and right-hand page</source>
            <translation>Pagine %1 e %2 di %3: %4, pagina sinistra e destra</translation>
        </message>
        <message>
            <source>Page %1 of %2: %3</source>
            <translation>Pagina %1 di %2: %3</translation>
        </message>
        <message>
            <source>Page %1 of %2: %3, left-hand page</source>
            <translation>Pagina %1 di %2: %3, pagina sinistra</translation>
        </message>
        <message>
            <source>Page %1 of %2: %3, right-hand page</source>
            <translation>Pagina %1 di %2: %3, pagina destra</translation>
        </message>
        <message>
            <source>1 page</source>
            <translation>1 pagina</translation>
        </message>
        <message numerus="yes">
            <source>%n pages</source>
            <translation>
                <numerusform>%n pagina</numerusform>
                <numerusform>%n pagine</numerusform>
            </translation>
        </message>
        <message>
            <source>The save range is now %1 to %2: %3</source>
            <translation>L'intervallo di salvataggio ora va da %1 a %2: %3</translation>
        </message>
        <message>
            <source>&amp;Open Settings...</source>
            <translation>&amp;Apri impostazioni...</translation>
        </message>
        <message>
            <source>Open settings saved in a file</source>
            <translation>Apri le impostazioni salvate in un file</translation>
        </message>
        <message>
            <source>Save Settings &amp;As...</source>
            <translation>Salva impostazioni co&amp;me...</translation>
        </message>
        <message>
            <source>Save the settings in a file for the designer or the command line</source>
            <translation>Salva le impostazioni in un file per il designer o la riga di comando</translation>
        </message>
        <message>
            <source>&amp;Reset Settings</source>
            <translation>&amp;Ripristina impostazioni</translation>
        </message>
        <message>
            <source>Return every setting to its start-up value</source>
            <translation>Riporta ogni impostazione al suo valore iniziale</translation>
        </message>
        <message>
            <source>template %1: the designer shows only the templates of its lists</source>
            <translation>template %1: il designer mostra solo i modelli dei suoi elenchi</translation>
        </message>
        <message>
            <source>span %1: the designer steps template %2 by %3</source>
            <translation>span %1: il designer fa avanzare il modello %2 per %3</translation>
        </message>
        <message>
            <source>to %1: in year span the designer saves the one year from %2</source>
            <translation>to %1: con periodo annuale il designer salva solo l'anno a partire da %2</translation>
        </message>
        <message>
            <source>Save Settings</source>
            <translation>Salva impostazioni</translation>
        </message>
        <message>
            <source>Settings files (*.json)</source>
            <translation>File di impostazioni (*.json)</translation>
        </message>
        <message>
            <source>Saved the settings to %1</source>
            <translation>Impostazioni salvate in %1</translation>
        </message>
        <message>
            <source>Open Settings</source>
            <translation>Apri impostazioni</translation>
        </message>
        <message>
            <source>Opened the settings of %1</source>
            <translation>Impostazioni aperte da %1</translation>
        </message>
        <message>
            <source>Every setting is back at its start-up value</source>
            <translation>Ogni impostazione è tornata al suo valore iniziale</translation>
        </message>
        <message>
            <source>The settings of the last session were not restored: %1</source>
            <translation>Le impostazioni dell'ultima sessione non sono state ripristinate: %1</translation>
        </message>
        <message>
            <source>Zoom &amp;In</source>
            <translation>&amp;Ingrandisci</translation>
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
            <translation>Mostra la pagina più grande</translation>
        </message>
        <message>
            <source>Zoom &amp;Out</source>
            <translation>Ri&amp;duci</translation>
        </message>
        <message>
            <source>Ctrl+-</source>
            <translation>Ctrl+-</translation>
        </message>
        <message>
            <source>Show the page smaller</source>
            <translation>Mostra la pagina più piccola</translation>
        </message>
        <message>
            <source>Fit &amp;Page</source>
            <translation>Pagina in&amp;tera</translation>
        </message>
        <message>
            <source>Ctrl+0</source>
            <translation>Ctrl+0</translation>
        </message>
        <message>
            <source>Show the whole page in the view</source>
            <translation>Mostra l'intera pagina nella vista</translation>
        </message>
        <message>
            <source>Fit &amp;Width</source>
            <translation>Adatta alla &amp;larghezza</translation>
        </message>
        <message>
            <source>Show the page as wide as the view</source>
            <translation>Mostra la pagina larga quanto la vista</translation>
        </message>
        <message>
            <source>&amp;Actual Size</source>
            <translation>Dimensioni r&amp;eali</translation>
        </message>
        <message>
            <source>Show the page at its printed size on this screen</source>
            <translation>Mostra la pagina su questo schermo alle sue dimensioni di stampa</translation>
        </message>
        <message>
            <source> %</source>
            <translation> %</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Stampa...</translation>
        </message>
        <message>
            <source>Print the pages as laid out on the Printing page</source>
            <translation>Stampa le pagine disposte come indica la pagina Stampa</translation>
        </message>
        <message>
            <source>Show the sheets as they will be printed</source>
            <translation>Mostra i fogli come verranno stampati</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>Stampa</translation>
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
            <translation>Salva agenda co&amp;llegata...</translation>
        </message>
        <message>
            <source>Save year, month, week and day pages as one PDF with links between them</source>
            <translation>Salva le pagine di anno, mese, settimana e giorno in un unico PDF con collegamenti tra di esse</translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Date speciali</translation>
        </message>
        <message>
            <source>Ctrl+Shift+P</source>
            <translation>Ctrl+Shift+P</translation>
        </message>
        <message>
            <source>sheet %1 x %2 mm: the designer offers the standard sheets only</source>
            <translation>foglio %1 x %2 mm: il designer offre solo i fogli standard</translation>
        </message>
        <message>
            <source>Habit Tracker</source>
            <translation>Tracker delle abitudini</translation>
        </message>
        <message>
            <source>To-Do List</source>
            <translation>Elenco delle cose da fare</translation>
        </message>
        <message>
            <source>Goal</source>
            <translation>Obiettivo</translation>
        </message>
        <message>
            <source>Year in Pixels</source>
            <translation>Anno in pixel</translation>
        </message>
        <message>
            <source>Tracker Chart</source>
            <translation>Grafico di monitoraggio</translation>
        </message>
        <message>
            <source>Project Timeline</source>
            <translation>Cronoprogramma del progetto</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Annulla</translation>
        </message>
        <message>
            <source>Ctrl+Z</source>
            <translation>Ctrl+Z</translation>
        </message>
        <message>
            <source>Take back the last change of the settings</source>
            <translation>Annulla l'ultima modifica delle impostazioni</translation>
        </message>
        <message>
            <source>&amp;Undo %1</source>
            <translation>&amp;Annulla %1</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Ripeti</translation>
        </message>
        <message>
            <source>Ctrl+Shift+Z</source>
            <translation>Ctrl+Shift+Z</translation>
        </message>
        <message>
            <source>Make the change taken back again</source>
            <translation>Ripeti la modifica annullata</translation>
        </message>
        <message>
            <source>&amp;Redo %1</source>
            <translation>&amp;Ripeti %1</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Modifica</translation>
        </message>
        <message>
            <source>&amp;Save PDF...</source>
            <translation>Salva &amp;PDF...</translation>
        </message>
        <message>
            <source>Save S&amp;VG...</source>
            <translation>Salva S&amp;VG...</translation>
        </message>
        <message>
            <source>Save SVG with Outlined &amp;Text...</source>
            <translation>Salva SVG con testo in &amp;contorni...</translation>
        </message>
        <message>
            <source>Reset Settings</source>
            <translation>Ripristina impostazioni</translation>
        </message>
        <message>
            <source>Print Previe&amp;w...</source>
            <translation>Antepr&amp;ima di stampa...</translation>
        </message>
        <message>
            <source>Open the %1 page of the controls</source>
            <translation>Apri la pagina %1 dei controlli</translation>
        </message>
        <message>
            <source>Navigation</source>
            <translation>Navigazione</translation>
        </message>
        <message>
            <source>The page shown, of the pages the save writes</source>
            <translation>La pagina mostrata, tra le pagine che il salvataggio scrive</translation>
        </message>
        <message>
            <source> of %1</source>
            <translation> di %1</translation>
        </message>
        <message>
            <source>Saves %1 on %2</source>
            <translation>Salva %1 su %2</translation>
        </message>
        <message>
            <source>1 sheet side</source>
            <translation>1 facciata del foglio</translation>
        </message>
        <message numerus="yes">
            <source>%n sheet sides</source>
            <translation>
                <numerusform>%n facciata del foglio</numerusform>
                <numerusform>%n facciate del foglio</numerusform>
            </translation>
        </message>
        <message>
            <source>%L1 % of actual size</source>
            <translation>%L1 % della dimensione reale</translation>
        </message>
        <message>
            <source>Week Numbers, Hours and Moon</source>
            <translation>Numeri di settimana, ore e luna</translation>
        </message>
        <message>
            <source>&amp;Keyboard Shortcuts</source>
            <translation>&amp;Scorciatoie da tastiera</translation>
        </message>
        <message>
            <source>List the keys of every command</source>
            <translation>Mostra i tasti di ogni comando</translation>
        </message>
        <message>
            <source>version %1</source>
            <translation>versione %1</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Stile</translation>
        </message>
        <message>
            <source>Pa&amp;ges</source>
            <translation>Pa&amp;gine</translation>
        </message>
        <message>
            <source>Show the pages one by one</source>
            <translation>Mostra le pagine una alla volta</translation>
        </message>
        <message>
            <source>&amp;Sheets</source>
            <translation>&amp;Fogli</translation>
        </message>
        <message>
            <source>Show the sheet sides the save writes, as the Printing page lays the pages out</source>
            <translation>Mostra le facciate dei fogli che il salvataggio scrive, con le pagine disposte come dice la pagina Stampa</translation>
        </message>
        <message>
            <source>The sheet side shown, of the sheet sides the save writes</source>
            <translation>La facciata mostrata, tra quelle che il salvataggio scrive</translation>
        </message>
        <message>
            <source>Sheet side %1 of %2: pages %3 and %4</source>
            <translation>Facciata %1 di %2: pagine %3 e %4</translation>
        </message>
        <message>
            <source>Sheet side %1 of %2: page %3</source>
            <translation>Facciata %1 di %2: pagina %3</translation>
        </message>
        <message>
            <source>Sheet side %1 of %2: blank</source>
            <translation>Facciata %1 di %2: vuota</translation>
        </message>
        <message>
            <source>Open Rec&amp;ent Settings</source>
            <translation>Apri imp&amp;ostazioni recenti</translation>
        </message>
        <message>
            <source>Open one of the settings files opened or saved last</source>
            <translation>Apri uno degli ultimi file di impostazioni aperti o salvati</translation>
        </message>
        <message>
            <source>Open Recent Settings</source>
            <translation>Apri impostazioni recenti</translation>
        </message>
        <message>
            <source>The settings file %1 no longer exists. It has been removed from the recent settings.</source>
            <translation>Il file di impostazioni %1 non esiste più. È stato tolto dalle impostazioni recenti.</translation>
        </message>
        <message>
            <source>&amp;User Guide</source>
            <translation>&amp;Guida per l'utente</translation>
        </message>
        <message>
            <source>Read how to design, save and print pages</source>
            <translation>Leggi come creare, salvare e stampare le pagine</translation>
        </message>
        <message>
            <source>Licence: %1</source>
            <translation>Licenza: %1</translation>
        </message>
        <message>
            <source>&lt;p&gt;Uses Qt %1 (running on Qt %2), qpdf for the links and bookmarks of PDF files, libical for calendar files and libnova for the moon's phases. The public holidays come from the date-holidays data set 3.39.2 by its authors, licence CC-BY-SA-4.0.&lt;/p&gt;</source>
            <translation>&lt;p&gt;Usa Qt %1 (in esecuzione con Qt %2), qpdf per i collegamenti e i segnalibri dei file PDF, libical per i file di calendario e libnova per le fasi lunari. I giorni festivi vengono dal set di dati date-holidays 3.39.2 dei suoi autori, licenza CC-BY-SA-4.0.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>Save P&amp;NG...</source>
            <translation>Salva P&amp;NG...</translation>
        </message>
        <message>
            <source>Save the current template as PNG images, one per page</source>
            <translation>Salva il modello attuale come immagini PNG, una per pagina</translation>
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
            <translation>&lt;p&gt;&lt;b&gt;Quorvel Tessarays&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Progetta pagine di agenda stampabili in quattro famiglie di modelli (calendari, note, liste e grafici) e le salva come file PDF, SVG o PNG o le stampa, una o due pagine per facciata del foglio o come libretto. Un'agenda collegata per tablet porta da ogni anno ai suoi mesi, settimane e giorni. Le date speciali vengono da file di calendario e dalle festività. La riga di comando scrive le stesse pagine senza finestra (tessarays --help).&lt;/p&gt;</translation>
        </message>
        <message>
            <source>Quorvel Tessarays is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.</source>
            <translation>Quorvel Tessarays è software libero: potete condividerlo e modificarlo secondo i termini della licenza GNU General Public License, versione 3 o qualsiasi versione successiva. Viene fornito senza alcuna garanzia.</translation>
        </message>
        <message>
            <source>Settings files and PDF files this program wrote (*.json *.pdf);;All files (*)</source>
            <translation>File di impostazioni e file PDF scritti da questo programma (*.json *.pdf);;Tutti i file (*)</translation>
        </message>
        <message>
            <source>Re&amp;fresh Planner...</source>
            <translation>A&amp;ggiorna agenda...</translation>
        </message>
        <message>
            <source>Write a PDF saved before anew with the calendar files, holidays, moon, theme and fonts chosen here, keeping its pages in place and what was written in it</source>
            <translation>Riscrive un PDF salvato in precedenza con i file di calendario, le festività, la luna, il tema e i caratteri scelti qui, mantenendo le sue pagine al loro posto e ciò che vi è stato scritto</translation>
        </message>
        <message>
            <source>%1 pages stay in their places, %2 pages are added.</source>
            <translation>%1 pagine restano al loro posto, vengono aggiunte %2 pagine.</translation>
        </message>
        <message>
            <source>%1 annotations (ink, highlights, notes) are carried over.</source>
            <translation>Vengono riportate %1 annotazioni (scrittura, evidenziazioni, note).</translation>
        </message>
        <message>
            <source>No setting changes: the pages are drawn anew as they were.</source>
            <translation>Nessuna impostazione cambia: le pagine vengono ridisegnate com’erano.</translation>
        </message>
        <message>
            <source>Changed settings: %1.</source>
            <translation>Impostazioni cambiate: %1.</translation>
        </message>
        <message>
            <source>Refresh Planner</source>
            <translation>Aggiorna agenda</translation>
        </message>
        <message>
            <source>PDF files (*.pdf)</source>
            <translation>File PDF (*.pdf)</translation>
        </message>
        <message>
            <source>Write %1 anew with the calendar files, holidays, moon, theme, accent, fonts and week numbers chosen here?</source>
            <translation>Riscrivere %1 con i file di calendario, le festività, la luna, il tema, il colore d’accento, i caratteri e i numeri di settimana scelti qui?</translation>
        </message>
        <message>
            <source>Choose the New File...</source>
            <translation>Scegli il nuovo file...</translation>
        </message>
        <message>
            <source>%1 refreshed.pdf</source>
            <translation>%1 aggiornato.pdf</translation>
        </message>
        <message>
            <source>Replace %1 itself? The annotations in it are carried over, but no copy of the old file is kept.</source>
            <translation>Sostituire %1 stesso? Le sue annotazioni vengono riportate, ma non si conserva alcuna copia del vecchio file.</translation>
        </message>
        <message>
            <source>Refreshing the planner</source>
            <translation>Aggiornamento dell’agenda</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Cannot write %1: %2</source>
            <translation>Impossibile scrivere %1: %2</translation>
        </message>
        <message>
            <source>Wrote %1 with %2 annotations carried over</source>
            <translation>Scritto %1 con %2 annotazioni riportate</translation>
        </message>
    </context>
    <context>
        <name>PdfExtras</name>
        <message>
            <source>link %1 is on page %2, which is not in the document</source>
            <translation>il collegamento %1 è sulla pagina %2, che non è nel documento</translation>
        </message>
        <message>
            <source>link %1 leads to page %2, which is not in the document</source>
            <translation>il collegamento %1 porta alla pagina %2, che non è nel documento</translation>
        </message>
        <message>
            <source>link %1 has a rectangle that is not finite</source>
            <translation>il collegamento %1 ha un rettangolo non finito</translation>
        </message>
        <message>
            <source>the bookmark "%1" leads to page %2, which is not in the document</source>
            <translation>il segnalibro «%1» porta alla pagina %2, che non è nel documento</translation>
        </message>
        <message>
            <source>the page label "%1" starts on page %2, which is not in the document</source>
            <translation>l'etichetta di pagina «%1» inizia alla pagina %2, che non è nel documento</translation>
        </message>
        <message>
            <source>two page labels start on page %1</source>
            <translation>due etichette di pagina iniziano alla pagina %1</translation>
        </message>
        <message>
            <source>page %1 has no page size</source>
            <translation>la pagina %1 non ha dimensioni</translation>
        </message>
        <message>
            <source>the data is not a readable PDF (%1)</source>
            <translation>i dati non sono un PDF leggibile (%1)</translation>
        </message>
        <message>
            <source>the PDF could not be completed (%1)</source>
            <translation>impossibile completare il PDF (%1)</translation>
        </message>
        <message>
            <source>page %1 comes from a page that is not given</source>
            <translation>la pagina %1 proviene da una pagina che non è data</translation>
        </message>
        <message>
            <source>page %1 repeats a page of the document</source>
            <translation>la pagina %1 ripete una pagina del documento</translation>
        </message>
        <message>
            <source>there is no PDF to add to</source>
            <translation>non c'è alcun PDF a cui aggiungere</translation>
        </message>
    </context>
    <context>
        <name>RenderArea</name>
        <message>
            <source>The file %1 could not be written: %2</source>
            <translation>Impossibile scrivere il file %1: %2</translation>
        </message>
        <message>
            <source>Save PDF File</source>
            <translation>Salva file PDF</translation>
        </message>
        <message>
            <source>Images (*.pdf)</source>
            <translation>Immagini (*.pdf)</translation>
        </message>
        <message>
            <source>Making PDF</source>
            <translation>Creazione del PDF</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Select or Create a folder to save to</source>
            <translation>Scegli o crea una cartella in cui salvare</translation>
        </message>
        <message>
            <source>Images (*.svg)</source>
            <translation>Immagini (*.svg)</translation>
        </message>
        <message>
            <source>Making SVG</source>
            <translation>Creazione degli SVG</translation>
        </message>
        <message>
            <source>Save SVG Files</source>
            <translation>Salva file SVG</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>Stampa in corso</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Stampa</translation>
        </message>
        <message>
            <source>Printing on %1 failed: %2</source>
            <translation>La stampa su %1 non è riuscita: %2</translation>
        </message>
        <message>
            <source>Sheet sides printed: %1</source>
            <translation>Facciate stampate: %1</translation>
        </message>
        <message>
            <source>Planner pages</source>
            <translation>Pagine dell'agenda</translation>
        </message>
        <message>
            <source>Save Linked Planner</source>
            <translation>Salva agenda collegata</translation>
        </message>
        <message>
            <source>Making the planner</source>
            <translation>Creazione dell'agenda</translation>
        </message>
        <message>
            <source>%1 ... %2</source>
            <translation>%1 ... %2</translation>
        </message>
        <message>
            <source>Nothing saved</source>
            <translation>Nulla è stato salvato</translation>
        </message>
        <message>
            <source>Nothing saved; the previous files are kept</source>
            <translation>Nulla è stato salvato; i file precedenti sono conservati</translation>
        </message>
        <message>
            <source>Nothing saved; the previous file is kept</source>
            <translation>Nulla è stato salvato; il file precedente è conservato</translation>
        </message>
        <message>
            <source>1 page</source>
            <translation>1 pagina</translation>
        </message>
        <message numerus="yes">
            <source>%n pages</source>
            <translation>
                <numerusform>%n pagina</numerusform>
                <numerusform>%n pagine</numerusform>
            </translation>
        </message>
        <message>
            <source>1 sheet side</source>
            <translation>1 facciata di foglio</translation>
        </message>
        <message numerus="yes">
            <source>%n sheet sides</source>
            <translation>
                <numerusform>%n facciata di foglio</numerusform>
                <numerusform>%n facciate di foglio</numerusform>
            </translation>
        </message>
        <message>
            <source>Wrote %1 on %2 to %3</source>
            <translation>Scritto: %1 su %2 in %3</translation>
        </message>
        <message>
            <source>Wrote 1 page to %1</source>
            <translation>Scritta 1 pagina in %1</translation>
        </message>
        <message numerus="yes">
            <source>Wrote %n pages to %1</source>
            <translation>
                <numerusform>Scritta %n pagina in %1</numerusform>
                <numerusform>Scritte %n pagine in %1</numerusform>
            </translation>
        </message>
        <message>
            <source>Save PNG Files</source>
            <translation>Salva file PNG</translation>
        </message>
        <message>
            <source>Images (*.png)</source>
            <translation>Immagini (*.png)</translation>
        </message>
        <message>
            <source>Making PNG</source>
            <translation>Creazione dei PNG</translation>
        </message>
        <message>
            <source>A file named %1 already exists in %2. The new series replaces it. Replace it?</source>
            <translation>Esiste già un file di nome %1 in %2. La nuova serie lo sostituisce. Sostituirlo?</translation>
        </message>
        <message numerus="yes">
            <source>%n files named %1 already exist in %2. The new series replaces them all. Replace them?</source>
            <translation>
                <numerusform>Esiste già %n file di nome %1 in %2. La nuova serie li sostituisce tutti. Sostituirli?</numerusform>
                <numerusform>Esistono già %n file di nome %1 in %2. La nuova serie li sostituisce tutti. Sostituirli?</numerusform>
            </translation>
        </message>
        <message>
            <source>Images hold one page each: choose one page per sheet, without double-sided printing and crop marks, on the Printing page.</source>
            <translation>Le immagini contengono una pagina ciascuna: scegliere una pagina per foglio, senza stampa fronte-retro e segni di taglio, nella pagina «Stampa».</translation>
        </message>
        <message>
            <source>Making the book</source>
            <translation>Creazione del libro</translation>
        </message>
        <message>
            <source>Wrote a book of %1 pages to %2: gutter %3 in</source>
            <translation>Scritto un libro di %1 pagine in %2: margine interno %3 in</translation>
        </message>
        <message>
            <source>%1; the cover to %2. %3</source>
            <translation>%1; la copertina in %2. %3</translation>
        </message>
    </context>
    <context>
        <name>PageEngine</name>
        <message>
            <source>Title</source>
            <translation>Titolo</translation>
        </message>
        <message>
            <source>Not yet</source>
            <translation>Non ancora</translation>
        </message>
        <message>
            <source>This template was created with the Quorvel Tessaray application -- Available free at </source>
            <translation>Questo modello è stato creato con l'applicazione Quorvel Tessaray -- Disponibile gratuitamente su </translation>
        </message>
        <message>
            <source>Cues</source>
            <translation>Parole chiave</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Note</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Riassunto</translation>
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
            <translation>Attività del giorno</translation>
        </message>
        <message>
            <source>Expenses</source>
            <translation>Spese</translation>
        </message>
        <message>
            <source>Appointments</source>
            <translation>Appuntamenti</translation>
        </message>
        <message>
            <source>Daily Journal</source>
            <translation>Diario del giorno</translation>
        </message>
        <message>
            <source>Monthly Notes</source>
            <translation>Note del mese</translation>
        </message>
        <message>
            <source>Monthly Planning:</source>
            <translation>Pianificazione mensile:</translation>
        </message>
        <message>
            <source>* Notes</source>
            <translation>* Note</translation>
        </message>
        <message>
            <source>Week %1</source>
            <translation>Settimana %1</translation>
        </message>
        <message>
            <source>To Do</source>
            <translation>Da fare</translation>
        </message>
        <message>
            <source>Errands</source>
            <translation>Commissioni</translation>
        </message>
        <message>
            <source>Weekly Planning:</source>
            <translation>Pianificazione settimanale:</translation>
        </message>
        <message>
            <source>* Notes *</source>
            <translation>* Note *</translation>
        </message>
        <message>
            <source> Weekly Planning: </source>
            <translation> Pianificazione settimanale: </translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Date speciali</translation>
        </message>
        <message numerus="yes">
            <source>+%n more</source>
            <translation>
                <numerusform>+%n altro</numerusform>
                <numerusform>+%n altri</numerusform>
            </translation>
        </message>
        <message>
            <source>Year in Pixels %1</source>
            <translation>Anno in pixel %1</translation>
        </message>
        <message>
            <source>Priority</source>
            <translation>Priorità</translation>
        </message>
        <message>
            <source>Due</source>
            <translation>Scadenza</translation>
        </message>
        <message>
            <source>Goal</source>
            <translation>Obiettivo</translation>
        </message>
        <message>
            <source>Why</source>
            <translation>Perché</translation>
        </message>
        <message>
            <source>Steps</source>
            <translation>Passi</translation>
        </message>
        <message>
            <source>Deadline</source>
            <translation>Termine</translation>
        </message>
        <message>
            <source>Reward</source>
            <translation>Ricompensa</translation>
        </message>
        <message>
            <source>Next Week</source>
            <translation>Settimana prossima</translation>
        </message>
        <message>
            <source>Q%1 %2</source>
            <translation>T%1 %2</translation>
        </message>
        <message>
            <source>Goals</source>
            <translation>Obiettivi</translation>
        </message>
        <message>
            <source>This template was created with the Quorvel Tessaray application.</source>
            <translation>Questo modello è stato creato con l’applicazione Quorvel Tessaray.</translation>
        </message>
    </context>
    <context>
        <name>SafeOutputFile</name>
        <message>
            <source>no file name</source>
            <translation>nessun nome di file</translation>
        </message>
        <message>
            <source>this is a folder, not a file name</source>
            <translation>questa è una cartella, non un nome di file</translation>
        </message>
        <message>
            <source>the file is not open</source>
            <translation>il file non è aperto</translation>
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
            <translation>Due pagine di %1 non stanno affiancate su un foglio orizzontale di %2; il foglio deve misurare almeno %3.</translation>
        </message>
    </context>
    <context>
        <name>DocumentInfo</name>
        <message>
            <source>Template %1</source>
            <translation>Modello %1</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <translation>%1, %2</translation>
        </message>
        <message>
            <source>%1, %2 to %3</source>
            <translation>%1, dal %2 al %3</translation>
        </message>
        <message>
            <source>Quorvel Tessarays %1, a designer of printable planner pages</source>
            <translation>Quorvel Tessarays %1, un programma per progettare pagine di agenda stampabili</translation>
        </message>
        <message>
            <source>Planner pages of %1</source>
            <translation>Pagine di agenda del %1</translation>
        </message>
        <message>
            <source>Planner pages from %1 to %2</source>
            <translation>Pagine di agenda dal %1 al %2</translation>
        </message>
    </context>
    <context>
        <name>ManPage</name>
        <message>
            <source>User Commands</source>
            <translation>Comandi utente</translation>
        </message>
        <message>
            <source>NAME</source>
            <extracomment>Headings of the manual page, written in capitals by convention.</extracomment>
            <translation>NOME</translation>
        </message>
        <message>
            <source>design printable planner pages</source>
            <translation>progettare pagine di agenda stampabili</translation>
        </message>
        <message>
            <source>SYNOPSIS</source>
            <translation>SINOSSI</translation>
        </message>
        <message>
            <source>DESCRIPTION</source>
            <translation>DESCRIZIONE</translation>
        </message>
        <message>
            <source>OPTIONS</source>
            <translation>OPZIONI</translation>
        </message>
        <message>
            <source>EXIT STATUS</source>
            <translation>STATO DI USCITA</translation>
        </message>
        <message>
            <source>The pages were written, or the list, help or version was printed.</source>
            <translation>Le pagine sono state scritte, oppure è stato mostrato l'elenco, l'aiuto o la versione.</translation>
        </message>
        <message>
            <source>A file could not be written; files that existed before are left as they were.</source>
            <translation>Non è stato possibile scrivere un file; i file già esistenti restano come erano.</translation>
        </message>
        <message>
            <source>The options were not understood; nothing was written.</source>
            <translation>Le opzioni non sono state comprese; non è stato scritto nulla.</translation>
        </message>
        <message>
            <source>EXAMPLES</source>
            <translation>ESEMPI</translation>
        </message>
        <message>
            <source>A day page for each day of a week, as one PDF file:</source>
            <translation>Una pagina giornaliera per ogni giorno di una settimana, in un unico file PDF:</translation>
        </message>
        <message>
            <source>A week page for every week of 2027 on A5, as a booklet to fold:</source>
            <translation>Una pagina settimanale per ogni settimana del 2027 in A5, come libretto da piegare:</translation>
        </message>
        <message>
            <source>The year 2027 as a linked planner for a reMarkable 2:</source>
            <translation>L'anno 2027 come agenda collegata per un reMarkable 2:</translation>
        </message>
        <message>
            <source>The month pages of 2027 as PNG templates for a tablet, month.000.png and on:</source>
            <translation>Le pagine mensili del 2027 come modelli PNG per un tablet, month.000.png e seguenti:</translation>
        </message>
        <message>
            <source>A month page with the public holidays of Bavaria and the dates of a calendar file:</source>
            <translation>Una pagina mensile con le festività della Baviera e le date di un file di calendario:</translation>
        </message>
        <message>
            <source>FILES</source>
            <translation>FILE</translation>
        </message>
        <message>
            <source>The designer's settings, kept between sessions; delete it to start again from the start-up values (or use File &gt; Reset Settings).</source>
            <translation>Le impostazioni del progettista, conservate tra le sessioni; eliminate il file per ripartire dai valori iniziali (o usate File &gt; Ripristina impostazioni).</translation>
        </message>
        <message>
            <source>Example calendar files, holidays.ics and personal.ics.</source>
            <translation>File di calendario di esempio, holidays.ics e personal.ics.</translation>
        </message>
        <message>
            <source>SEE ALSO</source>
            <translation>VEDERE ANCHE</translation>
        </message>
        <message>
            <source>The designer's user guide (Help &gt; User Guide, F1); qpdf(1) and pdfinfo(1) to look into the PDF files written.</source>
            <translation>La guida del progettista (Aiuto &gt; Guida per l'utente, F1); qpdf(1) e pdfinfo(1) per esaminare i file PDF scritti.</translation>
        </message>
    </context>
    <context>
        <name>PresetFile</name>
        <message>
            <source>cannot read %1: %2</source>
            <translation>impossibile leggere %1: %2</translation>
        </message>
        <message>
            <source>%1 is not a settings file: %2</source>
            <translation>%1 non è un file di impostazioni: %2</translation>
        </message>
        <message>
            <source>a JSON object was expected</source>
            <translation>era previsto un oggetto JSON</translation>
        </message>
        <message>
            <source>%1 is not a settings file: it has no version number</source>
            <translation>%1 non è un file di impostazioni: non ha un numero di versione</translation>
        </message>
        <message>
            <source>%1 is a settings file of version %2; this program reads version %3</source>
            <translation>%1 è un file di impostazioni della versione %2; questo programma legge la versione %3</translation>
        </message>
        <message>
            <source>%1: the value of "%2" is not text or a number</source>
            <translation>%1: il valore di "%2" non è né testo né un numero</translation>
        </message>
        <message>
            <source>cannot write %1: %2</source>
            <translation>impossibile scrivere %1: %2</translation>
        </message>
        <message>
            <source>%1: unknown settings ignored: %2</source>
            <translation>%1: impostazioni sconosciute ignorate: %2</translation>
        </message>
        <message>
            <source>%1: the value of "%2" is not a list of texts</source>
            <translation>%1: il valore di "%2" non è un elenco di testi</translation>
        </message>
        <message>
            <source>%1: the value of "%2" is not true or false</source>
            <translation>%1: il valore di "%2" non è true o false</translation>
        </message>
        <message>
            <source>%1 is not a settings file: it is larger than %2 KB</source>
            <translation>%1 non è un file di impostazioni: è più grande di %2 KB</translation>
        </message>
        <message>
            <source>%1: %2 unknown settings ignored, the first: %3</source>
            <translation>%1: %2 impostazioni sconosciute ignorate, le prime: %3</translation>
        </message>
        <message>
            <source>cannot write %1: the settings take %2 KB, more than a settings file may hold (%3 KB)</source>
            <translation>impossibile scrivere %1: le impostazioni occupano %2 KB, più di quanto possa contenere un file di impostazioni (%3 KB)</translation>
        </message>
    </context>
    <context>
        <name>SvgSeriesFiles</name>
        <message>
            <source>the name is taken by something that is not a file</source>
            <translation>il nome è occupato da qualcosa che non è un file</translation>
        </message>
        <message>
            <source>%1; the folder holds the earlier series as it was</source>
            <translation>%1; la cartella contiene la serie precedente com'era</translation>
        </message>
        <message>
            <source>%1; putting back the earlier pages failed too, so the folder holds new pages up to %2 and earlier ones after it</source>
            <translation>%1; anche il ripristino delle pagine precedenti non è riuscito, quindi la cartella contiene pagine nuove fino a %2 e precedenti dopo</translation>
        </message>
        <message>
            <source>the new series is in place, but this page of an earlier series could not be removed: %1</source>
            <translation>la nuova serie è al suo posto, ma questa pagina di una serie precedente non è stata rimossa: %1</translation>
        </message>
        <message>
            <source>the new series is in place, but the system could not make it last: %1</source>
            <translation>la nuova serie è al suo posto, ma il sistema non è riuscito a renderla durevole: %1</translation>
        </message>
    </context>
    <context>
        <name>StagedFile</name>
        <message>
            <source>the file is not open</source>
            <translation>il file non è aperto</translation>
        </message>
        <message>
            <source>the name is a link that leads round in a loop or through too many links</source>
            <translation>il nome è un collegamento che gira in tondo o passa per troppi collegamenti</translation>
        </message>
        <message>
            <source>the name is a link that another user put in a folder everyone can write to; it is not followed and nothing is written</source>
            <translation>il nome è un collegamento che un altro utente ha messo in una cartella in cui tutti possono scrivere; non viene seguito e non viene scritto nulla</translation>
        </message>
    </context>
    <context>
        <name>SaveInterruption</name>
        <message>
            <source>the save was interrupted by %1</source>
            <translation>il salvataggio è stato interrotto da %1</translation>
        </message>
    </context>
    <context>
        <name>PdfFile</name>
        <message>
            <source>the PDF writer could not start</source>
            <translation>il generatore PDF non è riuscito ad avviarsi</translation>
        </message>
        <message>
            <source>the PDF writer could not start a new page</source>
            <translation>il generatore PDF non è riuscito a iniziare una nuova pagina</translation>
        </message>
        <message>
            <source>the PDF writer stopped</source>
            <translation>il generatore PDF si è fermato</translation>
        </message>
        <message>
            <source>the PDF writer could not finish the file</source>
            <translation>il generatore PDF non è riuscito a completare il file</translation>
        </message>
    </context>
    <context>
        <name>SheetPlan</name>
        <message>
            <source>No standard sheet holds two pages of %1 x %2 mm side by side; choose a larger sheet.</source>
            <translation>Nessun foglio standard contiene due pagine di %1 x %2 mm affiancate; scegli un foglio più grande.</translation>
        </message>
        <message>
            <source>A page of %1 x %2 mm does not fit on paper of %3 x %4 mm; choose larger paper or turn it.</source>
            <translation>Una pagina di %1 x %2 mm non entra in una carta di %3 x %4 mm; scegli una carta più grande o ruotala.</translation>
        </message>
    </context>
    <context>
        <name>PrinterSheetSink</name>
        <message>
            <source>the printer could not start</source>
            <translation>la stampante non è riuscita ad avviarsi</translation>
        </message>
        <message>
            <source>the printer could not start a new page</source>
            <translation>la stampante non è riuscita a iniziare una nuova pagina</translation>
        </message>
        <message>
            <source>the printer stopped</source>
            <translation>la stampante si è fermata</translation>
        </message>
        <message>
            <source>the printer could not finish the job</source>
            <translation>la stampante non è riuscita a terminare il lavoro</translation>
        </message>
    </context>
    <context>
        <name>PrintingPanel</name>
        <message>
            <source>One page per sheet side</source>
            <translation>Una pagina per facciata</translation>
        </message>
        <message>
            <source>2-up: two pages side by side</source>
            <translation>2 in 1: due pagine affiancate</translation>
        </message>
        <message>
            <source>Cut and stack</source>
            <translation>Taglia e impila</translation>
        </message>
        <message>
            <source>Booklet</source>
            <translation>Libretto</translation>
        </message>
        <message>
            <source>2-up shows spreads side by side; cut and stack gives pages in order after the printed stack is cut in half; a booklet is folded in the middle.</source>
            <translation>2 in 1 mostra le pagine doppie affiancate; taglia e impila dà le pagine in ordine dopo aver tagliato a metà la pila stampata; un libretto si piega a metà.</translation>
        </message>
        <message>
            <source>Smallest that holds two pages</source>
            <translation>Il più piccolo che contiene due pagine</translation>
        </message>
        <message>
            <source>Whole booklet</source>
            <translation>Tutto il libretto</translation>
        </message>
        <message>
            <source>Crop marks</source>
            <translation>Segni di taglio</translation>
        </message>
        <message>
            <source>Double-sided: start on a right-hand page</source>
            <translation>Fronte-retro: inizia su una pagina destra</translation>
        </message>
        <message>
            <source>Puts one blank page first when the first page is a left-hand page, so that spreads face each other on paper. Cut and stack and booklets always do; 2-up sheets show spreads side by side.</source>
            <translation>Mette una pagina bianca in testa se la prima pagina è una pagina sinistra, così le pagine doppie sono affiancate sulla carta. Taglia e impila e i libretti lo fanno sempre; i fogli 2 in 1 mostrano le pagine doppie affiancate.</translation>
        </message>
        <message>
            <source>Layout:</source>
            <translation>Disposizione:</translation>
        </message>
        <message>
            <source>Sheet:</source>
            <translation>Foglio:</translation>
        </message>
        <message>
            <source>Sheets per signature:</source>
            <translation>Fogli per segnatura:</translation>
        </message>
        <message>
            <source>Each sheet: %1, %2 x %3 mm, landscape, two pages at full size.</source>
            <translation>Ogni foglio: %1, %2 x %3 mm, orizzontale, due pagine a grandezza naturale.</translation>
        </message>
        <message>
            <source>This sheet leaves no room around the pages for crop marks; choose a larger sheet to have them.</source>
            <translation>Questo foglio non lascia spazio attorno alle pagine per i segni di taglio; scegliete un foglio più grande per averli.</translation>
        </message>
        <message>
            <source>Book</source>
            <translation>Libro</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizzato</translation>
        </message>
        <message>
            <source>A book follows the rules of a print-on-demand service: PDF saves write its interior and, beside it, its cover.</source>
            <translation>Un libro segue le regole di un servizio di stampa su richiesta: il salvataggio in PDF scrive l'interno e, accanto, la copertina.</translation>
        </message>
        <message>
            <source>White</source>
            <translation>Bianca</translation>
        </message>
        <message>
            <source>Cream</source>
            <translation>Crema</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Colore</translation>
        </message>
        <message>
            <source>The paper decides how thick the spine is.</source>
            <translation>La carta decide lo spessore del dorso.</translation>
        </message>
        <message>
            <source>For a year or more</source>
            <translation>Per un anno o più</translation>
        </message>
        <message>
            <source>Months</source>
            <translation>Mesi</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Nessuno</translation>
        </message>
        <message>
            <source>Month tabs at the outer edge of the pages, which show on the closed book's fore-edge.</source>
            <translation>Linguette dei mesi al bordo esterno delle pagine, visibili sul taglio del libro chiuso.</translation>
        </message>
        <message>
            <source>Service:</source>
            <translation>Servizio:</translation>
        </message>
        <message>
            <source>Trim size:</source>
            <translation>Formato rifilato:</translation>
        </message>
        <message>
            <source>Paper:</source>
            <translation>Carta:</translation>
        </message>
        <message>
            <source>Thumb tabs:</source>
            <translation>Linguette:</translation>
        </message>
        <message>
            <source>The page is the trim less the service's margins; a PDF save reports the page count, gutter and spine.</source>
            <translation>La pagina è il formato rifilato meno i margini del servizio; il salvataggio in PDF riporta il numero di pagine, il margine interno e il dorso.</translation>
        </message>
    </context>
    <context>
        <name>PlannerSink</name>
        <message>
            <source>the PDF writer could not start</source>
            <translation>il writer PDF non è riuscito ad avviarsi</translation>
        </message>
        <message>
            <source>the PDF writer could not start a new page</source>
            <translation>il writer PDF non è riuscito a iniziare una nuova pagina</translation>
        </message>
        <message>
            <source>the PDF writer stopped</source>
            <translation>il writer PDF si è fermato</translation>
        </message>
        <message>
            <source>the PDF writer could not finish the file</source>
            <translation>il writer PDF non è riuscito a completare il file</translation>
        </message>
        <message>
            <source>the page is not in the planner</source>
            <translation>la pagina non è nell'agenda</translation>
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
            <translation>Settimana %1</translation>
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
            <translation>Agenda collegata dal %1 al %2</translation>
        </message>
        <message>
            <source>d MMM</source>
            <translation>d MMM</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>%1 sinistra</translation>
        </message>
        <message>
            <source>%1 right</source>
            <translation>%1 destra</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Note</translation>
        </message>
        <message>
            <source>Notes %1</source>
            <translation>Note %1</translation>
        </message>
        <message>
            <source>%1 notes</source>
            <translation>%1 note</translation>
        </message>
        <message>
            <source>%1 notes %2</source>
            <translation>%1 note %2</translation>
        </message>
        <message>
            <source>Cover</source>
            <translation>Copertina</translation>
        </message>
        <message>
            <source>%1 %2</source>
            <translation>%1 %2</translation>
        </message>
        <message>
            <source>%1 index</source>
            <translation>%1 indice</translation>
        </message>
        <message>
            <source>%1 index %2</source>
            <translation>%1 indice %2</translation>
        </message>
    </context>
    <context>
        <name>PlannerDialog</name>
        <message>
            <source>Save Linked Planner</source>
            <translation>Salva agenda collegata</translation>
        </message>
        <message>
            <source>One PDF with a section for each kind of page over the range from the first to the last day, with the current page settings. Dates, month names and headings lead to their pages; bookmarks list the year, months, weeks and days.</source>
            <translation>Un PDF con una sezione per ogni tipo di pagina sull'intervallo dal primo all'ultimo giorno, con le impostazioni di pagina correnti. Date, nomi dei mesi e intestazioni portano alle loro pagine; i segnalibri elencano l'anno, i mesi, le settimane e i giorni.</translation>
        </message>
        <message>
            <source>Template %1, which does not exist</source>
            <translation>Modello %1, che non esiste</translation>
        </message>
        <message>
            <source>day pages</source>
            <translation>pagine del giorno</translation>
        </message>
        <message>
            <source>week pages</source>
            <translation>pagine della settimana</translation>
        </message>
        <message>
            <source>month pages</source>
            <translation>pagine del mese</translation>
        </message>
        <message>
            <source>year pages</source>
            <translation>pagine dell'anno</translation>
        </message>
        <message>
            <source>notes paper</source>
            <translation>carta per note</translation>
        </message>
        <message>
            <source>%1  %2 (%3)</source>
            <translation>%1  %2 (%3)</translation>
        </message>
        <message>
            <source>%1 + notes pages: %2 for each</source>
            <translation>%1 + pagine di note: %2 per ciascuna</translation>
        </message>
        <message>
            <source>Cover</source>
            <translation>Copertina</translation>
        </message>
        <message>
            <source>Quarter pages</source>
            <translation>Pagine del trimestre</translation>
        </message>
        <message>
            <source>Notes collection of %1 pages</source>
            <translation>Raccolta di note di %1 pagine</translation>
        </message>
        <message>
            <source>Notes collection "%1" of %2 pages</source>
            <translation>Raccolta di note «%1» di %2 pagine</translation>
        </message>
        <message>
            <source>Unknown item "%1"</source>
            <translation>Voce sconosciuta «%1»</translation>
        </message>
        <message>
            <source>Sections, in the planner's order:</source>
            <translation>Sezioni, nell'ordine dell'agenda:</translation>
        </message>
        <message>
            <source>The sections as the command line's --planner option takes them</source>
            <translation>Le sezioni come le prende l'opzione --planner della riga di comando</translation>
        </message>
        <message>
            <source>List:</source>
            <translation>Elenco:</translation>
        </message>
        <message>
            <source>Pages:</source>
            <translation>Pagine:</translation>
        </message>
        <message>
            <source>Notes collection</source>
            <translation>Raccolta di note</translation>
        </message>
        <message>
            <source>&amp;Add</source>
            <translation>&amp;Aggiungi</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Rimuovi</translation>
        </message>
        <message>
            <source>&amp;Up</source>
            <translation>S&amp;u</translation>
        </message>
        <message>
            <source>Do&amp;wn</source>
            <translation>&amp;Giù</translation>
        </message>
        <message>
            <source>Notes pages for each page:</source>
            <translation>Pagine di note per pagina:</translation>
        </message>
        <message>
            <source>Collection name:</source>
            <translation>Nome della raccolta:</translation>
        </message>
        <message>
            <source>Collection pages:</source>
            <translation>Pagine della raccolta:</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Destra</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Sinistra</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Superiore</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Inferiore</translation>
        </message>
        <message>
            <source>Right hand</source>
            <translation>Mano destra</translation>
        </message>
        <message>
            <source>Left hand</source>
            <translation>Mano sinistra</translation>
        </message>
        <message>
            <source>Tab strip:</source>
            <translation>Barra delle schede:</translation>
        </message>
        <message>
            <source>Writing hand:</source>
            <translation>Mano di scrittura:</translation>
        </message>
        <message>
            <source>Notes pages' ruling:</source>
            <translation>Rigatura delle pagine di note:</translation>
        </message>
        <message>
            <source>Add at least one section.</source>
            <translation>Aggiungere almeno una sezione.</translation>
        </message>
        <message>
            <source>These sections cannot be saved as a planner; allowed: %1</source>
            <translation>Queste sezioni non si possono salvare come agenda; ammesso: %1</translation>
        </message>
        <message>
            <source>none</source>
            <translation>nessuna</translation>
        </message>
    </context>
    <context>
        <name>SettingsOptions</name>
        <message>
            <source>an integer (see --list-templates)</source>
            <translation>un numero intero (vedi --list-templates)</translation>
        </message>
        <message>
            <source>the date %1 given for --%2 does not exist</source>
            <translation>la data %1 indicata per --%2 non esiste</translation>
        </message>
        <message>
            <source>a date as yyyy-MM-dd</source>
            <translation>una data come yyyy-MM-dd</translation>
        </message>
        <message>
            <source>a date not before --from (%1)</source>
            <translation>una data non precedente a --from (%1)</translation>
        </message>
        <message>
            <source>a date not before --from, which is today (%1) when not given</source>
            <translation>una data non precedente a --from, che è oggi (%1) se non indicato</translation>
        </message>
        <message>
            <source>--paper and --size cannot be used together</source>
            <translation>--paper e --size non possono essere usati insieme</translation>
        </message>
        <message>
            <source>width x height, each up to 99.9999 in (2540 mm), with a unit mm, cm or in, e.g. 5.5x8.5in</source>
            <translation>larghezza x altezza, ciascuna fino a 99,9999 in (2540 mm), con un'unità mm, cm o in, ad es. 5.5x8.5in</translation>
        </message>
        <message>
            <source>a page of at least %1 mm (1 pt) each way, the smallest a PDF page keeps</source>
            <translation>una pagina di almeno %1 mm (1 pt) in ogni direzione, la più piccola che una pagina PDF conserva</translation>
        </message>
        <message>
            <source>one length or four (top,bottom,inner,outer), each up to 99.99 in (2539.7 mm) with a unit mm, cm or in, e.g. 0.25in</source>
            <translation>una lunghezza o quattro (superiore,inferiore,interno,esterno), ciascuna fino a 99,99 in (2539,7 mm) con un'unità mm, cm o in, ad es. 0.25in</translation>
        </message>
        <message>
            <source>%1 or a length from 0.01 mm to 99.9999 in with a unit mm, cm or in</source>
            <translation>%1 o una lunghezza da 0,01 mm a 99,9999 in con un'unità mm, cm o in</translation>
        </message>
        <message>
            <source>a number from 0.1 to 10.0</source>
            <translation>un numero da 0.1 a 10.0</translation>
        </message>
        <message>
            <source>a time as HH:mm</source>
            <translation>un'ora come HH:mm</translation>
        </message>
        <message>
            <source>a locale name that Qt knows, such as de_DE, fr_FR or ja_JP</source>
            <translation>un nome di impostazione locale noto a Qt, come de_DE, fr_FR o ja_JP</translation>
        </message>
        <message>
            <source>an IANA time zone name such as Europe/Berlin</source>
            <translation>un nome di fuso orario IANA come Europe/Berlin</translation>
        </message>
        <message>
            <source>--%1 needs --layout 2up, cut-stack or booklet</source>
            <translation>--%1 richiede --layout 2up, cut-stack o booklet</translation>
        </message>
        <message>
            <source>--signature needs --layout booklet</source>
            <translation>--signature richiede --layout booklet</translation>
        </message>
        <message>
            <source>a whole number of sheets, 1 or more</source>
            <translation>un numero intero di fogli, 1 o più</translation>
        </message>
        <message>
            <source>--sheet and --sheet-size cannot be used together</source>
            <translation>--sheet e --sheet-size non possono essere usati insieme</translation>
        </message>
        <message>
            <source>%1, or a paper name of --paper</source>
            <translation>%1, o un nome di carta di --paper</translation>
        </message>
        <message>
            <source>invalid value '%1' for --%2; allowed: %3</source>
            <translation>valore '%1' non valido per --%2; ammessi: %3</translation>
        </message>
        <message>
            <source>Template number (see --list-templates). Default: 0.</source>
            <translation>Numero del modello (vedi --list-templates). Predefinito: 0.</translation>
        </message>
        <message>
            <source>First date, yyyy-MM-dd. Default: today.</source>
            <translation>Prima data, yyyy-MM-dd. Predefinito: oggi.</translation>
        </message>
        <message>
            <source>Last date, yyyy-MM-dd. Default: the first date.</source>
            <translation>Ultima data, yyyy-MM-dd. Predefinito: la prima data.</translation>
        </message>
        <message>
            <source>First day of the week, monday to sunday. Default: monday.</source>
            <translation>Primo giorno della settimana, da monday a sunday. Predefinito: monday.</translation>
        </message>
        <message>
            <source>Custom paper size with a unit, e.g. 5.5x8.5in, 148x210mm, 14.8x21cm.</source>
            <translation>Formato carta personalizzato con unità, ad es. 5.5x8.5in, 148x210mm, 14.8x21cm.</translation>
        </message>
        <message>
            <source>portrait or landscape; a custom size is used as given. Default: portrait.</source>
            <translation>portrait o landscape; un formato personalizzato è usato così com'è. Predefinito: portrait.</translation>
        </message>
        <message>
            <source>Top, bottom, inner and outer margin, or one length for all four. Default: 0.25in.</source>
            <translation>Margine superiore, inferiore, interno ed esterno, oppure una lunghezza per tutti e quattro. Predefinito: 0.25in.</translation>
        </message>
        <message>
            <source>Alignment of the title: left, center or right. Default: left.</source>
            <translation>Allineamento del titolo: left, center o right. Predefinito: left.</translation>
        </message>
        <message>
            <source>Language of the page texts and dates, a locale name such as de_DE, fr_FR or ja_JP. Default: the system language.</source>
            <translation>Lingua dei testi e delle date delle pagine, un nome di impostazione locale come de_DE, fr_FR o ja_JP. Predefinito: la lingua del sistema.</translation>
        </message>
        <message>
            <source>Show the events of the iCalendar file FILE (holidays, birthdays, appointments) on the pages; may be given several times.</source>
            <translation>Mostra sulle pagine gli eventi del file iCalendar FILE (festività, compleanni, appuntamenti); può essere indicato più volte.</translation>
        </message>
        <message>
            <source>Time zone the events' times are shown in, an IANA name such as Europe/Berlin. Default: the machine's.</source>
            <translation>Fuso orario in cui sono mostrati gli orari degli eventi, un nome IANA come Europe/Berlin. Predefinito: quello del computer.</translation>
        </message>
        <message>
            <source>Double-sided: when the first page is a left-hand page, put one blank page before it, so that spreads face each other on paper. cut-stack and booklet always do; 2up shows spreads side by side.</source>
            <translation>Fronte-retro: se la prima pagina è una pagina sinistra, la precede una pagina bianca, così le pagine doppie sono affiancate sulla carta. cut-stack e booklet lo fanno sempre; 2up mostra le pagine doppie affiancate.</translation>
        </message>
        <message>
            <source>Pages on paper: single (one page per sheet side), 2up (two pages side by side), cut-stack (for cutting the printed stack in half) or booklet (folded in the middle). Default: single.</source>
            <translation>Pagine sulla carta: single (una pagina per facciata), 2up (due pagine affiancate), cut-stack (per tagliare a metà la pila stampata) o booklet (piegato a metà). Predefinito: single.</translation>
        </message>
        <message>
            <source>Sheet for two pages side by side, e.g. letter, tabloid, a4, a3. Default: the smallest standard sheet of the page's family that holds two pages.</source>
            <translation>Foglio per due pagine affiancate, ad es. letter, tabloid, a4, a3. Predefinito: il più piccolo foglio standard della famiglia della pagina che contiene due pagine.</translation>
        </message>
        <message>
            <source>Custom sheet size with a unit, as for --size, e.g. 11x8.5in.</source>
            <translation>Formato del foglio personalizzato con unità, come per --size, ad es. 11x8.5in.</translation>
        </message>
        <message>
            <source>Sheets per booklet signature; each signature is folded and numbered on its own. Default: the whole booklet as one.</source>
            <translation>Fogli per segnatura del libretto; ogni segnatura è piegata e numerata a sé. Predefinito: tutto il libretto come una sola.</translation>
        </message>
        <message>
            <source>Ruling of a linked planner's notes pages: lined, lined-column, grey-column, cornell, cornell-grid, grid or dots. Default: lined.</source>
            <translation>Rigatura delle pagine di note di un'agenda collegata: lined, lined-column, grey-column, cornell, cornell-grid, grid o dots. Predefinito: lined.</translation>
        </message>
        <message>
            <source>Side of a linked planner's pages that holds the tab strip: right, left, top or bottom. Default: right.</source>
            <translation>Lato delle pagine di un'agenda collegata che porta la barra delle schede: right, left, top o bottom. Predefinito: right.</translation>
        </message>
        <message>
            <source>a colour as #RRGGBB, such as #1F5FA8</source>
            <translation>un colore come #RRGGBB, ad esempio #1F5FA8</translation>
        </message>
        <message>
            <source>the font family '%1' of --%2 is not installed; the nearest installed families: %3</source>
            <translation>la famiglia di caratteri '%1' di --%2 non è installata; le famiglie installate più vicine: %3</translation>
        </message>
        <message>
            <source>the page, %1, is smaller than one line spacing (%2): choose a finer --ruling</source>
            <translation>la pagina, %1, è più piccola di un'interlinea (%2): scegliere un --ruling più fine</translation>
        </message>
        <message>
            <source>the margins leave less than one line spacing (%1) of content on the %2 page; the largest margins that fit are --margins %3</source>
            <translation>i margini lasciano meno di un'interlinea (%1) di contenuto sulla pagina %2; i margini più grandi possibili sono --margins %3</translation>
        </message>
        <message>
            <source>--margins %1 leaves less than one line spacing (%2) of content on the %3 page; the largest margins that fit are --margins %4</source>
            <translation>--margins %1 lascia meno di un'interlinea (%2) di contenuto sulla pagina %3; i margini più grandi possibili sono --margins %4</translation>
        </message>
        <message>
            <source>Accent colour of the colour theme, #RRGGBB. Default: #1F5FA8.</source>
            <translation>Colore di accento del tema colour, #RRGGBB. Predefinito: #1F5FA8.</translation>
        </message>
        <message>
            <source>Installed font family of the page's words. Default: Blue Highway, else Liberation Sans Narrow.</source>
            <translation>Famiglia di caratteri installata per le parole della pagina. Predefinito: Blue Highway, altrimenti Liberation Sans Narrow.</translation>
        </message>
        <message>
            <source>Installed font family of the small calendars' and day pages' numbers. Default: Monaco, else DejaVu Sans Mono.</source>
            <translation>Famiglia di caratteri installata per i numeri dei piccoli calendari e delle pagine del giorno. Predefinito: Monaco, altrimenti DejaVu Sans Mono.</translation>
        </message>
        <message>
            <source>60 or 30</source>
            <translation>60 o 30</translation>
        </message>
        <message>
            <source>two hours from 0 to 23, the first before the last, e.g. 7-21</source>
            <translation>due ore da 0 a 23, la prima prima dell’ultima, ad es. 7-21</translation>
        </message>
        <message>
            <source>--hours: the page has no room for hour rows at this ruling</source>
            <translation>--hours: la pagina non ha spazio per righe orarie con questa rigatura</translation>
        </message>
        <message>
            <source>no public holidays are known for %1 (--holidays); the nearest codes are %2</source>
            <translation>nessun giorno festivo noto per %1 (--holidays); i codici più vicini sono %2</translation>
        </message>
        <message>
            <source>Week numbers beside the calendars' rows and on week pages: none, iso (weeks from Monday, week 1 holds the first Thursday) or us (weeks from Sunday, week 1 holds 1 January). Default: none.</source>
            <translation>Numeri di settimana accanto alle righe dei calendari e nelle pagine settimanali: none, iso (settimane dal lunedì, la settimana 1 contiene il primo giovedì) o us (settimane dalla domenica, la settimana 1 contiene il 1º gennaio). Predefinito: none.</translation>
        </message>
        <message>
            <source>Minutes per hour row with --hours: 60 or 30. Default: 60.</source>
            <translation>Minuti per riga oraria con --hours: 60 o 30. Predefinito: 60.</translation>
        </message>
        <message>
            <source>Show the public holidays of a country or state as special dates, a code such as US, DE-BY or GB-SCT (see --list-holidays); may be given several times.</source>
            <translation>Mostra i giorni festivi di un paese o di uno stato come date speciali, un codice come US, DE-BY o GB-SCT (vedi --list-holidays); può essere indicato più volte.</translation>
        </message>
        <message>
            <source>Mark new moon, first quarter, full moon and last quarter on the days they fall on in the time zone of --timezone: in the month pages' day cells, the day pages' small calendars and the week pages' day headings.</source>
            <translation>Segna luna nuova, primo quarto, luna piena e ultimo quarto nei giorni in cui cadono nel fuso orario di --timezone: nelle celle delle pagine mensili, nei piccoli calendari delle pagine giornaliere e nelle intestazioni dei giorni delle pagine settimanali.</translation>
        </message>
        <message>
            <source>Colours of the pages: classic (greys), contrast (darker greys for e-ink screens), colour (title bars, headings and today's marks in the accent colour) or dark (light ink on a dark page). Default: classic.</source>
            <translation>Colori delle pagine: classic (grigi), contrast (grigi più scuri per schermi e-ink), colour (barre del titolo, intestazioni e segni del giorno nel colore di accento) o dark (inchiostro chiaro su pagina scura). Predefinito: classic.</translation>
        </message>
        <message>
            <source>--hours %1-%2 needs %3 rows of at least one ruled line, and the page holds %4: the largest range from %1 that fits is %1-%5</source>
            <translation>--hours %1-%2 richiede %3 righe di almeno una riga di rigatura, e la pagina ne contiene %4: l’intervallo più ampio da %1 che ci sta è %1-%5</translation>
        </message>
        <message>
            <source>Hour rows of the day pages and the week pages' hour columns from FIRST to LAST (0 to 23), their height shared out over the column, e.g. 7-21. Default: rows from the first appointment time on.</source>
            <translation>Righe orarie delle pagine giornaliere e delle colonne delle ore delle pagine settimanali da FIRST a LAST (da 0 a 23), con l’altezza ripartita sulla colonna, ad es. 7-21. Predefinito: righe dalla prima ora degli appuntamenti.</translation>
        </message>
        <message>
            <source>Write a linked planner: one PDF holding a section for each item of LIST in turn, with links between its pages, bookmarks and page labels. An item is a template number (over the whole range at its template's span; a monthly checklist or chart is linked from its month's page), notes:N after a calendar template (N notes pages for each of its pages), cover, quarter (a page for each quarter) or index:N[:Name] (a collection of N notes pages with index pages); e.g. cover,30,quarter,20,50,10,0,notes:1,index:50:Projects.</source>
            <translation>Scrivere un'agenda collegata: un PDF con una sezione per ogni elemento di LIST nell'ordine, con collegamenti tra le sue pagine, segnalibri ed etichette di pagina. Un elemento è un numero di modello (sull'intero intervallo al passo del suo modello; una lista di controllo o un grafico mensile è collegato dalla pagina del suo mese), notes:N dopo un modello di calendario (N pagine di note per ciascuna delle sue pagine), cover, quarter (una pagina per trimestre) o index:N[:Nome] (una raccolta di N pagine di note con pagine di indice); ad es. cover,30,quarter,20,50,10,0,notes:1,index:50:Progetti.</translation>
        </message>
        <message>
            <source>--%1 needs --book</source>
            <translation>--%1 richiede --book</translation>
        </message>
        <message>
            <source>--book-figures needs --book custom</source>
            <translation>--book-figures richiede --book custom</translation>
        </message>
        <message>
            <source>--book writes the pages of a book one by one: leave out --layout, --duplex and --crop-marks</source>
            <translation>--book scrive le pagine di un libro una per una: togliere --layout, --duplex e --crop-marks</translation>
        </message>
        <message>
            <source>Write the interior of a printed book to the rules of a print-on-demand service: kdp, lulu, ingramspark or custom (with --book-figures). Needs --trim.</source>
            <translation>Scrivere l'interno di un libro stampato secondo le regole di un servizio di stampa su richiesta: kdp, lulu, ingramspark o custom (con --book-figures). Richiede --trim.</translation>
        </message>
        <message>
            <source>The book's trim size, one of the profile's, e.g. 6x9in or a5.</source>
            <translation>Il formato rifilato del libro, uno di quelli del profilo, p. es. 6x9in o a5.</translation>
        </message>
        <message>
            <source>The book's paper, which decides its spine: white, cream or colour. Default: white.</source>
            <translation>La carta del libro, che decide il dorso: white, cream o colour. Predefinito: white.</translation>
        </message>
        <message>
            <source>Month tabs on the book's fore-edge: months or none. Default: months for a range of a year or more.</source>
            <translation>Linguette dei mesi sul taglio del libro: months o none. Predefinito: months per un intervallo di un anno o più.</translation>
        </message>
        <message>
            <source>The custom profile's figures, e.g. bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828.</source>
            <translation>I valori del profilo personalizzato, p. es. bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828.</translation>
        </message>
        <message>
            <source>Step from one page (or spread) to the next: day, week, month or year; the range gets one page for each step, dated by its first day. Default: the template's own (see --list-templates).</source>
            <translation>Passo da una pagina (o doppia pagina) alla successiva: day, week, month o year; l'intervallo riceve una pagina per passo, datata al suo primo giorno. Predefinito: quello del modello (vedi --list-templates).</translation>
        </message>
        <message>
            <source>Paper size of the US or European list, e.g. statement, letter, a5, or a tablet's writing area with margins clear of its toolbar: %1 (see --list-papers). Default: statement.</source>
            <translation>Formato carta dell'elenco americano o europeo, ad es. statement, letter, a5, o l'area di scrittura di un tablet con margini liberi dalla sua barra degli strumenti: %1 (vedi --list-papers). Predefinito: statement.</translation>
        </message>
        <message>
            <source>Line spacing: %1, or a length with a unit, e.g. 5mm or 0.25in. Default: college.</source>
            <translation>Interlinea: %1, o una lunghezza con unità, ad es. 5mm o 0.25in. Predefinito: college.</translation>
        </message>
        <message>
            <source>Line width in dots of 1/1200 inch, 0.1 to 10.0 (5.5 is about 0.12 mm). Default: 5.5.</source>
            <translation>Spessore delle linee in punti di 1/1200 di pollice, da 0.1 a 10.0 (5.5 sono circa 0,12 mm). Predefinito: 5.5.</translation>
        </message>
        <message>
            <source>Time of the first appointment row of the day pages and the week pages' hour columns, HH:mm; the rows below it go on hour by hour. Default: 08:00.</source>
            <translation>Ora della prima riga degli appuntamenti delle pagine giornaliere e delle colonne orarie delle pagine settimanali, HH:mm; le righe successive proseguono ora per ora. Predefinito: 08:00.</translation>
        </message>
        <message>
            <source>Title of the notes pages, and of a linked planner's cover. Default: Title.</source>
            <translation>Titolo delle pagine di note e della copertina di un'agenda collegata. Predefinito: Title.</translation>
        </message>
        <message>
            <source>Writing hand of a linked planner: left puts a tab strip of the right or left side on the other side; the tablets' side margins are the same on both sides. Default: right.</source>
            <translation>Mano con cui si scrive in un'agenda collegata: left sposta una striscia di schede destra o sinistra sull'altro lato; i margini laterali dei tablet sono uguali sui due lati. Predefinito: right.</translation>
        </message>
        <message>
            <source>Draw cut marks at the pages' corners and at the fold or cut line, outside the pages; needs --layout 2up, cut-stack or booklet.</source>
            <translation>Disegna i segni di taglio agli angoli delle pagine e sulla linea di piega o di taglio, fuori dalle pagine; richiede --layout 2up, cut-stack o booklet.</translation>
        </message>
        <message>
            <source>a list of %1, separated by commas</source>
            <translation>un elenco di %1, separati da virgole</translation>
        </message>
        <message>
            <source>Kinds of holiday --holidays shows, separated by commas: public (days off by law), bank (bank holidays), optional (days off for many, not by law) and observance (days marked, not off). Default: public.</source>
            <translation>Tipi di festività che --holidays mostra, separati da virgole: public (festivi per legge), bank (festività bancarie), optional (liberi per molti, non per legge) e observance (giorni ricordati, non liberi). Predefinito: public.</translation>
        </message>
        <message>
            <source>The line under each page that names the application: on or off. Default: on.</source>
            <translation>La riga sotto ogni pagina che nomina l’applicazione: on oppure off. Predefinito: on.</translation>
        </message>
        <message>
            <source>Appointment clock: none, 12, 24 or language (the page language's own: 12 for English, 24 for German, French and most others). Default: language.</source>
            <translation>Orologio degli appuntamenti: none, 12, 24 oppure language (quello della lingua delle pagine: 12 per l’inglese, 24 per il tedesco, il francese e la maggior parte delle altre). Predefinito: language.</translation>
        </message>
    </context>
    <context>
        <name>PlannerTabs</name>
        <message>
            <source>Notes</source>
            <translation>Note</translation>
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
            <translation>Note: %1</translation>
        </message>
        <message>
            <source>Notes %1/%2: %3</source>
            <translation>Note %1/%2: %3</translation>
        </message>
        <message>
            <source>Cover</source>
            <translation>Copertina</translation>
        </message>
        <message>
            <source>Q%1</source>
            <translation>T%1</translation>
        </message>
        <message>
            <source>Habits</source>
            <translation>Abitudini</translation>
        </message>
        <message>
            <source>To-do</source>
            <translation>Da fare</translation>
        </message>
        <message>
            <source>Goal</source>
            <translation>Obiettivo</translation>
        </message>
        <message>
            <source>Pixels</source>
            <translation>Pixel</translation>
        </message>
        <message>
            <source>Chart</source>
            <translation>Grafico</translation>
        </message>
        <message>
            <source>Timeline</source>
            <translation>Cronologia</translation>
        </message>
    </context>
    <context>
        <name>PageSizePanel</name>
        <message>
            <source>Landscape</source>
            <translation>Orizzontale</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>Verticale</translation>
        </message>
        <message>
            <source>US Sizes</source>
            <translation>Formati USA</translation>
        </message>
        <message>
            <source>Euro Sizes</source>
            <translation>Formati europei</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizzato</translation>
        </message>
        <message>
            <source>Tablets</source>
            <translation>Tablet</translation>
        </message>
        <message>
            <source>Centimeters</source>
            <translation>Centimetri</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Pollici</translation>
        </message>
        <message>
            <source>Margins:</source>
            <translation>Margini:</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Superiore</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Inferiore</translation>
        </message>
        <message>
            <source>Inner</source>
            <translation>Interno</translation>
        </message>
        <message>
            <source>Outer</source>
            <translation>Esterno</translation>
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
            <translation>I margini lasciano un'interlinea di pagina: non possono crescere oltre.</translation>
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
            <translation>Personalizzato</translation>
        </message>
        <message>
            <source>Line Width - 0.10 - 10.0</source>
            <translation>Spessore linea - 0,10 - 10,0</translation>
        </message>
        <message>
            <source>Line Spacing:</source>
            <translation>Interlinea:</translation>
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
            <translation>File di calendario (.ics) di cui le pagine mostrano festività, compleanni ed eventi. Togli la spunta a un file per nasconderne le date.</translation>
        </message>
        <message>
            <source>&amp;Add...</source>
            <translation>&amp;Aggiungi...</translation>
        </message>
        <message>
            <source>Add calendar files to the list</source>
            <translation>Aggiungi file di calendario all'elenco</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Rimuovi</translation>
        </message>
        <message>
            <source>Remove the selected calendar files from the list</source>
            <translation>Rimuovi dall'elenco i file di calendario selezionati</translation>
        </message>
        <message>
            <source>Add Calendar Files</source>
            <translation>Aggiungi file di calendario</translation>
        </message>
        <message>
            <source>Calendar files (*.ics);;All files (*)</source>
            <translation>File di calendario (*.ics);;Tutti i file (*)</translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Date speciali</translation>
        </message>
    </context>
    <context>
        <name>UndoHistory</name>
        <message>
            <source>Template</source>
            <translation>Modello</translation>
        </message>
        <message>
            <source>Span</source>
            <translation>Periodo</translation>
        </message>
        <message>
            <source>Paper Size</source>
            <translation>Formato carta</translation>
        </message>
        <message>
            <source>Orientation</source>
            <translation>Orientamento</translation>
        </message>
        <message>
            <source>Margins</source>
            <translation>Margini</translation>
        </message>
        <message>
            <source>Line Spacing</source>
            <translation>Interlinea</translation>
        </message>
        <message>
            <source>Line Width</source>
            <translation>Spessore delle linee</translation>
        </message>
        <message>
            <source>First Day of the Week</source>
            <translation>Primo giorno della settimana</translation>
        </message>
        <message>
            <source>First Appointment</source>
            <translation>Primo appuntamento</translation>
        </message>
        <message>
            <source>Clock</source>
            <translation>Formato orario</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titolo</translation>
        </message>
        <message>
            <source>Title Alignment</source>
            <translation>Allineamento del titolo</translation>
        </message>
        <message>
            <source>Page Language</source>
            <translation>Lingua delle pagine</translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Date speciali</translation>
        </message>
        <message>
            <source>Printing Layout</source>
            <translation>Layout di stampa</translation>
        </message>
        <message>
            <source>Date Range</source>
            <translation>Intervallo di date</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Impostazioni</translation>
        </message>
    </context>
    <context>
        <name>TemplatePanel</name>
        <message>
            <source>Calendars</source>
            <translation>Calendari</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Note</translation>
        </message>
        <message>
            <source>Checklists</source>
            <translation>Liste di controllo</translation>
        </message>
        <message>
            <source>Charts</source>
            <translation>Grafici</translation>
        </message>
        <message>
            <source>System Language</source>
            <translation>Lingua del sistema</translation>
        </message>
        <message>
            <source>Page Language:</source>
            <translation>Lingua delle pagine:</translation>
        </message>
        <message>
            <source>One Page</source>
            <translation>Una pagina</translation>
        </message>
        <message>
            <source>Two Pages</source>
            <translation>Due pagine</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>Giorno</translation>
        </message>
        <message>
            <source>Week</source>
            <translation>Settimana</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>Mese</translation>
        </message>
        <message>
            <source>Year</source>
            <translation>Anno</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>Domenica</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>Lunedì</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>Martedì</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>Mercoledì</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>Giovedì</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>Venerdì</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>Sabato</translation>
        </message>
        <message>
            <source>First Day:</source>
            <translation>Primo giorno:</translation>
        </message>
        <message>
            <source>Last Day:</source>
            <translation>Ultimo giorno:</translation>
        </message>
        <message>
            <source>Week Starts on</source>
            <translation>La settimana inizia di</translation>
        </message>
        <message>
            <source>First Appt Time:</source>
            <translation>Primo appuntamento:</translation>
        </message>
        <message>
            <source>Appt Clock Type:</source>
            <translation>Orologio appuntamenti:</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Nessuno</translation>
        </message>
        <message>
            <source>12 hour</source>
            <translation>12 ore</translation>
        </message>
        <message>
            <source>24 hour</source>
            <translation>24 ore</translation>
        </message>
        <message>
            <source>First Week Starts:</source>
            <translation>Inizio prima settimana:</translation>
        </message>
        <message>
            <source>Last Week Starts:</source>
            <translation>Inizio ultima settimana:</translation>
        </message>
        <message>
            <source>First Month:</source>
            <translation>Primo mese:</translation>
        </message>
        <message>
            <source>Last Month:</source>
            <translation>Ultimo mese:</translation>
        </message>
        <message>
            <source>Align Left</source>
            <translation>Allinea a sinistra</translation>
        </message>
        <message>
            <source>Centered</source>
            <translation>Centrato</translation>
        </message>
        <message>
            <source>Align Right</source>
            <translation>Allinea a destra</translation>
        </message>
        <message>
            <source>The page language's</source>
            <translation>Quello della lingua delle pagine</translation>
        </message>
    </context>
    <context>
        <name>CalendarMarksPanel</name>
        <message>
            <source>None</source>
            <translation>Nessuno</translation>
        </message>
        <message>
            <source>ISO 8601 (from Monday)</source>
            <translation>ISO 8601 (dal lunedì)</translation>
        </message>
        <message>
            <source>US (from Sunday)</source>
            <translation>USA (dalla domenica)</translation>
        </message>
        <message>
            <source>Hour rows from</source>
            <translation>Righe orarie dalle</translation>
        </message>
        <message>
            <source>every hour</source>
            <translation>ogni ora</translation>
        </message>
        <message>
            <source>every half hour</source>
            <translation>ogni mezz’ora</translation>
        </message>
        <message>
            <source>to</source>
            <translation>alle</translation>
        </message>
        <message>
            <source>Moon phases</source>
            <translation>Fasi lunari</translation>
        </message>
        <message>
            <source>New moon, first quarter, full moon and last quarter on their days</source>
            <translation>Luna nuova, primo quarto, luna piena e ultimo quarto nei loro giorni</translation>
        </message>
        <message>
            <source>Week numbers:</source>
            <translation>Numeri di settimana:</translation>
        </message>
        <message>
            <source>Day pages and week pages with hour columns: hour rows from the first hour to the last, sharing the column; else from the first appointment time</source>
            <translation>Pagine giornaliere e pagine settimanali con colonne delle ore: righe orarie dalla prima all’ultima ora, che si dividono la colonna; altrimenti dalla prima ora degli appuntamenti</translation>
        </message>
    </context>
    <context>
        <name>HolidayListPanel</name>
        <message>
            <source>Public holidays of the countries and states ticked:</source>
            <translation>Giorni festivi dei paesi e degli stati selezionati:</translation>
        </message>
        <message>
            <source>Filter, e.g. DE or Bayern</source>
            <translation>Filtro, ad es. DE o Bayern</translation>
        </message>
        <message>
            <source>From %1.</source>
            <translation>Da %1.</translation>
        </message>
    </context>
    <context>
        <name>ShortcutsDialog</name>
        <message>
            <source>Keyboard Shortcuts</source>
            <translation>Scorciatoie da tastiera</translation>
        </message>
        <message>
            <source>Command</source>
            <translation>Comando</translation>
        </message>
        <message>
            <source>Keys</source>
            <translation>Tasti</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Calendar Year </source>
            <translation>Anno solare </translation>
        </message>
    </context>
    <context>
        <name>StylePanel</name>
        <message>
            <source>Classic greys</source>
            <translation>Grigi classici</translation>
        </message>
        <message>
            <source>Contrast, for e-ink screens</source>
            <translation>Contrasto, per schermi e-ink</translation>
        </message>
        <message>
            <source>Colour accent</source>
            <translation>Accento di colore</translation>
        </message>
        <message>
            <source>Dark, for tablets and screens</source>
            <translation>Scuro, per tablet e schermi</translation>
        </message>
        <message>
            <source>The colour of the title bars, headings and today's marks</source>
            <translation>Il colore delle barre del titolo, delle intestazioni e dei segni del giorno</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Tema</translation>
        </message>
        <message>
            <source>Accent</source>
            <translation>Accento</translation>
        </message>
        <message>
            <source>Font of words</source>
            <translation>Carattere delle parole</translation>
        </message>
        <message>
            <source>Font of numbers</source>
            <translation>Carattere dei numeri</translation>
        </message>
        <message>
            <source>Accent Colour</source>
            <translation>Colore di accento</translation>
        </message>
        <message>
            <source>Credit line under each page</source>
            <translation>Riga dei crediti sotto ogni pagina</translation>
        </message>
    </context>
    <context>
        <name>PlannerSections</name>
        <message>
            <source>at most one cover</source>
            <translation>al massimo una copertina</translation>
        </message>
        <message>
            <source>notes:N after a template number, N from 1 to %1, e.g. 30,20,10,0,notes:2</source>
            <translation>notes:N dopo un numero di modello, N da 1 a %1, ad es. 30,20,10,0,notes:2</translation>
        </message>
        <message>
            <source>at most one quarter section</source>
            <translation>al massimo una sezione di trimestri</translation>
        </message>
        <message>
            <source>index:N or index:N:Name, a collection of N notes pages (N from 1 to %1), at most %2 collections, e.g. index:50:Projects</source>
            <translation>index:N o index:N:Nome, una raccolta di N pagine di note (N da 1 a %1), al massimo %2 raccolte, ad es. index:50:Progetti</translation>
        </message>
        <message>
            <source>template numbers, cover, quarter, notes:N or index:N separated by commas, e.g. cover,30,quarter,20,50,10,0 (see --list-templates)</source>
            <translation>numeri di modello, cover, quarter, notes:N o index:N separati da virgole, ad es. cover,30,quarter,20,50,10,0 (vedi --list-templates)</translation>
        </message>
        <message>
            <source>at most one calendar template for each span (day, week, month, year)</source>
            <translation>al massimo un modello di calendario per periodo (giorno, settimana, mese, anno)</translation>
        </message>
        <message>
            <source>each checklist and chart at most once</source>
            <translation>ogni lista di controllo e ogni grafico al massimo una volta</translation>
        </message>
    </context>
    <context>
        <name>PlannerCollection</name>
        <message>
            <source>Collection</source>
            <translation>Raccolta</translation>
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
            <translation>Apri le impostazioni di %1</translation>
        </message>
        <message>
            <source>&amp;Clear List</source>
            <translation>S&amp;vuota l'elenco</translation>
        </message>
        <message>
            <source>Forget the settings files opened and saved before</source>
            <translation>Dimentica i file di impostazioni aperti e salvati finora</translation>
        </message>
    </context>
    <context>
        <name>UserGuideDialog</name>
        <message>
            <source>User Guide</source>
            <translation>Guida per l'utente</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Moving through the pages&lt;/h3&gt;&lt;p&gt;Page Down and Page Up, Home and End or the navigation toolbar show the pages a save writes. When the Printing page puts two pages on each sheet side, View &amp;gt; Sheets shows the sheet sides as they will be saved and View &amp;gt; Pages the pages one by one.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Scorrere le pagine&lt;/h3&gt;&lt;p&gt;Pagina giù e Pagina su, Inizio e Fine o la barra di navigazione mostrano le pagine che un salvataggio scrive. Quando la pagina Stampa mette due pagine su ogni facciata, Visualizza &amp;gt; Fogli mostra le facciate come verranno salvate e Visualizza &amp;gt; Pagine le pagine una alla volta.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Settings&lt;/h3&gt;&lt;p&gt;Every setting is kept for the next start. File &amp;gt; Save Settings As writes the settings to a file that File &amp;gt; Open Settings, File &amp;gt; Open Recent Settings and the command line (tessarays --preset FILE) read. Edit &amp;gt; Undo takes a change back; File &amp;gt; Reset Settings returns to the start-up values.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Impostazioni&lt;/h3&gt;&lt;p&gt;Ogni impostazione viene conservata per il prossimo avvio. File &amp;gt; Salva impostazioni come scrive le impostazioni in un file che leggono File &amp;gt; Apri impostazioni, File &amp;gt; Apri impostazioni recenti e la riga di comando (tessarays --preset FILE). Modifica &amp;gt; Annulla annulla una modifica; File &amp;gt; Ripristina impostazioni torna ai valori iniziali.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Keys and the command line&lt;/h3&gt;&lt;p&gt;Alt and a number open the pages of the Controls dock; Help &amp;gt; Keyboard Shortcuts lists every key. tessarays --help lists the options of the command line, which saves the same pages without a window.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Tasti e riga di comando&lt;/h3&gt;&lt;p&gt;Alt e un numero aprono le pagine del pannello Controlli; Aiuto &amp;gt; Scorciatoie da tastiera elenca tutti i tasti. tessarays --help elenca le opzioni della riga di comando, che salva le stesse pagine senza finestra.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Quorvel Tessarays&lt;/h2&gt;&lt;p&gt;Tessarays designs the pages of a paper planner in four template families, calendars, notes, checklists and charts, and saves them as PDF, SVG or PNG files or prints them. The preview shows a page as it will be printed; the Controls dock beside it holds every setting.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;Quorvel Tessarays&lt;/h2&gt;&lt;p&gt;Tessarays crea le pagine di un'agenda cartacea in quattro famiglie di modelli, calendari, note, liste e grafici, e le salva come file PDF, SVG o PNG o le stampa. L'anteprima mostra una pagina come verrà stampata; il pannello Controlli accanto contiene tutte le impostazioni.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Choosing a template&lt;/h3&gt;&lt;p&gt;On the Template page choose the family (Calendars, Notes, Checklists or Charts), then a picture of its gallery, or one or two pages, the span (day, week, month or year) and a variant. The first and the last day give the range a save writes; the line under them says how many pages that is.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Scegliere un modello&lt;/h3&gt;&lt;p&gt;Nella pagina Modello scegli la famiglia (Calendari, Note, Liste o Grafici), poi un'immagine della sua galleria, oppure una o due pagine, il periodo (giorno, settimana, mese o anno) e una variante. Il primo e l'ultimo giorno danno l'intervallo che un salvataggio scrive; la riga sotto dice quante pagine sono.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Paper, margins and lines&lt;/h3&gt;&lt;p&gt;The Page Size page sets the paper (US or European sizes, a tablet's screen or a size of your own), the orientation and the margins; the Line Spacing and Thickness page sets the ruling and the line width, and the Style page the theme, its colours and the fonts.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Carta, margini e linee&lt;/h3&gt;&lt;p&gt;La pagina Formato pagina imposta la carta (formati statunitensi o europei, lo schermo di un tablet o un formato tuo), l'orientamento e i margini; la pagina Interlinea e spessore imposta la rigatura e lo spessore delle linee, e la pagina Stile il tema, i suoi colori e i caratteri.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Saving and printing&lt;/h3&gt;&lt;p&gt;File &amp;gt; Save PDF writes the range as one PDF file, File &amp;gt; Save SVG as one SVG file per page and File &amp;gt; Save PNG as one image per page, at a tablet's own density. File &amp;gt; Print prints the pages as the Printing page lays them out: one page per sheet side, two side by side, cut and stack, or a booklet, with crop marks and a blank first page for double-sided printing where you ask for them.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Salvare e stampare&lt;/h3&gt;&lt;p&gt;File &amp;gt; Salva PDF scrive l'intervallo come un solo file PDF, File &amp;gt; Salva SVG come un file SVG per pagina e File &amp;gt; Salva PNG come un'immagine per pagina, alla densità propria di un tablet. File &amp;gt; Stampa stampa le pagine come le dispone la pagina Stampa: una pagina per facciata, due affiancate, da tagliare e impilare, o un libretto, con segni di taglio e una prima pagina bianca per la stampa fronte-retro se li chiedi.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;A linked planner for a tablet&lt;/h3&gt;&lt;p&gt;File &amp;gt; Save Linked Planner writes one PDF for an e-ink tablet or an iPad: year, quarter, month, week and day pages, notes pages and numbered collections, with a tab strip on every page, links from each date to its page, bookmarks and page labels. Choose the tablet on the Page Size page first.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Un'agenda collegata per un tablet&lt;/h3&gt;&lt;p&gt;File &amp;gt; Salva agenda collegata scrive un solo PDF per un tablet a inchiostro elettronico o un iPad: pagine dell'anno, del trimestre, del mese, della settimana e del giorno, pagine di note e raccolte numerate, con una striscia di schede su ogni pagina, collegamenti da ogni data alla sua pagina, segnalibri ed etichette di pagina. Scegli prima il tablet nella pagina Formato pagina.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Special dates&lt;/h3&gt;&lt;p&gt;The Special Dates page shows the events of calendar files (iCalendar, .ics) and the public holidays of a country or state on the pages. The Week Numbers, Hours and Moon page adds week numbers, a range of hours and the moon's phases.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Date speciali&lt;/h3&gt;&lt;p&gt;La pagina Date speciali mostra sulle pagine gli eventi dei file di calendario (iCalendar, .ics) e le festività di un paese o di uno stato. La pagina Numeri di settimana, ore e luna aggiunge i numeri delle settimane, un intervallo di ore e le fasi lunari.&lt;/p&gt;</translation>
        </message>
    </context>
    <context>
        <name>TemplateGallery</name>
        <message>
            <source>Pick a template by its look: click it, or move to it with the arrow keys and press Enter or Space</source>
            <translation>Scegli un modello dal suo aspetto: fai clic, oppure raggiungilo con i tasti freccia e premi Invio o Spazio</translation>
        </message>
    </context>
    <context>
        <name>PngSeriesSink</name>
        <message>
            <source>a page of this size is too large for an image at %1 dpi</source>
            <translation>una pagina di queste dimensioni è troppo grande per un'immagine a %1 dpi</translation>
        </message>
        <message>
            <source>the PNG image could not be made</source>
            <translation>non è stato possibile creare l'immagine PNG</translation>
        </message>
    </context>
    <context>
        <name>InputFile</name>
        <message>
            <source>it is a folder</source>
            <translation>è una cartella</translation>
        </message>
        <message>
            <source>it is a pipe, a device or a socket, not a file</source>
            <translation>è una pipe, un dispositivo o un socket, non un file</translation>
        </message>
    </context>
    <context>
        <name>PageSink</name>
        <message>
            <source>the %1 pages would take about %2 MB (estimated from the first %3), more than the %4 MB free there; nothing was replaced</source>
            <translation>le %1 pagine occuperebbero circa %2 MB (stima dalle prime %3), più dei %4 MB liberi lì; non è stato sostituito nulla</translation>
        </message>
    </context>
    <context>
        <name>BookCover</name>
        <message>
            <source>%1 publishes its spine widths only through its own cover template; make the cover there, or with --book custom and the spine in --book-figures</source>
            <translation>%1 pubblica le larghezze del dorso solo tramite il proprio modello di copertina; create la copertina lì, oppure con --book custom e il dorso in --book-figures</translation>
        </message>
        <message>
            <source>Cover for %1 pages on %2 paper: spine %3 in (%4 mm), %5 x %6 in with bleed</source>
            <translation>Copertina per %1 pagine su carta %2: dorso %3 in (%4 mm), %5 x %6 in con abbondanza</translation>
        </message>
    </context>
    <context>
        <name>BookLayout</name>
        <message>
            <source>the range makes %1 pages, more than the %2 pages %3 binds at %4; choose a shorter range</source>
            <translation>l'intervallo dà %1 pagine, più delle %2 pagine che %3 rilega in %4; scegliere un intervallo più breve</translation>
        </message>
        <message>
            <source>--book %1 is not a profile; give %2</source>
            <translation>--book %1 non è un profilo; indicare %2</translation>
        </message>
        <message>
            <source>--book needs --trim, one of %1</source>
            <translation>--book richiede --trim, uno tra %1</translation>
        </message>
        <message>
            <source>--trim %1 is not a trim size of %2; give %3</source>
            <translation>--trim %1 non è un formato rifilato di %2; indicare %3</translation>
        </message>
        <message>
            <source>the gutter and margins leave no room on a page of %1</source>
            <translation>il margine interno e i margini non lasciano spazio su una pagina di %1</translation>
        </message>
    </context>
    <context>
        <name>BookPdf</name>
        <message>
            <source>the PDF writer could not start</source>
            <translation>il generatore PDF non è riuscito ad avviarsi</translation>
        </message>
        <message>
            <source>the PDF writer could not start a new page</source>
            <translation>il generatore PDF non è riuscito a iniziare una nuova pagina</translation>
        </message>
        <message>
            <source>the PDF writer could not finish the file</source>
            <translation>il generatore PDF non è riuscito a completare il file</translation>
        </message>
        <message>
            <source>the page boxes could not be set: %1</source>
            <translation>non è stato possibile impostare i riquadri di pagina: %1</translation>
        </message>
    </context>
    <context>
        <name>BookProfile</name>
        <message>
            <source>any WxH with a unit in or mm</source>
            <translation>qualsiasi LxA con un'unità in o mm</translation>
        </message>
        <message>
            <source>a list such as bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828 (lengths in in or mm)</source>
            <translation>un elenco come bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828 (lunghezze in in o mm)</translation>
        </message>
        <message>
            <source>--book-figures: pages=%1 is not a range such as 24-828 of at most 2000 pages</source>
            <translation>--book-figures: pages=%1 non è un intervallo come 24-828 di al massimo 2000 pagine</translation>
        </message>
        <message>
            <source>--book-figures: %1 is not a length of at most 2 in; give %2</source>
            <translation>--book-figures: %1 non è una lunghezza di al massimo 2 in; indicare %2</translation>
        </message>
        <message>
            <source>--book-figures: spine is the thickness of a page, more than 0 and at most 0.05 in</source>
            <translation>--book-figures: spine è lo spessore di una pagina, più di 0 e al massimo 0.05 in</translation>
        </message>
        <message>
            <source>--book-figures: unknown figure '%1'; give %2</source>
            <translation>--book-figures: valore sconosciuto '%1'; indicare %2</translation>
        </message>
    </context>
    <context>
        <name>EmbeddedSettings</name>
        <message>
            <source>%1 holds no settings: it was not written by this program</source>
            <translation>%1 non contiene impostazioni: non è stato scritto da questo programma</translation>
        </message>
        <message>
            <source>%1: its settings are larger than %2 KB</source>
            <translation>%1: le sue impostazioni superano %2 KB</translation>
        </message>
        <message>
            <source>%1: its settings cannot be read</source>
            <translation>%1: le sue impostazioni non possono essere lette</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>impossibile leggere %1: %2</translation>
        </message>
    </context>
    <context>
        <name>PlannerRefresh</name>
        <message>
            <source>cannot read %1: %2</source>
            <translation>impossibile leggere %1: %2</translation>
        </message>
        <message>
            <source>no such file</source>
            <translation>file inesistente</translation>
        </message>
        <message>
            <source>%1 is not a PDF file</source>
            <translation>%1 non è un file PDF</translation>
        </message>
        <message>
            <source>%1 holds pages laid out on sheets for printing; only files of single pages can be refreshed</source>
            <translation>%1 contiene pagine disposte su fogli per la stampa; si possono aggiornare solo file di pagine singole</translation>
        </message>
        <message>
            <source>no file to refresh</source>
            <translation>nessun file da aggiornare</translation>
        </message>
        <message>
            <source>%1 has %2 pages, but its settings give %3: it was changed after it was written</source>
            <translation>%1 ha %2 pagine, ma le sue impostazioni ne danno %3: è stato modificato dopo essere stato scritto</translation>
        </message>
        <message>
            <source>refusing to refresh %1: page %2 would move, since %3 changed; a refresh takes new calendar files, holidays, moon, time zone, theme, accent, fonts, week numbers and a later --to</source>
            <translation>aggiornamento di %1 rifiutato: la pagina %2 si sposterebbe, perché è cambiato %3; un aggiornamento accetta nuovi file di calendario, festività, luna, fuso orario, tema, colore d’accento, caratteri, numeri di settimana e un --to successivo</translation>
        </message>
        <message>
            <source>refusing to refresh %1: page %2 would have no page in the new file</source>
            <translation>aggiornamento di %1 rifiutato: la pagina %2 non avrebbe alcuna pagina nel nuovo file</translation>
        </message>
        <message>
            <source>refusing to refresh %1: page %2 would move; the new file has %3 there</source>
            <translation>aggiornamento di %1 rifiutato: la pagina %2 si sposterebbe; il nuovo file ha %3 al suo posto</translation>
        </message>
        <message>
            <source>cannot carry the annotations of %1 over: %2</source>
            <translation>impossibile riportare le annotazioni di %1: %2</translation>
        </message>
    </context>
</TS>
