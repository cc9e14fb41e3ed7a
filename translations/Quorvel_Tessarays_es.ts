<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>BatchExport</name>
        <message>
            <source>a file name</source>
            <translation>un nombre de archivo</translation>
        </message>
        <message>
            <source>--export FILE is missing; run with --help to see the options</source>
            <translation>falta --export ARCHIVO; ejecute con --help para ver las opciones</translation>
        </message>
        <message>
            <source>Designs printable planner pages. With --export it writes the pages of a date range without opening a window; without it the designer starts.</source>
            <translation>Diseña páginas de agenda imprimibles. Con --export escribe las páginas de un intervalo de fechas sin abrir ninguna ventana; sin él se inicia el diseñador.</translation>
        </message>
        <message>
            <source>unexpected argument '%1'; options start with --, the file follows --export</source>
            <translation>argumento inesperado '%1'; las opciones empiezan por --, el archivo va después de --export</translation>
        </message>
        <message>
            <source>cannot write %1: %2</source>
            <translation>no se puede escribir %1: %2</translation>
        </message>
        <message>
            <source>%1 ... %2</source>
            <translation>%1 ... %2</translation>
        </message>
        <message>
            <source>Wrote 1 page to %1</source>
            <translation>Se escribió 1 página en %1</translation>
        </message>
        <message>
            <source>Wrote %1 pages to %2</source>
            <translation>Se escribieron %1 páginas en %2</translation>
        </message>
        <message>
            <source>number</source>
            <translation>número</translation>
        </message>
        <message>
            <source>family</source>
            <translation>familia</translation>
        </message>
        <message>
            <source>pages</source>
            <translation>páginas</translation>
        </message>
        <message>
            <source>span</source>
            <translation>periodo</translation>
        </message>
        <message>
            <source>name</source>
            <translation>nombre</translation>
        </message>
        <message>
            <source>no display to open the designer on; to write pages without one, add --export FILE</source>
            <translation>no hay pantalla en la que abrir el diseñador; para escribir páginas sin ella, añada --export ARCHIVO</translation>
        </message>
        <message>
            <source>cannot write --export %1: %2</source>
            <translation>no se puede escribir --export %1: %2</translation>
        </message>
        <message>
            <source>How SVG files hold their texts: text, or outline (the glyphs' outlines, which look the same without any font). Default: text.</source>
            <translation>Cómo guardan los archivos SVG sus textos: text, o outline (los contornos de los glifos, que se ven igual sin ninguna fuente). Predeterminado: text.</translation>
        </message>
        <message>
            <source>List the templates and exit.</source>
            <translation>Muestra las plantillas y termina.</translation>
        </message>
        <message>
            <source>Print no progress.</source>
            <translation>No muestra el progreso.</translation>
        </message>
        <message>
            <source>Print the options and exit.</source>
            <translation>Muestra las opciones y termina.</translation>
        </message>
        <message>
            <source>Print the options, with those of the Qt toolkit, and exit.</source>
            <translation>Muestra las opciones, junto con las de la biblioteca Qt, y termina.</translation>
        </message>
        <message>
            <source>Print the version and exit.</source>
            <translation>Muestra la versión y termina.</translation>
        </message>
        <message>
            <source>Read the settings from FILE, a settings file the designer or --save-preset wrote; options after it override its values. Given alone, it opens the designer with them.</source>
            <translation>Lee la configuración de ARCHIVO, un archivo de configuración escrito por el diseñador o por --save-preset; las opciones posteriores sustituyen sus valores. Si se da sola, abre el diseñador con ella.</translation>
        </message>
        <message>
            <source>Write the settings given by the other options to FILE; without --export no pages are written.</source>
            <translation>Escribe en ARCHIVO la configuración dada por las demás opciones; sin --export no se escribe ninguna página.</translation>
        </message>
        <message>
            <source>Wrote the settings to %1</source>
            <translation>Se escribió la configuración en %1</translation>
        </message>
        <message>
            <source>%1 (sheet sides: %2)</source>
            <translation>%1 (caras de hoja: %2)</translation>
        </message>
        <message>
            <source>--planner and --template cannot be used together: the list names the templates</source>
            <translation>--planner y --template no pueden usarse juntas: la lista indica las plantillas</translation>
        </message>
        <message>
            <source>--planner and --span cannot be used together: each section steps by its template's span</source>
            <translation>--planner y --span no pueden usarse juntas: cada sección avanza con el paso de su plantilla</translation>
        </message>
        <message>
            <source>Wrote a planner of %1 pages with %2 links to %3</source>
            <translation>Se escribió una agenda de %1 páginas con %2 enlaces en %3</translation>
        </message>
        <message>
            <source>Writing %1 pages</source>
            <translation>Escribiendo %1 páginas</translation>
        </message>
        <message>
            <source>--planner writes one page per sheet for a tablet: leave out --layout, --duplex and --crop-marks</source>
            <translation>--planner escribe una página por hoja para una tableta: quite --layout, --duplex y --crop-marks</translation>
        </message>
        <message>
            <source>List the codes of the countries and states whose public holidays --holidays shows, and exit.</source>
            <translation>Listar los códigos de los países y estados cuyos festivos muestra --holidays, y salir.</translation>
        </message>
        <message>
            <source>Public holidays %1 to %2 from %3.</source>
            <translation>Festivos de %1 a %2, según %3.</translation>
        </message>
        <message>
            <source>Write the pages to FILE: one PDF file, or numbered SVG or PNG files FILE.000.svg, FILE.001.svg, ...</source>
            <translation>Escribe las páginas en ARCHIVO: un archivo PDF, o archivos SVG o PNG numerados ARCHIVO.000.svg, ARCHIVO.001.svg, ...</translation>
        </message>
        <message>
            <source>Output kind, pdf, svg or png. Default: svg or png when FILE ends in .svg or .png, else pdf.</source>
            <translation>Tipo de salida, pdf, svg o png. Predeterminado: svg o png si ARCHIVO termina en .svg o .png; si no, pdf.</translation>
        </message>
        <message>
            <source>The PNG images' resolution in dots per inch, %1 to %2. Default: the tablet's own for a tablet paper, else 300.</source>
            <translation>La resolución de las imágenes PNG en puntos por pulgada, de %1 a %2. Por defecto: la propia de la tableta para un papel de tableta; si no, 300.</translation>
        </message>
        <message>
            <source>--dpi is the resolution of PNG images: give it with --format png</source>
            <translation>--dpi es la resolución de las imágenes PNG: indíquelo con --format png</translation>
        </message>
        <message>
            <source>a whole number from %1 to %2</source>
            <translation>un número entero de %1 a %2</translation>
        </message>
        <message>
            <source>--planner writes a PDF file, since links and bookmarks need one; leave out --format and the .svg or .png ending</source>
            <translation>--planner escribe un archivo PDF, ya que los enlaces y marcadores lo necesitan; omita --format y la terminación .svg o .png</translation>
        </message>
        <message>
            <source>--format png writes one image per page: leave out --layout, --duplex and --crop-marks</source>
            <translation>--format png escribe una imagen por página: omita --layout, --duplex y --crop-marks</translation>
        </message>
        <message>
            <source>the pages are too large for images at %1 dpi: give a lower --dpi</source>
            <translation>las páginas son demasiado grandes para imágenes a %1 ppp: indique un --dpi menor</translation>
        </message>
        <message>
            <source>With --book: write the book's full-wrap cover to FILE, a PDF for the page count and paper of the pages written.</source>
            <translation>Con --book: escribir la cubierta completa del libro en ARCHIVO, un PDF para el número de páginas y el papel de las páginas escritas.</translation>
        </message>
        <message>
            <source>--cover needs --book</source>
            <translation>--cover necesita --book</translation>
        </message>
        <message>
            <source>--book writes a PDF file, as printers take; leave out --format and the .svg or .png ending</source>
            <translation>--book escribe un archivo PDF, como lo aceptan las imprentas; quite --format y la extensión .svg o .png</translation>
        </message>
        <message>
            <source>--book prints the pages of one template; leave out --planner</source>
            <translation>--book imprime las páginas de una plantilla; quite --planner</translation>
        </message>
        <message>
            <source>cannot write --cover %1: %2</source>
            <translation>no se puede escribir --cover %1: %2</translation>
        </message>
        <message>
            <source>Wrote a book of %1 pages (%2 of them notes pages added) to %3</source>
            <translation>Se escribió un libro de %1 páginas (%2 de ellas páginas de notas añadidas) en %3</translation>
        </message>
        <message>
            <source>%1, trim %2 x %3 in, bleed %4 at the outer edge, %5 at the top and bottom, %6 at the spine; gutter %7, outer margins %8</source>
            <translation>%1, corte %2 x %3 in, sangrado %4 en el borde exterior, %5 arriba y abajo, %6 en el lomo; medianil %7, márgenes exteriores %8</translation>
        </message>
        <message>
            <source>Spine %1 (%2 mm) on %3 paper</source>
            <translation>Lomo %1 (%2 mm) en papel %3</translation>
        </message>
        <message>
            <source>Wrote the cover to %1</source>
            <translation>Se escribió la cubierta en %1</translation>
        </message>
        <message>
            <source>List the papers and tablets that --paper takes, with their sizes, and exit.</source>
            <translation>Listar los papeles y tabletas que acepta --paper, con sus tamaños, y salir.</translation>
        </message>
        <message>
            <source>unknown option '%1'; the nearest is %2, and --help lists every option</source>
            <translation>opción desconocida '%1'; la más cercana es %2, y --help lista todas las opciones</translation>
        </message>
        <message>
            <source>paper</source>
            <translation>papel</translation>
        </message>
        <message>
            <source>size</source>
            <translation>tamaño</translation>
        </message>
        <message>
            <source>Tablets: the writing area, its margins and the screen's density.</source>
            <translation>Tabletas: el área de escritura, sus márgenes y la densidad de la pantalla.</translation>
        </message>
        <message>
            <source>margins (mm)</source>
            <translation>márgenes (mm)</translation>
        </message>
        <message>
            <source>screen</source>
            <translation>pantalla</translation>
        </message>
        <message>
            <source>%1 x %2, %3 ppi</source>
            <translation>%1 x %2, %3 ppp</translation>
        </message>
        <message>
            <source>Write --export FILE in place of OLD, a PDF this program wrote: with OLD's settings and the options given (calendar files, holidays, moon, time zone, theme, accent, fonts, week numbers, a later --to), every page of OLD at its place, and the ink, highlights and notes written in OLD carried over. A change that would move a page is refused.</source>
            <translation>Escribir --export FILE en lugar de OLD, un PDF escrito por este programa: con los ajustes de OLD y las opciones dadas (archivos de calendario, festivos, luna, zona horaria, tema, color de acento, fuentes, números de semana, un --to posterior), cada página de OLD en su sitio, y la escritura, los resaltados y las notas de OLD trasladados. Se rechaza un cambio que movería una página.</translation>
        </message>
        <message>
            <source>--refresh writes a PDF file: leave out --format and the .svg or .png ending</source>
            <translation>--refresh escribe un archivo PDF: omita --format y la extensión .svg o .png</translation>
        </message>
        <message>
            <source>Refreshed %1 into %2: %3 pages in their places, %4 added</source>
            <translation>%1 renovado en %2: %3 páginas en su sitio, %4 añadidas</translation>
        </message>
        <message>
            <source>Carried %1 annotations over, %2 without a page to go to</source>
            <translation>%1 anotaciones trasladadas, %2 sin página a la que ir</translation>
        </message>
        <message>
            <source>no template has the number %1 (--template); the numbers are %2 (see --list-templates)</source>
            <translation>ninguna plantilla tiene el número %1 (--template); los números son %2 (véase --list-templates)</translation>
        </message>
    </context>
    <context>
        <name>EventCalendar</name>
        <message>
            <source>Calendar file %1 does not exist.</source>
            <translation>El archivo de calendario %1 no existe.</translation>
        </message>
        <message>
            <source>Cannot read calendar file %1.</source>
            <translation>No se puede leer el archivo de calendario %1.</translation>
        </message>
        <message>
            <source>%1, line %2: the %3 value cannot be read.</source>
            <translation>%1, línea %2: no se puede leer el valor de %3.</translation>
        </message>
        <message>
            <source>%1, line %2: not an iCalendar line.</source>
            <translation>%1, línea %2: no es una línea iCalendar.</translation>
        </message>
        <message>
            <source>%1, line %2: the file ends before the calendar does.</source>
            <translation>%1, línea %2: el archivo termina antes que el calendario.</translation>
        </message>
        <message>
            <source>%1 is not an iCalendar file.</source>
            <translation>%1 no es un archivo iCalendar.</translation>
        </message>
        <message>
            <source>%1: %2 is not a valid date or time.</source>
            <translation>%1: %2 no es una fecha ni una hora válida.</translation>
        </message>
        <message>
            <source>Unknown time zone %1: give a name such as Europe/Berlin.</source>
            <translation>Zona horaria desconocida %1: indique un nombre como Europe/Berlin.</translation>
        </message>
        <message>
            <source>(no title)</source>
            <translation>(sin título)</translation>
        </message>
        <message>
            <source>an offset of more than 18 hours</source>
            <translation>un desfase de más de 18 horas</translation>
        </message>
        <message numerus="yes">
            <source>more than %n rules</source>
            <translation>
                <numerusform>más de %n regla</numerusform>
                <numerusform>más de %n reglas</numerusform>
            </translation>
        </message>
        <message>
            <source>a rule more frequent than yearly</source>
            <translation>una regla más frecuente que anual</translation>
        </message>
        <message>
            <source>the rule %1</source>
            <translation>la regla %1</translation>
        </message>
        <message>
            <source>%1: the repeat rule %2 of the event &quot;%3&quot; cannot be followed safely and is left out.</source>
            <translation>%1: la regla de repetición %2 del evento «%3» no se puede seguir con seguridad y se omite.</translation>
        </message>
        <message>
            <source>%1: the repeat rule %2 of the event &quot;%3&quot; falls on no date and is left out.</source>
            <translation>%1: la regla de repetición %2 del evento «%3» no cae en ninguna fecha y se omite.</translation>
        </message>
        <message>
            <source>%1: the time zone %2 is left out: it has %3.</source>
            <translation>%1: se omite la zona horaria %2: tiene %3.</translation>
        </message>
        <message>
            <source>%1: further warnings are not shown.</source>
            <translation>%1: no se muestran más advertencias.</translation>
        </message>
        <message>
            <source>No calendar file given: the file name is empty.</source>
            <translation>No se ha indicado ningún archivo de calendario: el nombre de archivo está vacío.</translation>
        </message>
        <message>
            <source>Calendar file %1 is larger than %2 MB, more than any calendar holds; it is not read.</source>
            <translation>El archivo de calendario %1 ocupa más de %2 MB, más de lo que contiene cualquier calendario; no se lee.</translation>
        </message>
        <message numerus="yes">
            <source>%1: %n more warnings like these.</source>
            <translation>
                <numerusform>%1: %n advertencia más como estas.</numerusform>
                <numerusform>%1: %n advertencias más como estas.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: the repeat rule %2 of the event &quot;%3&quot; takes too long to follow and is left out.</source>
            <translation>%1: la regla de repetición %2 del evento «%3» tardaría demasiado en seguirse y se omite.</translation>
        </message>
        <message>
            <source>No public holidays are known for %1.</source>
            <translation>No se conocen festivos para %1.</translation>
        </message>
        <message>
            <source>Calendar file %1 is a pipe, a device or a socket, not a file; it is not read.</source>
            <translation>El archivo de calendario %1 es una tubería, un dispositivo o un socket, no un archivo; no se lee.</translation>
        </message>
        <message>
            <source>%1, line %2: the components nest more than %3 deep, deeper than any calendar; the file is not read.</source>
            <translation>%1, línea %2: los componentes se anidan a más de %3 niveles, más que en cualquier calendario; el archivo no se lee.</translation>
        </message>
        <message>
            <source>%1: the events give more than %2 entries on these pages; %3 events are cut short: %4</source>
            <translation>%1: los eventos dan más de %2 entradas en estas páginas; %3 eventos se recortan: %4</translation>
        </message>
        <message>
            <source>%1 (substitute day)</source>
            <translation>%1 (día sustitutivo)</translation>
        </message>
    </context>
    <context>
        <name>MyWindow</name>
        <message>
            <source>Ready</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <translation>Ctrl+S</translation>
        </message>
        <message>
            <source>Save the current template as PDF</source>
            <translation>Guardar la plantilla actual como PDF</translation>
        </message>
        <message>
            <source>Ctrl+P</source>
            <translation>Ctrl+P</translation>
        </message>
        <message>
            <source>Save the current template as SVG</source>
            <translation>Guardar la plantilla actual como SVG</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;Acerca de</translation>
        </message>
        <message>
            <source>Show the application's About box</source>
            <translation>Mostrar la información de la aplicación</translation>
        </message>
        <message>
            <source>About &amp;Qt</source>
            <translation>Acerca de &amp;Qt</translation>
        </message>
        <message>
            <source>Show the Qt library's About box</source>
            <translation>Mostrar la información de la biblioteca Qt</translation>
        </message>
        <message>
            <source>&amp;Quit</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Ctrl+Q</source>
            <translation>Ctrl+Q</translation>
        </message>
        <message>
            <source>Quit the application</source>
            <translation>Salir de la aplicación</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Archivo</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Ver</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>A&amp;yuda</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Escala</translation>
        </message>
        <message>
            <source>Controls</source>
            <translation>Controles</translation>
        </message>
        <message>
            <source>Line Spacing and Thickness</source>
            <translation>Interlineado y grosor</translation>
        </message>
        <message>
            <source>Page Size</source>
            <translation>Tamaño de página</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Plantilla</translation>
        </message>
        <message>
            <source>About Tessarays</source>
            <translation>Acerca de Tessarays</translation>
        </message>
        <message>
            <source>Quorvel3 Left Hand Style</source>
            <translation>Quorvel3 página izquierda</translation>
        </message>
        <message>
            <source>Quorvel3 Right Hand Style</source>
            <translation>Quorvel3 página derecha</translation>
        </message>
        <message>
            <source>Quorvel3 Alternate Left/Right</source>
            <translation>Quorvel3 izquierda/derecha alternas</translation>
        </message>
        <message>
            <source>Dated Journal - Lined</source>
            <translation>Diario fechado - rayado</translation>
        </message>
        <message>
            <source>Dated Journal - Grid</source>
            <translation>Diario fechado - cuadriculado</translation>
        </message>
        <message>
            <source>Dated Journal - Plain</source>
            <translation>Diario fechado - liso</translation>
        </message>
        <message>
            <source>Lines</source>
            <translation>Líneas</translation>
        </message>
        <message>
            <source>Block</source>
            <translation>Bloque</translation>
        </message>
        <message>
            <source>One Year Page</source>
            <translation>Un año por página</translation>
        </message>
        <message>
            <source>Two Years Page</source>
            <translation>Dos años por página</translation>
        </message>
        <message>
            <source>Plain Lined</source>
            <translation>Rayado simple</translation>
        </message>
        <message>
            <source>Plain Lined w/Grey Column</source>
            <translation>Rayado con columna gris</translation>
        </message>
        <message>
            <source>Grey Lined w/Grey Column</source>
            <translation>Rayado gris con columna gris</translation>
        </message>
        <message>
            <source>Cornell Plain</source>
            <translation>Cornell simple</translation>
        </message>
        <message>
            <source>Cornell w/Grid &amp; Lines</source>
            <translation>Cornell con cuadrícula y líneas</translation>
        </message>
        <message>
            <source>Grid</source>
            <translation>Cuadrícula</translation>
        </message>
        <message>
            <source>Dots</source>
            <translation>Puntos</translation>
        </message>
        <message>
            <source>Quorvel3 Journal Right</source>
            <translation>Quorvel3 diario derecha</translation>
        </message>
        <message>
            <source>Quorvel3 Journal Left</source>
            <translation>Quorvel3 diario izquierda</translation>
        </message>
        <message>
            <source>4 blocks on a page</source>
            <translation>4 bloques por página</translation>
        </message>
        <message>
            <source>Moleskine-like Horizontal</source>
            <translation>Cuaderno horizontal</translation>
        </message>
        <message>
            <source>Moleskine-like Vertical</source>
            <translation>Cuaderno vertical</translation>
        </message>
        <message>
            <source>Moleskine-like Notebook</source>
            <translation>Cuaderno</translation>
        </message>
        <message>
            <source>Moleskine-like Landscape</source>
            <translation>Cuaderno apaisado</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Columnas</translation>
        </message>
        <message>
            <source>Quorvel3 Portrait</source>
            <translation>Quorvel3 vertical</translation>
        </message>
        <message>
            <source>Quorvel3 Landscape</source>
            <translation>Quorvel3 apaisado</translation>
        </message>
        <message>
            <source>Academic Calendar</source>
            <translation>Calendario académico</translation>
        </message>
        <message>
            <source>Business Card</source>
            <translation>Tarjeta de visita</translation>
        </message>
        <message>
            <source>Credit Card</source>
            <translation>Tarjeta de crédito</translation>
        </message>
        <message>
            <source>3x5</source>
            <translation>3x5</translation>
        </message>
        <message>
            <source>4x6 Postcard</source>
            <translation>Postal 4x6</translation>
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
            <translation>Postal A6</translation>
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
            <translation>Rayado ancho</translation>
        </message>
        <message>
            <source>College Ruled</source>
            <translation>Rayado medio</translation>
        </message>
        <message>
            <source>Narrow Ruled</source>
            <translation>Rayado estrecho</translation>
        </message>
        <message>
            <source>Save as SVG with every text as outlines, which look the same without fonts</source>
            <translation>Guardar como SVG con todos los textos como contornos, que se ven igual sin fuentes</translation>
        </message>
        <message>
            <source>&amp;Next Page</source>
            <translation>Página &amp;siguiente</translation>
        </message>
        <message>
            <source>PgDown</source>
            <translation>PgDown</translation>
        </message>
        <message>
            <source>Show the next page the save writes</source>
            <translation>Mostrar la página siguiente que se guardará</translation>
        </message>
        <message>
            <source>P&amp;revious Page</source>
            <translation>Página &amp;anterior</translation>
        </message>
        <message>
            <source>PgUp</source>
            <translation>PgUp</translation>
        </message>
        <message>
            <source>Show the page before in the save</source>
            <translation>Mostrar la página anterior de las que se guardarán</translation>
        </message>
        <message>
            <source>&amp;First Page</source>
            <translation>P&amp;rimera página</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Home</translation>
        </message>
        <message>
            <source>Show the first page the save writes</source>
            <translation>Mostrar la primera página que se guardará</translation>
        </message>
        <message>
            <source>&amp;Last Page</source>
            <translation>Ú&amp;ltima página</translation>
        </message>
        <message>
            <source>End</source>
            <translation>End</translation>
        </message>
        <message>
            <source>Show the last page the save writes</source>
            <translation>Mostrar la última página que se guardará</translation>
        </message>
        <message>
            <source>Saves %1</source>
            <translation>Guarda %1</translation>
        </message>
        <message>
            <source>Pages %1 and %2 of %3: %4, left-hand and right-hand page</source>
            <translation>Páginas %1 y %2 de %3: %4, página izquierda y derecha</translation>
        </message>
        <message>
            <source>Page %1 of %2: %3</source>
            <translation>Página %1 de %2: %3</translation>
        </message>
        <message>
            <source>Page %1 of %2: %3, left-hand page</source>
            <translation>Página %1 de %2: %3, página izquierda</translation>
        </message>
        <message>
            <source>Page %1 of %2: %3, right-hand page</source>
            <translation>Página %1 de %2: %3, página derecha</translation>
        </message>
        <message>
            <source>1 page</source>
            <translation>1 página</translation>
        </message>
        <message numerus="yes">
            <source>%n pages</source>
            <translation>
                <numerusform>%n página</numerusform>
                <numerusform>%n páginas</numerusform>
            </translation>
        </message>
        <message>
            <source>The save range is now %1 to %2: %3</source>
            <translation>El intervalo de guardado es ahora de %1 a %2: %3</translation>
        </message>
        <message>
            <source>&amp;Open Settings...</source>
            <translation>&amp;Abrir configuración...</translation>
        </message>
        <message>
            <source>Open settings saved in a file</source>
            <translation>Abrir la configuración guardada en un archivo</translation>
        </message>
        <message>
            <source>Save Settings &amp;As...</source>
            <translation>Guardar configuración co&amp;mo...</translation>
        </message>
        <message>
            <source>Save the settings in a file for the designer or the command line</source>
            <translation>Guardar la configuración en un archivo para el diseñador o la línea de órdenes</translation>
        </message>
        <message>
            <source>&amp;Reset Settings</source>
            <translation>&amp;Restablecer configuración</translation>
        </message>
        <message>
            <source>Return every setting to its start-up value</source>
            <translation>Devolver cada ajuste a su valor inicial</translation>
        </message>
        <message>
            <source>template %1: the designer shows only the templates of its lists</source>
            <translation>template %1: el diseñador muestra solo las plantillas de sus listas</translation>
        </message>
        <message>
            <source>span %1: the designer steps template %2 by %3</source>
            <translation>span %1: el diseñador avanza la plantilla %2 por %3</translation>
        </message>
        <message>
            <source>to %1: in year span the designer saves the one year from %2</source>
            <translation>to %1: con periodo anual el diseñador guarda solo el año a partir de %2</translation>
        </message>
        <message>
            <source>Save Settings</source>
            <translation>Guardar configuración</translation>
        </message>
        <message>
            <source>Settings files (*.json)</source>
            <translation>Archivos de configuración (*.json)</translation>
        </message>
        <message>
            <source>Saved the settings to %1</source>
            <translation>Configuración guardada en %1</translation>
        </message>
        <message>
            <source>Open Settings</source>
            <translation>Abrir configuración</translation>
        </message>
        <message>
            <source>Opened the settings of %1</source>
            <translation>Se abrió la configuración de %1</translation>
        </message>
        <message>
            <source>Every setting is back at its start-up value</source>
            <translation>Cada ajuste ha vuelto a su valor inicial</translation>
        </message>
        <message>
            <source>The settings of the last session were not restored: %1</source>
            <translation>No se restauró la configuración de la última sesión: %1</translation>
        </message>
        <message>
            <source>Zoom &amp;In</source>
            <translation>A&amp;mpliar</translation>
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
            <translation>Mostrar la página más grande</translation>
        </message>
        <message>
            <source>Zoom &amp;Out</source>
            <translation>Re&amp;ducir</translation>
        </message>
        <message>
            <source>Ctrl+-</source>
            <translation>Ctrl+-</translation>
        </message>
        <message>
            <source>Show the page smaller</source>
            <translation>Mostrar la página más pequeña</translation>
        </message>
        <message>
            <source>Fit &amp;Page</source>
            <translation>Página &amp;completa</translation>
        </message>
        <message>
            <source>Ctrl+0</source>
            <translation>Ctrl+0</translation>
        </message>
        <message>
            <source>Show the whole page in the view</source>
            <translation>Mostrar la página entera en la vista</translation>
        </message>
        <message>
            <source>Fit &amp;Width</source>
            <translation>Ajustar al anc&amp;ho</translation>
        </message>
        <message>
            <source>Show the page as wide as the view</source>
            <translation>Mostrar la página tan ancha como la vista</translation>
        </message>
        <message>
            <source>&amp;Actual Size</source>
            <translation>&amp;Tamaño real</translation>
        </message>
        <message>
            <source>Show the page at its printed size on this screen</source>
            <translation>Mostrar la página en esta pantalla a su tamaño de impresión</translation>
        </message>
        <message>
            <source> %</source>
            <translation> %</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Imprimir...</translation>
        </message>
        <message>
            <source>Print the pages as laid out on the Printing page</source>
            <translation>Imprime las páginas dispuestas como indica la página Impresión</translation>
        </message>
        <message>
            <source>Show the sheets as they will be printed</source>
            <translation>Muestra las hojas tal como se imprimirán</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>Impresión</translation>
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
            <translation>Guardar agenda en&amp;lazada...</translation>
        </message>
        <message>
            <source>Save year, month, week and day pages as one PDF with links between them</source>
            <translation>Guarda las páginas de año, mes, semana y día en un solo PDF con enlaces entre ellas</translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Fechas especiales</translation>
        </message>
        <message>
            <source>Ctrl+Shift+P</source>
            <translation>Ctrl+Shift+P</translation>
        </message>
        <message>
            <source>sheet %1 x %2 mm: the designer offers the standard sheets only</source>
            <translation>hoja %1 x %2 mm: el diseñador solo ofrece las hojas estándar</translation>
        </message>
        <message>
            <source>Habit Tracker</source>
            <translation>Registro de hábitos</translation>
        </message>
        <message>
            <source>To-Do List</source>
            <translation>Lista de tareas</translation>
        </message>
        <message>
            <source>Goal</source>
            <translation>Meta</translation>
        </message>
        <message>
            <source>Year in Pixels</source>
            <translation>Año en píxeles</translation>
        </message>
        <message>
            <source>Tracker Chart</source>
            <translation>Gráfico de seguimiento</translation>
        </message>
        <message>
            <source>Project Timeline</source>
            <translation>Cronograma del proyecto</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Deshacer</translation>
        </message>
        <message>
            <source>Ctrl+Z</source>
            <translation>Ctrl+Z</translation>
        </message>
        <message>
            <source>Take back the last change of the settings</source>
            <translation>Deshacer el último cambio de la configuración</translation>
        </message>
        <message>
            <source>&amp;Undo %1</source>
            <translation>&amp;Deshacer %1</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Rehacer</translation>
        </message>
        <message>
            <source>Ctrl+Shift+Z</source>
            <translation>Ctrl+Shift+Z</translation>
        </message>
        <message>
            <source>Make the change taken back again</source>
            <translation>Rehacer el cambio deshecho</translation>
        </message>
        <message>
            <source>&amp;Redo %1</source>
            <translation>&amp;Rehacer %1</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Editar</translation>
        </message>
        <message>
            <source>&amp;Save PDF...</source>
            <translation>&amp;Guardar PDF...</translation>
        </message>
        <message>
            <source>Save S&amp;VG...</source>
            <translation>G&amp;uardar SVG...</translation>
        </message>
        <message>
            <source>Save SVG with Outlined &amp;Text...</source>
            <translation>Guardar SVG con texto en &amp;contornos...</translation>
        </message>
        <message>
            <source>Reset Settings</source>
            <translation>Restablecer configuración</translation>
        </message>
        <message>
            <source>Print Previe&amp;w...</source>
            <translation>&amp;Vista previa de impresión...</translation>
        </message>
        <message>
            <source>Open the %1 page of the controls</source>
            <translation>Abrir la página %1 de los controles</translation>
        </message>
        <message>
            <source>Navigation</source>
            <translation>Navegación</translation>
        </message>
        <message>
            <source>The page shown, of the pages the save writes</source>
            <translation>La página mostrada, de las páginas que escribe el guardado</translation>
        </message>
        <message>
            <source> of %1</source>
            <translation> de %1</translation>
        </message>
        <message>
            <source>Saves %1 on %2</source>
            <translation>Guarda %1 en %2</translation>
        </message>
        <message>
            <source>1 sheet side</source>
            <translation>1 cara de hoja</translation>
        </message>
        <message numerus="yes">
            <source>%n sheet sides</source>
            <translation>
                <numerusform>%n cara de hoja</numerusform>
                <numerusform>%n caras de hoja</numerusform>
            </translation>
        </message>
        <message>
            <source>%L1 % of actual size</source>
            <translation>%L1 % del tamaño real</translation>
        </message>
        <message>
            <source>Week Numbers, Hours and Moon</source>
            <translation>Números de semana, horas y luna</translation>
        </message>
        <message>
            <source>&amp;Keyboard Shortcuts</source>
            <translation>Atajos de &amp;teclado</translation>
        </message>
        <message>
            <source>List the keys of every command</source>
            <translation>Mostrar las teclas de cada orden</translation>
        </message>
        <message>
            <source>version %1</source>
            <translation>versión %1</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Estilo</translation>
        </message>
        <message>
            <source>Pa&amp;ges</source>
            <translation>&amp;Páginas</translation>
        </message>
        <message>
            <source>Show the pages one by one</source>
            <translation>Mostrar las páginas una a una</translation>
        </message>
        <message>
            <source>&amp;Sheets</source>
            <translation>Ho&amp;jas</translation>
        </message>
        <message>
            <source>Show the sheet sides the save writes, as the Printing page lays the pages out</source>
            <translation>Mostrar las caras de hoja que escribe el guardado, con las páginas dispuestas como indica la página Impresión</translation>
        </message>
        <message>
            <source>The sheet side shown, of the sheet sides the save writes</source>
            <translation>La cara de hoja mostrada, de las que escribe el guardado</translation>
        </message>
        <message>
            <source>Sheet side %1 of %2: pages %3 and %4</source>
            <translation>Cara de hoja %1 de %2: páginas %3 y %4</translation>
        </message>
        <message>
            <source>Sheet side %1 of %2: page %3</source>
            <translation>Cara de hoja %1 de %2: página %3</translation>
        </message>
        <message>
            <source>Sheet side %1 of %2: blank</source>
            <translation>Cara de hoja %1 de %2: en blanco</translation>
        </message>
        <message>
            <source>Open Rec&amp;ent Settings</source>
            <translation>Abrir configuración reci&amp;ente</translation>
        </message>
        <message>
            <source>Open one of the settings files opened or saved last</source>
            <translation>Abrir uno de los últimos archivos de configuración abiertos o guardados</translation>
        </message>
        <message>
            <source>Open Recent Settings</source>
            <translation>Abrir configuración reciente</translation>
        </message>
        <message>
            <source>The settings file %1 no longer exists. It has been removed from the recent settings.</source>
            <translation>El archivo de configuración %1 ya no existe. Se ha quitado de la configuración reciente.</translation>
        </message>
        <message>
            <source>&amp;User Guide</source>
            <translation>&amp;Guía del usuario</translation>
        </message>
        <message>
            <source>Read how to design, save and print pages</source>
            <translation>Leer cómo diseñar, guardar e imprimir páginas</translation>
        </message>
        <message>
            <source>Licence: %1</source>
            <translation>Licencia: %1</translation>
        </message>
        <message>
            <source>&lt;p&gt;Uses Qt %1 (running on Qt %2), qpdf for the links and bookmarks of PDF files, libical for calendar files and libnova for the moon's phases. The public holidays come from the date-holidays data set 3.39.2 by its authors, licence CC-BY-SA-4.0.&lt;/p&gt;</source>
            <translation>&lt;p&gt;Usa Qt %1 (ejecutándose con Qt %2), qpdf para los enlaces y marcadores de los archivos PDF, libical para los archivos de calendario y libnova para las fases de la luna. Los días festivos proceden del conjunto de datos date-holidays 3.39.2 de sus autores, licencia CC-BY-SA-4.0.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>Save P&amp;NG...</source>
            <translation>Guardar P&amp;NG...</translation>
        </message>
        <message>
            <source>Save the current template as PNG images, one per page</source>
            <translation>Guardar la plantilla actual como imágenes PNG, una por página</translation>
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
            <translation>&lt;p&gt;&lt;b&gt;Quorvel Tessarays&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Diseña páginas de agenda imprimibles en cuatro familias de plantillas (calendarios, notas, listas y gráficos) y las guarda como archivos PDF, SVG o PNG o las imprime, una o dos páginas por cara de hoja o como folleto. Una agenda enlazada para tabletas lleva de cada año a sus meses, semanas y días. Las fechas especiales vienen de archivos de calendario y de los días festivos. La línea de órdenes escribe las mismas páginas sin ventana (tessarays --help).&lt;/p&gt;</translation>
        </message>
        <message>
            <source>Quorvel Tessarays is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.</source>
            <translation>Quorvel Tessarays es software libre: puede compartirlo y modificarlo según los términos de la licencia pública general de GNU (GNU General Public License), versión 3 o cualquier versión posterior. Se ofrece sin ninguna garantía.</translation>
        </message>
        <message>
            <source>Settings files and PDF files this program wrote (*.json *.pdf);;All files (*)</source>
            <translation>Archivos de ajustes y archivos PDF escritos por este programa (*.json *.pdf);;Todos los archivos (*)</translation>
        </message>
        <message>
            <source>Re&amp;fresh Planner...</source>
            <translation>Ren&amp;ovar agenda...</translation>
        </message>
        <message>
            <source>Write a PDF saved before anew with the calendar files, holidays, moon, theme and fonts chosen here, keeping its pages in place and what was written in it</source>
            <translation>Volver a escribir un PDF guardado antes con los archivos de calendario, festivos, luna, tema y fuentes elegidos aquí, manteniendo sus páginas en su sitio y lo escrito en él</translation>
        </message>
        <message>
            <source>%1 pages stay in their places, %2 pages are added.</source>
            <translation>%1 páginas se quedan en su sitio, se añaden %2 páginas.</translation>
        </message>
        <message>
            <source>%1 annotations (ink, highlights, notes) are carried over.</source>
            <translation>Se trasladan %1 anotaciones (escritura, resaltados, notas).</translation>
        </message>
        <message>
            <source>No setting changes: the pages are drawn anew as they were.</source>
            <translation>No cambia ningún ajuste: las páginas se vuelven a dibujar como estaban.</translation>
        </message>
        <message>
            <source>Changed settings: %1.</source>
            <translation>Ajustes cambiados: %1.</translation>
        </message>
        <message>
            <source>Refresh Planner</source>
            <translation>Renovar agenda</translation>
        </message>
        <message>
            <source>PDF files (*.pdf)</source>
            <translation>Archivos PDF (*.pdf)</translation>
        </message>
        <message>
            <source>Write %1 anew with the calendar files, holidays, moon, theme, accent, fonts and week numbers chosen here?</source>
            <translation>¿Volver a escribir %1 con los archivos de calendario, festivos, luna, tema, color de acento, fuentes y números de semana elegidos aquí?</translation>
        </message>
        <message>
            <source>Choose the New File...</source>
            <translation>Elegir el archivo nuevo...</translation>
        </message>
        <message>
            <source>%1 refreshed.pdf</source>
            <translation>%1 renovado.pdf</translation>
        </message>
        <message>
            <source>Replace %1 itself? The annotations in it are carried over, but no copy of the old file is kept.</source>
            <translation>¿Sustituir el propio %1? Sus anotaciones se trasladan, pero no se guarda ninguna copia del archivo antiguo.</translation>
        </message>
        <message>
            <source>Refreshing the planner</source>
            <translation>Renovando la agenda</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Cannot write %1: %2</source>
            <translation>No se puede escribir %1: %2</translation>
        </message>
        <message>
            <source>Wrote %1 with %2 annotations carried over</source>
            <translation>Se escribió %1 con %2 anotaciones trasladadas</translation>
        </message>
    </context>
    <context>
        <name>PdfExtras</name>
        <message>
            <source>link %1 is on page %2, which is not in the document</source>
            <translation>el enlace %1 está en la página %2, que no existe en el documento</translation>
        </message>
        <message>
            <source>link %1 leads to page %2, which is not in the document</source>
            <translation>el enlace %1 lleva a la página %2, que no existe en el documento</translation>
        </message>
        <message>
            <source>link %1 has a rectangle that is not finite</source>
            <translation>el enlace %1 tiene un rectángulo que no es finito</translation>
        </message>
        <message>
            <source>the bookmark "%1" leads to page %2, which is not in the document</source>
            <translation>el marcador «%1» lleva a la página %2, que no existe en el documento</translation>
        </message>
        <message>
            <source>the page label "%1" starts on page %2, which is not in the document</source>
            <translation>la etiqueta de página «%1» empieza en la página %2, que no existe en el documento</translation>
        </message>
        <message>
            <source>two page labels start on page %1</source>
            <translation>dos etiquetas de página empiezan en la página %1</translation>
        </message>
        <message>
            <source>page %1 has no page size</source>
            <translation>la página %1 no tiene tamaño de página</translation>
        </message>
        <message>
            <source>the data is not a readable PDF (%1)</source>
            <translation>los datos no son un PDF legible (%1)</translation>
        </message>
        <message>
            <source>the PDF could not be completed (%1)</source>
            <translation>no se pudo completar el PDF (%1)</translation>
        </message>
        <message>
            <source>page %1 comes from a page that is not given</source>
            <translation>la página %1 procede de una página que no se ha dado</translation>
        </message>
        <message>
            <source>page %1 repeats a page of the document</source>
            <translation>la página %1 repite una página del documento</translation>
        </message>
        <message>
            <source>there is no PDF to add to</source>
            <translation>no hay ningún PDF al que añadir</translation>
        </message>
    </context>
    <context>
        <name>RenderArea</name>
        <message>
            <source>The file %1 could not be written: %2</source>
            <translation>No se pudo escribir el archivo %1: %2</translation>
        </message>
        <message>
            <source>Save PDF File</source>
            <translation>Guardar archivo PDF</translation>
        </message>
        <message>
            <source>Images (*.pdf)</source>
            <translation>Imágenes (*.pdf)</translation>
        </message>
        <message>
            <source>Making PDF</source>
            <translation>Creando PDF</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Select or Create a folder to save to</source>
            <translation>Elija o cree una carpeta donde guardar</translation>
        </message>
        <message>
            <source>Images (*.svg)</source>
            <translation>Imágenes (*.svg)</translation>
        </message>
        <message>
            <source>Making SVG</source>
            <translation>Creando SVG</translation>
        </message>
        <message>
            <source>Save SVG Files</source>
            <translation>Guardar archivos SVG</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>Imprimiendo</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Printing on %1 failed: %2</source>
            <translation>La impresión en %1 falló: %2</translation>
        </message>
        <message>
            <source>Sheet sides printed: %1</source>
            <translation>Caras de hoja impresas: %1</translation>
        </message>
        <message>
            <source>Planner pages</source>
            <translation>Páginas de agenda</translation>
        </message>
        <message>
            <source>Save Linked Planner</source>
            <translation>Guardar agenda enlazada</translation>
        </message>
        <message>
            <source>Making the planner</source>
            <translation>Creando la agenda</translation>
        </message>
        <message>
            <source>%1 ... %2</source>
            <translation>%1 ... %2</translation>
        </message>
        <message>
            <source>Nothing saved</source>
            <translation>No se ha guardado nada</translation>
        </message>
        <message>
            <source>Nothing saved; the previous files are kept</source>
            <translation>No se ha guardado nada; se conservan los archivos anteriores</translation>
        </message>
        <message>
            <source>Nothing saved; the previous file is kept</source>
            <translation>No se ha guardado nada; se conserva el archivo anterior</translation>
        </message>
        <message>
            <source>1 page</source>
            <translation>1 página</translation>
        </message>
        <message numerus="yes">
            <source>%n pages</source>
            <translation>
                <numerusform>%n página</numerusform>
                <numerusform>%n páginas</numerusform>
            </translation>
        </message>
        <message>
            <source>1 sheet side</source>
            <translation>1 cara de hoja</translation>
        </message>
        <message numerus="yes">
            <source>%n sheet sides</source>
            <translation>
                <numerusform>%n cara de hoja</numerusform>
                <numerusform>%n caras de hoja</numerusform>
            </translation>
        </message>
        <message>
            <source>Wrote %1 on %2 to %3</source>
            <translation>Escrito: %1 en %2 en %3</translation>
        </message>
        <message>
            <source>Wrote 1 page to %1</source>
            <translation>Se escribió 1 página en %1</translation>
        </message>
        <message numerus="yes">
            <source>Wrote %n pages to %1</source>
            <translation>
                <numerusform>Se escribió %n página en %1</numerusform>
                <numerusform>Se escribieron %n páginas en %1</numerusform>
            </translation>
        </message>
        <message>
            <source>Save PNG Files</source>
            <translation>Guardar archivos PNG</translation>
        </message>
        <message>
            <source>Images (*.png)</source>
            <translation>Imágenes (*.png)</translation>
        </message>
        <message>
            <source>Making PNG</source>
            <translation>Creando PNG</translation>
        </message>
        <message>
            <source>A file named %1 already exists in %2. The new series replaces it. Replace it?</source>
            <translation>Ya existe un archivo llamado %1 en %2. La nueva serie lo sustituye. ¿Sustituirlo?</translation>
        </message>
        <message numerus="yes">
            <source>%n files named %1 already exist in %2. The new series replaces them all. Replace them?</source>
            <translation>
                <numerusform>Ya existe %n archivo llamado %1 en %2. La nueva serie los sustituye todos. ¿Sustituirlos?</numerusform>
                <numerusform>Ya existen %n archivos llamados %1 en %2. La nueva serie los sustituye todos. ¿Sustituirlos?</numerusform>
            </translation>
        </message>
        <message>
            <source>Images hold one page each: choose one page per sheet, without double-sided printing and crop marks, on the Printing page.</source>
            <translation>Las imágenes contienen una página cada una: elija una página por hoja, sin impresión a doble cara ni marcas de corte, en la página «Impresión».</translation>
        </message>
        <message>
            <source>Making the book</source>
            <translation>Creando el libro</translation>
        </message>
        <message>
            <source>Wrote a book of %1 pages to %2: gutter %3 in</source>
            <translation>Se escribió un libro de %1 páginas en %2: medianil %3 in</translation>
        </message>
        <message>
            <source>%1; the cover to %2. %3</source>
            <translation>%1; la cubierta en %2. %3</translation>
        </message>
    </context>
    <context>
        <name>PageEngine</name>
        <message>
            <source>Title</source>
            <translation>Título</translation>
        </message>
        <message>
            <source>Not yet</source>
            <translation>Todavía no</translation>
        </message>
        <message>
            <source>This template was created with the Quorvel Tessaray application -- Available free at </source>
            <translation>Esta plantilla se creó con la aplicación Quorvel Tessaray -- Disponible gratis en </translation>
        </message>
        <message>
            <source>Cues</source>
            <translation>Ideas clave</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Resumen</translation>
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
            <translation>Tareas del día</translation>
        </message>
        <message>
            <source>Expenses</source>
            <translation>Gastos</translation>
        </message>
        <message>
            <source>Appointments</source>
            <translation>Citas</translation>
        </message>
        <message>
            <source>Daily Journal</source>
            <translation>Diario</translation>
        </message>
        <message>
            <source>Monthly Notes</source>
            <translation>Notas del mes</translation>
        </message>
        <message>
            <source>Monthly Planning:</source>
            <translation>Planificación mensual:</translation>
        </message>
        <message>
            <source>* Notes</source>
            <translation>* Notas</translation>
        </message>
        <message>
            <source>Week %1</source>
            <translation>Semana %1</translation>
        </message>
        <message>
            <source>To Do</source>
            <translation>Pendientes</translation>
        </message>
        <message>
            <source>Errands</source>
            <translation>Recados</translation>
        </message>
        <message>
            <source>Weekly Planning:</source>
            <translation>Planificación semanal:</translation>
        </message>
        <message>
            <source>* Notes *</source>
            <translation>* Notas *</translation>
        </message>
        <message>
            <source> Weekly Planning: </source>
            <translation> Planificación semanal: </translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Fechas especiales</translation>
        </message>
        <message numerus="yes">
            <source>+%n more</source>
            <translation>
                <numerusform>+%n más</numerusform>
                <numerusform>+%n más</numerusform>
            </translation>
        </message>
        <message>
            <source>Year in Pixels %1</source>
            <translation>Año en píxeles %1</translation>
        </message>
        <message>
            <source>Priority</source>
            <translation>Prioridad</translation>
        </message>
        <message>
            <source>Due</source>
            <translation>Vence</translation>
        </message>
        <message>
            <source>Goal</source>
            <translation>Meta</translation>
        </message>
        <message>
            <source>Why</source>
            <translation>Por qué</translation>
        </message>
        <message>
            <source>Steps</source>
            <translation>Pasos</translation>
        </message>
        <message>
            <source>Deadline</source>
            <translation>Fecha límite</translation>
        </message>
        <message>
            <source>Reward</source>
            <translation>Recompensa</translation>
        </message>
        <message>
            <source>Next Week</source>
            <translation>Próxima semana</translation>
        </message>
        <message>
            <source>Q%1 %2</source>
            <translation>T%1 %2</translation>
        </message>
        <message>
            <source>Goals</source>
            <translation>Objetivos</translation>
        </message>
        <message>
            <source>This template was created with the Quorvel Tessaray application.</source>
            <translation>Esta plantilla se creó con la aplicación Quorvel Tessaray.</translation>
        </message>
    </context>
    <context>
        <name>SafeOutputFile</name>
        <message>
            <source>no file name</source>
            <translation>no hay nombre de archivo</translation>
        </message>
        <message>
            <source>this is a folder, not a file name</source>
            <translation>esto es una carpeta, no un nombre de archivo</translation>
        </message>
        <message>
            <source>the file is not open</source>
            <translation>el archivo no está abierto</translation>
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
            <translation>Dos páginas de %1 no caben una junto a otra en una hoja apaisada de %2; la hoja debe medir al menos %3.</translation>
        </message>
    </context>
    <context>
        <name>DocumentInfo</name>
        <message>
            <source>Template %1</source>
            <translation>Plantilla %1</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <translation>%1, %2</translation>
        </message>
        <message>
            <source>%1, %2 to %3</source>
            <translation>%1, del %2 al %3</translation>
        </message>
        <message>
            <source>Quorvel Tessarays %1, a designer of printable planner pages</source>
            <translation>Quorvel Tessarays %1, un diseñador de páginas de agenda imprimibles</translation>
        </message>
        <message>
            <source>Planner pages of %1</source>
            <translation>Páginas de agenda del %1</translation>
        </message>
        <message>
            <source>Planner pages from %1 to %2</source>
            <translation>Páginas de agenda del %1 al %2</translation>
        </message>
    </context>
    <context>
        <name>ManPage</name>
        <message>
            <source>User Commands</source>
            <translation>Órdenes de usuario</translation>
        </message>
        <message>
            <source>NAME</source>
            <extracomment>Headings of the manual page, written in capitals by convention.</extracomment>
            <translation>NOMBRE</translation>
        </message>
        <message>
            <source>design printable planner pages</source>
            <translation>diseñar páginas de agenda imprimibles</translation>
        </message>
        <message>
            <source>SYNOPSIS</source>
            <translation>SINOPSIS</translation>
        </message>
        <message>
            <source>DESCRIPTION</source>
            <translation>DESCRIPCIÓN</translation>
        </message>
        <message>
            <source>OPTIONS</source>
            <translation>OPCIONES</translation>
        </message>
        <message>
            <source>EXIT STATUS</source>
            <translation>ESTADO DE SALIDA</translation>
        </message>
        <message>
            <source>The pages were written, or the list, help or version was printed.</source>
            <translation>Se escribieron las páginas, o se mostró la lista, la ayuda o la versión.</translation>
        </message>
        <message>
            <source>A file could not be written; files that existed before are left as they were.</source>
            <translation>No se pudo escribir un archivo; los archivos que ya existían quedan como estaban.</translation>
        </message>
        <message>
            <source>The options were not understood; nothing was written.</source>
            <translation>No se entendieron las opciones; no se escribió nada.</translation>
        </message>
        <message>
            <source>EXAMPLES</source>
            <translation>EJEMPLOS</translation>
        </message>
        <message>
            <source>A day page for each day of a week, as one PDF file:</source>
            <translation>Una página diaria para cada día de una semana, en un solo archivo PDF:</translation>
        </message>
        <message>
            <source>A week page for every week of 2027 on A5, as a booklet to fold:</source>
            <translation>Una página semanal para cada semana de 2027 en A5, como folleto para plegar:</translation>
        </message>
        <message>
            <source>The year 2027 as a linked planner for a reMarkable 2:</source>
            <translation>El año 2027 como agenda enlazada para una reMarkable 2:</translation>
        </message>
        <message>
            <source>The month pages of 2027 as PNG templates for a tablet, month.000.png and on:</source>
            <translation>Las páginas mensuales de 2027 como plantillas PNG para una tableta, month.000.png y siguientes:</translation>
        </message>
        <message>
            <source>A month page with the public holidays of Bavaria and the dates of a calendar file:</source>
            <translation>Una página mensual con los festivos de Baviera y las fechas de un archivo de calendario:</translation>
        </message>
        <message>
            <source>FILES</source>
            <translation>ARCHIVOS</translation>
        </message>
        <message>
            <source>The designer's settings, kept between sessions; delete it to start again from the start-up values (or use File &gt; Reset Settings).</source>
            <translation>La configuración del diseñador, guardada entre sesiones; borre el archivo para volver a los valores iniciales (o use Archivo &gt; Restablecer configuración).</translation>
        </message>
        <message>
            <source>Example calendar files, holidays.ics and personal.ics.</source>
            <translation>Archivos de calendario de ejemplo, holidays.ics y personal.ics.</translation>
        </message>
        <message>
            <source>SEE ALSO</source>
            <translation>VÉASE TAMBIÉN</translation>
        </message>
        <message>
            <source>The designer's user guide (Help &gt; User Guide, F1); qpdf(1) and pdfinfo(1) to look into the PDF files written.</source>
            <translation>La guía del diseñador (Ayuda &gt; Guía del usuario, F1); qpdf(1) y pdfinfo(1) para examinar los archivos PDF escritos.</translation>
        </message>
    </context>
    <context>
        <name>PresetFile</name>
        <message>
            <source>cannot read %1: %2</source>
            <translation>no se puede leer %1: %2</translation>
        </message>
        <message>
            <source>%1 is not a settings file: %2</source>
            <translation>%1 no es un archivo de configuración: %2</translation>
        </message>
        <message>
            <source>a JSON object was expected</source>
            <translation>se esperaba un objeto JSON</translation>
        </message>
        <message>
            <source>%1 is not a settings file: it has no version number</source>
            <translation>%1 no es un archivo de configuración: no tiene número de versión</translation>
        </message>
        <message>
            <source>%1 is a settings file of version %2; this program reads version %3</source>
            <translation>%1 es un archivo de configuración de la versión %2; este programa lee la versión %3</translation>
        </message>
        <message>
            <source>%1: the value of "%2" is not text or a number</source>
            <translation>%1: el valor de "%2" no es ni texto ni un número</translation>
        </message>
        <message>
            <source>cannot write %1: %2</source>
            <translation>no se puede escribir %1: %2</translation>
        </message>
        <message>
            <source>%1: unknown settings ignored: %2</source>
            <translation>%1: se ignoraron ajustes desconocidos: %2</translation>
        </message>
        <message>
            <source>%1: the value of "%2" is not a list of texts</source>
            <translation>%1: el valor de "%2" no es una lista de textos</translation>
        </message>
        <message>
            <source>%1: the value of "%2" is not true or false</source>
            <translation>%1: el valor de "%2" no es true ni false</translation>
        </message>
        <message>
            <source>%1 is not a settings file: it is larger than %2 KB</source>
            <translation>%1 no es un archivo de ajustes: ocupa más de %2 KB</translation>
        </message>
        <message>
            <source>%1: %2 unknown settings ignored, the first: %3</source>
            <translation>%1: se ignoraron %2 ajustes desconocidos, los primeros: %3</translation>
        </message>
        <message>
            <source>cannot write %1: the settings take %2 KB, more than a settings file may hold (%3 KB)</source>
            <translation>no se puede escribir %1: los ajustes ocupan %2 KB, más de lo que puede contener un archivo de ajustes (%3 KB)</translation>
        </message>
    </context>
    <context>
        <name>SvgSeriesFiles</name>
        <message>
            <source>the name is taken by something that is not a file</source>
            <translation>el nombre lo ocupa algo que no es un archivo</translation>
        </message>
        <message>
            <source>%1; the folder holds the earlier series as it was</source>
            <translation>%1; la carpeta contiene la serie anterior tal como estaba</translation>
        </message>
        <message>
            <source>%1; putting back the earlier pages failed too, so the folder holds new pages up to %2 and earlier ones after it</source>
            <translation>%1; también falló restaurar las páginas anteriores, así que la carpeta contiene páginas nuevas hasta %2 y anteriores después</translation>
        </message>
        <message>
            <source>the new series is in place, but this page of an earlier series could not be removed: %1</source>
            <translation>la nueva serie está en su sitio, pero esta página de una serie anterior no se pudo eliminar: %1</translation>
        </message>
        <message>
            <source>the new series is in place, but the system could not make it last: %1</source>
            <translation>la nueva serie está en su sitio, pero el sistema no pudo hacerla duradera: %1</translation>
        </message>
    </context>
    <context>
        <name>StagedFile</name>
        <message>
            <source>the file is not open</source>
            <translation>el archivo no está abierto</translation>
        </message>
        <message>
            <source>the name is a link that leads round in a loop or through too many links</source>
            <translation>el nombre es un enlace que da vueltas en un bucle o pasa por demasiados enlaces</translation>
        </message>
        <message>
            <source>the name is a link that another user put in a folder everyone can write to; it is not followed and nothing is written</source>
            <translation>el nombre es un enlace que otro usuario puso en una carpeta en la que todos pueden escribir; no se sigue y no se escribe nada</translation>
        </message>
    </context>
    <context>
        <name>SaveInterruption</name>
        <message>
            <source>the save was interrupted by %1</source>
            <translation>el guardado fue interrumpido por %1</translation>
        </message>
    </context>
    <context>
        <name>PdfFile</name>
        <message>
            <source>the PDF writer could not start</source>
            <translation>el generador de PDF no pudo iniciarse</translation>
        </message>
        <message>
            <source>the PDF writer could not start a new page</source>
            <translation>el generador de PDF no pudo empezar una página nueva</translation>
        </message>
        <message>
            <source>the PDF writer stopped</source>
            <translation>el generador de PDF se detuvo</translation>
        </message>
        <message>
            <source>the PDF writer could not finish the file</source>
            <translation>el generador de PDF no pudo terminar el archivo</translation>
        </message>
    </context>
    <context>
        <name>SheetPlan</name>
        <message>
            <source>No standard sheet holds two pages of %1 x %2 mm side by side; choose a larger sheet.</source>
            <translation>Ninguna hoja estándar admite dos páginas de %1 x %2 mm una junto a otra; elija una hoja más grande.</translation>
        </message>
        <message>
            <source>A page of %1 x %2 mm does not fit on paper of %3 x %4 mm; choose larger paper or turn it.</source>
            <translation>Una página de %1 x %2 mm no cabe en un papel de %3 x %4 mm; elija un papel más grande o gírelo.</translation>
        </message>
    </context>
    <context>
        <name>PrinterSheetSink</name>
        <message>
            <source>the printer could not start</source>
            <translation>la impresora no pudo iniciarse</translation>
        </message>
        <message>
            <source>the printer could not start a new page</source>
            <translation>la impresora no pudo empezar una página nueva</translation>
        </message>
        <message>
            <source>the printer stopped</source>
            <translation>la impresora se detuvo</translation>
        </message>
        <message>
            <source>the printer could not finish the job</source>
            <translation>la impresora no pudo terminar el trabajo</translation>
        </message>
    </context>
    <context>
        <name>PrintingPanel</name>
        <message>
            <source>One page per sheet side</source>
            <translation>Una página por cara de hoja</translation>
        </message>
        <message>
            <source>2-up: two pages side by side</source>
            <translation>2 en 1: dos páginas una junto a otra</translation>
        </message>
        <message>
            <source>Cut and stack</source>
            <translation>Cortar y apilar</translation>
        </message>
        <message>
            <source>Booklet</source>
            <translation>Folleto</translation>
        </message>
        <message>
            <source>2-up shows spreads side by side; cut and stack gives pages in order after the printed stack is cut in half; a booklet is folded in the middle.</source>
            <translation>2 en 1 muestra las páginas dobles una junto a otra; cortar y apilar da las páginas en orden al cortar por la mitad la pila impresa; un folleto se pliega por la mitad.</translation>
        </message>
        <message>
            <source>Smallest that holds two pages</source>
            <translation>La más pequeña que admite dos páginas</translation>
        </message>
        <message>
            <source>Whole booklet</source>
            <translation>Todo el folleto</translation>
        </message>
        <message>
            <source>Crop marks</source>
            <translation>Marcas de corte</translation>
        </message>
        <message>
            <source>Double-sided: start on a right-hand page</source>
            <translation>Doble cara: empezar en una página derecha</translation>
        </message>
        <message>
            <source>Puts one blank page first when the first page is a left-hand page, so that spreads face each other on paper. Cut and stack and booklets always do; 2-up sheets show spreads side by side.</source>
            <translation>Pone una página en blanco al principio si la primera página es una página izquierda, para que las páginas dobles queden enfrentadas en el papel. Cortar y apilar y los folletos lo hacen siempre; las hojas 2 en 1 muestran las páginas dobles una junto a otra.</translation>
        </message>
        <message>
            <source>Layout:</source>
            <translation>Disposición:</translation>
        </message>
        <message>
            <source>Sheet:</source>
            <translation>Hoja:</translation>
        </message>
        <message>
            <source>Sheets per signature:</source>
            <translation>Hojas por cuadernillo:</translation>
        </message>
        <message>
            <source>Each sheet: %1, %2 x %3 mm, landscape, two pages at full size.</source>
            <translation>Cada hoja: %1, %2 x %3 mm, apaisada, dos páginas a tamaño real.</translation>
        </message>
        <message>
            <source>This sheet leaves no room around the pages for crop marks; choose a larger sheet to have them.</source>
            <translation>Esta hoja no deja espacio alrededor de las páginas para las marcas de corte; elija una hoja más grande para tenerlas.</translation>
        </message>
        <message>
            <source>Book</source>
            <translation>Libro</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizado</translation>
        </message>
        <message>
            <source>A book follows the rules of a print-on-demand service: PDF saves write its interior and, beside it, its cover.</source>
            <translation>Un libro sigue las reglas de un servicio de impresión bajo demanda: al guardar en PDF se escriben su interior y, al lado, su cubierta.</translation>
        </message>
        <message>
            <source>White</source>
            <translation>Blanco</translation>
        </message>
        <message>
            <source>Cream</source>
            <translation>Crema</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>The paper decides how thick the spine is.</source>
            <translation>El papel decide el grosor del lomo.</translation>
        </message>
        <message>
            <source>For a year or more</source>
            <translation>Para un año o más</translation>
        </message>
        <message>
            <source>Months</source>
            <translation>Meses</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Ninguno</translation>
        </message>
        <message>
            <source>Month tabs at the outer edge of the pages, which show on the closed book's fore-edge.</source>
            <translation>Pestañas de los meses en el borde exterior de las páginas, visibles en el canto del libro cerrado.</translation>
        </message>
        <message>
            <source>Service:</source>
            <translation>Servicio:</translation>
        </message>
        <message>
            <source>Trim size:</source>
            <translation>Tamaño de corte:</translation>
        </message>
        <message>
            <source>Paper:</source>
            <translation>Papel:</translation>
        </message>
        <message>
            <source>Thumb tabs:</source>
            <translation>Pestañas:</translation>
        </message>
        <message>
            <source>The page is the trim less the service's margins; a PDF save reports the page count, gutter and spine.</source>
            <translation>La página es el corte menos los márgenes del servicio; al guardar en PDF se informa del número de páginas, el medianil y el lomo.</translation>
        </message>
    </context>
    <context>
        <name>PlannerSink</name>
        <message>
            <source>the PDF writer could not start</source>
            <translation>el escritor de PDF no pudo iniciarse</translation>
        </message>
        <message>
            <source>the PDF writer could not start a new page</source>
            <translation>el escritor de PDF no pudo empezar una página nueva</translation>
        </message>
        <message>
            <source>the PDF writer stopped</source>
            <translation>el escritor de PDF se detuvo</translation>
        </message>
        <message>
            <source>the PDF writer could not finish the file</source>
            <translation>el escritor de PDF no pudo terminar el archivo</translation>
        </message>
        <message>
            <source>the page is not in the planner</source>
            <translation>la página no está en la agenda</translation>
        </message>
    </context>
    <context>
        <name>PlannerOutline</name>
        <message>
            <source>MMMM yyyy</source>
            <translation>MMMM 'de' yyyy</translation>
        </message>
        <message>
            <source>Week %1</source>
            <translation>Semana %1</translation>
        </message>
        <message>
            <source>dddd d MMMM</source>
            <translation>dddd d 'de' MMMM</translation>
        </message>
        <message>
            <source>Planner %1</source>
            <translation>Agenda %1</translation>
        </message>
        <message>
            <source>d MMMM yyyy</source>
            <translation>d 'de' MMMM 'de' yyyy</translation>
        </message>
        <message>
            <source>Linked planner from %1 to %2</source>
            <translation>Agenda enlazada del %1 al %2</translation>
        </message>
        <message>
            <source>d MMM</source>
            <translation>d MMM</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>%1 izquierda</translation>
        </message>
        <message>
            <source>%1 right</source>
            <translation>%1 derecha</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>Notes %1</source>
            <translation>Notas %1</translation>
        </message>
        <message>
            <source>%1 notes</source>
            <translation>%1 notas</translation>
        </message>
        <message>
            <source>%1 notes %2</source>
            <translation>%1 notas %2</translation>
        </message>
        <message>
            <source>Cover</source>
            <translation>Portada</translation>
        </message>
        <message>
            <source>%1 %2</source>
            <translation>%1 %2</translation>
        </message>
        <message>
            <source>%1 index</source>
            <translation>%1 índice</translation>
        </message>
        <message>
            <source>%1 index %2</source>
            <translation>%1 índice %2</translation>
        </message>
    </context>
    <context>
        <name>PlannerDialog</name>
        <message>
            <source>Save Linked Planner</source>
            <translation>Guardar agenda enlazada</translation>
        </message>
        <message>
            <source>One PDF with a section for each kind of page over the range from the first to the last day, with the current page settings. Dates, month names and headings lead to their pages; bookmarks list the year, months, weeks and days.</source>
            <translation>Un PDF con una sección para cada tipo de página en el intervalo del primer al último día, con los ajustes de página actuales. Las fechas, los nombres de los meses y los encabezados llevan a sus páginas; los marcadores enumeran el año, los meses, las semanas y los días.</translation>
        </message>
        <message>
            <source>Template %1, which does not exist</source>
            <translation>Plantilla %1, que no existe</translation>
        </message>
        <message>
            <source>day pages</source>
            <translation>páginas de día</translation>
        </message>
        <message>
            <source>week pages</source>
            <translation>páginas de semana</translation>
        </message>
        <message>
            <source>month pages</source>
            <translation>páginas de mes</translation>
        </message>
        <message>
            <source>year pages</source>
            <translation>páginas de año</translation>
        </message>
        <message>
            <source>notes paper</source>
            <translation>papel de notas</translation>
        </message>
        <message>
            <source>%1  %2 (%3)</source>
            <translation>%1  %2 (%3)</translation>
        </message>
        <message>
            <source>%1 + notes pages: %2 for each</source>
            <translation>%1 + páginas de notas: %2 por cada una</translation>
        </message>
        <message>
            <source>Cover</source>
            <translation>Portada</translation>
        </message>
        <message>
            <source>Quarter pages</source>
            <translation>Páginas de trimestre</translation>
        </message>
        <message>
            <source>Notes collection of %1 pages</source>
            <translation>Colección de notas de %1 páginas</translation>
        </message>
        <message>
            <source>Notes collection "%1" of %2 pages</source>
            <translation>Colección de notas «%1» de %2 páginas</translation>
        </message>
        <message>
            <source>Unknown item "%1"</source>
            <translation>Elemento desconocido «%1»</translation>
        </message>
        <message>
            <source>Sections, in the planner's order:</source>
            <translation>Secciones, en el orden de la agenda:</translation>
        </message>
        <message>
            <source>The sections as the command line's --planner option takes them</source>
            <translation>Las secciones tal como las toma la opción --planner de la línea de órdenes</translation>
        </message>
        <message>
            <source>List:</source>
            <translation>Lista:</translation>
        </message>
        <message>
            <source>Pages:</source>
            <translation>Páginas:</translation>
        </message>
        <message>
            <source>Notes collection</source>
            <translation>Colección de notas</translation>
        </message>
        <message>
            <source>&amp;Add</source>
            <translation>&amp;Añadir</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Quitar</translation>
        </message>
        <message>
            <source>&amp;Up</source>
            <translation>S&amp;ubir</translation>
        </message>
        <message>
            <source>Do&amp;wn</source>
            <translation>&amp;Bajar</translation>
        </message>
        <message>
            <source>Notes pages for each page:</source>
            <translation>Páginas de notas por página:</translation>
        </message>
        <message>
            <source>Collection name:</source>
            <translation>Nombre de la colección:</translation>
        </message>
        <message>
            <source>Collection pages:</source>
            <translation>Páginas de la colección:</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Derecha</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Izquierda</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Superior</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Inferior</translation>
        </message>
        <message>
            <source>Right hand</source>
            <translation>Mano derecha</translation>
        </message>
        <message>
            <source>Left hand</source>
            <translation>Mano izquierda</translation>
        </message>
        <message>
            <source>Tab strip:</source>
            <translation>Barra de pestañas:</translation>
        </message>
        <message>
            <source>Writing hand:</source>
            <translation>Mano con la que se escribe:</translation>
        </message>
        <message>
            <source>Notes pages' ruling:</source>
            <translation>Pautado de las páginas de notas:</translation>
        </message>
        <message>
            <source>Add at least one section.</source>
            <translation>Añada al menos una sección.</translation>
        </message>
        <message>
            <source>These sections cannot be saved as a planner; allowed: %1</source>
            <translation>Estas secciones no se pueden guardar como agenda; se admite: %1</translation>
        </message>
        <message>
            <source>none</source>
            <translation>ninguna</translation>
        </message>
    </context>
    <context>
        <name>SettingsOptions</name>
        <message>
            <source>an integer (see --list-templates)</source>
            <translation>un número entero (véase --list-templates)</translation>
        </message>
        <message>
            <source>the date %1 given for --%2 does not exist</source>
            <translation>la fecha %1 indicada para --%2 no existe</translation>
        </message>
        <message>
            <source>a date as yyyy-MM-dd</source>
            <translation>una fecha como yyyy-MM-dd</translation>
        </message>
        <message>
            <source>a date not before --from (%1)</source>
            <translation>una fecha no anterior a --from (%1)</translation>
        </message>
        <message>
            <source>a date not before --from, which is today (%1) when not given</source>
            <translation>una fecha no anterior a --from, que es hoy (%1) si no se indica</translation>
        </message>
        <message>
            <source>--paper and --size cannot be used together</source>
            <translation>--paper y --size no pueden usarse juntos</translation>
        </message>
        <message>
            <source>width x height, each up to 99.9999 in (2540 mm), with a unit mm, cm or in, e.g. 5.5x8.5in</source>
            <translation>ancho x alto, cada uno hasta 99,9999 in (2540 mm), con una unidad mm, cm o in, p. ej. 5.5x8.5in</translation>
        </message>
        <message>
            <source>a page of at least %1 mm (1 pt) each way, the smallest a PDF page keeps</source>
            <translation>una página de al menos %1 mm (1 pt) en cada sentido, la más pequeña que conserva una página PDF</translation>
        </message>
        <message>
            <source>one length or four (top,bottom,inner,outer), each up to 99.99 in (2539.7 mm) with a unit mm, cm or in, e.g. 0.25in</source>
            <translation>una longitud o cuatro (superior,inferior,interior,exterior), cada una hasta 99,99 in (2539,7 mm) con una unidad mm, cm o in, p. ej. 0.25in</translation>
        </message>
        <message>
            <source>%1 or a length from 0.01 mm to 99.9999 in with a unit mm, cm or in</source>
            <translation>%1 o una longitud de 0,01 mm a 99,9999 in con una unidad mm, cm o in</translation>
        </message>
        <message>
            <source>a number from 0.1 to 10.0</source>
            <translation>un número de 0.1 a 10.0</translation>
        </message>
        <message>
            <source>a time as HH:mm</source>
            <translation>una hora como HH:mm</translation>
        </message>
        <message>
            <source>a locale name that Qt knows, such as de_DE, fr_FR or ja_JP</source>
            <translation>un nombre de configuración regional que Qt conozca, como de_DE, fr_FR o ja_JP</translation>
        </message>
        <message>
            <source>an IANA time zone name such as Europe/Berlin</source>
            <translation>un nombre de zona horaria IANA como Europe/Berlin</translation>
        </message>
        <message>
            <source>--%1 needs --layout 2up, cut-stack or booklet</source>
            <translation>--%1 requiere --layout 2up, cut-stack o booklet</translation>
        </message>
        <message>
            <source>--signature needs --layout booklet</source>
            <translation>--signature requiere --layout booklet</translation>
        </message>
        <message>
            <source>a whole number of sheets, 1 or more</source>
            <translation>un número entero de hojas, 1 o más</translation>
        </message>
        <message>
            <source>--sheet and --sheet-size cannot be used together</source>
            <translation>--sheet y --sheet-size no pueden usarse juntos</translation>
        </message>
        <message>
            <source>%1, or a paper name of --paper</source>
            <translation>%1, o un nombre de papel de --paper</translation>
        </message>
        <message>
            <source>invalid value '%1' for --%2; allowed: %3</source>
            <translation>valor '%1' no válido para --%2; permitido: %3</translation>
        </message>
        <message>
            <source>Template number (see --list-templates). Default: 0.</source>
            <translation>Número de plantilla (véase --list-templates). Predeterminado: 0.</translation>
        </message>
        <message>
            <source>First date, yyyy-MM-dd. Default: today.</source>
            <translation>Primera fecha, yyyy-MM-dd. Predeterminado: hoy.</translation>
        </message>
        <message>
            <source>Last date, yyyy-MM-dd. Default: the first date.</source>
            <translation>Última fecha, yyyy-MM-dd. Predeterminado: la primera fecha.</translation>
        </message>
        <message>
            <source>First day of the week, monday to sunday. Default: monday.</source>
            <translation>Primer día de la semana, monday a sunday. Predeterminado: monday.</translation>
        </message>
        <message>
            <source>Custom paper size with a unit, e.g. 5.5x8.5in, 148x210mm, 14.8x21cm.</source>
            <translation>Tamaño de papel personalizado con unidad, p. ej. 5.5x8.5in, 148x210mm, 14.8x21cm.</translation>
        </message>
        <message>
            <source>portrait or landscape; a custom size is used as given. Default: portrait.</source>
            <translation>portrait o landscape; un tamaño personalizado se usa tal cual. Predeterminado: portrait.</translation>
        </message>
        <message>
            <source>Top, bottom, inner and outer margin, or one length for all four. Default: 0.25in.</source>
            <translation>Márgenes superior, inferior, interior y exterior, o una longitud para los cuatro. Predeterminado: 0.25in.</translation>
        </message>
        <message>
            <source>Alignment of the title: left, center or right. Default: left.</source>
            <translation>Alineación del título: left, center o right. Predeterminado: left.</translation>
        </message>
        <message>
            <source>Language of the page texts and dates, a locale name such as de_DE, fr_FR or ja_JP. Default: the system language.</source>
            <translation>Idioma de los textos y las fechas de las páginas, un nombre de configuración regional como de_DE, fr_FR o ja_JP. Predeterminado: el idioma del sistema.</translation>
        </message>
        <message>
            <source>Show the events of the iCalendar file FILE (holidays, birthdays, appointments) on the pages; may be given several times.</source>
            <translation>Muestra en las páginas los eventos del archivo iCalendar ARCHIVO (festivos, cumpleaños, citas); puede darse varias veces.</translation>
        </message>
        <message>
            <source>Time zone the events' times are shown in, an IANA name such as Europe/Berlin. Default: the machine's.</source>
            <translation>Zona horaria en la que se muestran las horas de los eventos, un nombre IANA como Europe/Berlin. Predeterminado: la del equipo.</translation>
        </message>
        <message>
            <source>Double-sided: when the first page is a left-hand page, put one blank page before it, so that spreads face each other on paper. cut-stack and booklet always do; 2up shows spreads side by side.</source>
            <translation>Doble cara: si la primera página es una página izquierda, se pone una página en blanco delante, para que las páginas dobles queden enfrentadas en el papel. cut-stack y booklet lo hacen siempre; 2up muestra las páginas dobles una junto a otra.</translation>
        </message>
        <message>
            <source>Pages on paper: single (one page per sheet side), 2up (two pages side by side), cut-stack (for cutting the printed stack in half) or booklet (folded in the middle). Default: single.</source>
            <translation>Páginas en el papel: single (una página por cara de hoja), 2up (dos páginas una junto a otra), cut-stack (para cortar por la mitad la pila impresa) o booklet (plegado por la mitad). Predeterminado: single.</translation>
        </message>
        <message>
            <source>Sheet for two pages side by side, e.g. letter, tabloid, a4, a3. Default: the smallest standard sheet of the page's family that holds two pages.</source>
            <translation>Hoja para dos páginas una junto a otra, p. ej. letter, tabloid, a4, a3. Predeterminado: la hoja estándar más pequeña de la familia de la página que admite dos páginas.</translation>
        </message>
        <message>
            <source>Custom sheet size with a unit, as for --size, e.g. 11x8.5in.</source>
            <translation>Tamaño de hoja personalizado con unidad, como en --size, p. ej. 11x8.5in.</translation>
        </message>
        <message>
            <source>Sheets per booklet signature; each signature is folded and numbered on its own. Default: the whole booklet as one.</source>
            <translation>Hojas por cuadernillo del folleto; cada cuadernillo se pliega y numera por separado. Predeterminado: todo el folleto como uno solo.</translation>
        </message>
        <message>
            <source>Ruling of a linked planner's notes pages: lined, lined-column, grey-column, cornell, cornell-grid, grid or dots. Default: lined.</source>
            <translation>Rayado de las páginas de notas de una agenda enlazada: lined, lined-column, grey-column, cornell, cornell-grid, grid o dots. Predeterminado: lined.</translation>
        </message>
        <message>
            <source>Side of a linked planner's pages that holds the tab strip: right, left, top or bottom. Default: right.</source>
            <translation>Lado de las páginas de una agenda enlazada que lleva la barra de pestañas: right, left, top o bottom. Predeterminado: right.</translation>
        </message>
        <message>
            <source>a colour as #RRGGBB, such as #1F5FA8</source>
            <translation>un color como #RRGGBB, por ejemplo #1F5FA8</translation>
        </message>
        <message>
            <source>the font family '%1' of --%2 is not installed; the nearest installed families: %3</source>
            <translation>la familia tipográfica '%1' de --%2 no está instalada; las familias instaladas más cercanas: %3</translation>
        </message>
        <message>
            <source>the page, %1, is smaller than one line spacing (%2): choose a finer --ruling</source>
            <translation>la página, %1, es más pequeña que un interlineado (%2): elija un --ruling más fino</translation>
        </message>
        <message>
            <source>the margins leave less than one line spacing (%1) of content on the %2 page; the largest margins that fit are --margins %3</source>
            <translation>los márgenes dejan menos de un interlineado (%1) de contenido en la página %2; los márgenes más grandes que caben son --margins %3</translation>
        </message>
        <message>
            <source>--margins %1 leaves less than one line spacing (%2) of content on the %3 page; the largest margins that fit are --margins %4</source>
            <translation>--margins %1 deja menos de un interlineado (%2) de contenido en la página %3; los márgenes más grandes que caben son --margins %4</translation>
        </message>
        <message>
            <source>Accent colour of the colour theme, #RRGGBB. Default: #1F5FA8.</source>
            <translation>Color de acento del tema colour, #RRGGBB. Predeterminado: #1F5FA8.</translation>
        </message>
        <message>
            <source>Installed font family of the page's words. Default: Blue Highway, else Liberation Sans Narrow.</source>
            <translation>Familia tipográfica instalada para las palabras de la página. Predeterminado: Blue Highway; si no, Liberation Sans Narrow.</translation>
        </message>
        <message>
            <source>Installed font family of the small calendars' and day pages' numbers. Default: Monaco, else DejaVu Sans Mono.</source>
            <translation>Familia tipográfica instalada para los números de los calendarios pequeños y de las páginas de día. Predeterminado: Monaco; si no, DejaVu Sans Mono.</translation>
        </message>
        <message>
            <source>60 or 30</source>
            <translation>60 o 30</translation>
        </message>
        <message>
            <source>two hours from 0 to 23, the first before the last, e.g. 7-21</source>
            <translation>dos horas de 0 a 23, la primera antes de la última, p. ej. 7-21</translation>
        </message>
        <message>
            <source>--hours: the page has no room for hour rows at this ruling</source>
            <translation>--hours: la página no tiene sitio para filas de horas con este rayado</translation>
        </message>
        <message>
            <source>no public holidays are known for %1 (--holidays); the nearest codes are %2</source>
            <translation>no se conocen festivos para %1 (--holidays); los códigos más cercanos son %2</translation>
        </message>
        <message>
            <source>Week numbers beside the calendars' rows and on week pages: none, iso (weeks from Monday, week 1 holds the first Thursday) or us (weeks from Sunday, week 1 holds 1 January). Default: none.</source>
            <translation>Números de semana junto a las filas de los calendarios y en las páginas de semana: none, iso (semanas desde el lunes, la semana 1 contiene el primer jueves) o us (semanas desde el domingo, la semana 1 contiene el 1 de enero). Predeterminado: none.</translation>
        </message>
        <message>
            <source>Minutes per hour row with --hours: 60 or 30. Default: 60.</source>
            <translation>Minutos por fila de horas con --hours: 60 o 30. Predeterminado: 60.</translation>
        </message>
        <message>
            <source>Show the public holidays of a country or state as special dates, a code such as US, DE-BY or GB-SCT (see --list-holidays); may be given several times.</source>
            <translation>Mostrar los festivos de un país o estado como fechas especiales, un código como US, DE-BY o GB-SCT (véase --list-holidays); puede indicarse varias veces.</translation>
        </message>
        <message>
            <source>Mark new moon, first quarter, full moon and last quarter on the days they fall on in the time zone of --timezone: in the month pages' day cells, the day pages' small calendars and the week pages' day headings.</source>
            <translation>Marcar la luna nueva, el cuarto creciente, la luna llena y el cuarto menguante en los días en que caen en la zona horaria de --timezone: en las celdas de las páginas de mes, los calendarios pequeños de las páginas de día y los encabezados de día de las páginas de semana.</translation>
        </message>
        <message>
            <source>Colours of the pages: classic (greys), contrast (darker greys for e-ink screens), colour (title bars, headings and today's marks in the accent colour) or dark (light ink on a dark page). Default: classic.</source>
            <translation>Colores de las páginas: classic (grises), contrast (grises más oscuros para pantallas de tinta electrónica), colour (barras de título, encabezados y marcas del día en el color de acento) o dark (tinta clara sobre página oscura). Predeterminado: classic.</translation>
        </message>
        <message>
            <source>--hours %1-%2 needs %3 rows of at least one ruled line, and the page holds %4: the largest range from %1 that fits is %1-%5</source>
            <translation>--hours %1-%2 necesita %3 filas de al menos una línea, y la página admite %4: el mayor intervalo desde %1 que cabe es %1-%5</translation>
        </message>
        <message>
            <source>Hour rows of the day pages and the week pages' hour columns from FIRST to LAST (0 to 23), their height shared out over the column, e.g. 7-21. Default: rows from the first appointment time on.</source>
            <translation>Filas de horas de las páginas de día y de las columnas de horas de las páginas de semana de FIRST a LAST (0 a 23), con su altura repartida en la columna, p. ej. 7-21. Predeterminado: filas desde la primera hora de citas.</translation>
        </message>
        <message>
            <source>Write a linked planner: one PDF holding a section for each item of LIST in turn, with links between its pages, bookmarks and page labels. An item is a template number (over the whole range at its template's span; a monthly checklist or chart is linked from its month's page), notes:N after a calendar template (N notes pages for each of its pages), cover, quarter (a page for each quarter) or index:N[:Name] (a collection of N notes pages with index pages); e.g. cover,30,quarter,20,50,10,0,notes:1,index:50:Projects.</source>
            <translation>Escribir una agenda enlazada: un PDF con una sección para cada elemento de LIST en orden, con enlaces entre sus páginas, marcadores y etiquetas de página. Un elemento es un número de plantilla (sobre todo el intervalo al paso de su plantilla; una lista de control o un gráfico mensual se enlaza desde la página de su mes), notes:N tras una plantilla de calendario (N páginas de notas para cada una de sus páginas), cover, quarter (una página por trimestre) o index:N[:Nombre] (una colección de N páginas de notas con páginas de índice); p. ej. cover,30,quarter,20,50,10,0,notes:1,index:50:Proyectos.</translation>
        </message>
        <message>
            <source>--%1 needs --book</source>
            <translation>--%1 necesita --book</translation>
        </message>
        <message>
            <source>--book-figures needs --book custom</source>
            <translation>--book-figures necesita --book custom</translation>
        </message>
        <message>
            <source>--book writes the pages of a book one by one: leave out --layout, --duplex and --crop-marks</source>
            <translation>--book escribe las páginas de un libro una a una: quite --layout, --duplex y --crop-marks</translation>
        </message>
        <message>
            <source>Write the interior of a printed book to the rules of a print-on-demand service: kdp, lulu, ingramspark or custom (with --book-figures). Needs --trim.</source>
            <translation>Escribir el interior de un libro impreso según las reglas de un servicio de impresión bajo demanda: kdp, lulu, ingramspark o custom (con --book-figures). Necesita --trim.</translation>
        </message>
        <message>
            <source>The book's trim size, one of the profile's, e.g. 6x9in or a5.</source>
            <translation>El tamaño de corte del libro, uno de los del perfil, p. ej. 6x9in o a5.</translation>
        </message>
        <message>
            <source>The book's paper, which decides its spine: white, cream or colour. Default: white.</source>
            <translation>El papel del libro, que decide su lomo: white, cream o colour. Predeterminado: white.</translation>
        </message>
        <message>
            <source>Month tabs on the book's fore-edge: months or none. Default: months for a range of a year or more.</source>
            <translation>Pestañas de los meses en el canto del libro: months o none. Predeterminado: months para un intervalo de un año o más.</translation>
        </message>
        <message>
            <source>The custom profile's figures, e.g. bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828.</source>
            <translation>Los datos del perfil personalizado, p. ej. bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828.</translation>
        </message>
        <message>
            <source>Step from one page (or spread) to the next: day, week, month or year; the range gets one page for each step, dated by its first day. Default: the template's own (see --list-templates).</source>
            <translation>Paso de una página (o doble página) a la siguiente: day, week, month o year; el intervalo recibe una página por paso, fechada en su primer día. Predeterminado: el de la plantilla (véase --list-templates).</translation>
        </message>
        <message>
            <source>Paper size of the US or European list, e.g. statement, letter, a5, or a tablet's writing area with margins clear of its toolbar: %1 (see --list-papers). Default: statement.</source>
            <translation>Tamaño de papel de la lista estadounidense o europea, p. ej. statement, letter, a5, o el área de escritura de una tableta con márgenes libres de su barra de herramientas: %1 (véase --list-papers). Predeterminado: statement.</translation>
        </message>
        <message>
            <source>Line spacing: %1, or a length with a unit, e.g. 5mm or 0.25in. Default: college.</source>
            <translation>Interlineado: %1, o una longitud con unidad, p. ej. 5mm o 0.25in. Predeterminado: college.</translation>
        </message>
        <message>
            <source>Line width in dots of 1/1200 inch, 0.1 to 10.0 (5.5 is about 0.12 mm). Default: 5.5.</source>
            <translation>Grosor de línea en puntos de 1/1200 de pulgada, de 0.1 a 10.0 (5.5 es unos 0,12 mm). Predeterminado: 5.5.</translation>
        </message>
        <message>
            <source>Time of the first appointment row of the day pages and the week pages' hour columns, HH:mm; the rows below it go on hour by hour. Default: 08:00.</source>
            <translation>Hora de la primera fila de citas de las páginas diarias y de las columnas de horas de las páginas semanales, HH:mm; las filas siguientes avanzan hora a hora. Predeterminado: 08:00.</translation>
        </message>
        <message>
            <source>Title of the notes pages, and of a linked planner's cover. Default: Title.</source>
            <translation>Título de las páginas de notas y de la portada de una agenda enlazada. Predeterminado: Title.</translation>
        </message>
        <message>
            <source>Writing hand of a linked planner: left puts a tab strip of the right or left side on the other side; the tablets' side margins are the same on both sides. Default: right.</source>
            <translation>Mano con la que se escribe en una agenda enlazada: left pone una tira de pestañas derecha o izquierda en el otro lado; los márgenes laterales de las tabletas son iguales en ambos lados. Predeterminado: right.</translation>
        </message>
        <message>
            <source>Draw cut marks at the pages' corners and at the fold or cut line, outside the pages; needs --layout 2up, cut-stack or booklet.</source>
            <translation>Dibuja marcas de corte en las esquinas de las páginas y en la línea de plegado o corte, fuera de las páginas; requiere --layout 2up, cut-stack o booklet.</translation>
        </message>
        <message>
            <source>a list of %1, separated by commas</source>
            <translation>una lista de %1, separados por comas</translation>
        </message>
        <message>
            <source>Kinds of holiday --holidays shows, separated by commas: public (days off by law), bank (bank holidays), optional (days off for many, not by law) and observance (days marked, not off). Default: public.</source>
            <translation>Tipos de festivos que muestra --holidays, separados por comas: public (festivos por ley), bank (festivos bancarios), optional (libres para muchos, no por ley) y observance (días señalados, no libres). Predeterminado: public.</translation>
        </message>
        <message>
            <source>The line under each page that names the application: on or off. Default: on.</source>
            <translation>La línea bajo cada página que nombra la aplicación: on u off. Predeterminado: on.</translation>
        </message>
        <message>
            <source>Appointment clock: none, 12, 24 or language (the page language's own: 12 for English, 24 for German, French and most others). Default: language.</source>
            <translation>Reloj de las citas: none, 12, 24 o language (el del idioma de las páginas: 12 para el inglés, 24 para el alemán, el francés y la mayoría de los demás). Predeterminado: language.</translation>
        </message>
    </context>
    <context>
        <name>PlannerTabs</name>
        <message>
            <source>Notes</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>dddd d MMMM yyyy</source>
            <translation>dddd, d 'de' MMMM 'de' yyyy</translation>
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
            <translation>MMMM 'de' yyyy</translation>
        </message>
        <message>
            <source>Notes: %1</source>
            <translation>Notas: %1</translation>
        </message>
        <message>
            <source>Notes %1/%2: %3</source>
            <translation>Notas %1/%2: %3</translation>
        </message>
        <message>
            <source>Cover</source>
            <translation>Portada</translation>
        </message>
        <message>
            <source>Q%1</source>
            <translation>T%1</translation>
        </message>
        <message>
            <source>Habits</source>
            <translation>Hábitos</translation>
        </message>
        <message>
            <source>To-do</source>
            <translation>Tareas</translation>
        </message>
        <message>
            <source>Goal</source>
            <translation>Meta</translation>
        </message>
        <message>
            <source>Pixels</source>
            <translation>Píxeles</translation>
        </message>
        <message>
            <source>Chart</source>
            <translation>Gráfico</translation>
        </message>
        <message>
            <source>Timeline</source>
            <translation>Cronograma</translation>
        </message>
    </context>
    <context>
        <name>PageSizePanel</name>
        <message>
            <source>Landscape</source>
            <translation>Horizontal</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>Vertical</translation>
        </message>
        <message>
            <source>US Sizes</source>
            <translation>Tamaños de EE. UU.</translation>
        </message>
        <message>
            <source>Euro Sizes</source>
            <translation>Tamaños europeos</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizado</translation>
        </message>
        <message>
            <source>Tablets</source>
            <translation>Tabletas</translation>
        </message>
        <message>
            <source>Centimeters</source>
            <translation>Centímetros</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Pulgadas</translation>
        </message>
        <message>
            <source>Margins:</source>
            <translation>Márgenes:</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Superior</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Inferior</translation>
        </message>
        <message>
            <source>Inner</source>
            <translation>Interior</translation>
        </message>
        <message>
            <source>Outer</source>
            <translation>Exterior</translation>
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
            <translation>Los márgenes dejan un interlineado de página: no pueden crecer más.</translation>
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
            <translation>Personalizado</translation>
        </message>
        <message>
            <source>Line Width - 0.10 - 10.0</source>
            <translation>Grosor de línea - 0,10 - 10,0</translation>
        </message>
        <message>
            <source>Line Spacing:</source>
            <translation>Interlineado:</translation>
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
            <translation>Archivos de calendario (.ics) cuyos festivos, cumpleaños y eventos muestran las páginas. Desmarque un archivo para ocultar sus fechas.</translation>
        </message>
        <message>
            <source>&amp;Add...</source>
            <translation>&amp;Añadir...</translation>
        </message>
        <message>
            <source>Add calendar files to the list</source>
            <translation>Añadir archivos de calendario a la lista</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Quitar</translation>
        </message>
        <message>
            <source>Remove the selected calendar files from the list</source>
            <translation>Quitar de la lista los archivos de calendario seleccionados</translation>
        </message>
        <message>
            <source>Add Calendar Files</source>
            <translation>Añadir archivos de calendario</translation>
        </message>
        <message>
            <source>Calendar files (*.ics);;All files (*)</source>
            <translation>Archivos de calendario (*.ics);;Todos los archivos (*)</translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Fechas especiales</translation>
        </message>
    </context>
    <context>
        <name>UndoHistory</name>
        <message>
            <source>Template</source>
            <translation>Plantilla</translation>
        </message>
        <message>
            <source>Span</source>
            <translation>Periodo</translation>
        </message>
        <message>
            <source>Paper Size</source>
            <translation>Tamaño del papel</translation>
        </message>
        <message>
            <source>Orientation</source>
            <translation>Orientación</translation>
        </message>
        <message>
            <source>Margins</source>
            <translation>Márgenes</translation>
        </message>
        <message>
            <source>Line Spacing</source>
            <translation>Interlineado</translation>
        </message>
        <message>
            <source>Line Width</source>
            <translation>Grosor de línea</translation>
        </message>
        <message>
            <source>First Day of the Week</source>
            <translation>Primer día de la semana</translation>
        </message>
        <message>
            <source>First Appointment</source>
            <translation>Primera cita</translation>
        </message>
        <message>
            <source>Clock</source>
            <translation>Formato horario</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Título</translation>
        </message>
        <message>
            <source>Title Alignment</source>
            <translation>Alineación del título</translation>
        </message>
        <message>
            <source>Page Language</source>
            <translation>Idioma de las páginas</translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Fechas especiales</translation>
        </message>
        <message>
            <source>Printing Layout</source>
            <translation>Diseño de impresión</translation>
        </message>
        <message>
            <source>Date Range</source>
            <translation>Intervalo de fechas</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Configuración</translation>
        </message>
    </context>
    <context>
        <name>TemplatePanel</name>
        <message>
            <source>Calendars</source>
            <translation>Calendarios</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>Checklists</source>
            <translation>Listas de control</translation>
        </message>
        <message>
            <source>Charts</source>
            <translation>Gráficos</translation>
        </message>
        <message>
            <source>System Language</source>
            <translation>Idioma del sistema</translation>
        </message>
        <message>
            <source>Page Language:</source>
            <translation>Idioma de las páginas:</translation>
        </message>
        <message>
            <source>One Page</source>
            <translation>Una página</translation>
        </message>
        <message>
            <source>Two Pages</source>
            <translation>Dos páginas</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>Día</translation>
        </message>
        <message>
            <source>Week</source>
            <translation>Semana</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>Mes</translation>
        </message>
        <message>
            <source>Year</source>
            <translation>Año</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>Domingo</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>Lunes</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>Martes</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>Miércoles</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>Jueves</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>Viernes</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>Sábado</translation>
        </message>
        <message>
            <source>First Day:</source>
            <translation>Primer día:</translation>
        </message>
        <message>
            <source>Last Day:</source>
            <translation>Último día:</translation>
        </message>
        <message>
            <source>Week Starts on</source>
            <translation>La semana empieza el</translation>
        </message>
        <message>
            <source>First Appt Time:</source>
            <translation>Primera cita:</translation>
        </message>
        <message>
            <source>Appt Clock Type:</source>
            <translation>Reloj de citas:</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Ninguno</translation>
        </message>
        <message>
            <source>12 hour</source>
            <translation>12 horas</translation>
        </message>
        <message>
            <source>24 hour</source>
            <translation>24 horas</translation>
        </message>
        <message>
            <source>First Week Starts:</source>
            <translation>Inicio de la primera semana:</translation>
        </message>
        <message>
            <source>Last Week Starts:</source>
            <translation>Inicio de la última semana:</translation>
        </message>
        <message>
            <source>First Month:</source>
            <translation>Primer mes:</translation>
        </message>
        <message>
            <source>Last Month:</source>
            <translation>Último mes:</translation>
        </message>
        <message>
            <source>Align Left</source>
            <translation>Alinear a la izquierda</translation>
        </message>
        <message>
            <source>Centered</source>
            <translation>Centrado</translation>
        </message>
        <message>
            <source>Align Right</source>
            <translation>Alinear a la derecha</translation>
        </message>
        <message>
            <source>The page language's</source>
            <translation>La del idioma de las páginas</translation>
        </message>
    </context>
    <context>
        <name>CalendarMarksPanel</name>
        <message>
            <source>None</source>
            <translation>Ninguna</translation>
        </message>
        <message>
            <source>ISO 8601 (from Monday)</source>
            <translation>ISO 8601 (desde el lunes)</translation>
        </message>
        <message>
            <source>US (from Sunday)</source>
            <translation>EE. UU. (desde el domingo)</translation>
        </message>
        <message>
            <source>Hour rows from</source>
            <translation>Filas de horas de</translation>
        </message>
        <message>
            <source>every hour</source>
            <translation>cada hora</translation>
        </message>
        <message>
            <source>every half hour</source>
            <translation>cada media hora</translation>
        </message>
        <message>
            <source>to</source>
            <translation>a</translation>
        </message>
        <message>
            <source>Moon phases</source>
            <translation>Fases de la luna</translation>
        </message>
        <message>
            <source>New moon, first quarter, full moon and last quarter on their days</source>
            <translation>Luna nueva, cuarto creciente, luna llena y cuarto menguante en sus días</translation>
        </message>
        <message>
            <source>Week numbers:</source>
            <translation>Números de semana:</translation>
        </message>
        <message>
            <source>Day pages and week pages with hour columns: hour rows from the first hour to the last, sharing the column; else from the first appointment time</source>
            <translation>Páginas de día y páginas de semana con columnas de horas: filas de horas desde la primera hora hasta la última, repartiendo la columna; si no, desde la primera hora de citas</translation>
        </message>
    </context>
    <context>
        <name>HolidayListPanel</name>
        <message>
            <source>Public holidays of the countries and states ticked:</source>
            <translation>Festivos de los países y estados marcados:</translation>
        </message>
        <message>
            <source>Filter, e.g. DE or Bayern</source>
            <translation>Filtro, p. ej. DE o Bayern</translation>
        </message>
        <message>
            <source>From %1.</source>
            <translation>Según %1.</translation>
        </message>
    </context>
    <context>
        <name>ShortcutsDialog</name>
        <message>
            <source>Keyboard Shortcuts</source>
            <translation>Atajos de teclado</translation>
        </message>
        <message>
            <source>Command</source>
            <translation>Orden</translation>
        </message>
        <message>
            <source>Keys</source>
            <translation>Teclas</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Calendar Year </source>
            <translation>Año natural </translation>
        </message>
    </context>
    <context>
        <name>StylePanel</name>
        <message>
            <source>Classic greys</source>
            <translation>Grises clásicos</translation>
        </message>
        <message>
            <source>Contrast, for e-ink screens</source>
            <translation>Contraste, para pantallas de tinta electrónica</translation>
        </message>
        <message>
            <source>Colour accent</source>
            <translation>Acento de color</translation>
        </message>
        <message>
            <source>Dark, for tablets and screens</source>
            <translation>Oscuro, para tabletas y pantallas</translation>
        </message>
        <message>
            <source>The colour of the title bars, headings and today's marks</source>
            <translation>El color de las barras de título, los encabezados y las marcas del día</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Tema</translation>
        </message>
        <message>
            <source>Accent</source>
            <translation>Acento</translation>
        </message>
        <message>
            <source>Font of words</source>
            <translation>Fuente de las palabras</translation>
        </message>
        <message>
            <source>Font of numbers</source>
            <translation>Fuente de los números</translation>
        </message>
        <message>
            <source>Accent Colour</source>
            <translation>Color de acento</translation>
        </message>
        <message>
            <source>Credit line under each page</source>
            <translation>Línea de créditos bajo cada página</translation>
        </message>
    </context>
    <context>
        <name>PlannerSections</name>
        <message>
            <source>at most one cover</source>
            <translation>como mucho una portada</translation>
        </message>
        <message>
            <source>notes:N after a template number, N from 1 to %1, e.g. 30,20,10,0,notes:2</source>
            <translation>notes:N tras un número de plantilla, N de 1 a %1, p. ej. 30,20,10,0,notes:2</translation>
        </message>
        <message>
            <source>at most one quarter section</source>
            <translation>como máximo una sección de trimestres</translation>
        </message>
        <message>
            <source>index:N or index:N:Name, a collection of N notes pages (N from 1 to %1), at most %2 collections, e.g. index:50:Projects</source>
            <translation>index:N o index:N:Nombre, una colección de N páginas de notas (N de 1 a %1), como máximo %2 colecciones, p. ej. index:50:Proyectos</translation>
        </message>
        <message>
            <source>template numbers, cover, quarter, notes:N or index:N separated by commas, e.g. cover,30,quarter,20,50,10,0 (see --list-templates)</source>
            <translation>números de plantilla, cover, quarter, notes:N o index:N separados por comas, p. ej. cover,30,quarter,20,50,10,0 (véase --list-templates)</translation>
        </message>
        <message>
            <source>at most one calendar template for each span (day, week, month, year)</source>
            <translation>como máximo una plantilla de calendario por periodo (día, semana, mes, año)</translation>
        </message>
        <message>
            <source>each checklist and chart at most once</source>
            <translation>cada lista de control y cada gráfico como máximo una vez</translation>
        </message>
    </context>
    <context>
        <name>PlannerCollection</name>
        <message>
            <source>Collection</source>
            <translation>Colección</translation>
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
            <translation>Abrir la configuración de %1</translation>
        </message>
        <message>
            <source>&amp;Clear List</source>
            <translation>&amp;Vaciar la lista</translation>
        </message>
        <message>
            <source>Forget the settings files opened and saved before</source>
            <translation>Olvidar los archivos de configuración abiertos y guardados hasta ahora</translation>
        </message>
    </context>
    <context>
        <name>UserGuideDialog</name>
        <message>
            <source>User Guide</source>
            <translation>Guía del usuario</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Moving through the pages&lt;/h3&gt;&lt;p&gt;Page Down and Page Up, Home and End or the navigation toolbar show the pages a save writes. When the Printing page puts two pages on each sheet side, View &amp;gt; Sheets shows the sheet sides as they will be saved and View &amp;gt; Pages the pages one by one.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Recorrer las páginas&lt;/h3&gt;&lt;p&gt;Av Pág y Re Pág, Inicio y Fin o la barra de navegación muestran las páginas que escribe un guardado. Cuando la página Impresión pone dos páginas en cada cara de hoja, Ver &amp;gt; Hojas muestra las caras de hoja tal como se guardarán y Ver &amp;gt; Páginas las páginas una a una.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Settings&lt;/h3&gt;&lt;p&gt;Every setting is kept for the next start. File &amp;gt; Save Settings As writes the settings to a file that File &amp;gt; Open Settings, File &amp;gt; Open Recent Settings and the command line (tessarays --preset FILE) read. Edit &amp;gt; Undo takes a change back; File &amp;gt; Reset Settings returns to the start-up values.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Configuración&lt;/h3&gt;&lt;p&gt;Cada ajuste se conserva para el próximo inicio. Archivo &amp;gt; Guardar configuración como escribe la configuración en un archivo que leen Archivo &amp;gt; Abrir configuración, Archivo &amp;gt; Abrir configuración reciente y la línea de órdenes (tessarays --preset ARCHIVO). Editar &amp;gt; Deshacer deshace un cambio; Archivo &amp;gt; Restablecer configuración vuelve a los valores de inicio.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Keys and the command line&lt;/h3&gt;&lt;p&gt;Alt and a number open the pages of the Controls dock; Help &amp;gt; Keyboard Shortcuts lists every key. tessarays --help lists the options of the command line, which saves the same pages without a window.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Teclas y línea de órdenes&lt;/h3&gt;&lt;p&gt;Alt y un número abren las páginas del panel Controles; Ayuda &amp;gt; Atajos de teclado lista todas las teclas. tessarays --help lista las opciones de la línea de órdenes, que guarda las mismas páginas sin ventana.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Quorvel Tessarays&lt;/h2&gt;&lt;p&gt;Tessarays designs the pages of a paper planner in four template families, calendars, notes, checklists and charts, and saves them as PDF, SVG or PNG files or prints them. The preview shows a page as it will be printed; the Controls dock beside it holds every setting.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;Quorvel Tessarays&lt;/h2&gt;&lt;p&gt;Tessarays diseña las páginas de una agenda de papel en cuatro familias de plantillas, calendarios, notas, listas y gráficos, y las guarda como archivos PDF, SVG o PNG o las imprime. La vista previa muestra una página tal como se imprimirá; el panel Controles a su lado contiene todos los ajustes.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Choosing a template&lt;/h3&gt;&lt;p&gt;On the Template page choose the family (Calendars, Notes, Checklists or Charts), then a picture of its gallery, or one or two pages, the span (day, week, month or year) and a variant. The first and the last day give the range a save writes; the line under them says how many pages that is.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Elegir una plantilla&lt;/h3&gt;&lt;p&gt;En la página Plantilla elija la familia (Calendarios, Notas, Listas o Gráficos), luego una imagen de su galería, o una o dos páginas, el periodo (día, semana, mes o año) y una variante. El primer y el último día dan el intervalo que escribe un guardado; la línea de debajo dice cuántas páginas son.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Paper, margins and lines&lt;/h3&gt;&lt;p&gt;The Page Size page sets the paper (US or European sizes, a tablet's screen or a size of your own), the orientation and the margins; the Line Spacing and Thickness page sets the ruling and the line width, and the Style page the theme, its colours and the fonts.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Papel, márgenes y líneas&lt;/h3&gt;&lt;p&gt;La página Tamaño de página fija el papel (tamaños de EE. UU. o europeos, la pantalla de una tableta o un tamaño propio), la orientación y los márgenes; la página Interlineado y grosor fija el rayado y el grosor de línea, y la página Estilo el tema, sus colores y las fuentes.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Saving and printing&lt;/h3&gt;&lt;p&gt;File &amp;gt; Save PDF writes the range as one PDF file, File &amp;gt; Save SVG as one SVG file per page and File &amp;gt; Save PNG as one image per page, at a tablet's own density. File &amp;gt; Print prints the pages as the Printing page lays them out: one page per sheet side, two side by side, cut and stack, or a booklet, with crop marks and a blank first page for double-sided printing where you ask for them.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Guardar e imprimir&lt;/h3&gt;&lt;p&gt;Archivo &amp;gt; Guardar PDF escribe el intervalo como un solo archivo PDF, Archivo &amp;gt; Guardar SVG como un archivo SVG por página y Archivo &amp;gt; Guardar PNG como una imagen por página, a la densidad propia de una tableta. Archivo &amp;gt; Imprimir imprime las páginas tal como las dispone la página Impresión: una página por cara de hoja, dos una al lado de otra, para cortar y apilar, o un cuadernillo, con marcas de corte y una primera página en blanco para imprimir a doble cara si las pide.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;A linked planner for a tablet&lt;/h3&gt;&lt;p&gt;File &amp;gt; Save Linked Planner writes one PDF for an e-ink tablet or an iPad: year, quarter, month, week and day pages, notes pages and numbered collections, with a tab strip on every page, links from each date to its page, bookmarks and page labels. Choose the tablet on the Page Size page first.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Una agenda enlazada para una tableta&lt;/h3&gt;&lt;p&gt;Archivo &amp;gt; Guardar agenda enlazada escribe un solo PDF para una tableta de tinta electrónica o un iPad: páginas de año, trimestre, mes, semana y día, páginas de notas y colecciones numeradas, con una tira de pestañas en cada página, enlaces de cada fecha a su página, marcadores y etiquetas de página. Elija antes la tableta en la página Tamaño de página.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Special dates&lt;/h3&gt;&lt;p&gt;The Special Dates page shows the events of calendar files (iCalendar, .ics) and the public holidays of a country or state on the pages. The Week Numbers, Hours and Moon page adds week numbers, a range of hours and the moon's phases.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Fechas especiales&lt;/h3&gt;&lt;p&gt;La página Fechas especiales muestra en las páginas los eventos de archivos de calendario (iCalendar, .ics) y los festivos de un país o estado. La página Números de semana, horas y luna añade números de semana, un intervalo de horas y las fases de la luna.&lt;/p&gt;</translation>
        </message>
    </context>
    <context>
        <name>TemplateGallery</name>
        <message>
            <source>Pick a template by its look: click it, or move to it with the arrow keys and press Enter or Space</source>
            <translation>Elegir una plantilla por su aspecto: haga clic en ella, o vaya a ella con las flechas y pulse Intro o Espacio</translation>
        </message>
    </context>
    <context>
        <name>PngSeriesSink</name>
        <message>
            <source>a page of this size is too large for an image at %1 dpi</source>
            <translation>una página de este tamaño es demasiado grande para una imagen a %1 ppp</translation>
        </message>
        <message>
            <source>the PNG image could not be made</source>
            <translation>no se pudo crear la imagen PNG</translation>
        </message>
    </context>
    <context>
        <name>InputFile</name>
        <message>
            <source>it is a folder</source>
            <translation>es una carpeta</translation>
        </message>
        <message>
            <source>it is a pipe, a device or a socket, not a file</source>
            <translation>es una tubería, un dispositivo o un socket, no un archivo</translation>
        </message>
    </context>
    <context>
        <name>PageSink</name>
        <message>
            <source>the %1 pages would take about %2 MB (estimated from the first %3), more than the %4 MB free there; nothing was replaced</source>
            <translation>las %1 páginas ocuparían unos %2 MB (estimado a partir de las primeras %3), más que los %4 MB libres allí; no se reemplazó nada</translation>
        </message>
    </context>
    <context>
        <name>BookCover</name>
        <message>
            <source>%1 publishes its spine widths only through its own cover template; make the cover there, or with --book custom and the spine in --book-figures</source>
            <translation>%1 publica sus anchos de lomo solo mediante su propia plantilla de cubierta; haga la cubierta allí, o con --book custom y el lomo en --book-figures</translation>
        </message>
        <message>
            <source>Cover for %1 pages on %2 paper: spine %3 in (%4 mm), %5 x %6 in with bleed</source>
            <translation>Cubierta para %1 páginas en papel %2: lomo %3 in (%4 mm), %5 x %6 in con sangrado</translation>
        </message>
    </context>
    <context>
        <name>BookLayout</name>
        <message>
            <source>the range makes %1 pages, more than the %2 pages %3 binds at %4; choose a shorter range</source>
            <translation>el intervalo da %1 páginas, más que las %2 páginas que %3 encuaderna en %4; elija un intervalo más corto</translation>
        </message>
        <message>
            <source>--book %1 is not a profile; give %2</source>
            <translation>--book %1 no es un perfil; indique %2</translation>
        </message>
        <message>
            <source>--book needs --trim, one of %1</source>
            <translation>--book necesita --trim, uno de %1</translation>
        </message>
        <message>
            <source>--trim %1 is not a trim size of %2; give %3</source>
            <translation>--trim %1 no es un tamaño de corte de %2; indique %3</translation>
        </message>
        <message>
            <source>the gutter and margins leave no room on a page of %1</source>
            <translation>el medianil y los márgenes no dejan espacio en una página de %1</translation>
        </message>
    </context>
    <context>
        <name>BookPdf</name>
        <message>
            <source>the PDF writer could not start</source>
            <translation>el generador de PDF no pudo iniciarse</translation>
        </message>
        <message>
            <source>the PDF writer could not start a new page</source>
            <translation>el generador de PDF no pudo empezar una página nueva</translation>
        </message>
        <message>
            <source>the PDF writer could not finish the file</source>
            <translation>el generador de PDF no pudo terminar el archivo</translation>
        </message>
        <message>
            <source>the page boxes could not be set: %1</source>
            <translation>no se pudieron fijar los cuadros de página: %1</translation>
        </message>
    </context>
    <context>
        <name>BookProfile</name>
        <message>
            <source>any WxH with a unit in or mm</source>
            <translation>cualquier AxA con una unidad in o mm</translation>
        </message>
        <message>
            <source>a list such as bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828 (lengths in in or mm)</source>
            <translation>una lista como bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828 (longitudes en in o mm)</translation>
        </message>
        <message>
            <source>--book-figures: pages=%1 is not a range such as 24-828 of at most 2000 pages</source>
            <translation>--book-figures: pages=%1 no es un intervalo como 24-828 de 2000 páginas como máximo</translation>
        </message>
        <message>
            <source>--book-figures: %1 is not a length of at most 2 in; give %2</source>
            <translation>--book-figures: %1 no es una longitud de 2 in como máximo; indique %2</translation>
        </message>
        <message>
            <source>--book-figures: spine is the thickness of a page, more than 0 and at most 0.05 in</source>
            <translation>--book-figures: spine es el grosor de una página, más de 0 y como máximo 0.05 in</translation>
        </message>
        <message>
            <source>--book-figures: unknown figure '%1'; give %2</source>
            <translation>--book-figures: dato desconocido '%1'; indique %2</translation>
        </message>
    </context>
    <context>
        <name>EmbeddedSettings</name>
        <message>
            <source>%1 holds no settings: it was not written by this program</source>
            <translation>%1 no contiene ajustes: no lo escribió este programa</translation>
        </message>
        <message>
            <source>%1: its settings are larger than %2 KB</source>
            <translation>%1: sus ajustes ocupan más de %2 KB</translation>
        </message>
        <message>
            <source>%1: its settings cannot be read</source>
            <translation>%1: no se pueden leer sus ajustes</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>no se puede leer %1: %2</translation>
        </message>
    </context>
    <context>
        <name>PlannerRefresh</name>
        <message>
            <source>cannot read %1: %2</source>
            <translation>no se puede leer %1: %2</translation>
        </message>
        <message>
            <source>no such file</source>
            <translation>el archivo no existe</translation>
        </message>
        <message>
            <source>%1 is not a PDF file</source>
            <translation>%1 no es un archivo PDF</translation>
        </message>
        <message>
            <source>%1 holds pages laid out on sheets for printing; only files of single pages can be refreshed</source>
            <translation>%1 contiene páginas dispuestas en hojas para imprimir; solo se pueden renovar archivos de páginas sueltas</translation>
        </message>
        <message>
            <source>no file to refresh</source>
            <translation>no hay ningún archivo que renovar</translation>
        </message>
        <message>
            <source>%1 has %2 pages, but its settings give %3: it was changed after it was written</source>
            <translation>%1 tiene %2 páginas, pero sus ajustes dan %3: se modificó después de escribirse</translation>
        </message>
        <message>
            <source>refusing to refresh %1: page %2 would move, since %3 changed; a refresh takes new calendar files, holidays, moon, time zone, theme, accent, fonts, week numbers and a later --to</source>
            <translation>no se renueva %1: la página %2 se movería, porque cambió %3; una renovación admite nuevos archivos de calendario, festivos, luna, zona horaria, tema, color de acento, fuentes, números de semana y un --to posterior</translation>
        </message>
        <message>
            <source>refusing to refresh %1: page %2 would have no page in the new file</source>
            <translation>no se renueva %1: la página %2 no tendría página en el archivo nuevo</translation>
        </message>
        <message>
            <source>refusing to refresh %1: page %2 would move; the new file has %3 there</source>
            <translation>no se renueva %1: la página %2 se movería; el archivo nuevo tiene %3 en su lugar</translation>
        </message>
        <message>
            <source>cannot carry the annotations of %1 over: %2</source>
            <translation>no se pueden trasladar las anotaciones de %1: %2</translation>
        </message>
    </context>
</TS>
