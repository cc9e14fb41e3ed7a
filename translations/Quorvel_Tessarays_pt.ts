<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>BatchExport</name>
        <message>
            <source>a file name</source>
            <translation>um nome de arquivo</translation>
        </message>
        <message>
            <source>--export FILE is missing; run with --help to see the options</source>
            <translation>falta --export ARQUIVO; execute com --help para ver as opções</translation>
        </message>
        <message>
            <source>Designs printable planner pages. With --export it writes the pages of a date range without opening a window; without it the designer starts.</source>
            <translation>Cria páginas de agenda para imprimir. Com --export grava as páginas de um intervalo de datas sem abrir nenhuma janela; sem ele, o editor é aberto.</translation>
        </message>
        <message>
            <source>unexpected argument '%1'; options start with --, the file follows --export</source>
            <translation>argumento inesperado '%1'; as opções começam com --, o arquivo vem depois de --export</translation>
        </message>
        <message>
            <source>cannot write %1: %2</source>
            <translation>não é possível gravar %1: %2</translation>
        </message>
        <message>
            <source>%1 ... %2</source>
            <translation>%1 ... %2</translation>
        </message>
        <message>
            <source>Wrote 1 page to %1</source>
            <translation>1 página gravada em %1</translation>
        </message>
        <message>
            <source>Wrote %1 pages to %2</source>
            <translation>%1 páginas gravadas em %2</translation>
        </message>
        <message>
            <source>number</source>
            <translation>número</translation>
        </message>
        <message>
            <source>family</source>
            <translation>família</translation>
        </message>
        <message>
            <source>pages</source>
            <translation>páginas</translation>
        </message>
        <message>
            <source>span</source>
            <translation>período</translation>
        </message>
        <message>
            <source>name</source>
            <translation>nome</translation>
        </message>
        <message>
            <source>no display to open the designer on; to write pages without one, add --export FILE</source>
            <translation>não há tela para abrir o editor; para gravar páginas sem ela, acrescente --export ARQUIVO</translation>
        </message>
        <message>
            <source>cannot write --export %1: %2</source>
            <translation>não é possível gravar --export %1: %2</translation>
        </message>
        <message>
            <source>How SVG files hold their texts: text, or outline (the glyphs' outlines, which look the same without any font). Default: text.</source>
            <translation>Como os arquivos SVG guardam seus textos: text, ou outline (os contornos dos glifos, que ficam iguais sem nenhuma fonte). Padrão: text.</translation>
        </message>
        <message>
            <source>List the templates and exit.</source>
            <translation>Lista os modelos e sai.</translation>
        </message>
        <message>
            <source>Print no progress.</source>
            <translation>Não mostra o progresso.</translation>
        </message>
        <message>
            <source>Print the options and exit.</source>
            <translation>Mostra as opções e sai.</translation>
        </message>
        <message>
            <source>Print the options, with those of the Qt toolkit, and exit.</source>
            <translation>Mostra as opções, com as da biblioteca Qt, e sai.</translation>
        </message>
        <message>
            <source>Print the version and exit.</source>
            <translation>Mostra a versão e sai.</translation>
        </message>
        <message>
            <source>Read the settings from FILE, a settings file the designer or --save-preset wrote; options after it override its values. Given alone, it opens the designer with them.</source>
            <translation>Lê as configurações de ARQUIVO, um arquivo de configurações gravado pelo editor ou por --save-preset; as opções depois dele substituem seus valores. Dada sozinha, abre o editor com elas.</translation>
        </message>
        <message>
            <source>Write the settings given by the other options to FILE; without --export no pages are written.</source>
            <translation>Grava em ARQUIVO as configurações dadas pelas outras opções; sem --export nenhuma página é gravada.</translation>
        </message>
        <message>
            <source>Wrote the settings to %1</source>
            <translation>Configurações gravadas em %1</translation>
        </message>
        <message>
            <source>%1 (sheet sides: %2)</source>
            <translation>%1 (faces de folha: %2)</translation>
        </message>
        <message>
            <source>--planner and --template cannot be used together: the list names the templates</source>
            <translation>--planner e --template não podem ser usadas juntas: a lista indica os modelos</translation>
        </message>
        <message>
            <source>--planner and --span cannot be used together: each section steps by its template's span</source>
            <translation>--planner e --span não podem ser usadas juntas: cada seção avança com o passo do seu modelo</translation>
        </message>
        <message>
            <source>Wrote a planner of %1 pages with %2 links to %3</source>
            <translation>Agenda de %1 páginas com %2 links gravada em %3</translation>
        </message>
        <message>
            <source>Writing %1 pages</source>
            <translation>Gravando %1 páginas</translation>
        </message>
        <message>
            <source>--planner writes one page per sheet for a tablet: leave out --layout, --duplex and --crop-marks</source>
            <translation>--planner escreve uma página por folha para um tablet: retire --layout, --duplex e --crop-marks</translation>
        </message>
        <message>
            <source>List the codes of the countries and states whose public holidays --holidays shows, and exit.</source>
            <translation>Listar os códigos dos países e estados cujos feriados --holidays mostra, e sair.</translation>
        </message>
        <message>
            <source>Public holidays %1 to %2 from %3.</source>
            <translation>Feriados de %1 a %2, segundo %3.</translation>
        </message>
        <message>
            <source>Write the pages to FILE: one PDF file, or numbered SVG or PNG files FILE.000.svg, FILE.001.svg, ...</source>
            <translation>Grava as páginas em ARQUIVO: um arquivo PDF, ou arquivos SVG ou PNG numerados ARQUIVO.000.svg, ARQUIVO.001.svg, ...</translation>
        </message>
        <message>
            <source>Output kind, pdf, svg or png. Default: svg or png when FILE ends in .svg or .png, else pdf.</source>
            <translation>Tipo de saída, pdf, svg ou png. Padrão: svg ou png quando ARQUIVO termina em .svg ou .png; senão, pdf.</translation>
        </message>
        <message>
            <source>The PNG images' resolution in dots per inch, %1 to %2. Default: the tablet's own for a tablet paper, else 300.</source>
            <translation>A resolução das imagens PNG em pontos por polegada, de %1 a %2. Padrão: a do próprio tablet para um papel de tablet, senão 300.</translation>
        </message>
        <message>
            <source>--dpi is the resolution of PNG images: give it with --format png</source>
            <translation>--dpi é a resolução das imagens PNG: indique-o com --format png</translation>
        </message>
        <message>
            <source>a whole number from %1 to %2</source>
            <translation>um número inteiro de %1 a %2</translation>
        </message>
        <message>
            <source>--planner writes a PDF file, since links and bookmarks need one; leave out --format and the .svg or .png ending</source>
            <translation>--planner grava um arquivo PDF, pois links e marcadores precisam de um; omita --format e a terminação .svg ou .png</translation>
        </message>
        <message>
            <source>--format png writes one image per page: leave out --layout, --duplex and --crop-marks</source>
            <translation>--format png grava uma imagem por página: omita --layout, --duplex e --crop-marks</translation>
        </message>
        <message>
            <source>the pages are too large for images at %1 dpi: give a lower --dpi</source>
            <translation>as páginas são grandes demais para imagens a %1 dpi: indique um --dpi menor</translation>
        </message>
        <message>
            <source>With --book: write the book's full-wrap cover to FILE, a PDF for the page count and paper of the pages written.</source>
            <translation>Com --book: escrever a capa completa do livro em FICHEIRO, um PDF para o número de páginas e o papel das páginas escritas.</translation>
        </message>
        <message>
            <source>--cover needs --book</source>
            <translation>--cover precisa de --book</translation>
        </message>
        <message>
            <source>--book writes a PDF file, as printers take; leave out --format and the .svg or .png ending</source>
            <translation>--book escreve um ficheiro PDF, como as gráficas o aceitam; retire --format e a extensão .svg ou .png</translation>
        </message>
        <message>
            <source>--book prints the pages of one template; leave out --planner</source>
            <translation>--book imprime as páginas de um modelo; retire --planner</translation>
        </message>
        <message>
            <source>cannot write --cover %1: %2</source>
            <translation>não é possível escrever --cover %1: %2</translation>
        </message>
        <message>
            <source>Wrote a book of %1 pages (%2 of them notes pages added) to %3</source>
            <translation>Escrito um livro de %1 páginas (%2 delas páginas de notas acrescentadas) em %3</translation>
        </message>
        <message>
            <source>%1, trim %2 x %3 in, bleed %4 at the outer edge, %5 at the top and bottom, %6 at the spine; gutter %7, outer margins %8</source>
            <translation>%1, corte %2 x %3 in, sangria %4 na margem exterior, %5 em cima e em baixo, %6 na lombada; medianiz %7, margens exteriores %8</translation>
        </message>
        <message>
            <source>Spine %1 (%2 mm) on %3 paper</source>
            <translation>Lombada %1 (%2 mm) em papel %3</translation>
        </message>
        <message>
            <source>Wrote the cover to %1</source>
            <translation>Capa escrita em %1</translation>
        </message>
        <message>
            <source>List the papers and tablets that --paper takes, with their sizes, and exit.</source>
            <translation>Listar os papéis e tablets que --paper aceita, com os seus tamanhos, e sair.</translation>
        </message>
        <message>
            <source>unknown option '%1'; the nearest is %2, and --help lists every option</source>
            <translation>opção desconhecida '%1'; a mais próxima é %2, e --help lista todas as opções</translation>
        </message>
        <message>
            <source>paper</source>
            <translation>papel</translation>
        </message>
        <message>
            <source>size</source>
            <translation>tamanho</translation>
        </message>
        <message>
            <source>Tablets: the writing area, its margins and the screen's density.</source>
            <translation>Tablets: a área de escrita, as suas margens e a densidade do ecrã.</translation>
        </message>
        <message>
            <source>margins (mm)</source>
            <translation>margens (mm)</translation>
        </message>
        <message>
            <source>screen</source>
            <translation>ecrã</translation>
        </message>
        <message>
            <source>%1 x %2, %3 ppi</source>
            <translation>%1 x %2, %3 ppp</translation>
        </message>
        <message>
            <source>Write --export FILE in place of OLD, a PDF this program wrote: with OLD's settings and the options given (calendar files, holidays, moon, time zone, theme, accent, fonts, week numbers, a later --to), every page of OLD at its place, and the ink, highlights and notes written in OLD carried over. A change that would move a page is refused.</source>
            <translation>Escrever --export FILE no lugar de OLD, um PDF escrito por este programa: com as configurações de OLD e as opções dadas (arquivos de calendário, feriados, lua, fuso horário, tema, cor de destaque, fontes, números de semana, um --to posterior), cada página de OLD no seu lugar, e a escrita, os realces e as notas de OLD transportados. Uma alteração que mudaria uma página de lugar é recusada.</translation>
        </message>
        <message>
            <source>--refresh writes a PDF file: leave out --format and the .svg or .png ending</source>
            <translation>--refresh escreve um arquivo PDF: omita --format e a extensão .svg ou .png</translation>
        </message>
        <message>
            <source>Refreshed %1 into %2: %3 pages in their places, %4 added</source>
            <translation>%1 renovado em %2: %3 páginas no seu lugar, %4 acrescentadas</translation>
        </message>
        <message>
            <source>Carried %1 annotations over, %2 without a page to go to</source>
            <translation>%1 anotações transportadas, %2 sem página para onde ir</translation>
        </message>
        <message>
            <source>no template has the number %1 (--template); the numbers are %2 (see --list-templates)</source>
            <translation>nenhum modelo tem o número %1 (--template); os números são %2 (ver --list-templates)</translation>
        </message>
    </context>
    <context>
        <name>EventCalendar</name>
        <message>
            <source>Calendar file %1 does not exist.</source>
            <translation>O arquivo de calendário %1 não existe.</translation>
        </message>
        <message>
            <source>Cannot read calendar file %1.</source>
            <translation>Não é possível ler o arquivo de calendário %1.</translation>
        </message>
        <message>
            <source>%1, line %2: the %3 value cannot be read.</source>
            <translation>%1, linha %2: não é possível ler o valor de %3.</translation>
        </message>
        <message>
            <source>%1, line %2: not an iCalendar line.</source>
            <translation>%1, linha %2: não é uma linha iCalendar.</translation>
        </message>
        <message>
            <source>%1, line %2: the file ends before the calendar does.</source>
            <translation>%1, linha %2: o arquivo termina antes do calendário.</translation>
        </message>
        <message>
            <source>%1 is not an iCalendar file.</source>
            <translation>%1 não é um arquivo iCalendar.</translation>
        </message>
        <message>
            <source>%1: %2 is not a valid date or time.</source>
            <translation>%1: %2 não é uma data ou hora válida.</translation>
        </message>
        <message>
            <source>Unknown time zone %1: give a name such as Europe/Berlin.</source>
            <translation>Fuso horário desconhecido %1: informe um nome como Europe/Berlin.</translation>
        </message>
        <message>
            <source>(no title)</source>
            <translation>(sem título)</translation>
        </message>
        <message>
            <source>an offset of more than 18 hours</source>
            <translation>um desvio de mais de 18 horas</translation>
        </message>
        <message numerus="yes">
            <source>more than %n rules</source>
            <translation>
                <numerusform>mais de %n regra</numerusform>
                <numerusform>mais de %n regras</numerusform>
            </translation>
        </message>
        <message>
            <source>a rule more frequent than yearly</source>
            <translation>uma regra mais frequente do que anual</translation>
        </message>
        <message>
            <source>the rule %1</source>
            <translation>a regra %1</translation>
        </message>
        <message>
            <source>%1: the repeat rule %2 of the event &quot;%3&quot; cannot be followed safely and is left out.</source>
            <translation>%1: a regra de repetição %2 do evento &quot;%3&quot; não pode ser seguida com segurança e é omitida.</translation>
        </message>
        <message>
            <source>%1: the repeat rule %2 of the event &quot;%3&quot; falls on no date and is left out.</source>
            <translation>%1: a regra de repetição %2 do evento &quot;%3&quot; não cai em nenhuma data e é omitida.</translation>
        </message>
        <message>
            <source>%1: the time zone %2 is left out: it has %3.</source>
            <translation>%1: o fuso horário %2 é omitido: tem %3.</translation>
        </message>
        <message>
            <source>%1: further warnings are not shown.</source>
            <translation>%1: os avisos seguintes não são mostrados.</translation>
        </message>
        <message>
            <source>No calendar file given: the file name is empty.</source>
            <translation>Nenhum arquivo de calendário informado: o nome do arquivo está vazio.</translation>
        </message>
        <message>
            <source>Calendar file %1 is larger than %2 MB, more than any calendar holds; it is not read.</source>
            <translation>O arquivo de calendário %1 tem mais de %2 MB, mais do que qualquer calendário contém; não é lido.</translation>
        </message>
        <message numerus="yes">
            <source>%1: %n more warnings like these.</source>
            <translation>
                <numerusform>%1: mais %n aviso como estes.</numerusform>
                <numerusform>%1: mais %n avisos como estes.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: the repeat rule %2 of the event &quot;%3&quot; takes too long to follow and is left out.</source>
            <translation>%1: a regra de repetição %2 do evento &quot;%3&quot; levaria tempo demais para ser seguida e é omitida.</translation>
        </message>
        <message>
            <source>No public holidays are known for %1.</source>
            <translation>Não há feriados conhecidos para %1.</translation>
        </message>
        <message>
            <source>Calendar file %1 is a pipe, a device or a socket, not a file; it is not read.</source>
            <translation>O ficheiro de calendário %1 é um pipe, um dispositivo ou um socket, não um ficheiro; não é lido.</translation>
        </message>
        <message>
            <source>%1, line %2: the components nest more than %3 deep, deeper than any calendar; the file is not read.</source>
            <translation>%1, linha %2: os componentes estão aninhados a mais de %3 níveis, mais fundo do que em qualquer calendário; o ficheiro não é lido.</translation>
        </message>
        <message>
            <source>%1: the events give more than %2 entries on these pages; %3 events are cut short: %4</source>
            <translation>%1: os eventos dão mais de %2 entradas nestas páginas; %3 eventos são cortados: %4</translation>
        </message>
        <message>
            <source>%1 (substitute day)</source>
            <translation>%1 (dia substituto)</translation>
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
            <translation>Salvar o modelo atual como PDF</translation>
        </message>
        <message>
            <source>Ctrl+P</source>
            <translation>Ctrl+P</translation>
        </message>
        <message>
            <source>Save the current template as SVG</source>
            <translation>Salvar o modelo atual como SVG</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;Sobre</translation>
        </message>
        <message>
            <source>Show the application's About box</source>
            <translation>Mostrar informações sobre o aplicativo</translation>
        </message>
        <message>
            <source>About &amp;Qt</source>
            <translation>Sobre o &amp;Qt</translation>
        </message>
        <message>
            <source>Show the Qt library's About box</source>
            <translation>Mostrar informações sobre a biblioteca Qt</translation>
        </message>
        <message>
            <source>&amp;Quit</source>
            <translation>Sai&amp;r</translation>
        </message>
        <message>
            <source>Ctrl+Q</source>
            <translation>Ctrl+Q</translation>
        </message>
        <message>
            <source>Quit the application</source>
            <translation>Sair do aplicativo</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Arquivo</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Exibir</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>Aj&amp;uda</translation>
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
            <translation>Espaçamento e espessura</translation>
        </message>
        <message>
            <source>Page Size</source>
            <translation>Tamanho da página</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Modelo</translation>
        </message>
        <message>
            <source>About Tessarays</source>
            <translation>Sobre o Tessarays</translation>
        </message>
        <message>
            <source>Quorvel3 Left Hand Style</source>
            <translation>Quorvel3 página esquerda</translation>
        </message>
        <message>
            <source>Quorvel3 Right Hand Style</source>
            <translation>Quorvel3 página direita</translation>
        </message>
        <message>
            <source>Quorvel3 Alternate Left/Right</source>
            <translation>Quorvel3 esquerda/direita alternadas</translation>
        </message>
        <message>
            <source>Dated Journal - Lined</source>
            <translation>Diário datado - pautado</translation>
        </message>
        <message>
            <source>Dated Journal - Grid</source>
            <translation>Diário datado - quadriculado</translation>
        </message>
        <message>
            <source>Dated Journal - Plain</source>
            <translation>Diário datado - liso</translation>
        </message>
        <message>
            <source>Lines</source>
            <translation>Linhas</translation>
        </message>
        <message>
            <source>Block</source>
            <translation>Bloco</translation>
        </message>
        <message>
            <source>One Year Page</source>
            <translation>Um ano por página</translation>
        </message>
        <message>
            <source>Two Years Page</source>
            <translation>Dois anos por página</translation>
        </message>
        <message>
            <source>Plain Lined</source>
            <translation>Pautado simples</translation>
        </message>
        <message>
            <source>Plain Lined w/Grey Column</source>
            <translation>Pautado com coluna cinza</translation>
        </message>
        <message>
            <source>Grey Lined w/Grey Column</source>
            <translation>Pauta cinza com coluna cinza</translation>
        </message>
        <message>
            <source>Cornell Plain</source>
            <translation>Cornell simples</translation>
        </message>
        <message>
            <source>Cornell w/Grid &amp; Lines</source>
            <translation>Cornell com grade e linhas</translation>
        </message>
        <message>
            <source>Grid</source>
            <translation>Quadriculado</translation>
        </message>
        <message>
            <source>Dots</source>
            <translation>Pontos</translation>
        </message>
        <message>
            <source>Quorvel3 Journal Right</source>
            <translation>Quorvel3 diário à direita</translation>
        </message>
        <message>
            <source>Quorvel3 Journal Left</source>
            <translation>Quorvel3 diário à esquerda</translation>
        </message>
        <message>
            <source>4 blocks on a page</source>
            <translation>4 blocos por página</translation>
        </message>
        <message>
            <source>Moleskine-like Horizontal</source>
            <translation>Caderno horizontal</translation>
        </message>
        <message>
            <source>Moleskine-like Vertical</source>
            <translation>Caderno vertical</translation>
        </message>
        <message>
            <source>Moleskine-like Notebook</source>
            <translation>Caderno</translation>
        </message>
        <message>
            <source>Moleskine-like Landscape</source>
            <translation>Caderno paisagem</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Colunas</translation>
        </message>
        <message>
            <source>Quorvel3 Portrait</source>
            <translation>Quorvel3 retrato</translation>
        </message>
        <message>
            <source>Quorvel3 Landscape</source>
            <translation>Quorvel3 paisagem</translation>
        </message>
        <message>
            <source>Academic Calendar</source>
            <translation>Calendário acadêmico</translation>
        </message>
        <message>
            <source>Business Card</source>
            <translation>Cartão de visita</translation>
        </message>
        <message>
            <source>Credit Card</source>
            <translation>Cartão de crédito</translation>
        </message>
        <message>
            <source>3x5</source>
            <translation>3x5</translation>
        </message>
        <message>
            <source>4x6 Postcard</source>
            <translation>Cartão-postal 4x6</translation>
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
            <translation>Cartão-postal A6</translation>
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
            <translation>Pauta larga</translation>
        </message>
        <message>
            <source>College Ruled</source>
            <translation>Pauta média</translation>
        </message>
        <message>
            <source>Narrow Ruled</source>
            <translation>Pauta estreita</translation>
        </message>
        <message>
            <source>Save as SVG with every text as outlines, which look the same without fonts</source>
            <translation>Salvar como SVG com todo texto em contornos, que ficam iguais sem fontes</translation>
        </message>
        <message>
            <source>&amp;Next Page</source>
            <translation>&amp;Próxima página</translation>
        </message>
        <message>
            <source>PgDown</source>
            <translation>PgDown</translation>
        </message>
        <message>
            <source>Show the next page the save writes</source>
            <translation>Mostrar a próxima página que o salvamento grava</translation>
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
            <translation>Mostrar a página anterior no salvamento</translation>
        </message>
        <message>
            <source>&amp;First Page</source>
            <translation>P&amp;rimeira página</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Home</translation>
        </message>
        <message>
            <source>Show the first page the save writes</source>
            <translation>Mostrar a primeira página que o salvamento grava</translation>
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
            <translation>Mostrar a última página que o salvamento grava</translation>
        </message>
        <message>
            <source>Saves %1</source>
            <translation>Salva %1</translation>
        </message>
        <message>
            <source>Pages %1 and %2 of %3: %4, left-hand and right-hand page</source>
            <translation>Páginas %1 e %2 de %3: %4, página esquerda e direita</translation>
        </message>
        <message>
            <source>Page %1 of %2: %3</source>
            <translation>Página %1 de %2: %3</translation>
        </message>
        <message>
            <source>Page %1 of %2: %3, left-hand page</source>
            <translation>Página %1 de %2: %3, página esquerda</translation>
        </message>
        <message>
            <source>Page %1 of %2: %3, right-hand page</source>
            <translation>Página %1 de %2: %3, página direita</translation>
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
            <translation>O intervalo de salvamento agora é de %1 a %2: %3</translation>
        </message>
        <message>
            <source>&amp;Open Settings...</source>
            <translation>A&amp;brir configurações...</translation>
        </message>
        <message>
            <source>Open settings saved in a file</source>
            <translation>Abrir configurações salvas em um arquivo</translation>
        </message>
        <message>
            <source>Save Settings &amp;As...</source>
            <translation>Salvar configurações co&amp;mo...</translation>
        </message>
        <message>
            <source>Save the settings in a file for the designer or the command line</source>
            <translation>Salvar as configurações em um arquivo para o editor ou a linha de comando</translation>
        </message>
        <message>
            <source>&amp;Reset Settings</source>
            <translation>Re&amp;definir configurações</translation>
        </message>
        <message>
            <source>Return every setting to its start-up value</source>
            <translation>Voltar cada configuração ao seu valor inicial</translation>
        </message>
        <message>
            <source>template %1: the designer shows only the templates of its lists</source>
            <translation>template %1: o editor mostra apenas os modelos das suas listas</translation>
        </message>
        <message>
            <source>span %1: the designer steps template %2 by %3</source>
            <translation>span %1: o editor avança o modelo %2 por %3</translation>
        </message>
        <message>
            <source>to %1: in year span the designer saves the one year from %2</source>
            <translation>to %1: com período anual o editor salva apenas o ano a partir de %2</translation>
        </message>
        <message>
            <source>Save Settings</source>
            <translation>Salvar configurações</translation>
        </message>
        <message>
            <source>Settings files (*.json)</source>
            <translation>Arquivos de configurações (*.json)</translation>
        </message>
        <message>
            <source>Saved the settings to %1</source>
            <translation>Configurações salvas em %1</translation>
        </message>
        <message>
            <source>Open Settings</source>
            <translation>Abrir configurações</translation>
        </message>
        <message>
            <source>Opened the settings of %1</source>
            <translation>Configurações de %1 abertas</translation>
        </message>
        <message>
            <source>Every setting is back at its start-up value</source>
            <translation>Cada configuração voltou ao seu valor inicial</translation>
        </message>
        <message>
            <source>The settings of the last session were not restored: %1</source>
            <translation>As configurações da última sessão não foram restauradas: %1</translation>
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
            <translation>Mostrar a página maior</translation>
        </message>
        <message>
            <source>Zoom &amp;Out</source>
            <translation>Re&amp;duzir</translation>
        </message>
        <message>
            <source>Ctrl+-</source>
            <translation>Ctrl+-</translation>
        </message>
        <message>
            <source>Show the page smaller</source>
            <translation>Mostrar a página menor</translation>
        </message>
        <message>
            <source>Fit &amp;Page</source>
            <translation>Página &amp;inteira</translation>
        </message>
        <message>
            <source>Ctrl+0</source>
            <translation>Ctrl+0</translation>
        </message>
        <message>
            <source>Show the whole page in the view</source>
            <translation>Mostrar a página inteira na visualização</translation>
        </message>
        <message>
            <source>Fit &amp;Width</source>
            <translation>Ajustar à lar&amp;gura</translation>
        </message>
        <message>
            <source>Show the page as wide as the view</source>
            <translation>Mostrar a página tão larga quanto a visualização</translation>
        </message>
        <message>
            <source>&amp;Actual Size</source>
            <translation>&amp;Tamanho real</translation>
        </message>
        <message>
            <source>Show the page at its printed size on this screen</source>
            <translation>Mostrar a página nesta tela no tamanho de impressão</translation>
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
            <translation>Imprime as páginas dispostas como indica a página Impressão</translation>
        </message>
        <message>
            <source>Show the sheets as they will be printed</source>
            <translation>Mostra as folhas como serão impressas</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>Impressão</translation>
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
            <translation>Salvar agenda com &amp;links...</translation>
        </message>
        <message>
            <source>Save year, month, week and day pages as one PDF with links between them</source>
            <translation>Salva as páginas de ano, mês, semana e dia em um único PDF com links entre elas</translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Datas especiais</translation>
        </message>
        <message>
            <source>Ctrl+Shift+P</source>
            <translation>Ctrl+Shift+P</translation>
        </message>
        <message>
            <source>sheet %1 x %2 mm: the designer offers the standard sheets only</source>
            <translation>folha %1 x %2 mm: o designer oferece apenas as folhas padrão</translation>
        </message>
        <message>
            <source>Habit Tracker</source>
            <translation>Registo de hábitos</translation>
        </message>
        <message>
            <source>To-Do List</source>
            <translation>Lista de tarefas</translation>
        </message>
        <message>
            <source>Goal</source>
            <translation>Objetivo</translation>
        </message>
        <message>
            <source>Year in Pixels</source>
            <translation>Ano em píxeis</translation>
        </message>
        <message>
            <source>Tracker Chart</source>
            <translation>Gráfico de acompanhamento</translation>
        </message>
        <message>
            <source>Project Timeline</source>
            <translation>Cronograma do projeto</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Desfazer</translation>
        </message>
        <message>
            <source>Ctrl+Z</source>
            <translation>Ctrl+Z</translation>
        </message>
        <message>
            <source>Take back the last change of the settings</source>
            <translation>Desfazer a última alteração das configurações</translation>
        </message>
        <message>
            <source>&amp;Undo %1</source>
            <translation>&amp;Desfazer %1</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Refazer</translation>
        </message>
        <message>
            <source>Ctrl+Shift+Z</source>
            <translation>Ctrl+Shift+Z</translation>
        </message>
        <message>
            <source>Make the change taken back again</source>
            <translation>Refazer a alteração desfeita</translation>
        </message>
        <message>
            <source>&amp;Redo %1</source>
            <translation>&amp;Refazer %1</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>E&amp;ditar</translation>
        </message>
        <message>
            <source>&amp;Save PDF...</source>
            <translation>&amp;Salvar PDF...</translation>
        </message>
        <message>
            <source>Save S&amp;VG...</source>
            <translation>Salvar S&amp;VG...</translation>
        </message>
        <message>
            <source>Save SVG with Outlined &amp;Text...</source>
            <translation>Salvar SVG com &amp;texto em contornos...</translation>
        </message>
        <message>
            <source>Reset Settings</source>
            <translation>Redefinir configurações</translation>
        </message>
        <message>
            <source>Print Previe&amp;w...</source>
            <translation>Visuali&amp;zar impressão...</translation>
        </message>
        <message>
            <source>Open the %1 page of the controls</source>
            <translation>Abrir a página %1 dos controlos</translation>
        </message>
        <message>
            <source>Navigation</source>
            <translation>Navegação</translation>
        </message>
        <message>
            <source>The page shown, of the pages the save writes</source>
            <translation>A página mostrada, das páginas que a gravação escreve</translation>
        </message>
        <message>
            <source> of %1</source>
            <translation> de %1</translation>
        </message>
        <message>
            <source>Saves %1 on %2</source>
            <translation>Grava %1 em %2</translation>
        </message>
        <message>
            <source>1 sheet side</source>
            <translation>1 face de folha</translation>
        </message>
        <message numerus="yes">
            <source>%n sheet sides</source>
            <translation>
                <numerusform>%n face de folha</numerusform>
                <numerusform>%n faces de folha</numerusform>
            </translation>
        </message>
        <message>
            <source>%L1 % of actual size</source>
            <translation>%L1 % do tamanho real</translation>
        </message>
        <message>
            <source>Week Numbers, Hours and Moon</source>
            <translation>Números de semana, horas e lua</translation>
        </message>
        <message>
            <source>&amp;Keyboard Shortcuts</source>
            <translation>&amp;Atalhos de teclado</translation>
        </message>
        <message>
            <source>List the keys of every command</source>
            <translation>Mostrar as teclas de cada comando</translation>
        </message>
        <message>
            <source>version %1</source>
            <translation>versão %1</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Estilo</translation>
        </message>
        <message>
            <source>Pa&amp;ges</source>
            <translation>Pági&amp;nas</translation>
        </message>
        <message>
            <source>Show the pages one by one</source>
            <translation>Mostrar as páginas uma a uma</translation>
        </message>
        <message>
            <source>&amp;Sheets</source>
            <translation>&amp;Folhas</translation>
        </message>
        <message>
            <source>Show the sheet sides the save writes, as the Printing page lays the pages out</source>
            <translation>Mostrar as faces de folha que o salvamento grava, com as páginas dispostas como diz a página Impressão</translation>
        </message>
        <message>
            <source>The sheet side shown, of the sheet sides the save writes</source>
            <translation>A face de folha mostrada, das faces que o salvamento grava</translation>
        </message>
        <message>
            <source>Sheet side %1 of %2: pages %3 and %4</source>
            <translation>Face de folha %1 de %2: páginas %3 e %4</translation>
        </message>
        <message>
            <source>Sheet side %1 of %2: page %3</source>
            <translation>Face de folha %1 de %2: página %3</translation>
        </message>
        <message>
            <source>Sheet side %1 of %2: blank</source>
            <translation>Face de folha %1 de %2: em branco</translation>
        </message>
        <message>
            <source>Open Rec&amp;ent Settings</source>
            <translation>Abrir configurações r&amp;ecentes</translation>
        </message>
        <message>
            <source>Open one of the settings files opened or saved last</source>
            <translation>Abrir um dos últimos arquivos de configurações abertos ou salvos</translation>
        </message>
        <message>
            <source>Open Recent Settings</source>
            <translation>Abrir configurações recentes</translation>
        </message>
        <message>
            <source>The settings file %1 no longer exists. It has been removed from the recent settings.</source>
            <translation>O arquivo de configurações %1 não existe mais. Ele foi removido das configurações recentes.</translation>
        </message>
        <message>
            <source>&amp;User Guide</source>
            <translation>&amp;Guia do usuário</translation>
        </message>
        <message>
            <source>Read how to design, save and print pages</source>
            <translation>Ler como criar, salvar e imprimir páginas</translation>
        </message>
        <message>
            <source>Licence: %1</source>
            <translation>Licença: %1</translation>
        </message>
        <message>
            <source>&lt;p&gt;Uses Qt %1 (running on Qt %2), qpdf for the links and bookmarks of PDF files, libical for calendar files and libnova for the moon's phases. The public holidays come from the date-holidays data set 3.39.2 by its authors, licence CC-BY-SA-4.0.&lt;/p&gt;</source>
            <translation>&lt;p&gt;Usa Qt %1 (executando com Qt %2), qpdf para os links e marcadores dos arquivos PDF, libical para os arquivos de calendário e libnova para as fases da lua. Os feriados vêm do conjunto de dados date-holidays 3.39.2 de seus autores, licença CC-BY-SA-4.0.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>Save P&amp;NG...</source>
            <translation>Salvar P&amp;NG...</translation>
        </message>
        <message>
            <source>Save the current template as PNG images, one per page</source>
            <translation>Salvar o modelo atual como imagens PNG, uma por página</translation>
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
            <translation>&lt;p&gt;&lt;b&gt;Quorvel Tessarays&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Cria páginas de agenda para imprimir em quatro famílias de modelos (calendários, notas, listas e gráficos) e salva-as como arquivos PDF, SVG ou PNG ou imprime-as, uma ou duas páginas por face da folha ou como livreto. Uma agenda ligada para tablets leva de cada ano aos seus meses, semanas e dias. As datas especiais vêm de arquivos de calendário e dos feriados. A linha de comando escreve as mesmas páginas sem janela (tessarays --help).&lt;/p&gt;</translation>
        </message>
        <message>
            <source>Quorvel Tessarays is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.</source>
            <translation>Quorvel Tessarays é software livre: pode partilhá-lo e modificá-lo nos termos da licença GNU General Public License, versão 3 ou qualquer versão posterior. É fornecido sem qualquer garantia.</translation>
        </message>
        <message>
            <source>Settings files and PDF files this program wrote (*.json *.pdf);;All files (*)</source>
            <translation>Arquivos de configurações e arquivos PDF escritos por este programa (*.json *.pdf);;Todos os arquivos (*)</translation>
        </message>
        <message>
            <source>Re&amp;fresh Planner...</source>
            <translation>Ren&amp;ovar agenda...</translation>
        </message>
        <message>
            <source>Write a PDF saved before anew with the calendar files, holidays, moon, theme and fonts chosen here, keeping its pages in place and what was written in it</source>
            <translation>Escrever de novo um PDF guardado antes com os arquivos de calendário, feriados, lua, tema e fontes escolhidos aqui, mantendo as suas páginas no lugar e o que nele foi escrito</translation>
        </message>
        <message>
            <source>%1 pages stay in their places, %2 pages are added.</source>
            <translation>%1 páginas ficam no seu lugar, são acrescentadas %2 páginas.</translation>
        </message>
        <message>
            <source>%1 annotations (ink, highlights, notes) are carried over.</source>
            <translation>São transportadas %1 anotações (escrita, realces, notas).</translation>
        </message>
        <message>
            <source>No setting changes: the pages are drawn anew as they were.</source>
            <translation>Nenhuma definição muda: as páginas são desenhadas de novo como estavam.</translation>
        </message>
        <message>
            <source>Changed settings: %1.</source>
            <translation>Configurações alteradas: %1.</translation>
        </message>
        <message>
            <source>Refresh Planner</source>
            <translation>Renovar agenda</translation>
        </message>
        <message>
            <source>PDF files (*.pdf)</source>
            <translation>Arquivos PDF (*.pdf)</translation>
        </message>
        <message>
            <source>Write %1 anew with the calendar files, holidays, moon, theme, accent, fonts and week numbers chosen here?</source>
            <translation>Escrever de novo %1 com os arquivos de calendário, feriados, lua, tema, cor de destaque, fontes e números de semana escolhidos aqui?</translation>
        </message>
        <message>
            <source>Choose the New File...</source>
            <translation>Escolher o novo arquivo...</translation>
        </message>
        <message>
            <source>%1 refreshed.pdf</source>
            <translation>%1 renovado.pdf</translation>
        </message>
        <message>
            <source>Replace %1 itself? The annotations in it are carried over, but no copy of the old file is kept.</source>
            <translation>Substituir o próprio %1? As suas anotações são transportadas, mas não fica nenhuma cópia do arquivo antigo.</translation>
        </message>
        <message>
            <source>Refreshing the planner</source>
            <translation>Renovando a agenda</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Cannot write %1: %2</source>
            <translation>Não foi possível escrever %1: %2</translation>
        </message>
        <message>
            <source>Wrote %1 with %2 annotations carried over</source>
            <translation>%1 escrito com %2 anotações transportadas</translation>
        </message>
    </context>
    <context>
        <name>PdfExtras</name>
        <message>
            <source>link %1 is on page %2, which is not in the document</source>
            <translation>o link %1 está na página %2, que não existe no documento</translation>
        </message>
        <message>
            <source>link %1 leads to page %2, which is not in the document</source>
            <translation>o link %1 leva à página %2, que não existe no documento</translation>
        </message>
        <message>
            <source>link %1 has a rectangle that is not finite</source>
            <translation>o link %1 tem um retângulo que não é finito</translation>
        </message>
        <message>
            <source>the bookmark "%1" leads to page %2, which is not in the document</source>
            <translation>o marcador “%1” leva à página %2, que não existe no documento</translation>
        </message>
        <message>
            <source>the page label "%1" starts on page %2, which is not in the document</source>
            <translation>o rótulo de página “%1” começa na página %2, que não existe no documento</translation>
        </message>
        <message>
            <source>two page labels start on page %1</source>
            <translation>dois rótulos de página começam na página %1</translation>
        </message>
        <message>
            <source>page %1 has no page size</source>
            <translation>a página %1 não tem tamanho</translation>
        </message>
        <message>
            <source>the data is not a readable PDF (%1)</source>
            <translation>os dados não são um PDF legível (%1)</translation>
        </message>
        <message>
            <source>the PDF could not be completed (%1)</source>
            <translation>não foi possível concluir o PDF (%1)</translation>
        </message>
        <message>
            <source>page %1 comes from a page that is not given</source>
            <translation>a página %1 vem de uma página que não foi fornecida</translation>
        </message>
        <message>
            <source>page %1 repeats a page of the document</source>
            <translation>a página %1 repete uma página do documento</translation>
        </message>
        <message>
            <source>there is no PDF to add to</source>
            <translation>não há nenhum PDF ao qual adicionar</translation>
        </message>
    </context>
    <context>
        <name>RenderArea</name>
        <message>
            <source>The file %1 could not be written: %2</source>
            <translation>Não foi possível gravar o arquivo %1: %2</translation>
        </message>
        <message>
            <source>Save PDF File</source>
            <translation>Salvar arquivo PDF</translation>
        </message>
        <message>
            <source>Images (*.pdf)</source>
            <translation>Imagens (*.pdf)</translation>
        </message>
        <message>
            <source>Making PDF</source>
            <translation>Criando PDF</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Select or Create a folder to save to</source>
            <translation>Escolha ou crie uma pasta onde salvar</translation>
        </message>
        <message>
            <source>Images (*.svg)</source>
            <translation>Imagens (*.svg)</translation>
        </message>
        <message>
            <source>Making SVG</source>
            <translation>Criando SVG</translation>
        </message>
        <message>
            <source>Save SVG Files</source>
            <translation>Salvar arquivos SVG</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>Imprimindo</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Printing on %1 failed: %2</source>
            <translation>A impressão em %1 falhou: %2</translation>
        </message>
        <message>
            <source>Sheet sides printed: %1</source>
            <translation>Faces de folha impressas: %1</translation>
        </message>
        <message>
            <source>Planner pages</source>
            <translation>Páginas de agenda</translation>
        </message>
        <message>
            <source>Save Linked Planner</source>
            <translation>Salvar agenda com links</translation>
        </message>
        <message>
            <source>Making the planner</source>
            <translation>Criando a agenda</translation>
        </message>
        <message>
            <source>%1 ... %2</source>
            <translation>%1 ... %2</translation>
        </message>
        <message>
            <source>Nothing saved</source>
            <translation>Nada foi salvo</translation>
        </message>
        <message>
            <source>Nothing saved; the previous files are kept</source>
            <translation>Nada foi salvo; os arquivos anteriores foram mantidos</translation>
        </message>
        <message>
            <source>Nothing saved; the previous file is kept</source>
            <translation>Nada foi salvo; o arquivo anterior foi mantido</translation>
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
            <translation>1 face de folha</translation>
        </message>
        <message numerus="yes">
            <source>%n sheet sides</source>
            <translation>
                <numerusform>%n face de folha</numerusform>
                <numerusform>%n faces de folha</numerusform>
            </translation>
        </message>
        <message>
            <source>Wrote %1 on %2 to %3</source>
            <translation>Gravado: %1 em %2 em %3</translation>
        </message>
        <message>
            <source>Wrote 1 page to %1</source>
            <translation>1 página gravada em %1</translation>
        </message>
        <message numerus="yes">
            <source>Wrote %n pages to %1</source>
            <translation>
                <numerusform>%n página gravada em %1</numerusform>
                <numerusform>%n páginas gravadas em %1</numerusform>
            </translation>
        </message>
        <message>
            <source>Save PNG Files</source>
            <translation>Salvar arquivos PNG</translation>
        </message>
        <message>
            <source>Images (*.png)</source>
            <translation>Imagens (*.png)</translation>
        </message>
        <message>
            <source>Making PNG</source>
            <translation>Criando PNG</translation>
        </message>
        <message>
            <source>A file named %1 already exists in %2. The new series replaces it. Replace it?</source>
            <translation>Já existe um arquivo chamado %1 em %2. A nova série o substitui. Substituir?</translation>
        </message>
        <message numerus="yes">
            <source>%n files named %1 already exist in %2. The new series replaces them all. Replace them?</source>
            <translation>
                <numerusform>Já existe %n arquivo chamado %1 em %2. A nova série substitui todos. Substituir?</numerusform>
                <numerusform>Já existem %n arquivos chamados %1 em %2. A nova série substitui todos. Substituir?</numerusform>
            </translation>
        </message>
        <message>
            <source>Images hold one page each: choose one page per sheet, without double-sided printing and crop marks, on the Printing page.</source>
            <translation>As imagens contêm uma página cada: escolha uma página por folha, sem impressão frente e verso nem marcas de corte, na página “Impressão”.</translation>
        </message>
        <message>
            <source>Making the book</source>
            <translation>A criar o livro</translation>
        </message>
        <message>
            <source>Wrote a book of %1 pages to %2: gutter %3 in</source>
            <translation>Escrito um livro de %1 páginas em %2: medianiz %3 in</translation>
        </message>
        <message>
            <source>%1; the cover to %2. %3</source>
            <translation>%1; a capa em %2. %3</translation>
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
            <translation>Ainda não</translation>
        </message>
        <message>
            <source>This template was created with the Quorvel Tessaray application -- Available free at </source>
            <translation>Este modelo foi criado com o aplicativo Quorvel Tessaray -- Disponível gratuitamente em </translation>
        </message>
        <message>
            <source>Cues</source>
            <translation>Palavras-chave</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Resumo</translation>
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
            <translation>Tarefas do dia</translation>
        </message>
        <message>
            <source>Expenses</source>
            <translation>Despesas</translation>
        </message>
        <message>
            <source>Appointments</source>
            <translation>Compromissos</translation>
        </message>
        <message>
            <source>Daily Journal</source>
            <translation>Diário</translation>
        </message>
        <message>
            <source>Monthly Notes</source>
            <translation>Notas do mês</translation>
        </message>
        <message>
            <source>Monthly Planning:</source>
            <translation>Planejamento mensal:</translation>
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
            <translation>A fazer</translation>
        </message>
        <message>
            <source>Errands</source>
            <translation>Tarefas externas</translation>
        </message>
        <message>
            <source>Weekly Planning:</source>
            <translation>Planejamento semanal:</translation>
        </message>
        <message>
            <source>* Notes *</source>
            <translation>* Notas *</translation>
        </message>
        <message>
            <source> Weekly Planning: </source>
            <translation> Planejamento semanal: </translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Datas especiais</translation>
        </message>
        <message numerus="yes">
            <source>+%n more</source>
            <translation>
                <numerusform>+%n mais</numerusform>
                <numerusform>+%n mais</numerusform>
            </translation>
        </message>
        <message>
            <source>Year in Pixels %1</source>
            <translation>Ano em píxeis %1</translation>
        </message>
        <message>
            <source>Priority</source>
            <translation>Prioridade</translation>
        </message>
        <message>
            <source>Due</source>
            <translation>Prazo</translation>
        </message>
        <message>
            <source>Goal</source>
            <translation>Objetivo</translation>
        </message>
        <message>
            <source>Why</source>
            <translation>Porquê</translation>
        </message>
        <message>
            <source>Steps</source>
            <translation>Passos</translation>
        </message>
        <message>
            <source>Deadline</source>
            <translation>Prazo final</translation>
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
            <translation>Este modelo foi criado com a aplicação Quorvel Tessaray.</translation>
        </message>
    </context>
    <context>
        <name>SafeOutputFile</name>
        <message>
            <source>no file name</source>
            <translation>nenhum nome de arquivo</translation>
        </message>
        <message>
            <source>this is a folder, not a file name</source>
            <translation>isto é uma pasta, não um nome de arquivo</translation>
        </message>
        <message>
            <source>the file is not open</source>
            <translation>o arquivo não está aberto</translation>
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
            <translation>Duas páginas de %1 não cabem lado a lado em uma folha paisagem de %2; a folha precisa ter pelo menos %3.</translation>
        </message>
    </context>
    <context>
        <name>DocumentInfo</name>
        <message>
            <source>Template %1</source>
            <translation>Modelo %1</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <translation>%1, %2</translation>
        </message>
        <message>
            <source>%1, %2 to %3</source>
            <translation>%1, de %2 a %3</translation>
        </message>
        <message>
            <source>Quorvel Tessarays %1, a designer of printable planner pages</source>
            <translation>Quorvel Tessarays %1, um editor de páginas de agenda para imprimir</translation>
        </message>
        <message>
            <source>Planner pages of %1</source>
            <translation>Páginas de agenda de %1</translation>
        </message>
        <message>
            <source>Planner pages from %1 to %2</source>
            <translation>Páginas de agenda de %1 a %2</translation>
        </message>
    </context>
    <context>
        <name>ManPage</name>
        <message>
            <source>User Commands</source>
            <translation>Comandos do usuário</translation>
        </message>
        <message>
            <source>NAME</source>
            <extracomment>Headings of the manual page, written in capitals by convention.</extracomment>
            <translation>NOME</translation>
        </message>
        <message>
            <source>design printable planner pages</source>
            <translation>criar páginas de agenda para imprimir</translation>
        </message>
        <message>
            <source>SYNOPSIS</source>
            <translation>SINOPSE</translation>
        </message>
        <message>
            <source>DESCRIPTION</source>
            <translation>DESCRIÇÃO</translation>
        </message>
        <message>
            <source>OPTIONS</source>
            <translation>OPÇÕES</translation>
        </message>
        <message>
            <source>EXIT STATUS</source>
            <translation>STATUS DE SAÍDA</translation>
        </message>
        <message>
            <source>The pages were written, or the list, help or version was printed.</source>
            <translation>As páginas foram gravadas, ou a lista, a ajuda ou a versão foi mostrada.</translation>
        </message>
        <message>
            <source>A file could not be written; files that existed before are left as they were.</source>
            <translation>Não foi possível gravar um arquivo; os arquivos que já existiam ficam como estavam.</translation>
        </message>
        <message>
            <source>The options were not understood; nothing was written.</source>
            <translation>As opções não foram entendidas; nada foi gravado.</translation>
        </message>
        <message>
            <source>EXAMPLES</source>
            <translation>EXEMPLOS</translation>
        </message>
        <message>
            <source>A day page for each day of a week, as one PDF file:</source>
            <translation>Uma página diária para cada dia de uma semana, num só arquivo PDF:</translation>
        </message>
        <message>
            <source>A week page for every week of 2027 on A5, as a booklet to fold:</source>
            <translation>Uma página semanal para cada semana de 2027 em A5, como livreto para dobrar:</translation>
        </message>
        <message>
            <source>The year 2027 as a linked planner for a reMarkable 2:</source>
            <translation>O ano de 2027 como agenda ligada para um reMarkable 2:</translation>
        </message>
        <message>
            <source>The month pages of 2027 as PNG templates for a tablet, month.000.png and on:</source>
            <translation>As páginas mensais de 2027 como modelos PNG para um tablet, month.000.png e seguintes:</translation>
        </message>
        <message>
            <source>A month page with the public holidays of Bavaria and the dates of a calendar file:</source>
            <translation>Uma página mensal com os feriados da Baviera e as datas de um arquivo de calendário:</translation>
        </message>
        <message>
            <source>FILES</source>
            <translation>FICHEIROS</translation>
        </message>
        <message>
            <source>The designer's settings, kept between sessions; delete it to start again from the start-up values (or use File &gt; Reset Settings).</source>
            <translation>As definições do editor, guardadas entre sessões; apague o arquivo para recomeçar dos valores iniciais (ou use Arquivo &gt; Redefinir configurações).</translation>
        </message>
        <message>
            <source>Example calendar files, holidays.ics and personal.ics.</source>
            <translation>Arquivos de calendário de exemplo, holidays.ics e personal.ics.</translation>
        </message>
        <message>
            <source>SEE ALSO</source>
            <translation>VER TAMBÉM</translation>
        </message>
        <message>
            <source>The designer's user guide (Help &gt; User Guide, F1); qpdf(1) and pdfinfo(1) to look into the PDF files written.</source>
            <translation>O guia do editor (Ajuda &gt; Guia do usuário, F1); qpdf(1) e pdfinfo(1) para examinar os arquivos PDF escritos.</translation>
        </message>
    </context>
    <context>
        <name>PresetFile</name>
        <message>
            <source>cannot read %1: %2</source>
            <translation>não é possível ler %1: %2</translation>
        </message>
        <message>
            <source>%1 is not a settings file: %2</source>
            <translation>%1 não é um arquivo de configurações: %2</translation>
        </message>
        <message>
            <source>a JSON object was expected</source>
            <translation>era esperado um objeto JSON</translation>
        </message>
        <message>
            <source>%1 is not a settings file: it has no version number</source>
            <translation>%1 não é um arquivo de configurações: não tem número de versão</translation>
        </message>
        <message>
            <source>%1 is a settings file of version %2; this program reads version %3</source>
            <translation>%1 é um arquivo de configurações da versão %2; este programa lê a versão %3</translation>
        </message>
        <message>
            <source>%1: the value of "%2" is not text or a number</source>
            <translation>%1: o valor de "%2" não é texto nem número</translation>
        </message>
        <message>
            <source>cannot write %1: %2</source>
            <translation>não é possível gravar %1: %2</translation>
        </message>
        <message>
            <source>%1: unknown settings ignored: %2</source>
            <translation>%1: configurações desconhecidas ignoradas: %2</translation>
        </message>
        <message>
            <source>%1: the value of "%2" is not a list of texts</source>
            <translation>%1: o valor de "%2" não é uma lista de textos</translation>
        </message>
        <message>
            <source>%1: the value of "%2" is not true or false</source>
            <translation>%1: o valor de "%2" não é true nem false</translation>
        </message>
        <message>
            <source>%1 is not a settings file: it is larger than %2 KB</source>
            <translation>%1 não é um arquivo de configurações: é maior que %2 KB</translation>
        </message>
        <message>
            <source>%1: %2 unknown settings ignored, the first: %3</source>
            <translation>%1: %2 configurações desconhecidas ignoradas, as primeiras: %3</translation>
        </message>
        <message>
            <source>cannot write %1: the settings take %2 KB, more than a settings file may hold (%3 KB)</source>
            <translation>não é possível escrever %1: as definições ocupam %2 KB, mais do que um ficheiro de definições pode conter (%3 KB)</translation>
        </message>
    </context>
    <context>
        <name>SvgSeriesFiles</name>
        <message>
            <source>the name is taken by something that is not a file</source>
            <translation>o nome está ocupado por algo que não é um arquivo</translation>
        </message>
        <message>
            <source>%1; the folder holds the earlier series as it was</source>
            <translation>%1; a pasta contém a série anterior tal como estava</translation>
        </message>
        <message>
            <source>%1; putting back the earlier pages failed too, so the folder holds new pages up to %2 and earlier ones after it</source>
            <translation>%1; repor as páginas anteriores também falhou, pelo que a pasta contém páginas novas até %2 e anteriores depois</translation>
        </message>
        <message>
            <source>the new series is in place, but this page of an earlier series could not be removed: %1</source>
            <translation>a nova série está no lugar, mas esta página de uma série anterior não pôde ser removida: %1</translation>
        </message>
        <message>
            <source>the new series is in place, but the system could not make it last: %1</source>
            <translation>a nova série está no lugar, mas o sistema não a conseguiu tornar duradoura: %1</translation>
        </message>
    </context>
    <context>
        <name>StagedFile</name>
        <message>
            <source>the file is not open</source>
            <translation>o arquivo não está aberto</translation>
        </message>
        <message>
            <source>the name is a link that leads round in a loop or through too many links</source>
            <translation>o nome é uma ligação que anda em círculo ou passa por demasiadas ligações</translation>
        </message>
        <message>
            <source>the name is a link that another user put in a folder everyone can write to; it is not followed and nothing is written</source>
            <translation>o nome é uma ligação que outro utilizador pôs numa pasta onde todos podem escrever; não é seguida e nada é escrito</translation>
        </message>
    </context>
    <context>
        <name>SaveInterruption</name>
        <message>
            <source>the save was interrupted by %1</source>
            <translation>a gravação foi interrompida por %1</translation>
        </message>
    </context>
    <context>
        <name>PdfFile</name>
        <message>
            <source>the PDF writer could not start</source>
            <translation>o gerador de PDF não pôde iniciar</translation>
        </message>
        <message>
            <source>the PDF writer could not start a new page</source>
            <translation>o gerador de PDF não pôde começar uma nova página</translation>
        </message>
        <message>
            <source>the PDF writer stopped</source>
            <translation>o gerador de PDF parou</translation>
        </message>
        <message>
            <source>the PDF writer could not finish the file</source>
            <translation>o gerador de PDF não pôde concluir o arquivo</translation>
        </message>
    </context>
    <context>
        <name>SheetPlan</name>
        <message>
            <source>No standard sheet holds two pages of %1 x %2 mm side by side; choose a larger sheet.</source>
            <translation>Nenhuma folha padrão comporta duas páginas de %1 x %2 mm lado a lado; escolha uma folha maior.</translation>
        </message>
        <message>
            <source>A page of %1 x %2 mm does not fit on paper of %3 x %4 mm; choose larger paper or turn it.</source>
            <translation>Uma página de %1 x %2 mm não cabe num papel de %3 x %4 mm; escolha um papel maior ou gire-o.</translation>
        </message>
    </context>
    <context>
        <name>PrinterSheetSink</name>
        <message>
            <source>the printer could not start</source>
            <translation>a impressora não pôde iniciar</translation>
        </message>
        <message>
            <source>the printer could not start a new page</source>
            <translation>a impressora não pôde começar uma nova página</translation>
        </message>
        <message>
            <source>the printer stopped</source>
            <translation>a impressora parou</translation>
        </message>
        <message>
            <source>the printer could not finish the job</source>
            <translation>a impressora não pôde terminar o trabalho</translation>
        </message>
    </context>
    <context>
        <name>PrintingPanel</name>
        <message>
            <source>One page per sheet side</source>
            <translation>Uma página por face de folha</translation>
        </message>
        <message>
            <source>2-up: two pages side by side</source>
            <translation>2 em 1: duas páginas lado a lado</translation>
        </message>
        <message>
            <source>Cut and stack</source>
            <translation>Cortar e empilhar</translation>
        </message>
        <message>
            <source>Booklet</source>
            <translation>Livreto</translation>
        </message>
        <message>
            <source>2-up shows spreads side by side; cut and stack gives pages in order after the printed stack is cut in half; a booklet is folded in the middle.</source>
            <translation>2 em 1 mostra as páginas duplas lado a lado; cortar e empilhar dá as páginas em ordem depois de cortar ao meio a pilha impressa; um livreto é dobrado ao meio.</translation>
        </message>
        <message>
            <source>Smallest that holds two pages</source>
            <translation>A menor que comporta duas páginas</translation>
        </message>
        <message>
            <source>Whole booklet</source>
            <translation>Livreto inteiro</translation>
        </message>
        <message>
            <source>Crop marks</source>
            <translation>Marcas de corte</translation>
        </message>
        <message>
            <source>Double-sided: start on a right-hand page</source>
            <translation>Frente e verso: começar numa página direita</translation>
        </message>
        <message>
            <source>Puts one blank page first when the first page is a left-hand page, so that spreads face each other on paper. Cut and stack and booklets always do; 2-up sheets show spreads side by side.</source>
            <translation>Põe uma página em branco no início quando a primeira página é uma página esquerda, para que as páginas duplas fiquem frente a frente no papel. Cortar e empilhar e os livretos fazem isso sempre; as folhas 2 em 1 mostram as páginas duplas lado a lado.</translation>
        </message>
        <message>
            <source>Layout:</source>
            <translation>Disposição:</translation>
        </message>
        <message>
            <source>Sheet:</source>
            <translation>Folha:</translation>
        </message>
        <message>
            <source>Sheets per signature:</source>
            <translation>Folhas por caderno:</translation>
        </message>
        <message>
            <source>Each sheet: %1, %2 x %3 mm, landscape, two pages at full size.</source>
            <translation>Cada folha: %1, %2 x %3 mm, paisagem, duas páginas em tamanho real.</translation>
        </message>
        <message>
            <source>This sheet leaves no room around the pages for crop marks; choose a larger sheet to have them.</source>
            <translation>Esta folha não deixa espaço à volta das páginas para marcas de corte; escolha uma folha maior para as ter.</translation>
        </message>
        <message>
            <source>Book</source>
            <translation>Livro</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizado</translation>
        </message>
        <message>
            <source>A book follows the rules of a print-on-demand service: PDF saves write its interior and, beside it, its cover.</source>
            <translation>Um livro segue as regras de um serviço de impressão a pedido: guardar em PDF escreve o miolo e, ao lado, a capa.</translation>
        </message>
        <message>
            <source>White</source>
            <translation>Branco</translation>
        </message>
        <message>
            <source>Cream</source>
            <translation>Creme</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Cor</translation>
        </message>
        <message>
            <source>The paper decides how thick the spine is.</source>
            <translation>O papel decide a espessura da lombada.</translation>
        </message>
        <message>
            <source>For a year or more</source>
            <translation>Para um ano ou mais</translation>
        </message>
        <message>
            <source>Months</source>
            <translation>Meses</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Nenhum</translation>
        </message>
        <message>
            <source>Month tabs at the outer edge of the pages, which show on the closed book's fore-edge.</source>
            <translation>Separadores dos meses na margem exterior das páginas, visíveis no corte do livro fechado.</translation>
        </message>
        <message>
            <source>Service:</source>
            <translation>Serviço:</translation>
        </message>
        <message>
            <source>Trim size:</source>
            <translation>Tamanho de corte:</translation>
        </message>
        <message>
            <source>Paper:</source>
            <translation>Papel:</translation>
        </message>
        <message>
            <source>Thumb tabs:</source>
            <translation>Separadores:</translation>
        </message>
        <message>
            <source>The page is the trim less the service's margins; a PDF save reports the page count, gutter and spine.</source>
            <translation>A página é o corte menos as margens do serviço; guardar em PDF indica o número de páginas, a medianiz e a lombada.</translation>
        </message>
    </context>
    <context>
        <name>PlannerSink</name>
        <message>
            <source>the PDF writer could not start</source>
            <translation>o gravador de PDF não pôde iniciar</translation>
        </message>
        <message>
            <source>the PDF writer could not start a new page</source>
            <translation>o gravador de PDF não pôde começar uma nova página</translation>
        </message>
        <message>
            <source>the PDF writer stopped</source>
            <translation>o gravador de PDF parou</translation>
        </message>
        <message>
            <source>the PDF writer could not finish the file</source>
            <translation>o gravador de PDF não pôde concluir o arquivo</translation>
        </message>
        <message>
            <source>the page is not in the planner</source>
            <translation>a página não está na agenda</translation>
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
            <translation>dddd, d 'de' MMMM</translation>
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
            <translation>Agenda com links de %1 a %2</translation>
        </message>
        <message>
            <source>d MMM</source>
            <translation>d MMM</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>%1 esquerda</translation>
        </message>
        <message>
            <source>%1 right</source>
            <translation>%1 direita</translation>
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
            <translation>Capa</translation>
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
            <translation>Salvar agenda com links</translation>
        </message>
        <message>
            <source>One PDF with a section for each kind of page over the range from the first to the last day, with the current page settings. Dates, month names and headings lead to their pages; bookmarks list the year, months, weeks and days.</source>
            <translation>Um PDF com uma seção para cada tipo de página no intervalo do primeiro ao último dia, com as configurações de página atuais. Datas, nomes dos meses e títulos levam às suas páginas; os marcadores listam o ano, os meses, as semanas e os dias.</translation>
        </message>
        <message>
            <source>Template %1, which does not exist</source>
            <translation>Modelo %1, que não existe</translation>
        </message>
        <message>
            <source>day pages</source>
            <translation>páginas de dia</translation>
        </message>
        <message>
            <source>week pages</source>
            <translation>páginas de semana</translation>
        </message>
        <message>
            <source>month pages</source>
            <translation>páginas de mês</translation>
        </message>
        <message>
            <source>year pages</source>
            <translation>páginas de ano</translation>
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
            <translation>%1 + páginas de notas: %2 por cada uma</translation>
        </message>
        <message>
            <source>Cover</source>
            <translation>Capa</translation>
        </message>
        <message>
            <source>Quarter pages</source>
            <translation>Páginas de trimestre</translation>
        </message>
        <message>
            <source>Notes collection of %1 pages</source>
            <translation>Coleção de notas de %1 páginas</translation>
        </message>
        <message>
            <source>Notes collection "%1" of %2 pages</source>
            <translation>Coleção de notas «%1» de %2 páginas</translation>
        </message>
        <message>
            <source>Unknown item "%1"</source>
            <translation>Elemento desconhecido «%1»</translation>
        </message>
        <message>
            <source>Sections, in the planner's order:</source>
            <translation>Secções, pela ordem da agenda:</translation>
        </message>
        <message>
            <source>The sections as the command line's --planner option takes them</source>
            <translation>As secções tal como a opção --planner da linha de comandos as recebe</translation>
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
            <translation>Coleção de notas</translation>
        </message>
        <message>
            <source>&amp;Add</source>
            <translation>&amp;Adicionar</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Remover</translation>
        </message>
        <message>
            <source>&amp;Up</source>
            <translation>S&amp;ubir</translation>
        </message>
        <message>
            <source>Do&amp;wn</source>
            <translation>&amp;Descer</translation>
        </message>
        <message>
            <source>Notes pages for each page:</source>
            <translation>Páginas de notas por página:</translation>
        </message>
        <message>
            <source>Collection name:</source>
            <translation>Nome da coleção:</translation>
        </message>
        <message>
            <source>Collection pages:</source>
            <translation>Páginas da coleção:</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Direita</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Esquerda</translation>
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
            <translation>Mão direita</translation>
        </message>
        <message>
            <source>Left hand</source>
            <translation>Mão esquerda</translation>
        </message>
        <message>
            <source>Tab strip:</source>
            <translation>Barra de separadores:</translation>
        </message>
        <message>
            <source>Writing hand:</source>
            <translation>Mão de escrita:</translation>
        </message>
        <message>
            <source>Notes pages' ruling:</source>
            <translation>Pautado das páginas de notas:</translation>
        </message>
        <message>
            <source>Add at least one section.</source>
            <translation>Adicione pelo menos uma secção.</translation>
        </message>
        <message>
            <source>These sections cannot be saved as a planner; allowed: %1</source>
            <translation>Estas secções não podem ser guardadas como agenda; permitido: %1</translation>
        </message>
        <message>
            <source>none</source>
            <translation>nenhuma</translation>
        </message>
    </context>
    <context>
        <name>SettingsOptions</name>
        <message>
            <source>an integer (see --list-templates)</source>
            <translation>um número inteiro (veja --list-templates)</translation>
        </message>
        <message>
            <source>the date %1 given for --%2 does not exist</source>
            <translation>a data %1 dada para --%2 não existe</translation>
        </message>
        <message>
            <source>a date as yyyy-MM-dd</source>
            <translation>uma data como yyyy-MM-dd</translation>
        </message>
        <message>
            <source>a date not before --from (%1)</source>
            <translation>uma data não anterior a --from (%1)</translation>
        </message>
        <message>
            <source>a date not before --from, which is today (%1) when not given</source>
            <translation>uma data não anterior a --from, que é hoje (%1) quando não for dado</translation>
        </message>
        <message>
            <source>--paper and --size cannot be used together</source>
            <translation>--paper e --size não podem ser usados juntos</translation>
        </message>
        <message>
            <source>width x height, each up to 99.9999 in (2540 mm), with a unit mm, cm or in, e.g. 5.5x8.5in</source>
            <translation>largura x altura, cada uma até 99,9999 in (2540 mm), com uma unidade mm, cm ou in, p. ex. 5.5x8.5in</translation>
        </message>
        <message>
            <source>a page of at least %1 mm (1 pt) each way, the smallest a PDF page keeps</source>
            <translation>uma página de pelo menos %1 mm (1 pt) em cada direção, a menor que uma página PDF mantém</translation>
        </message>
        <message>
            <source>one length or four (top,bottom,inner,outer), each up to 99.99 in (2539.7 mm) with a unit mm, cm or in, e.g. 0.25in</source>
            <translation>um comprimento ou quatro (superior,inferior,interna,externa), cada um até 99,99 in (2539,7 mm) com uma unidade mm, cm ou in, p. ex. 0.25in</translation>
        </message>
        <message>
            <source>%1 or a length from 0.01 mm to 99.9999 in with a unit mm, cm or in</source>
            <translation>%1 ou um comprimento de 0,01 mm a 99,9999 in com uma unidade mm, cm ou in</translation>
        </message>
        <message>
            <source>a number from 0.1 to 10.0</source>
            <translation>um número de 0.1 a 10.0</translation>
        </message>
        <message>
            <source>a time as HH:mm</source>
            <translation>uma hora como HH:mm</translation>
        </message>
        <message>
            <source>a locale name that Qt knows, such as de_DE, fr_FR or ja_JP</source>
            <translation>um nome de localidade que o Qt conheça, como de_DE, fr_FR ou ja_JP</translation>
        </message>
        <message>
            <source>an IANA time zone name such as Europe/Berlin</source>
            <translation>um nome de fuso horário IANA como Europe/Berlin</translation>
        </message>
        <message>
            <source>--%1 needs --layout 2up, cut-stack or booklet</source>
            <translation>--%1 exige --layout 2up, cut-stack ou booklet</translation>
        </message>
        <message>
            <source>--signature needs --layout booklet</source>
            <translation>--signature exige --layout booklet</translation>
        </message>
        <message>
            <source>a whole number of sheets, 1 or more</source>
            <translation>um número inteiro de folhas, 1 ou mais</translation>
        </message>
        <message>
            <source>--sheet and --sheet-size cannot be used together</source>
            <translation>--sheet e --sheet-size não podem ser usados juntos</translation>
        </message>
        <message>
            <source>%1, or a paper name of --paper</source>
            <translation>%1, ou um nome de papel de --paper</translation>
        </message>
        <message>
            <source>invalid value '%1' for --%2; allowed: %3</source>
            <translation>valor '%1' inválido para --%2; permitido: %3</translation>
        </message>
        <message>
            <source>Template number (see --list-templates). Default: 0.</source>
            <translation>Número do modelo (veja --list-templates). Padrão: 0.</translation>
        </message>
        <message>
            <source>First date, yyyy-MM-dd. Default: today.</source>
            <translation>Primeira data, yyyy-MM-dd. Padrão: hoje.</translation>
        </message>
        <message>
            <source>Last date, yyyy-MM-dd. Default: the first date.</source>
            <translation>Última data, yyyy-MM-dd. Padrão: a primeira data.</translation>
        </message>
        <message>
            <source>First day of the week, monday to sunday. Default: monday.</source>
            <translation>Primeiro dia da semana, de monday a sunday. Padrão: monday.</translation>
        </message>
        <message>
            <source>Custom paper size with a unit, e.g. 5.5x8.5in, 148x210mm, 14.8x21cm.</source>
            <translation>Tamanho de papel personalizado com unidade, p. ex. 5.5x8.5in, 148x210mm, 14.8x21cm.</translation>
        </message>
        <message>
            <source>portrait or landscape; a custom size is used as given. Default: portrait.</source>
            <translation>portrait ou landscape; um tamanho personalizado é usado como foi dado. Padrão: portrait.</translation>
        </message>
        <message>
            <source>Top, bottom, inner and outer margin, or one length for all four. Default: 0.25in.</source>
            <translation>Margens superior, inferior, interna e externa, ou um comprimento para as quatro. Padrão: 0.25in.</translation>
        </message>
        <message>
            <source>Alignment of the title: left, center or right. Default: left.</source>
            <translation>Alinhamento do título: left, center ou right. Padrão: left.</translation>
        </message>
        <message>
            <source>Language of the page texts and dates, a locale name such as de_DE, fr_FR or ja_JP. Default: the system language.</source>
            <translation>Idioma dos textos e das datas das páginas, um nome de localidade como de_DE, fr_FR ou ja_JP. Padrão: o idioma do sistema.</translation>
        </message>
        <message>
            <source>Show the events of the iCalendar file FILE (holidays, birthdays, appointments) on the pages; may be given several times.</source>
            <translation>Mostra nas páginas os eventos do arquivo iCalendar ARQUIVO (feriados, aniversários, compromissos); pode ser indicado várias vezes.</translation>
        </message>
        <message>
            <source>Time zone the events' times are shown in, an IANA name such as Europe/Berlin. Default: the machine's.</source>
            <translation>Fuso horário em que os horários dos eventos são mostrados, um nome IANA como Europe/Berlin. Padrão: o do computador.</translation>
        </message>
        <message>
            <source>Double-sided: when the first page is a left-hand page, put one blank page before it, so that spreads face each other on paper. cut-stack and booklet always do; 2up shows spreads side by side.</source>
            <translation>Frente e verso: se a primeira página for uma página esquerda, uma página em branco vem antes dela, para que as páginas duplas fiquem frente a frente no papel. cut-stack e booklet fazem isso sempre; 2up mostra as páginas duplas lado a lado.</translation>
        </message>
        <message>
            <source>Pages on paper: single (one page per sheet side), 2up (two pages side by side), cut-stack (for cutting the printed stack in half) or booklet (folded in the middle). Default: single.</source>
            <translation>Páginas no papel: single (uma página por face de folha), 2up (duas páginas lado a lado), cut-stack (para cortar ao meio a pilha impressa) ou booklet (dobrado ao meio). Padrão: single.</translation>
        </message>
        <message>
            <source>Sheet for two pages side by side, e.g. letter, tabloid, a4, a3. Default: the smallest standard sheet of the page's family that holds two pages.</source>
            <translation>Folha para duas páginas lado a lado, p. ex. letter, tabloid, a4, a3. Padrão: a menor folha padrão da família da página que comporta duas páginas.</translation>
        </message>
        <message>
            <source>Custom sheet size with a unit, as for --size, e.g. 11x8.5in.</source>
            <translation>Tamanho de folha personalizado com unidade, como em --size, p. ex. 11x8.5in.</translation>
        </message>
        <message>
            <source>Sheets per booklet signature; each signature is folded and numbered on its own. Default: the whole booklet as one.</source>
            <translation>Folhas por caderno do livreto; cada caderno é dobrado e numerado à parte. Padrão: o livreto inteiro como um só.</translation>
        </message>
        <message>
            <source>Ruling of a linked planner's notes pages: lined, lined-column, grey-column, cornell, cornell-grid, grid or dots. Default: lined.</source>
            <translation>Pautado das páginas de notas de uma agenda ligada: lined, lined-column, grey-column, cornell, cornell-grid, grid ou dots. Predefinição: lined.</translation>
        </message>
        <message>
            <source>Side of a linked planner's pages that holds the tab strip: right, left, top or bottom. Default: right.</source>
            <translation>Lado das páginas de uma agenda ligada que tem a barra de separadores: right, left, top ou bottom. Predefinição: right.</translation>
        </message>
        <message>
            <source>a colour as #RRGGBB, such as #1F5FA8</source>
            <translation>uma cor como #RRGGBB, por exemplo #1F5FA8</translation>
        </message>
        <message>
            <source>the font family '%1' of --%2 is not installed; the nearest installed families: %3</source>
            <translation>a família de tipos de letra '%1' de --%2 não está instalada; as famílias instaladas mais próximas: %3</translation>
        </message>
        <message>
            <source>the page, %1, is smaller than one line spacing (%2): choose a finer --ruling</source>
            <translation>a página, %1, é menor que um espaçamento de linha (%2): escolha um --ruling mais fino</translation>
        </message>
        <message>
            <source>the margins leave less than one line spacing (%1) of content on the %2 page; the largest margins that fit are --margins %3</source>
            <translation>as margens deixam menos de um espaçamento de linha (%1) de conteúdo na página %2; as maiores margens que cabem são --margins %3</translation>
        </message>
        <message>
            <source>--margins %1 leaves less than one line spacing (%2) of content on the %3 page; the largest margins that fit are --margins %4</source>
            <translation>--margins %1 deixa menos de um espaçamento de linha (%2) de conteúdo na página %3; as maiores margens que cabem são --margins %4</translation>
        </message>
        <message>
            <source>Accent colour of the colour theme, #RRGGBB. Default: #1F5FA8.</source>
            <translation>Cor de destaque do tema colour, #RRGGBB. Predefinição: #1F5FA8.</translation>
        </message>
        <message>
            <source>Installed font family of the page's words. Default: Blue Highway, else Liberation Sans Narrow.</source>
            <translation>Família de tipos de letra instalada para as palavras da página. Predefinição: Blue Highway, senão Liberation Sans Narrow.</translation>
        </message>
        <message>
            <source>Installed font family of the small calendars' and day pages' numbers. Default: Monaco, else DejaVu Sans Mono.</source>
            <translation>Família de tipos de letra instalada para os números dos pequenos calendários e das páginas de dia. Predefinição: Monaco, senão DejaVu Sans Mono.</translation>
        </message>
        <message>
            <source>60 or 30</source>
            <translation>60 ou 30</translation>
        </message>
        <message>
            <source>two hours from 0 to 23, the first before the last, e.g. 7-21</source>
            <translation>duas horas de 0 a 23, a primeira antes da última, p. ex. 7-21</translation>
        </message>
        <message>
            <source>--hours: the page has no room for hour rows at this ruling</source>
            <translation>--hours: a página não tem espaço para linhas de horas com este pautado</translation>
        </message>
        <message>
            <source>no public holidays are known for %1 (--holidays); the nearest codes are %2</source>
            <translation>não há feriados conhecidos para %1 (--holidays); os códigos mais próximos são %2</translation>
        </message>
        <message>
            <source>Week numbers beside the calendars' rows and on week pages: none, iso (weeks from Monday, week 1 holds the first Thursday) or us (weeks from Sunday, week 1 holds 1 January). Default: none.</source>
            <translation>Números de semana ao lado das linhas dos calendários e nas páginas de semana: none, iso (semanas a partir de segunda-feira, a semana 1 contém a primeira quinta-feira) ou us (semanas a partir de domingo, a semana 1 contém 1 de janeiro). Predefinição: none.</translation>
        </message>
        <message>
            <source>Minutes per hour row with --hours: 60 or 30. Default: 60.</source>
            <translation>Minutos por linha de horas com --hours: 60 ou 30. Predefinição: 60.</translation>
        </message>
        <message>
            <source>Show the public holidays of a country or state as special dates, a code such as US, DE-BY or GB-SCT (see --list-holidays); may be given several times.</source>
            <translation>Mostrar os feriados de um país ou estado como datas especiais, um código como US, DE-BY ou GB-SCT (ver --list-holidays); pode ser indicado várias vezes.</translation>
        </message>
        <message>
            <source>Mark new moon, first quarter, full moon and last quarter on the days they fall on in the time zone of --timezone: in the month pages' day cells, the day pages' small calendars and the week pages' day headings.</source>
            <translation>Marcar a lua nova, o quarto crescente, a lua cheia e o quarto minguante nos dias em que calham no fuso horário de --timezone: nas células dos dias das páginas de mês, nos calendários pequenos das páginas de dia e nos cabeçalhos dos dias das páginas de semana.</translation>
        </message>
        <message>
            <source>Colours of the pages: classic (greys), contrast (darker greys for e-ink screens), colour (title bars, headings and today's marks in the accent colour) or dark (light ink on a dark page). Default: classic.</source>
            <translation>Cores das páginas: classic (cinzentos), contrast (cinzentos mais escuros para ecrãs de tinta eletrónica), colour (barras de título, cabeçalhos e marcas do dia na cor de destaque) ou dark (tinta clara numa página escura). Predefinição: classic.</translation>
        </message>
        <message>
            <source>--hours %1-%2 needs %3 rows of at least one ruled line, and the page holds %4: the largest range from %1 that fits is %1-%5</source>
            <translation>--hours %1-%2 precisa de %3 linhas de pelo menos uma pauta, e a página comporta %4: o maior intervalo a partir de %1 que cabe é %1-%5</translation>
        </message>
        <message>
            <source>Hour rows of the day pages and the week pages' hour columns from FIRST to LAST (0 to 23), their height shared out over the column, e.g. 7-21. Default: rows from the first appointment time on.</source>
            <translation>Linhas de horas das páginas de dia e das colunas de horas das páginas de semana de FIRST a LAST (0 a 23), com a altura repartida pela coluna, p. ex. 7-21. Predefinição: linhas a partir da primeira hora de compromissos.</translation>
        </message>
        <message>
            <source>Write a linked planner: one PDF holding a section for each item of LIST in turn, with links between its pages, bookmarks and page labels. An item is a template number (over the whole range at its template's span; a monthly checklist or chart is linked from its month's page), notes:N after a calendar template (N notes pages for each of its pages), cover, quarter (a page for each quarter) or index:N[:Name] (a collection of N notes pages with index pages); e.g. cover,30,quarter,20,50,10,0,notes:1,index:50:Projects.</source>
            <translation>Escrever uma agenda ligada: um PDF com uma secção para cada elemento de LIST por ordem, com ligações entre as suas páginas, marcadores e etiquetas de página. Um elemento é um número de modelo (sobre todo o intervalo ao passo do seu modelo; uma lista de verificação ou um gráfico mensal é ligado a partir da página do seu mês), notes:N após um modelo de calendário (N páginas de notas para cada uma das suas páginas), cover, quarter (uma página por trimestre) ou index:N[:Nome] (uma coleção de N páginas de notas com páginas de índice); p. ex. cover,30,quarter,20,50,10,0,notes:1,index:50:Projetos.</translation>
        </message>
        <message>
            <source>--%1 needs --book</source>
            <translation>--%1 precisa de --book</translation>
        </message>
        <message>
            <source>--book-figures needs --book custom</source>
            <translation>--book-figures precisa de --book custom</translation>
        </message>
        <message>
            <source>--book writes the pages of a book one by one: leave out --layout, --duplex and --crop-marks</source>
            <translation>--book escreve as páginas de um livro uma a uma: retire --layout, --duplex e --crop-marks</translation>
        </message>
        <message>
            <source>Write the interior of a printed book to the rules of a print-on-demand service: kdp, lulu, ingramspark or custom (with --book-figures). Needs --trim.</source>
            <translation>Escrever o miolo de um livro impresso segundo as regras de um serviço de impressão a pedido: kdp, lulu, ingramspark ou custom (com --book-figures). Precisa de --trim.</translation>
        </message>
        <message>
            <source>The book's trim size, one of the profile's, e.g. 6x9in or a5.</source>
            <translation>O tamanho de corte do livro, um dos do perfil, p. ex. 6x9in ou a5.</translation>
        </message>
        <message>
            <source>The book's paper, which decides its spine: white, cream or colour. Default: white.</source>
            <translation>O papel do livro, que decide a lombada: white, cream ou colour. Predefinição: white.</translation>
        </message>
        <message>
            <source>Month tabs on the book's fore-edge: months or none. Default: months for a range of a year or more.</source>
            <translation>Separadores dos meses no corte do livro: months ou none. Predefinição: months para um intervalo de um ano ou mais.</translation>
        </message>
        <message>
            <source>The custom profile's figures, e.g. bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828.</source>
            <translation>Os valores do perfil personalizado, p. ex. bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828.</translation>
        </message>
        <message>
            <source>Step from one page (or spread) to the next: day, week, month or year; the range gets one page for each step, dated by its first day. Default: the template's own (see --list-templates).</source>
            <translation>Passo de uma página (ou página dupla) para a seguinte: day, week, month ou year; o intervalo recebe uma página por passo, datada do seu primeiro dia. Padrão: o do modelo (ver --list-templates).</translation>
        </message>
        <message>
            <source>Paper size of the US or European list, e.g. statement, letter, a5, or a tablet's writing area with margins clear of its toolbar: %1 (see --list-papers). Default: statement.</source>
            <translation>Tamanho de papel da lista americana ou europeia, p. ex. statement, letter, a5, ou a área de escrita de um tablet com margens livres da sua barra de ferramentas: %1 (ver --list-papers). Padrão: statement.</translation>
        </message>
        <message>
            <source>Line spacing: %1, or a length with a unit, e.g. 5mm or 0.25in. Default: college.</source>
            <translation>Espaçamento das linhas: %1, ou um comprimento com unidade, p. ex. 5mm ou 0.25in. Padrão: college.</translation>
        </message>
        <message>
            <source>Line width in dots of 1/1200 inch, 0.1 to 10.0 (5.5 is about 0.12 mm). Default: 5.5.</source>
            <translation>Espessura das linhas em pontos de 1/1200 de polegada, de 0.1 a 10.0 (5.5 são cerca de 0,12 mm). Padrão: 5.5.</translation>
        </message>
        <message>
            <source>Time of the first appointment row of the day pages and the week pages' hour columns, HH:mm; the rows below it go on hour by hour. Default: 08:00.</source>
            <translation>Hora da primeira linha de compromissos das páginas diárias e das colunas de horas das páginas semanais, HH:mm; as linhas seguintes avançam hora a hora. Padrão: 08:00.</translation>
        </message>
        <message>
            <source>Title of the notes pages, and of a linked planner's cover. Default: Title.</source>
            <translation>Título das páginas de notas e da capa de uma agenda ligada. Padrão: Title.</translation>
        </message>
        <message>
            <source>Writing hand of a linked planner: left puts a tab strip of the right or left side on the other side; the tablets' side margins are the same on both sides. Default: right.</source>
            <translation>Mão da escrita de uma agenda ligada: left põe uma faixa de separadores da direita ou da esquerda do outro lado; as margens laterais dos tablets são iguais dos dois lados. Padrão: right.</translation>
        </message>
        <message>
            <source>Draw cut marks at the pages' corners and at the fold or cut line, outside the pages; needs --layout 2up, cut-stack or booklet.</source>
            <translation>Desenha marcas de corte nos cantos das páginas e na linha de dobra ou de corte, fora das páginas; requer --layout 2up, cut-stack ou booklet.</translation>
        </message>
        <message>
            <source>a list of %1, separated by commas</source>
            <translation>uma lista de %1, separados por vírgulas</translation>
        </message>
        <message>
            <source>Kinds of holiday --holidays shows, separated by commas: public (days off by law), bank (bank holidays), optional (days off for many, not by law) and observance (days marked, not off). Default: public.</source>
            <translation>Tipos de feriado que --holidays mostra, separados por vírgulas: public (folga por lei), bank (feriados bancários), optional (folga para muitos, não por lei) e observance (dias assinalados, sem folga). Predefinição: public.</translation>
        </message>
        <message>
            <source>The line under each page that names the application: on or off. Default: on.</source>
            <translation>A linha sob cada página que nomeia a aplicação: on ou off. Predefinição: on.</translation>
        </message>
        <message>
            <source>Appointment clock: none, 12, 24 or language (the page language's own: 12 for English, 24 for German, French and most others). Default: language.</source>
            <translation>Relógio das marcações: none, 12, 24 ou language (o da língua das páginas: 12 para o inglês, 24 para o alemão, o francês e a maioria das outras). Predefinição: language.</translation>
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
            <translation>Capa</translation>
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
            <translation>Tarefas</translation>
        </message>
        <message>
            <source>Goal</source>
            <translation>Objetivo</translation>
        </message>
        <message>
            <source>Pixels</source>
            <translation>Píxeis</translation>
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
            <translation>Paisagem</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>Retrato</translation>
        </message>
        <message>
            <source>US Sizes</source>
            <translation>Tamanhos americanos</translation>
        </message>
        <message>
            <source>Euro Sizes</source>
            <translation>Tamanhos europeus</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizado</translation>
        </message>
        <message>
            <source>Tablets</source>
            <translation>Tablets</translation>
        </message>
        <message>
            <source>Centimeters</source>
            <translation>Centímetros</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Polegadas</translation>
        </message>
        <message>
            <source>Margins:</source>
            <translation>Margens:</translation>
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
            <translation>Interna</translation>
        </message>
        <message>
            <source>Outer</source>
            <translation>Externa</translation>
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
            <translation>As margens deixam um espaçamento de linha da página: não podem crescer mais.</translation>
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
            <translation>Espessura da linha - 0,10 - 10,0</translation>
        </message>
        <message>
            <source>Line Spacing:</source>
            <translation>Espaçamento:</translation>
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
            <translation>Arquivos de calendário (.ics) cujos feriados, aniversários e eventos as páginas mostram. Desmarque um arquivo para ocultar suas datas.</translation>
        </message>
        <message>
            <source>&amp;Add...</source>
            <translation>&amp;Adicionar...</translation>
        </message>
        <message>
            <source>Add calendar files to the list</source>
            <translation>Adicionar arquivos de calendário à lista</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Remover</translation>
        </message>
        <message>
            <source>Remove the selected calendar files from the list</source>
            <translation>Remover da lista os arquivos de calendário selecionados</translation>
        </message>
        <message>
            <source>Add Calendar Files</source>
            <translation>Adicionar arquivos de calendário</translation>
        </message>
        <message>
            <source>Calendar files (*.ics);;All files (*)</source>
            <translation>Arquivos de calendário (*.ics);;Todos os arquivos (*)</translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Datas especiais</translation>
        </message>
    </context>
    <context>
        <name>UndoHistory</name>
        <message>
            <source>Template</source>
            <translation>Modelo</translation>
        </message>
        <message>
            <source>Span</source>
            <translation>Período</translation>
        </message>
        <message>
            <source>Paper Size</source>
            <translation>Tamanho do papel</translation>
        </message>
        <message>
            <source>Orientation</source>
            <translation>Orientação</translation>
        </message>
        <message>
            <source>Margins</source>
            <translation>Margens</translation>
        </message>
        <message>
            <source>Line Spacing</source>
            <translation>Espaçamento das linhas</translation>
        </message>
        <message>
            <source>Line Width</source>
            <translation>Espessura da linha</translation>
        </message>
        <message>
            <source>First Day of the Week</source>
            <translation>Primeiro dia da semana</translation>
        </message>
        <message>
            <source>First Appointment</source>
            <translation>Primeiro compromisso</translation>
        </message>
        <message>
            <source>Clock</source>
            <translation>Formato de hora</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Título</translation>
        </message>
        <message>
            <source>Title Alignment</source>
            <translation>Alinhamento do título</translation>
        </message>
        <message>
            <source>Page Language</source>
            <translation>Idioma das páginas</translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Datas especiais</translation>
        </message>
        <message>
            <source>Printing Layout</source>
            <translation>Layout de impressão</translation>
        </message>
        <message>
            <source>Date Range</source>
            <translation>Intervalo de datas</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Configurações</translation>
        </message>
    </context>
    <context>
        <name>TemplatePanel</name>
        <message>
            <source>Calendars</source>
            <translation>Calendários</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>Checklists</source>
            <translation>Listas de verificação</translation>
        </message>
        <message>
            <source>Charts</source>
            <translation>Gráficos</translation>
        </message>
        <message>
            <source>System Language</source>
            <translation>Idioma do sistema</translation>
        </message>
        <message>
            <source>Page Language:</source>
            <translation>Idioma das páginas:</translation>
        </message>
        <message>
            <source>One Page</source>
            <translation>Uma página</translation>
        </message>
        <message>
            <source>Two Pages</source>
            <translation>Duas páginas</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>Dia</translation>
        </message>
        <message>
            <source>Week</source>
            <translation>Semana</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>Mês</translation>
        </message>
        <message>
            <source>Year</source>
            <translation>Ano</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>Domingo</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>Segunda-feira</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>Terça-feira</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>Quarta-feira</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>Quinta-feira</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>Sexta-feira</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>Sábado</translation>
        </message>
        <message>
            <source>First Day:</source>
            <translation>Primeiro dia:</translation>
        </message>
        <message>
            <source>Last Day:</source>
            <translation>Último dia:</translation>
        </message>
        <message>
            <source>Week Starts on</source>
            <translation>A semana começa em</translation>
        </message>
        <message>
            <source>First Appt Time:</source>
            <translation>Primeiro compromisso:</translation>
        </message>
        <message>
            <source>Appt Clock Type:</source>
            <translation>Relógio dos compromissos:</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Nenhum</translation>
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
            <translation>Início da primeira semana:</translation>
        </message>
        <message>
            <source>Last Week Starts:</source>
            <translation>Início da última semana:</translation>
        </message>
        <message>
            <source>First Month:</source>
            <translation>Primeiro mês:</translation>
        </message>
        <message>
            <source>Last Month:</source>
            <translation>Último mês:</translation>
        </message>
        <message>
            <source>Align Left</source>
            <translation>Alinhar à esquerda</translation>
        </message>
        <message>
            <source>Centered</source>
            <translation>Centralizado</translation>
        </message>
        <message>
            <source>Align Right</source>
            <translation>Alinhar à direita</translation>
        </message>
        <message>
            <source>The page language's</source>
            <translation>O da língua das páginas</translation>
        </message>
    </context>
    <context>
        <name>CalendarMarksPanel</name>
        <message>
            <source>None</source>
            <translation>Nenhuma</translation>
        </message>
        <message>
            <source>ISO 8601 (from Monday)</source>
            <translation>ISO 8601 (a partir de segunda-feira)</translation>
        </message>
        <message>
            <source>US (from Sunday)</source>
            <translation>EUA (a partir de domingo)</translation>
        </message>
        <message>
            <source>Hour rows from</source>
            <translation>Linhas de horas das</translation>
        </message>
        <message>
            <source>every hour</source>
            <translation>a cada hora</translation>
        </message>
        <message>
            <source>every half hour</source>
            <translation>a cada meia hora</translation>
        </message>
        <message>
            <source>to</source>
            <translation>às</translation>
        </message>
        <message>
            <source>Moon phases</source>
            <translation>Fases da lua</translation>
        </message>
        <message>
            <source>New moon, first quarter, full moon and last quarter on their days</source>
            <translation>Lua nova, quarto crescente, lua cheia e quarto minguante nos seus dias</translation>
        </message>
        <message>
            <source>Week numbers:</source>
            <translation>Números de semana:</translation>
        </message>
        <message>
            <source>Day pages and week pages with hour columns: hour rows from the first hour to the last, sharing the column; else from the first appointment time</source>
            <translation>Páginas de dia e páginas de semana com colunas de horas: linhas de horas da primeira à última hora, repartindo a coluna; caso contrário, a partir da primeira hora de compromissos</translation>
        </message>
    </context>
    <context>
        <name>HolidayListPanel</name>
        <message>
            <source>Public holidays of the countries and states ticked:</source>
            <translation>Feriados dos países e estados marcados:</translation>
        </message>
        <message>
            <source>Filter, e.g. DE or Bayern</source>
            <translation>Filtro, p. ex. DE ou Bayern</translation>
        </message>
        <message>
            <source>From %1.</source>
            <translation>Segundo %1.</translation>
        </message>
    </context>
    <context>
        <name>ShortcutsDialog</name>
        <message>
            <source>Keyboard Shortcuts</source>
            <translation>Atalhos de teclado</translation>
        </message>
        <message>
            <source>Command</source>
            <translation>Comando</translation>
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
            <translation>Ano civil </translation>
        </message>
    </context>
    <context>
        <name>StylePanel</name>
        <message>
            <source>Classic greys</source>
            <translation>Cinzentos clássicos</translation>
        </message>
        <message>
            <source>Contrast, for e-ink screens</source>
            <translation>Contraste, para ecrãs de tinta eletrónica</translation>
        </message>
        <message>
            <source>Colour accent</source>
            <translation>Destaque de cor</translation>
        </message>
        <message>
            <source>Dark, for tablets and screens</source>
            <translation>Escuro, para tablets e ecrãs</translation>
        </message>
        <message>
            <source>The colour of the title bars, headings and today's marks</source>
            <translation>A cor das barras de título, dos cabeçalhos e das marcas do dia</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Tema</translation>
        </message>
        <message>
            <source>Accent</source>
            <translation>Destaque</translation>
        </message>
        <message>
            <source>Font of words</source>
            <translation>Tipo de letra das palavras</translation>
        </message>
        <message>
            <source>Font of numbers</source>
            <translation>Tipo de letra dos números</translation>
        </message>
        <message>
            <source>Accent Colour</source>
            <translation>Cor de destaque</translation>
        </message>
        <message>
            <source>Credit line under each page</source>
            <translation>Linha de créditos sob cada página</translation>
        </message>
    </context>
    <context>
        <name>PlannerSections</name>
        <message>
            <source>at most one cover</source>
            <translation>no máximo uma capa</translation>
        </message>
        <message>
            <source>notes:N after a template number, N from 1 to %1, e.g. 30,20,10,0,notes:2</source>
            <translation>notes:N depois de um número de modelo, N de 1 a %1, p. ex. 30,20,10,0,notes:2</translation>
        </message>
        <message>
            <source>at most one quarter section</source>
            <translation>no máximo uma secção de trimestres</translation>
        </message>
        <message>
            <source>index:N or index:N:Name, a collection of N notes pages (N from 1 to %1), at most %2 collections, e.g. index:50:Projects</source>
            <translation>index:N ou index:N:Nome, uma coleção de N páginas de notas (N de 1 a %1), no máximo %2 coleções, p. ex. index:50:Projetos</translation>
        </message>
        <message>
            <source>template numbers, cover, quarter, notes:N or index:N separated by commas, e.g. cover,30,quarter,20,50,10,0 (see --list-templates)</source>
            <translation>números de modelo, cover, quarter, notes:N ou index:N separados por vírgulas, p. ex. cover,30,quarter,20,50,10,0 (ver --list-templates)</translation>
        </message>
        <message>
            <source>at most one calendar template for each span (day, week, month, year)</source>
            <translation>no máximo um modelo de calendário por período (dia, semana, mês, ano)</translation>
        </message>
        <message>
            <source>each checklist and chart at most once</source>
            <translation>cada lista de verificação e cada gráfico no máximo uma vez</translation>
        </message>
    </context>
    <context>
        <name>PlannerCollection</name>
        <message>
            <source>Collection</source>
            <translation>Coleção</translation>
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
            <translation>Abrir as configurações de %1</translation>
        </message>
        <message>
            <source>&amp;Clear List</source>
            <translation>&amp;Limpar a lista</translation>
        </message>
        <message>
            <source>Forget the settings files opened and saved before</source>
            <translation>Esquecer os arquivos de configurações abertos e salvos até agora</translation>
        </message>
    </context>
    <context>
        <name>UserGuideDialog</name>
        <message>
            <source>User Guide</source>
            <translation>Guia do usuário</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Moving through the pages&lt;/h3&gt;&lt;p&gt;Page Down and Page Up, Home and End or the navigation toolbar show the pages a save writes. When the Printing page puts two pages on each sheet side, View &amp;gt; Sheets shows the sheet sides as they will be saved and View &amp;gt; Pages the pages one by one.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Percorrer as páginas&lt;/h3&gt;&lt;p&gt;Page Down e Page Up, Home e End ou a barra de navegação mostram as páginas que um salvamento grava. Quando a página Impressão põe duas páginas em cada face de folha, Exibir &amp;gt; Folhas mostra as faces de folha como serão salvas e Exibir &amp;gt; Páginas as páginas uma a uma.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Settings&lt;/h3&gt;&lt;p&gt;Every setting is kept for the next start. File &amp;gt; Save Settings As writes the settings to a file that File &amp;gt; Open Settings, File &amp;gt; Open Recent Settings and the command line (tessarays --preset FILE) read. Edit &amp;gt; Undo takes a change back; File &amp;gt; Reset Settings returns to the start-up values.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Configurações&lt;/h3&gt;&lt;p&gt;Cada configuração é mantida para o próximo início. Arquivo &amp;gt; Salvar configurações como grava as configurações em um arquivo que Arquivo &amp;gt; Abrir configurações, Arquivo &amp;gt; Abrir configurações recentes e a linha de comando (tessarays --preset ARQUIVO) leem. Editar &amp;gt; Desfazer desfaz uma alteração; Arquivo &amp;gt; Redefinir configurações volta aos valores iniciais.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Keys and the command line&lt;/h3&gt;&lt;p&gt;Alt and a number open the pages of the Controls dock; Help &amp;gt; Keyboard Shortcuts lists every key. tessarays --help lists the options of the command line, which saves the same pages without a window.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Teclas e linha de comando&lt;/h3&gt;&lt;p&gt;Alt e um número abrem as páginas do painel Controles; Ajuda &amp;gt; Atalhos de teclado lista todas as teclas. tessarays --help lista as opções da linha de comando, que salva as mesmas páginas sem janela.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Quorvel Tessarays&lt;/h2&gt;&lt;p&gt;Tessarays designs the pages of a paper planner in four template families, calendars, notes, checklists and charts, and saves them as PDF, SVG or PNG files or prints them. The preview shows a page as it will be printed; the Controls dock beside it holds every setting.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;Quorvel Tessarays&lt;/h2&gt;&lt;p&gt;Tessarays cria as páginas de uma agenda de papel em quatro famílias de modelos, calendários, notas, listas e gráficos, e as salva como arquivos PDF, SVG ou PNG ou as imprime. A pré-visualização mostra uma página como ela será impressa; o painel Controles ao lado contém todas as configurações.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Choosing a template&lt;/h3&gt;&lt;p&gt;On the Template page choose the family (Calendars, Notes, Checklists or Charts), then a picture of its gallery, or one or two pages, the span (day, week, month or year) and a variant. The first and the last day give the range a save writes; the line under them says how many pages that is.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Escolher um modelo&lt;/h3&gt;&lt;p&gt;Na página Modelo escolha a família (Calendários, Notas, Listas ou Gráficos), depois uma imagem da sua galeria, ou uma ou duas páginas, o período (dia, semana, mês ou ano) e uma variante. O primeiro e o último dia dão o intervalo que um salvamento grava; a linha abaixo diz quantas páginas são.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Paper, margins and lines&lt;/h3&gt;&lt;p&gt;The Page Size page sets the paper (US or European sizes, a tablet's screen or a size of your own), the orientation and the margins; the Line Spacing and Thickness page sets the ruling and the line width, and the Style page the theme, its colours and the fonts.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Papel, margens e linhas&lt;/h3&gt;&lt;p&gt;A página Tamanho da página define o papel (tamanhos americanos ou europeus, a tela de um tablet ou um tamanho próprio), a orientação e as margens; a página Espaçamento e espessura define o pautado e a espessura das linhas, e a página Estilo o tema, as suas cores e as fontes.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Saving and printing&lt;/h3&gt;&lt;p&gt;File &amp;gt; Save PDF writes the range as one PDF file, File &amp;gt; Save SVG as one SVG file per page and File &amp;gt; Save PNG as one image per page, at a tablet's own density. File &amp;gt; Print prints the pages as the Printing page lays them out: one page per sheet side, two side by side, cut and stack, or a booklet, with crop marks and a blank first page for double-sided printing where you ask for them.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Salvar e imprimir&lt;/h3&gt;&lt;p&gt;Arquivo &amp;gt; Salvar PDF grava o intervalo como um único arquivo PDF, Arquivo &amp;gt; Salvar SVG como um arquivo SVG por página e Arquivo &amp;gt; Salvar PNG como uma imagem por página, na densidade própria de um tablet. Arquivo &amp;gt; Imprimir imprime as páginas como a página Impressão as dispõe: uma página por face de folha, duas lado a lado, para cortar e empilhar, ou um livreto, com marcas de corte e uma primeira página em branco para impressão frente e verso quando as pedir.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;A linked planner for a tablet&lt;/h3&gt;&lt;p&gt;File &amp;gt; Save Linked Planner writes one PDF for an e-ink tablet or an iPad: year, quarter, month, week and day pages, notes pages and numbered collections, with a tab strip on every page, links from each date to its page, bookmarks and page labels. Choose the tablet on the Page Size page first.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Uma agenda ligada para um tablet&lt;/h3&gt;&lt;p&gt;Arquivo &amp;gt; Salvar agenda com links grava um único PDF para um tablet de tinta eletrônica ou um iPad: páginas do ano, do trimestre, do mês, da semana e do dia, páginas de notas e coleções numeradas, com uma faixa de separadores em cada página, ligações de cada data à sua página, marcadores e rótulos de página. Escolha antes o tablet na página Tamanho da página.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Special dates&lt;/h3&gt;&lt;p&gt;The Special Dates page shows the events of calendar files (iCalendar, .ics) and the public holidays of a country or state on the pages. The Week Numbers, Hours and Moon page adds week numbers, a range of hours and the moon's phases.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Datas especiais&lt;/h3&gt;&lt;p&gt;A página Datas especiais mostra nas páginas os eventos de arquivos de calendário (iCalendar, .ics) e os feriados de um país ou estado. A página Números de semana, horas e lua acrescenta números de semana, um intervalo de horas e as fases da lua.&lt;/p&gt;</translation>
        </message>
    </context>
    <context>
        <name>TemplateGallery</name>
        <message>
            <source>Pick a template by its look: click it, or move to it with the arrow keys and press Enter or Space</source>
            <translation>Escolher um modelo pela aparência: clique nele, ou vá até ele com as setas e pressione Enter ou Espaço</translation>
        </message>
    </context>
    <context>
        <name>PngSeriesSink</name>
        <message>
            <source>a page of this size is too large for an image at %1 dpi</source>
            <translation>uma página deste tamanho é grande demais para uma imagem a %1 dpi</translation>
        </message>
        <message>
            <source>the PNG image could not be made</source>
            <translation>não foi possível criar a imagem PNG</translation>
        </message>
    </context>
    <context>
        <name>InputFile</name>
        <message>
            <source>it is a folder</source>
            <translation>é uma pasta</translation>
        </message>
        <message>
            <source>it is a pipe, a device or a socket, not a file</source>
            <translation>é um pipe, um dispositivo ou um socket, não um ficheiro</translation>
        </message>
    </context>
    <context>
        <name>PageSink</name>
        <message>
            <source>the %1 pages would take about %2 MB (estimated from the first %3), more than the %4 MB free there; nothing was replaced</source>
            <translation>as %1 páginas ocupariam cerca de %2 MB (estimativa a partir das primeiras %3), mais do que os %4 MB livres aí; nada foi substituído</translation>
        </message>
    </context>
    <context>
        <name>BookCover</name>
        <message>
            <source>%1 publishes its spine widths only through its own cover template; make the cover there, or with --book custom and the spine in --book-figures</source>
            <translation>%1 só publica as larguras de lombada através do seu próprio modelo de capa; faça a capa lá, ou com --book custom e a lombada em --book-figures</translation>
        </message>
        <message>
            <source>Cover for %1 pages on %2 paper: spine %3 in (%4 mm), %5 x %6 in with bleed</source>
            <translation>Capa para %1 páginas em papel %2: lombada %3 in (%4 mm), %5 x %6 in com sangria</translation>
        </message>
    </context>
    <context>
        <name>BookLayout</name>
        <message>
            <source>the range makes %1 pages, more than the %2 pages %3 binds at %4; choose a shorter range</source>
            <translation>o intervalo dá %1 páginas, mais do que as %2 páginas que %3 encaderna em %4; escolha um intervalo mais curto</translation>
        </message>
        <message>
            <source>--book %1 is not a profile; give %2</source>
            <translation>--book %1 não é um perfil; indique %2</translation>
        </message>
        <message>
            <source>--book needs --trim, one of %1</source>
            <translation>--book precisa de --trim, um de %1</translation>
        </message>
        <message>
            <source>--trim %1 is not a trim size of %2; give %3</source>
            <translation>--trim %1 não é um tamanho de corte de %2; indique %3</translation>
        </message>
        <message>
            <source>the gutter and margins leave no room on a page of %1</source>
            <translation>a medianiz e as margens não deixam espaço numa página de %1</translation>
        </message>
    </context>
    <context>
        <name>BookPdf</name>
        <message>
            <source>the PDF writer could not start</source>
            <translation>o gerador de PDF não pôde iniciar</translation>
        </message>
        <message>
            <source>the PDF writer could not start a new page</source>
            <translation>o gerador de PDF não pôde começar uma nova página</translation>
        </message>
        <message>
            <source>the PDF writer could not finish the file</source>
            <translation>o gerador de PDF não pôde concluir o arquivo</translation>
        </message>
        <message>
            <source>the page boxes could not be set: %1</source>
            <translation>não foi possível definir as caixas da página: %1</translation>
        </message>
    </context>
    <context>
        <name>BookProfile</name>
        <message>
            <source>any WxH with a unit in or mm</source>
            <translation>qualquer LxA com uma unidade in ou mm</translation>
        </message>
        <message>
            <source>a list such as bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828 (lengths in in or mm)</source>
            <translation>uma lista como bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828 (comprimentos em in ou mm)</translation>
        </message>
        <message>
            <source>--book-figures: pages=%1 is not a range such as 24-828 of at most 2000 pages</source>
            <translation>--book-figures: pages=%1 não é um intervalo como 24-828 de no máximo 2000 páginas</translation>
        </message>
        <message>
            <source>--book-figures: %1 is not a length of at most 2 in; give %2</source>
            <translation>--book-figures: %1 não é um comprimento de no máximo 2 in; indique %2</translation>
        </message>
        <message>
            <source>--book-figures: spine is the thickness of a page, more than 0 and at most 0.05 in</source>
            <translation>--book-figures: spine é a espessura de uma página, mais de 0 e no máximo 0.05 in</translation>
        </message>
        <message>
            <source>--book-figures: unknown figure '%1'; give %2</source>
            <translation>--book-figures: valor desconhecido '%1'; indique %2</translation>
        </message>
    </context>
    <context>
        <name>EmbeddedSettings</name>
        <message>
            <source>%1 holds no settings: it was not written by this program</source>
            <translation>%1 não contém configurações: não foi escrito por este programa</translation>
        </message>
        <message>
            <source>%1: its settings are larger than %2 KB</source>
            <translation>%1: as suas configurações têm mais de %2 KB</translation>
        </message>
        <message>
            <source>%1: its settings cannot be read</source>
            <translation>%1: não é possível ler as suas configurações</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>não é possível ler %1: %2</translation>
        </message>
    </context>
    <context>
        <name>PlannerRefresh</name>
        <message>
            <source>cannot read %1: %2</source>
            <translation>não é possível ler %1: %2</translation>
        </message>
        <message>
            <source>no such file</source>
            <translation>o arquivo não existe</translation>
        </message>
        <message>
            <source>%1 is not a PDF file</source>
            <translation>%1 não é um arquivo PDF</translation>
        </message>
        <message>
            <source>%1 holds pages laid out on sheets for printing; only files of single pages can be refreshed</source>
            <translation>%1 contém páginas dispostas em folhas para impressão; só se podem renovar arquivos de páginas individuais</translation>
        </message>
        <message>
            <source>no file to refresh</source>
            <translation>nenhum arquivo para renovar</translation>
        </message>
        <message>
            <source>%1 has %2 pages, but its settings give %3: it was changed after it was written</source>
            <translation>%1 tem %2 páginas, mas as suas configurações dão %3: foi alterado depois de escrito</translation>
        </message>
        <message>
            <source>refusing to refresh %1: page %2 would move, since %3 changed; a refresh takes new calendar files, holidays, moon, time zone, theme, accent, fonts, week numbers and a later --to</source>
            <translation>recusada a renovação de %1: a página %2 mudaria de lugar, porque %3 mudou; uma renovação aceita novos arquivos de calendário, feriados, lua, fuso horário, tema, cor de destaque, fontes, números de semana e um --to posterior</translation>
        </message>
        <message>
            <source>refusing to refresh %1: page %2 would have no page in the new file</source>
            <translation>recusada a renovação de %1: a página %2 não teria página no novo arquivo</translation>
        </message>
        <message>
            <source>refusing to refresh %1: page %2 would move; the new file has %3 there</source>
            <translation>recusada a renovação de %1: a página %2 mudaria de lugar; o novo arquivo tem %3 nesse lugar</translation>
        </message>
        <message>
            <source>cannot carry the annotations of %1 over: %2</source>
            <translation>não é possível transportar as anotações de %1: %2</translation>
        </message>
    </context>
</TS>
