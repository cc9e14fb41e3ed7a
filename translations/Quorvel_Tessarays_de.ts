<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>MyWindow</name>
        <message>
            <source>Ready</source>
            <translation>Bereit</translation>
        </message>
        <message>
            <source>&amp;Save PDF</source>
            <translation>PDF &amp;speichern</translation>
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
            <source>&amp;Save SVG</source>
            <translation>SVG s&amp;peichern</translation>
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
            <source>This is the Quorvel Tessaray application</source>
            <translation>Dies ist das Programm Quorvel Tessaray</translation>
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
    </context>
    <context>
        <name>RenderArea</name>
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
    </context>
</TS>
