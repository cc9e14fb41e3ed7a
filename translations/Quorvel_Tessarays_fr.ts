<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>BatchExport</name>
        <message>
            <source>a file name</source>
            <translation>un nom de fichier</translation>
        </message>
        <message>
            <source>--export FILE is missing; run with --help to see the options</source>
            <translation>--export FICHIER manque ; --help affiche les options</translation>
        </message>
        <message>
            <source>Designs printable planner pages. With --export it writes the pages of a date range without opening a window; without it the designer starts.</source>
            <translation>Conçoit des pages d'agenda imprimables. Avec --export, écrit les pages d'une période sans ouvrir de fenêtre ; sans, le concepteur démarre.</translation>
        </message>
        <message>
            <source>unexpected argument '%1'; options start with --, the file follows --export</source>
            <translation>argument inattendu '%1' ; les options commencent par --, le fichier suit --export</translation>
        </message>
        <message>
            <source>cannot write %1: %2</source>
            <translation>impossible d'écrire %1 : %2</translation>
        </message>
        <message>
            <source>%1 ... %2</source>
            <translation>%1 ... %2</translation>
        </message>
        <message>
            <source>Wrote 1 page to %1</source>
            <translation>1 page écrite dans %1</translation>
        </message>
        <message>
            <source>Wrote %1 pages to %2</source>
            <translation>%1 pages écrites dans %2</translation>
        </message>
        <message>
            <source>number</source>
            <translation>numéro</translation>
        </message>
        <message>
            <source>family</source>
            <translation>famille</translation>
        </message>
        <message>
            <source>pages</source>
            <translation>pages</translation>
        </message>
        <message>
            <source>span</source>
            <translation>période</translation>
        </message>
        <message>
            <source>name</source>
            <translation>nom</translation>
        </message>
        <message>
            <source>no display to open the designer on; to write pages without one, add --export FILE</source>
            <translation>pas d'écran pour ouvrir le concepteur ; pour écrire les pages sans écran, ajoutez --export FICHIER</translation>
        </message>
        <message>
            <source>How SVG files hold their texts: text, or outline (the glyphs' outlines, which look the same without any font). Default: text.</source>
            <translation>Comment les fichiers SVG contiennent leurs textes : text, ou outline (les contours des glyphes, identiques sans aucune police). Par défaut : text.</translation>
        </message>
        <message>
            <source>List the templates and exit.</source>
            <translation>Liste les modèles et quitte.</translation>
        </message>
        <message>
            <source>Print the options and exit.</source>
            <translation>Affiche les options et quitte.</translation>
        </message>
        <message>
            <source>Print the options, with those of the Qt toolkit, and exit.</source>
            <translation>Affiche les options, y compris celles de la bibliothèque Qt, et quitte.</translation>
        </message>
        <message>
            <source>Print the version and exit.</source>
            <translation>Affiche la version et quitte.</translation>
        </message>
        <message>
            <source>Print no progress.</source>
            <translation>N'affiche pas la progression.</translation>
        </message>
        <message>
            <source>Read the settings from FILE, a settings file the designer or --save-preset wrote; options after it override its values. Given alone, it opens the designer with them.</source>
            <translation>Lit les réglages dans FILE, un fichier de réglages écrit par le concepteur ou par --save-preset ; les options placées après remplacent ses valeurs. Donnée seule, elle ouvre le concepteur avec ces réglages.</translation>
        </message>
        <message>
            <source>Write the settings given by the other options to FILE; without --export no pages are written.</source>
            <translation>Écrit dans FILE les réglages donnés par les autres options ; sans --export, aucune page n'est écrite.</translation>
        </message>
        <message>
            <source>Wrote the settings to %1</source>
            <translation>Réglages écrits dans %1</translation>
        </message>
        <message>
            <source>%1 (sheet sides: %2)</source>
            <translation>%1 (faces de feuille : %2)</translation>
        </message>
        <message>
            <source>cannot write --export %1: %2</source>
            <translation>impossible d'écrire --export %1 : %2</translation>
        </message>
        <message>
            <source>--planner and --template cannot be used together: the list names the templates</source>
            <translation>--planner et --template ne peuvent pas être utilisés ensemble : la liste désigne les modèles</translation>
        </message>
        <message>
            <source>--planner and --span cannot be used together: each section steps by its template's span</source>
            <translation>--planner et --span ne peuvent pas être utilisés ensemble : chaque section avance au pas de son modèle</translation>
        </message>
        <message>
            <source>Wrote a planner of %1 pages with %2 links to %3</source>
            <translation>Agenda de %1 pages avec %2 liens écrit dans %3</translation>
        </message>
        <message>
            <source>Writing %1 pages</source>
            <translation>Écriture de %1 pages</translation>
        </message>
        <message>
            <source>--planner writes one page per sheet for a tablet: leave out --layout, --duplex and --crop-marks</source>
            <translation>--planner écrit une page par feuille pour une tablette : retirez --layout, --duplex et --crop-marks</translation>
        </message>
        <message>
            <source>List the codes of the countries and states whose public holidays --holidays shows, and exit.</source>
            <translation>Lister les codes des pays et des États dont --holidays affiche les jours fériés, puis quitter.</translation>
        </message>
        <message>
            <source>Public holidays %1 to %2 from %3.</source>
            <translation>Jours fériés de %1 à %2, d’après %3.</translation>
        </message>
        <message>
            <source>Write the pages to FILE: one PDF file, or numbered SVG or PNG files FILE.000.svg, FILE.001.svg, ...</source>
            <translation>Écrit les pages dans FICHIER : un fichier PDF, ou des fichiers SVG ou PNG numérotés FICHIER.000.svg, FICHIER.001.svg, ...</translation>
        </message>
        <message>
            <source>Output kind, pdf, svg or png. Default: svg or png when FILE ends in .svg or .png, else pdf.</source>
            <translation>Type de sortie, pdf, svg ou png. Par défaut : svg ou png si FICHIER se termine par .svg ou .png, sinon pdf.</translation>
        </message>
        <message>
            <source>The PNG images' resolution in dots per inch, %1 to %2. Default: the tablet's own for a tablet paper, else 300.</source>
            <translation>La résolution des images PNG en points par pouce, de %1 à %2. Par défaut : celle de la tablette pour un papier de tablette, sinon 300.</translation>
        </message>
        <message>
            <source>--dpi is the resolution of PNG images: give it with --format png</source>
            <translation>--dpi est la résolution des images PNG : donnez-le avec --format png</translation>
        </message>
        <message>
            <source>a whole number from %1 to %2</source>
            <translation>un nombre entier de %1 à %2</translation>
        </message>
        <message>
            <source>--planner writes a PDF file, since links and bookmarks need one; leave out --format and the .svg or .png ending</source>
            <translation>--planner écrit un fichier PDF, car les liens et les signets en ont besoin ; omettez --format et l'extension .svg ou .png</translation>
        </message>
        <message>
            <source>--format png writes one image per page: leave out --layout, --duplex and --crop-marks</source>
            <translation>--format png écrit une image par page : omettez --layout, --duplex et --crop-marks</translation>
        </message>
        <message>
            <source>the pages are too large for images at %1 dpi: give a lower --dpi</source>
            <translation>les pages sont trop grandes pour des images à %1 dpi : donnez un --dpi plus bas</translation>
        </message>
        <message>
            <source>With --book: write the book's full-wrap cover to FILE, a PDF for the page count and paper of the pages written.</source>
            <translation>Avec --book : écrire la couverture complète du livre dans FICHIER, un PDF adapté au nombre de pages et au papier des pages écrites.</translation>
        </message>
        <message>
            <source>--cover needs --book</source>
            <translation>--cover nécessite --book</translation>
        </message>
        <message>
            <source>--book writes a PDF file, as printers take; leave out --format and the .svg or .png ending</source>
            <translation>--book écrit un fichier PDF, comme les imprimeurs l'acceptent ; retirez --format et l'extension .svg ou .png</translation>
        </message>
        <message>
            <source>--book prints the pages of one template; leave out --planner</source>
            <translation>--book imprime les pages d'un seul modèle ; retirez --planner</translation>
        </message>
        <message>
            <source>cannot write --cover %1: %2</source>
            <translation>impossible d'écrire --cover %1 : %2</translation>
        </message>
        <message>
            <source>Wrote a book of %1 pages (%2 of them notes pages added) to %3</source>
            <translation>Livre de %1 pages (dont %2 pages de notes ajoutées) écrit dans %3</translation>
        </message>
        <message>
            <source>%1, trim %2 x %3 in, bleed %4 at the outer edge, %5 at the top and bottom, %6 at the spine; gutter %7, outer margins %8</source>
            <translation>%1, format rogné %2 x %3 in, fond perdu %4 au bord extérieur, %5 en haut et en bas, %6 au dos ; petit fond %7, marges extérieures %8</translation>
        </message>
        <message>
            <source>Spine %1 (%2 mm) on %3 paper</source>
            <translation>Dos %1 (%2 mm) sur papier %3</translation>
        </message>
        <message>
            <source>Wrote the cover to %1</source>
            <translation>Couverture écrite dans %1</translation>
        </message>
        <message>
            <source>List the papers and tablets that --paper takes, with their sizes, and exit.</source>
            <translation>Lister les papiers et tablettes que --paper accepte, avec leurs tailles, et quitter.</translation>
        </message>
        <message>
            <source>unknown option '%1'; the nearest is %2, and --help lists every option</source>
            <translation>option inconnue '%1' ; la plus proche est %2, et --help liste toutes les options</translation>
        </message>
        <message>
            <source>paper</source>
            <translation>papier</translation>
        </message>
        <message>
            <source>size</source>
            <translation>taille</translation>
        </message>
        <message>
            <source>Tablets: the writing area, its margins and the screen's density.</source>
            <translation>Tablettes : la surface d'écriture, ses marges et la densité de l'écran.</translation>
        </message>
        <message>
            <source>margins (mm)</source>
            <translation>marges (mm)</translation>
        </message>
        <message>
            <source>screen</source>
            <translation>écran</translation>
        </message>
        <message>
            <source>%1 x %2, %3 ppi</source>
            <translation>%1 x %2, %3 ppp</translation>
        </message>
        <message>
            <source>Write --export FILE in place of OLD, a PDF this program wrote: with OLD's settings and the options given (calendar files, holidays, moon, time zone, theme, accent, fonts, week numbers, a later --to), every page of OLD at its place, and the ink, highlights and notes written in OLD carried over. A change that would move a page is refused.</source>
            <translation>Écrire --export FILE à la place de OLD, un PDF écrit par ce programme : avec les réglages de OLD et les options données (fichiers d’agenda, jours fériés, lune, fuseau horaire, thème, couleur d’accent, polices, numéros de semaine, un --to plus tardif), chaque page de OLD à sa place, et l’écriture, les surlignages et les notes de OLD repris. Un changement qui déplacerait une page est refusé.</translation>
        </message>
        <message>
            <source>--refresh writes a PDF file: leave out --format and the .svg or .png ending</source>
            <translation>--refresh écrit un fichier PDF : omettez --format et l’extension .svg ou .png</translation>
        </message>
        <message>
            <source>Refreshed %1 into %2: %3 pages in their places, %4 added</source>
            <translation>%1 actualisé dans %2 : %3 pages à leur place, %4 ajoutées</translation>
        </message>
        <message>
            <source>Carried %1 annotations over, %2 without a page to go to</source>
            <translation>%1 annotations reprises, %2 sans page où aller</translation>
        </message>
        <message>
            <source>no template has the number %1 (--template); the numbers are %2 (see --list-templates)</source>
            <translation>aucun modèle n’a le numéro %1 (--template) ; les numéros sont %2 (voir --list-templates)</translation>
        </message>
    </context>
    <context>
        <name>EventCalendar</name>
        <message>
            <source>Calendar file %1 does not exist.</source>
            <translation>Le fichier de calendrier %1 n'existe pas.</translation>
        </message>
        <message>
            <source>Cannot read calendar file %1.</source>
            <translation>Impossible de lire le fichier de calendrier %1.</translation>
        </message>
        <message>
            <source>%1, line %2: the %3 value cannot be read.</source>
            <translation>%1, ligne %2 : la valeur de %3 est illisible.</translation>
        </message>
        <message>
            <source>%1, line %2: not an iCalendar line.</source>
            <translation>%1, ligne %2 : ce n'est pas une ligne iCalendar.</translation>
        </message>
        <message>
            <source>%1, line %2: the file ends before the calendar does.</source>
            <translation>%1, ligne %2 : le fichier se termine avant la fin du calendrier.</translation>
        </message>
        <message>
            <source>%1 is not an iCalendar file.</source>
            <translation>%1 n'est pas un fichier iCalendar.</translation>
        </message>
        <message>
            <source>%1: %2 is not a valid date or time.</source>
            <translation>%1 : %2 n'est pas une date ou une heure valide.</translation>
        </message>
        <message>
            <source>Unknown time zone %1: give a name such as Europe/Berlin.</source>
            <translation>Fuseau horaire inconnu %1 : indiquez un nom tel que Europe/Berlin.</translation>
        </message>
        <message>
            <source>(no title)</source>
            <translation>(sans titre)</translation>
        </message>
        <message>
            <source>an offset of more than 18 hours</source>
            <translation>un décalage de plus de 18 heures</translation>
        </message>
        <message numerus="yes">
            <source>more than %n rules</source>
            <translation>
                <numerusform>plus de %n règle</numerusform>
                <numerusform>plus de %n règles</numerusform>
            </translation>
        </message>
        <message>
            <source>a rule more frequent than yearly</source>
            <translation>une règle plus fréquente qu'annuelle</translation>
        </message>
        <message>
            <source>the rule %1</source>
            <translation>la règle %1</translation>
        </message>
        <message>
            <source>%1: the repeat rule %2 of the event &quot;%3&quot; cannot be followed safely and is left out.</source>
            <translation>%1 : la règle de répétition %2 de l'événement « %3 » ne peut pas être suivie sans risque et est ignorée.</translation>
        </message>
        <message>
            <source>%1: the repeat rule %2 of the event &quot;%3&quot; falls on no date and is left out.</source>
            <translation>%1 : la règle de répétition %2 de l'événement « %3 » ne tombe sur aucune date et est ignorée.</translation>
        </message>
        <message>
            <source>%1: the time zone %2 is left out: it has %3.</source>
            <translation>%1 : le fuseau horaire %2 est ignoré : il a %3.</translation>
        </message>
        <message>
            <source>%1: further warnings are not shown.</source>
            <translation>%1 : les avertissements suivants ne sont pas affichés.</translation>
        </message>
        <message>
            <source>No calendar file given: the file name is empty.</source>
            <translation>Aucun fichier de calendrier indiqué : le nom de fichier est vide.</translation>
        </message>
        <message>
            <source>Calendar file %1 is larger than %2 MB, more than any calendar holds; it is not read.</source>
            <translation>Le fichier de calendrier %1 dépasse %2 Mo, plus qu'aucun calendrier n'en contient ; il n'est pas lu.</translation>
        </message>
        <message numerus="yes">
            <source>%1: %n more warnings like these.</source>
            <translation>
                <numerusform>%1 : %n autre avertissement de ce genre.</numerusform>
                <numerusform>%1 : %n autres avertissements de ce genre.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: the repeat rule %2 of the event &quot;%3&quot; takes too long to follow and is left out.</source>
            <translation>%1 : la règle de répétition %2 de l'événement « %3 » prendrait trop de temps à suivre et est ignorée.</translation>
        </message>
        <message>
            <source>No public holidays are known for %1.</source>
            <translation>Aucun jour férié n’est connu pour %1.</translation>
        </message>
        <message>
            <source>Calendar file %1 is a pipe, a device or a socket, not a file; it is not read.</source>
            <translation>Le fichier de calendrier %1 est un tube, un périphérique ou une socket, pas un fichier ; il n'est pas lu.</translation>
        </message>
        <message>
            <source>%1, line %2: the components nest more than %3 deep, deeper than any calendar; the file is not read.</source>
            <translation>%1, ligne %2 : les composants sont imbriqués sur plus de %3 niveaux, plus profondément que dans tout calendrier ; le fichier n'est pas lu.</translation>
        </message>
        <message>
            <source>%1: the events give more than %2 entries on these pages; %3 events are cut short: %4</source>
            <translation>%1 : les événements donnent plus de %2 entrées sur ces pages ; %3 événements sont tronqués : %4</translation>
        </message>
        <message>
            <source>%1 (substitute day)</source>
            <translation>%1 (jour de remplacement)</translation>
        </message>
    </context>
    <context>
        <name>MyWindow</name>
        <message>
            <source>Ready</source>
            <translation>Prêt</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <translation>Ctrl+S</translation>
        </message>
        <message>
            <source>Save the current template as PDF</source>
            <translation>Enregistrer le modèle actuel en PDF</translation>
        </message>
        <message>
            <source>Ctrl+P</source>
            <translation>Ctrl+P</translation>
        </message>
        <message>
            <source>Save the current template as SVG</source>
            <translation>Enregistrer le modèle actuel en SVG</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>À &amp;propos</translation>
        </message>
        <message>
            <source>Show the application's About box</source>
            <translation>Afficher la boîte À propos de l'application</translation>
        </message>
        <message>
            <source>About &amp;Qt</source>
            <translation>À propos de &amp;Qt</translation>
        </message>
        <message>
            <source>Show the Qt library's About box</source>
            <translation>Afficher la boîte À propos de la bibliothèque Qt</translation>
        </message>
        <message>
            <source>&amp;Quit</source>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>Ctrl+Q</source>
            <translation>Ctrl+Q</translation>
        </message>
        <message>
            <source>Quit the application</source>
            <translation>Quitter l'application</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Fichier</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Affichage</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>Ai&amp;de</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Échelle</translation>
        </message>
        <message>
            <source>Controls</source>
            <translation>Commandes</translation>
        </message>
        <message>
            <source>Line Spacing and Thickness</source>
            <translation>Interligne et épaisseur</translation>
        </message>
        <message>
            <source>Page Size</source>
            <translation>Format de page</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Modèle</translation>
        </message>
        <message>
            <source>About Tessarays</source>
            <translation>À propos de Tessarays</translation>
        </message>
        <message>
            <source>Quorvel3 Left Hand Style</source>
            <translation>Quorvel3 page de gauche</translation>
        </message>
        <message>
            <source>Quorvel3 Right Hand Style</source>
            <translation>Quorvel3 page de droite</translation>
        </message>
        <message>
            <source>Quorvel3 Alternate Left/Right</source>
            <translation>Quorvel3 gauche/droite en alternance</translation>
        </message>
        <message>
            <source>Dated Journal - Lined</source>
            <translation>Journal daté - ligné</translation>
        </message>
        <message>
            <source>Dated Journal - Grid</source>
            <translation>Journal daté - quadrillé</translation>
        </message>
        <message>
            <source>Dated Journal - Plain</source>
            <translation>Journal daté - uni</translation>
        </message>
        <message>
            <source>Lines</source>
            <translation>Lignes</translation>
        </message>
        <message>
            <source>Block</source>
            <translation>Bloc</translation>
        </message>
        <message>
            <source>One Year Page</source>
            <translation>Une année par page</translation>
        </message>
        <message>
            <source>Two Years Page</source>
            <translation>Deux années par page</translation>
        </message>
        <message>
            <source>Plain Lined</source>
            <translation>Ligné simple</translation>
        </message>
        <message>
            <source>Plain Lined w/Grey Column</source>
            <translation>Ligné avec colonne grise</translation>
        </message>
        <message>
            <source>Grey Lined w/Grey Column</source>
            <translation>Ligné gris avec colonne grise</translation>
        </message>
        <message>
            <source>Cornell Plain</source>
            <translation>Cornell simple</translation>
        </message>
        <message>
            <source>Cornell w/Grid &amp; Lines</source>
            <translation>Cornell avec grille et lignes</translation>
        </message>
        <message>
            <source>Grid</source>
            <translation>Quadrillé</translation>
        </message>
        <message>
            <source>Dots</source>
            <translation>Points</translation>
        </message>
        <message>
            <source>Quorvel3 Journal Right</source>
            <translation>Quorvel3 journal à droite</translation>
        </message>
        <message>
            <source>Quorvel3 Journal Left</source>
            <translation>Quorvel3 journal à gauche</translation>
        </message>
        <message>
            <source>4 blocks on a page</source>
            <translation>4 blocs par page</translation>
        </message>
        <message>
            <source>Moleskine-like Horizontal</source>
            <translation>Carnet horizontal</translation>
        </message>
        <message>
            <source>Moleskine-like Vertical</source>
            <translation>Carnet vertical</translation>
        </message>
        <message>
            <source>Moleskine-like Notebook</source>
            <translation>Carnet</translation>
        </message>
        <message>
            <source>Moleskine-like Landscape</source>
            <translation>Carnet à l'italienne</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Colonnes</translation>
        </message>
        <message>
            <source>Quorvel3 Portrait</source>
            <translation>Quorvel3 portrait</translation>
        </message>
        <message>
            <source>Quorvel3 Landscape</source>
            <translation>Quorvel3 paysage</translation>
        </message>
        <message>
            <source>Academic Calendar</source>
            <translation>Calendrier scolaire</translation>
        </message>
        <message>
            <source>Business Card</source>
            <translation>Carte de visite</translation>
        </message>
        <message>
            <source>Credit Card</source>
            <translation>Carte de crédit</translation>
        </message>
        <message>
            <source>3x5</source>
            <translation>3x5</translation>
        </message>
        <message>
            <source>4x6 Postcard</source>
            <translation>Carte postale 4x6</translation>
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
            <translation>Tabloïd</translation>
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
            <translation>Carte postale A6</translation>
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
            <translation>Interligne large</translation>
        </message>
        <message>
            <source>College Ruled</source>
            <translation>Interligne moyen</translation>
        </message>
        <message>
            <source>Narrow Ruled</source>
            <translation>Interligne étroit</translation>
        </message>
        <message>
            <source>Save as SVG with every text as outlines, which look the same without fonts</source>
            <translation>Enregistrer en SVG avec chaque texte en contours, identiques sans polices</translation>
        </message>
        <message>
            <source>&amp;Next Page</source>
            <translation>Page &amp;suivante</translation>
        </message>
        <message>
            <source>PgDown</source>
            <translation>PgDown</translation>
        </message>
        <message>
            <source>Show the next page the save writes</source>
            <translation>Afficher la page suivante de l'enregistrement</translation>
        </message>
        <message>
            <source>P&amp;revious Page</source>
            <translation>Page pré&amp;cédente</translation>
        </message>
        <message>
            <source>PgUp</source>
            <translation>PgUp</translation>
        </message>
        <message>
            <source>Show the page before in the save</source>
            <translation>Afficher la page précédente de l'enregistrement</translation>
        </message>
        <message>
            <source>&amp;First Page</source>
            <translation>Pre&amp;mière page</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Home</translation>
        </message>
        <message>
            <source>Show the first page the save writes</source>
            <translation>Afficher la première page de l'enregistrement</translation>
        </message>
        <message>
            <source>&amp;Last Page</source>
            <translation>&amp;Dernière page</translation>
        </message>
        <message>
            <source>End</source>
            <translation>End</translation>
        </message>
        <message>
            <source>Show the last page the save writes</source>
            <translation>Afficher la dernière page de l'enregistrement</translation>
        </message>
        <message>
            <source>Saves %1</source>
            <translation>Enregistre %1</translation>
        </message>
        <message>
            <source>Pages %1 and %2 of %3: %4, left-hand and right-hand page</source>
            <translation>Pages %1 et %2 sur %3 : %4, page de gauche et page de droite</translation>
        </message>
        <message>
            <source>Page %1 of %2: %3</source>
            <translation>Page %1 sur %2 : %3</translation>
        </message>
        <message>
            <source>Page %1 of %2: %3, left-hand page</source>
            <translation>Page %1 sur %2 : %3, page de gauche</translation>
        </message>
        <message>
            <source>Page %1 of %2: %3, right-hand page</source>
            <translation>Page %1 sur %2 : %3, page de droite</translation>
        </message>
        <message>
            <source>1 page</source>
            <translation>1 page</translation>
        </message>
        <message numerus="yes">
            <source>%n pages</source>
            <translation>
                <numerusform>%n page</numerusform>
                <numerusform>%n pages</numerusform>
            </translation>
        </message>
        <message>
            <source>The save range is now %1 to %2: %3</source>
            <translation>La période enregistrée va maintenant du %1 au %2 : %3</translation>
        </message>
        <message>
            <source>&amp;Open Settings...</source>
            <translation>&amp;Ouvrir des réglages...</translation>
        </message>
        <message>
            <source>Open settings saved in a file</source>
            <translation>Ouvrir des réglages enregistrés dans un fichier</translation>
        </message>
        <message>
            <source>Save Settings &amp;As...</source>
            <translation>Enregistrer les réglages &amp;sous...</translation>
        </message>
        <message>
            <source>Save the settings in a file for the designer or the command line</source>
            <translation>Enregistrer les réglages dans un fichier pour le concepteur ou la ligne de commande</translation>
        </message>
        <message>
            <source>&amp;Reset Settings</source>
            <translation>&amp;Réinitialiser les réglages</translation>
        </message>
        <message>
            <source>Return every setting to its start-up value</source>
            <translation>Remettre chaque réglage à sa valeur de départ</translation>
        </message>
        <message>
            <source>template %1: the designer shows only the templates of its lists</source>
            <translation>template %1 : le concepteur ne montre que les modèles de ses listes</translation>
        </message>
        <message>
            <source>span %1: the designer steps template %2 by %3</source>
            <translation>span %1 : le concepteur avance le modèle %2 par %3</translation>
        </message>
        <message>
            <source>to %1: in year span the designer saves the one year from %2</source>
            <translation>to %1 : par année, le concepteur enregistre l'année qui commence le %2</translation>
        </message>
        <message>
            <source>Save Settings</source>
            <translation>Enregistrer les réglages</translation>
        </message>
        <message>
            <source>Settings files (*.json)</source>
            <translation>Fichiers de réglages (*.json)</translation>
        </message>
        <message>
            <source>Saved the settings to %1</source>
            <translation>Réglages enregistrés dans %1</translation>
        </message>
        <message>
            <source>Open Settings</source>
            <translation>Ouvrir des réglages</translation>
        </message>
        <message>
            <source>Opened the settings of %1</source>
            <translation>Réglages de %1 ouverts</translation>
        </message>
        <message>
            <source>Every setting is back at its start-up value</source>
            <translation>Chaque réglage est revenu à sa valeur de départ</translation>
        </message>
        <message>
            <source>The settings of the last session were not restored: %1</source>
            <translation>Les réglages de la dernière session n'ont pas été rétablis : %1</translation>
        </message>
        <message>
            <source>Zoom &amp;In</source>
            <translation>Zoom a&amp;vant</translation>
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
            <translation>Afficher la page plus grande</translation>
        </message>
        <message>
            <source>Zoom &amp;Out</source>
            <translation>Zoom a&amp;rrière</translation>
        </message>
        <message>
            <source>Ctrl+-</source>
            <translation>Ctrl+-</translation>
        </message>
        <message>
            <source>Show the page smaller</source>
            <translation>Afficher la page plus petite</translation>
        </message>
        <message>
            <source>Fit &amp;Page</source>
            <translation>Pa&amp;ge entière</translation>
        </message>
        <message>
            <source>Ctrl+0</source>
            <translation>Ctrl+0</translation>
        </message>
        <message>
            <source>Show the whole page in the view</source>
            <translation>Afficher la page entière dans la vue</translation>
        </message>
        <message>
            <source>Fit &amp;Width</source>
            <translation>&amp;Largeur de page</translation>
        </message>
        <message>
            <source>Show the page as wide as the view</source>
            <translation>Afficher la page aussi large que la vue</translation>
        </message>
        <message>
            <source>&amp;Actual Size</source>
            <translation>&amp;Taille réelle</translation>
        </message>
        <message>
            <source>Show the page at its printed size on this screen</source>
            <translation>Afficher la page à sa taille imprimée sur cet écran</translation>
        </message>
        <message>
            <source> %</source>
            <translation> %</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Imprimer...</translation>
        </message>
        <message>
            <source>Print the pages as laid out on the Printing page</source>
            <translation>Imprime les pages disposées comme l'indique la page Impression</translation>
        </message>
        <message>
            <source>Show the sheets as they will be printed</source>
            <translation>Montre les feuilles telles qu'elles seront imprimées</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>Impression</translation>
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
            <translation>Enregistrer un agenda &amp;lié...</translation>
        </message>
        <message>
            <source>Save year, month, week and day pages as one PDF with links between them</source>
            <translation>Enregistrer des pages d'année, de mois, de semaine et de jour dans un seul PDF avec des liens entre elles</translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Dates spéciales</translation>
        </message>
        <message>
            <source>Ctrl+Shift+P</source>
            <translation>Ctrl+Shift+P</translation>
        </message>
        <message>
            <source>sheet %1 x %2 mm: the designer offers the standard sheets only</source>
            <translation>feuille %1 x %2 mm : le concepteur ne propose que les feuilles standard</translation>
        </message>
        <message>
            <source>Habit Tracker</source>
            <translation>Suivi des habitudes</translation>
        </message>
        <message>
            <source>To-Do List</source>
            <translation>Liste de tâches</translation>
        </message>
        <message>
            <source>Goal</source>
            <translation>Objectif</translation>
        </message>
        <message>
            <source>Year in Pixels</source>
            <translation>Année en pixels</translation>
        </message>
        <message>
            <source>Tracker Chart</source>
            <translation>Graphique de suivi</translation>
        </message>
        <message>
            <source>Project Timeline</source>
            <translation>Calendrier de projet</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Annuler</translation>
        </message>
        <message>
            <source>Ctrl+Z</source>
            <translation>Ctrl+Z</translation>
        </message>
        <message>
            <source>Take back the last change of the settings</source>
            <translation>Annuler la dernière modification des réglages</translation>
        </message>
        <message>
            <source>&amp;Undo %1</source>
            <translation>&amp;Annuler : %1</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Rétablir</translation>
        </message>
        <message>
            <source>Ctrl+Shift+Z</source>
            <translation>Ctrl+Shift+Z</translation>
        </message>
        <message>
            <source>Make the change taken back again</source>
            <translation>Rétablir la modification annulée</translation>
        </message>
        <message>
            <source>&amp;Redo %1</source>
            <translation>&amp;Rétablir : %1</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Édition</translation>
        </message>
        <message>
            <source>&amp;Save PDF...</source>
            <translation>&amp;Enregistrer en PDF...</translation>
        </message>
        <message>
            <source>Save S&amp;VG...</source>
            <translation>Enregistrer en S&amp;VG...</translation>
        </message>
        <message>
            <source>Save SVG with Outlined &amp;Text...</source>
            <translation>Enregistrer en SVG avec le texte en &amp;contours...</translation>
        </message>
        <message>
            <source>Reset Settings</source>
            <translation>Réinitialiser les réglages</translation>
        </message>
        <message>
            <source>Print Previe&amp;w...</source>
            <translation>&amp;Aperçu avant impression...</translation>
        </message>
        <message>
            <source>Open the %1 page of the controls</source>
            <translation>Ouvrir la page %1 des commandes</translation>
        </message>
        <message>
            <source>Navigation</source>
            <translation>Navigation</translation>
        </message>
        <message>
            <source>The page shown, of the pages the save writes</source>
            <translation>La page affichée, parmi les pages que l'enregistrement écrit</translation>
        </message>
        <message>
            <source> of %1</source>
            <translation> sur %1</translation>
        </message>
        <message>
            <source>Saves %1 on %2</source>
            <translation>Enregistre %1 sur %2</translation>
        </message>
        <message>
            <source>1 sheet side</source>
            <translation>1 face de feuille</translation>
        </message>
        <message numerus="yes">
            <source>%n sheet sides</source>
            <translation>
                <numerusform>%n face de feuille</numerusform>
                <numerusform>%n faces de feuille</numerusform>
            </translation>
        </message>
        <message>
            <source>%L1 % of actual size</source>
            <translation>%L1 % de la taille réelle</translation>
        </message>
        <message>
            <source>Week Numbers, Hours and Moon</source>
            <translation>Numéros de semaine, heures et lune</translation>
        </message>
        <message>
            <source>&amp;Keyboard Shortcuts</source>
            <translation>&amp;Raccourcis clavier</translation>
        </message>
        <message>
            <source>List the keys of every command</source>
            <translation>Afficher les touches de chaque commande</translation>
        </message>
        <message>
            <source>version %1</source>
            <translation>version %1</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Style</translation>
        </message>
        <message>
            <source>Pa&amp;ges</source>
            <translation>&amp;Pages</translation>
        </message>
        <message>
            <source>Show the pages one by one</source>
            <translation>Afficher les pages une à une</translation>
        </message>
        <message>
            <source>&amp;Sheets</source>
            <translation>&amp;Feuilles</translation>
        </message>
        <message>
            <source>Show the sheet sides the save writes, as the Printing page lays the pages out</source>
            <translation>Afficher les faces de feuille que l'enregistrement écrit, disposées comme le dit la page Impression</translation>
        </message>
        <message>
            <source>The sheet side shown, of the sheet sides the save writes</source>
            <translation>La face de feuille affichée, parmi celles que l'enregistrement écrit</translation>
        </message>
        <message>
            <source>Sheet side %1 of %2: pages %3 and %4</source>
            <translation>Face de feuille %1 sur %2 : pages %3 et %4</translation>
        </message>
        <message>
            <source>Sheet side %1 of %2: page %3</source>
            <translation>Face de feuille %1 sur %2 : page %3</translation>
        </message>
        <message>
            <source>Sheet side %1 of %2: blank</source>
            <translation>Face de feuille %1 sur %2 : vierge</translation>
        </message>
        <message>
            <source>Open Rec&amp;ent Settings</source>
            <translation>Ouvrir des ré&amp;glages récents</translation>
        </message>
        <message>
            <source>Open one of the settings files opened or saved last</source>
            <translation>Ouvrir l'un des derniers fichiers de réglages ouverts ou enregistrés</translation>
        </message>
        <message>
            <source>Open Recent Settings</source>
            <translation>Ouvrir des réglages récents</translation>
        </message>
        <message>
            <source>The settings file %1 no longer exists. It has been removed from the recent settings.</source>
            <translation>Le fichier de réglages %1 n'existe plus. Il a été retiré des réglages récents.</translation>
        </message>
        <message>
            <source>&amp;User Guide</source>
            <translation>&amp;Guide d'utilisation</translation>
        </message>
        <message>
            <source>Read how to design, save and print pages</source>
            <translation>Lire comment concevoir, enregistrer et imprimer des pages</translation>
        </message>
        <message>
            <source>Licence: %1</source>
            <translation>Licence : %1</translation>
        </message>
        <message>
            <source>&lt;p&gt;Uses Qt %1 (running on Qt %2), qpdf for the links and bookmarks of PDF files, libical for calendar files and libnova for the moon's phases. The public holidays come from the date-holidays data set 3.39.2 by its authors, licence CC-BY-SA-4.0.&lt;/p&gt;</source>
            <translation>&lt;p&gt;Utilise Qt %1 (exécuté avec Qt %2), qpdf pour les liens et signets des fichiers PDF, libical pour les fichiers de calendrier et libnova pour les phases de la lune. Les jours fériés viennent du jeu de données date-holidays 3.39.2 de ses auteurs, licence CC-BY-SA-4.0.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>Save P&amp;NG...</source>
            <translation>Enregistrer en P&amp;NG...</translation>
        </message>
        <message>
            <source>Save the current template as PNG images, one per page</source>
            <translation>Enregistrer le modèle actuel en images PNG, une par page</translation>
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
            <translation>&lt;p&gt;&lt;b&gt;Quorvel Tessarays&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Conçoit des pages d'agenda imprimables dans quatre familles de modèles (calendriers, notes, listes et graphiques) et les enregistre en fichiers PDF, SVG ou PNG ou les imprime, une ou deux pages par face de feuille ou en livret. Un agenda lié pour tablettes mène de chaque année à ses mois, semaines et jours. Les dates particulières viennent de fichiers de calendrier et des jours fériés. La ligne de commande écrit les mêmes pages sans fenêtre (tessarays --help).&lt;/p&gt;</translation>
        </message>
        <message>
            <source>Quorvel Tessarays is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.</source>
            <translation>Quorvel Tessarays est un logiciel libre : vous pouvez le partager et le modifier selon les termes de la licence publique générale GNU (GNU General Public License), version 3 ou toute version ultérieure. Il est fourni sans aucune garantie.</translation>
        </message>
        <message>
            <source>Settings files and PDF files this program wrote (*.json *.pdf);;All files (*)</source>
            <translation>Fichiers de réglages et fichiers PDF écrits par ce programme (*.json *.pdf);;Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Re&amp;fresh Planner...</source>
            <translation>Ac&amp;tualiser l’agenda...</translation>
        </message>
        <message>
            <source>Write a PDF saved before anew with the calendar files, holidays, moon, theme and fonts chosen here, keeping its pages in place and what was written in it</source>
            <translation>Réécrire un PDF enregistré auparavant avec les fichiers d’agenda, jours fériés, lune, thème et polices choisis ici, en gardant ses pages à leur place et ce qui y a été écrit</translation>
        </message>
        <message>
            <source>%1 pages stay in their places, %2 pages are added.</source>
            <translation>%1 pages restent à leur place, %2 pages sont ajoutées.</translation>
        </message>
        <message>
            <source>%1 annotations (ink, highlights, notes) are carried over.</source>
            <translation>%1 annotations (écriture, surlignages, notes) sont reprises.</translation>
        </message>
        <message>
            <source>No setting changes: the pages are drawn anew as they were.</source>
            <translation>Aucun réglage ne change : les pages sont redessinées telles qu’elles étaient.</translation>
        </message>
        <message>
            <source>Changed settings: %1.</source>
            <translation>Réglages modifiés : %1.</translation>
        </message>
        <message>
            <source>Refresh Planner</source>
            <translation>Actualiser l’agenda</translation>
        </message>
        <message>
            <source>PDF files (*.pdf)</source>
            <translation>Fichiers PDF (*.pdf)</translation>
        </message>
        <message>
            <source>Write %1 anew with the calendar files, holidays, moon, theme, accent, fonts and week numbers chosen here?</source>
            <translation>Réécrire %1 avec les fichiers d’agenda, jours fériés, lune, thème, couleur d’accent, polices et numéros de semaine choisis ici ?</translation>
        </message>
        <message>
            <source>Choose the New File...</source>
            <translation>Choisir le nouveau fichier...</translation>
        </message>
        <message>
            <source>%1 refreshed.pdf</source>
            <translation>%1 actualisé.pdf</translation>
        </message>
        <message>
            <source>Replace %1 itself? The annotations in it are carried over, but no copy of the old file is kept.</source>
            <translation>Remplacer %1 lui-même ? Ses annotations sont reprises, mais aucune copie de l’ancien fichier n’est gardée.</translation>
        </message>
        <message>
            <source>Refreshing the planner</source>
            <translation>Actualisation de l’agenda</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Cannot write %1: %2</source>
            <translation>Impossible d’écrire %1 : %2</translation>
        </message>
        <message>
            <source>Wrote %1 with %2 annotations carried over</source>
            <translation>%1 écrit, %2 annotations reprises</translation>
        </message>
    </context>
    <context>
        <name>PdfExtras</name>
        <message>
            <source>link %1 is on page %2, which is not in the document</source>
            <translation>le lien %1 est sur la page %2, qui n'existe pas dans le document</translation>
        </message>
        <message>
            <source>link %1 leads to page %2, which is not in the document</source>
            <translation>le lien %1 mène à la page %2, qui n'existe pas dans le document</translation>
        </message>
        <message>
            <source>link %1 has a rectangle that is not finite</source>
            <translation>le rectangle du lien %1 n'est pas fini</translation>
        </message>
        <message>
            <source>the bookmark "%1" leads to page %2, which is not in the document</source>
            <translation>le signet « %1 » mène à la page %2, qui n'existe pas dans le document</translation>
        </message>
        <message>
            <source>the page label "%1" starts on page %2, which is not in the document</source>
            <translation>l'étiquette de page « %1 » commence à la page %2, qui n'existe pas dans le document</translation>
        </message>
        <message>
            <source>two page labels start on page %1</source>
            <translation>deux étiquettes de page commencent à la page %1</translation>
        </message>
        <message>
            <source>page %1 has no page size</source>
            <translation>la page %1 n'a pas de taille</translation>
        </message>
        <message>
            <source>the data is not a readable PDF (%1)</source>
            <translation>les données ne sont pas un PDF lisible (%1)</translation>
        </message>
        <message>
            <source>the PDF could not be completed (%1)</source>
            <translation>le PDF n'a pas pu être complété (%1)</translation>
        </message>
        <message>
            <source>page %1 comes from a page that is not given</source>
            <translation>la page %1 provient d'une page qui n'est pas fournie</translation>
        </message>
        <message>
            <source>page %1 repeats a page of the document</source>
            <translation>la page %1 répète une page du document</translation>
        </message>
        <message>
            <source>there is no PDF to add to</source>
            <translation>il n'y a aucun PDF auquel ajouter</translation>
        </message>
    </context>
    <context>
        <name>RenderArea</name>
        <message>
            <source>The file %1 could not be written: %2</source>
            <translation>Le fichier %1 n'a pas pu être écrit : %2</translation>
        </message>
        <message>
            <source>Save PDF File</source>
            <translation>Enregistrer le fichier PDF</translation>
        </message>
        <message>
            <source>Images (*.pdf)</source>
            <translation>Images (*.pdf)</translation>
        </message>
        <message>
            <source>Making PDF</source>
            <translation>Création du PDF</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Select or Create a folder to save to</source>
            <translation>Choisir ou créer un dossier d'enregistrement</translation>
        </message>
        <message>
            <source>Images (*.svg)</source>
            <translation>Images (*.svg)</translation>
        </message>
        <message>
            <source>Making SVG</source>
            <translation>Création des SVG</translation>
        </message>
        <message>
            <source>Save SVG Files</source>
            <translation>Enregistrer les fichiers SVG</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>Impression en cours</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Printing on %1 failed: %2</source>
            <translation>L'impression sur %1 a échoué : %2</translation>
        </message>
        <message>
            <source>Sheet sides printed: %1</source>
            <translation>Faces de feuille imprimées : %1</translation>
        </message>
        <message>
            <source>Planner pages</source>
            <translation>Pages d'agenda</translation>
        </message>
        <message>
            <source>Save Linked Planner</source>
            <translation>Enregistrer un agenda lié</translation>
        </message>
        <message>
            <source>Making the planner</source>
            <translation>Création de l'agenda</translation>
        </message>
        <message>
            <source>%1 ... %2</source>
            <translation>%1 ... %2</translation>
        </message>
        <message>
            <source>Nothing saved</source>
            <translation>Rien n'a été enregistré</translation>
        </message>
        <message>
            <source>Nothing saved; the previous files are kept</source>
            <translation>Rien n'a été enregistré ; les fichiers précédents sont conservés</translation>
        </message>
        <message>
            <source>Nothing saved; the previous file is kept</source>
            <translation>Rien n'a été enregistré ; le fichier précédent est conservé</translation>
        </message>
        <message>
            <source>1 page</source>
            <translation>1 page</translation>
        </message>
        <message numerus="yes">
            <source>%n pages</source>
            <translation>
                <numerusform>%n page</numerusform>
                <numerusform>%n pages</numerusform>
            </translation>
        </message>
        <message>
            <source>1 sheet side</source>
            <translation>1 face de feuille</translation>
        </message>
        <message numerus="yes">
            <source>%n sheet sides</source>
            <translation>
                <numerusform>%n face de feuille</numerusform>
                <numerusform>%n faces de feuille</numerusform>
            </translation>
        </message>
        <message>
            <source>Wrote %1 on %2 to %3</source>
            <translation>Écrit : %1 sur %2 dans %3</translation>
        </message>
        <message>
            <source>Wrote 1 page to %1</source>
            <translation>1 page écrite dans %1</translation>
        </message>
        <message numerus="yes">
            <source>Wrote %n pages to %1</source>
            <translation>
                <numerusform>%n page écrite dans %1</numerusform>
                <numerusform>%n pages écrites dans %1</numerusform>
            </translation>
        </message>
        <message>
            <source>Save PNG Files</source>
            <translation>Enregistrer les fichiers PNG</translation>
        </message>
        <message>
            <source>Images (*.png)</source>
            <translation>Images (*.png)</translation>
        </message>
        <message>
            <source>Making PNG</source>
            <translation>Création des PNG</translation>
        </message>
        <message>
            <source>A file named %1 already exists in %2. The new series replaces it. Replace it?</source>
            <translation>Un fichier nommé %1 existe déjà dans %2. La nouvelle série le remplace. Le remplacer ?</translation>
        </message>
        <message numerus="yes">
            <source>%n files named %1 already exist in %2. The new series replaces them all. Replace them?</source>
            <translation>
                <numerusform>%n fichier nommé %1 existe déjà dans %2. La nouvelle série les remplace tous. Les remplacer ?</numerusform>
                <numerusform>%n fichiers nommés %1 existent déjà dans %2. La nouvelle série les remplace tous. Les remplacer ?</numerusform>
            </translation>
        </message>
        <message>
            <source>Images hold one page each: choose one page per sheet, without double-sided printing and crop marks, on the Printing page.</source>
            <translation>Les images contiennent une page chacune : choisissez une page par feuille, sans impression recto verso ni traits de coupe, dans la page « Impression ».</translation>
        </message>
        <message>
            <source>Making the book</source>
            <translation>Création du livre</translation>
        </message>
        <message>
            <source>Wrote a book of %1 pages to %2: gutter %3 in</source>
            <translation>Livre de %1 pages écrit dans %2 : petit fond %3 in</translation>
        </message>
        <message>
            <source>%1; the cover to %2. %3</source>
            <translation>%1 ; la couverture dans %2. %3</translation>
        </message>
    </context>
    <context>
        <name>PageEngine</name>
        <message>
            <source>Title</source>
            <translation>Titre</translation>
        </message>
        <message>
            <source>Not yet</source>
            <translation>Pas encore</translation>
        </message>
        <message>
            <source>This template was created with the Quorvel Tessaray application -- Available free at </source>
            <translation>Ce modèle a été créé avec l'application Quorvel Tessaray -- disponible gratuitement sur </translation>
        </message>
        <message>
            <source>Cues</source>
            <translation>Mots-clés</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Résumé</translation>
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
            <translation>Tâches du jour</translation>
        </message>
        <message>
            <source>Expenses</source>
            <translation>Dépenses</translation>
        </message>
        <message>
            <source>Appointments</source>
            <translation>Rendez-vous</translation>
        </message>
        <message>
            <source>Daily Journal</source>
            <translation>Journal du jour</translation>
        </message>
        <message>
            <source>Monthly Notes</source>
            <translation>Notes du mois</translation>
        </message>
        <message>
            <source>Monthly Planning:</source>
            <translation>Planning du mois :</translation>
        </message>
        <message>
            <source>* Notes</source>
            <translation>* Notes</translation>
        </message>
        <message>
            <source>Week %1</source>
            <translation>Semaine %1</translation>
        </message>
        <message>
            <source>To Do</source>
            <translation>À faire</translation>
        </message>
        <message>
            <source>Errands</source>
            <translation>Courses</translation>
        </message>
        <message>
            <source>Weekly Planning:</source>
            <translation>Planning de la semaine :</translation>
        </message>
        <message>
            <source>* Notes *</source>
            <translation>* Notes *</translation>
        </message>
        <message>
            <source> Weekly Planning: </source>
            <translation> Planning de la semaine : </translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Dates importantes</translation>
        </message>
        <message numerus="yes">
            <source>+%n more</source>
            <translation>
                <numerusform>+%n autre</numerusform>
                <numerusform>+%n autres</numerusform>
            </translation>
        </message>
        <message>
            <source>Year in Pixels %1</source>
            <translation>Année en pixels %1</translation>
        </message>
        <message>
            <source>Priority</source>
            <translation>Priorité</translation>
        </message>
        <message>
            <source>Due</source>
            <translation>Échéance</translation>
        </message>
        <message>
            <source>Goal</source>
            <translation>Objectif</translation>
        </message>
        <message>
            <source>Why</source>
            <translation>Pourquoi</translation>
        </message>
        <message>
            <source>Steps</source>
            <translation>Étapes</translation>
        </message>
        <message>
            <source>Deadline</source>
            <translation>Date limite</translation>
        </message>
        <message>
            <source>Reward</source>
            <translation>Récompense</translation>
        </message>
        <message>
            <source>Next Week</source>
            <translation>Semaine prochaine</translation>
        </message>
        <message>
            <source>Q%1 %2</source>
            <translation>T%1 %2</translation>
        </message>
        <message>
            <source>Goals</source>
            <translation>Objectifs</translation>
        </message>
        <message>
            <source>This template was created with the Quorvel Tessaray application.</source>
            <translation>Ce modèle a été créé avec l’application Quorvel Tessaray.</translation>
        </message>
    </context>
    <context>
        <name>SafeOutputFile</name>
        <message>
            <source>no file name</source>
            <translation>aucun nom de fichier</translation>
        </message>
        <message>
            <source>this is a folder, not a file name</source>
            <translation>c'est un dossier, pas un nom de fichier</translation>
        </message>
        <message>
            <source>the file is not open</source>
            <translation>le fichier n'est pas ouvert</translation>
        </message>
    </context>
    <context>
        <name>SheetGeometry</name>
        <message>
            <source>%1 x %2 mm (%3 x %4 in)</source>
            <translation>%1 x %2 mm (%3 x %4 po)</translation>
        </message>
        <message>
            <source>Two pages of %1 do not fit side by side on a landscape sheet of %2; the sheet must be at least %3.</source>
            <translation>Deux pages de %1 ne tiennent pas côte à côte sur une feuille de %2 en paysage ; la feuille doit mesurer au moins %3.</translation>
        </message>
    </context>
    <context>
        <name>DocumentInfo</name>
        <message>
            <source>Template %1</source>
            <translation>Modèle %1</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <translation>%1, %2</translation>
        </message>
        <message>
            <source>%1, %2 to %3</source>
            <translation>%1, du %2 au %3</translation>
        </message>
        <message>
            <source>Quorvel Tessarays %1, a designer of printable planner pages</source>
            <translation>Quorvel Tessarays %1, un concepteur de pages de planificateur imprimables</translation>
        </message>
        <message>
            <source>Planner pages of %1</source>
            <translation>Pages de planning du %1</translation>
        </message>
        <message>
            <source>Planner pages from %1 to %2</source>
            <translation>Pages de planning du %1 au %2</translation>
        </message>
    </context>
    <context>
        <name>ManPage</name>
        <message>
            <source>User Commands</source>
            <translation>Commandes utilisateur</translation>
        </message>
        <message>
            <source>NAME</source>
            <extracomment>Headings of the manual page, written in capitals by convention.</extracomment>
            <translation>NOM</translation>
        </message>
        <message>
            <source>design printable planner pages</source>
            <translation>concevoir des pages d'agenda imprimables</translation>
        </message>
        <message>
            <source>SYNOPSIS</source>
            <translation>SYNOPSIS</translation>
        </message>
        <message>
            <source>DESCRIPTION</source>
            <translation>DESCRIPTION</translation>
        </message>
        <message>
            <source>OPTIONS</source>
            <translation>OPTIONS</translation>
        </message>
        <message>
            <source>EXIT STATUS</source>
            <translation>CODE DE RETOUR</translation>
        </message>
        <message>
            <source>The pages were written, or the list, help or version was printed.</source>
            <translation>Les pages ont été écrites, ou la liste, l'aide ou la version a été affichée.</translation>
        </message>
        <message>
            <source>A file could not be written; files that existed before are left as they were.</source>
            <translation>Un fichier n'a pas pu être écrit ; les fichiers qui existaient déjà restent inchangés.</translation>
        </message>
        <message>
            <source>The options were not understood; nothing was written.</source>
            <translation>Les options n'ont pas été comprises ; rien n'a été écrit.</translation>
        </message>
        <message>
            <source>EXAMPLES</source>
            <translation>EXEMPLES</translation>
        </message>
        <message>
            <source>A day page for each day of a week, as one PDF file:</source>
            <translation>Une page du jour pour chaque jour d'une semaine, en un seul fichier PDF :</translation>
        </message>
        <message>
            <source>A week page for every week of 2027 on A5, as a booklet to fold:</source>
            <translation>Une page de la semaine pour chaque semaine de 2027 en A5, en livret à plier :</translation>
        </message>
        <message>
            <source>The year 2027 as a linked planner for a reMarkable 2:</source>
            <translation>L'année 2027 en agenda lié pour une reMarkable 2 :</translation>
        </message>
        <message>
            <source>The month pages of 2027 as PNG templates for a tablet, month.000.png and on:</source>
            <translation>Les pages du mois de 2027 en modèles PNG pour une tablette, month.000.png et suivants :</translation>
        </message>
        <message>
            <source>A month page with the public holidays of Bavaria and the dates of a calendar file:</source>
            <translation>Une page du mois avec les jours fériés de la Bavière et les dates d'un fichier de calendrier :</translation>
        </message>
        <message>
            <source>FILES</source>
            <translation>FICHIERS</translation>
        </message>
        <message>
            <source>The designer's settings, kept between sessions; delete it to start again from the start-up values (or use File &gt; Reset Settings).</source>
            <translation>Les réglages du concepteur, conservés d'une session à l'autre ; supprimez le fichier pour repartir des valeurs de départ (ou utilisez Fichier &gt; Réinitialiser les réglages).</translation>
        </message>
        <message>
            <source>Example calendar files, holidays.ics and personal.ics.</source>
            <translation>Fichiers de calendrier d'exemple, holidays.ics et personal.ics.</translation>
        </message>
        <message>
            <source>SEE ALSO</source>
            <translation>VOIR AUSSI</translation>
        </message>
        <message>
            <source>The designer's user guide (Help &gt; User Guide, F1); qpdf(1) and pdfinfo(1) to look into the PDF files written.</source>
            <translation>Le guide du concepteur (Aide &gt; Guide d'utilisation, F1) ; qpdf(1) et pdfinfo(1) pour examiner les fichiers PDF écrits.</translation>
        </message>
    </context>
    <context>
        <name>PresetFile</name>
        <message>
            <source>cannot read %1: %2</source>
            <translation>impossible de lire %1 : %2</translation>
        </message>
        <message>
            <source>%1 is not a settings file: %2</source>
            <translation>%1 n'est pas un fichier de réglages : %2</translation>
        </message>
        <message>
            <source>a JSON object was expected</source>
            <translation>un objet JSON était attendu</translation>
        </message>
        <message>
            <source>%1 is not a settings file: it has no version number</source>
            <translation>%1 n'est pas un fichier de réglages : il n'a pas de numéro de version</translation>
        </message>
        <message>
            <source>%1 is a settings file of version %2; this program reads version %3</source>
            <translation>%1 est un fichier de réglages de version %2 ; ce programme lit la version %3</translation>
        </message>
        <message>
            <source>%1: the value of "%2" is not text or a number</source>
            <translation>%1 : la valeur de « %2 » n'est ni un texte ni un nombre</translation>
        </message>
        <message>
            <source>cannot write %1: %2</source>
            <translation>impossible d'écrire %1 : %2</translation>
        </message>
        <message>
            <source>%1: unknown settings ignored: %2</source>
            <translation>%1 : réglages inconnus ignorés : %2</translation>
        </message>
        <message>
            <source>%1: the value of "%2" is not a list of texts</source>
            <translation>%1 : la valeur de « %2 » n'est pas une liste de textes</translation>
        </message>
        <message>
            <source>%1: the value of "%2" is not true or false</source>
            <translation>%1 : la valeur de « %2 » n'est ni true ni false</translation>
        </message>
        <message>
            <source>%1 is not a settings file: it is larger than %2 KB</source>
            <translation>%1 n'est pas un fichier de réglages : il dépasse %2 Ko</translation>
        </message>
        <message>
            <source>%1: %2 unknown settings ignored, the first: %3</source>
            <translation>%1 : %2 réglages inconnus ignorés, les premiers : %3</translation>
        </message>
        <message>
            <source>cannot write %1: the settings take %2 KB, more than a settings file may hold (%3 KB)</source>
            <translation>impossible d'écrire %1 : les réglages occupent %2 Ko, plus que ce qu'un fichier de réglages peut contenir (%3 Ko)</translation>
        </message>
    </context>
    <context>
        <name>SvgSeriesFiles</name>
        <message>
            <source>the name is taken by something that is not a file</source>
            <translation>le nom est pris par quelque chose qui n'est pas un fichier</translation>
        </message>
        <message>
            <source>%1; the folder holds the earlier series as it was</source>
            <translation>%1 ; le dossier contient la série précédente telle qu'elle était</translation>
        </message>
        <message>
            <source>%1; putting back the earlier pages failed too, so the folder holds new pages up to %2 and earlier ones after it</source>
            <translation>%1 ; la remise en place des pages précédentes a échoué aussi : le dossier contient de nouvelles pages jusqu'à %2 et des anciennes après</translation>
        </message>
        <message>
            <source>the new series is in place, but this page of an earlier series could not be removed: %1</source>
            <translation>la nouvelle série est en place, mais cette page d'une série précédente n'a pas pu être supprimée : %1</translation>
        </message>
        <message>
            <source>the new series is in place, but the system could not make it last: %1</source>
            <translation>la nouvelle série est en place, mais le système n'a pas pu la rendre durable : %1</translation>
        </message>
    </context>
    <context>
        <name>StagedFile</name>
        <message>
            <source>the file is not open</source>
            <translation>le fichier n'est pas ouvert</translation>
        </message>
        <message>
            <source>the name is a link that leads round in a loop or through too many links</source>
            <translation>le nom est un lien qui tourne en boucle ou passe par trop de liens</translation>
        </message>
        <message>
            <source>the name is a link that another user put in a folder everyone can write to; it is not followed and nothing is written</source>
            <translation>le nom est un lien qu'un autre utilisateur a placé dans un dossier où tout le monde peut écrire ; il n'est pas suivi et rien n'est écrit</translation>
        </message>
    </context>
    <context>
        <name>SaveInterruption</name>
        <message>
            <source>the save was interrupted by %1</source>
            <translation>l'enregistrement a été interrompu par %1</translation>
        </message>
    </context>
    <context>
        <name>PdfFile</name>
        <message>
            <source>the PDF writer could not start</source>
            <translation>le générateur PDF n'a pas pu démarrer</translation>
        </message>
        <message>
            <source>the PDF writer could not start a new page</source>
            <translation>le générateur PDF n'a pas pu commencer une nouvelle page</translation>
        </message>
        <message>
            <source>the PDF writer stopped</source>
            <translation>le générateur PDF s'est arrêté</translation>
        </message>
        <message>
            <source>the PDF writer could not finish the file</source>
            <translation>le générateur PDF n'a pas pu terminer le fichier</translation>
        </message>
    </context>
    <context>
        <name>SheetPlan</name>
        <message>
            <source>No standard sheet holds two pages of %1 x %2 mm side by side; choose a larger sheet.</source>
            <translation>Aucune feuille standard ne contient deux pages de %1 x %2 mm côte à côte ; choisissez une feuille plus grande.</translation>
        </message>
        <message>
            <source>A page of %1 x %2 mm does not fit on paper of %3 x %4 mm; choose larger paper or turn it.</source>
            <translation>Une page de %1 x %2 mm ne tient pas sur un papier de %3 x %4 mm ; choisissez un papier plus grand ou tournez-le.</translation>
        </message>
    </context>
    <context>
        <name>PrinterSheetSink</name>
        <message>
            <source>the printer could not start</source>
            <translation>l'imprimante n'a pas pu démarrer</translation>
        </message>
        <message>
            <source>the printer could not start a new page</source>
            <translation>l'imprimante n'a pas pu commencer une nouvelle page</translation>
        </message>
        <message>
            <source>the printer stopped</source>
            <translation>l'imprimante s'est arrêtée</translation>
        </message>
        <message>
            <source>the printer could not finish the job</source>
            <translation>l'imprimante n'a pas pu terminer la tâche</translation>
        </message>
    </context>
    <context>
        <name>PrintingPanel</name>
        <message>
            <source>One page per sheet side</source>
            <translation>Une page par face de feuille</translation>
        </message>
        <message>
            <source>2-up: two pages side by side</source>
            <translation>2 poses : deux pages côte à côte</translation>
        </message>
        <message>
            <source>Cut and stack</source>
            <translation>Couper et empiler</translation>
        </message>
        <message>
            <source>Booklet</source>
            <translation>Brochure</translation>
        </message>
        <message>
            <source>2-up shows spreads side by side; cut and stack gives pages in order after the printed stack is cut in half; a booklet is folded in the middle.</source>
            <translation>2 poses montre les doubles pages côte à côte ; couper et empiler donne les pages dans l'ordre une fois la pile imprimée coupée en deux ; une brochure est pliée au milieu.</translation>
        </message>
        <message>
            <source>Smallest that holds two pages</source>
            <translation>La plus petite qui contient deux pages</translation>
        </message>
        <message>
            <source>Whole booklet</source>
            <translation>Toute la brochure</translation>
        </message>
        <message>
            <source>Crop marks</source>
            <translation>Traits de coupe</translation>
        </message>
        <message>
            <source>Double-sided: start on a right-hand page</source>
            <translation>Recto verso : commencer sur une page de droite</translation>
        </message>
        <message>
            <source>Puts one blank page first when the first page is a left-hand page, so that spreads face each other on paper. Cut and stack and booklets always do; 2-up sheets show spreads side by side.</source>
            <translation>Place une page blanche en tête quand la première page est une page de gauche, pour que les doubles pages se fassent face sur le papier. Couper et empiler et les brochures le font toujours ; les feuilles 2 poses montrent les doubles pages côte à côte.</translation>
        </message>
        <message>
            <source>Layout:</source>
            <translation>Disposition :</translation>
        </message>
        <message>
            <source>Sheet:</source>
            <translation>Feuille :</translation>
        </message>
        <message>
            <source>Sheets per signature:</source>
            <translation>Feuilles par cahier :</translation>
        </message>
        <message>
            <source>Each sheet: %1, %2 x %3 mm, landscape, two pages at full size.</source>
            <translation>Chaque feuille : %1, %2 x %3 mm, paysage, deux pages en taille réelle.</translation>
        </message>
        <message>
            <source>This sheet leaves no room around the pages for crop marks; choose a larger sheet to have them.</source>
            <translation>Cette feuille ne laisse pas de place autour des pages pour les traits de coupe ; choisissez une feuille plus grande pour les avoir.</translation>
        </message>
        <message>
            <source>Book</source>
            <translation>Livre</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personnalisé</translation>
        </message>
        <message>
            <source>A book follows the rules of a print-on-demand service: PDF saves write its interior and, beside it, its cover.</source>
            <translation>Un livre suit les règles d'un service d'impression à la demande : l'enregistrement en PDF écrit son intérieur et, à côté, sa couverture.</translation>
        </message>
        <message>
            <source>White</source>
            <translation>Blanc</translation>
        </message>
        <message>
            <source>Cream</source>
            <translation>Crème</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Couleur</translation>
        </message>
        <message>
            <source>The paper decides how thick the spine is.</source>
            <translation>Le papier décide de l'épaisseur du dos.</translation>
        </message>
        <message>
            <source>For a year or more</source>
            <translation>Pour un an ou plus</translation>
        </message>
        <message>
            <source>Months</source>
            <translation>Mois</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Aucune</translation>
        </message>
        <message>
            <source>Month tabs at the outer edge of the pages, which show on the closed book's fore-edge.</source>
            <translation>Onglets des mois au bord extérieur des pages, visibles sur la tranche du livre fermé.</translation>
        </message>
        <message>
            <source>Service:</source>
            <translation>Service :</translation>
        </message>
        <message>
            <source>Trim size:</source>
            <translation>Format rogné :</translation>
        </message>
        <message>
            <source>Paper:</source>
            <translation>Papier :</translation>
        </message>
        <message>
            <source>Thumb tabs:</source>
            <translation>Onglets :</translation>
        </message>
        <message>
            <source>The page is the trim less the service's margins; a PDF save reports the page count, gutter and spine.</source>
            <translation>La page est le format rogné moins les marges du service ; l'enregistrement en PDF indique le nombre de pages, le petit fond et le dos.</translation>
        </message>
    </context>
    <context>
        <name>PlannerSink</name>
        <message>
            <source>the PDF writer could not start</source>
            <translation>le générateur PDF n'a pas pu démarrer</translation>
        </message>
        <message>
            <source>the PDF writer could not start a new page</source>
            <translation>le générateur PDF n'a pas pu commencer une nouvelle page</translation>
        </message>
        <message>
            <source>the PDF writer stopped</source>
            <translation>le générateur PDF s'est arrêté</translation>
        </message>
        <message>
            <source>the PDF writer could not finish the file</source>
            <translation>le générateur PDF n'a pas pu terminer le fichier</translation>
        </message>
        <message>
            <source>the page is not in the planner</source>
            <translation>la page ne fait pas partie de l'agenda</translation>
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
            <translation>Semaine %1</translation>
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
            <translation>Agenda lié du %1 au %2</translation>
        </message>
        <message>
            <source>d MMM</source>
            <translation>d MMM</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>%1 gauche</translation>
        </message>
        <message>
            <source>%1 right</source>
            <translation>%1 droite</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Notes %1</source>
            <translation>Notes %1</translation>
        </message>
        <message>
            <source>%1 notes</source>
            <translation>%1 notes</translation>
        </message>
        <message>
            <source>%1 notes %2</source>
            <translation>%1 notes %2</translation>
        </message>
        <message>
            <source>Cover</source>
            <translation>Couverture</translation>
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
            <translation>Enregistrer un agenda lié</translation>
        </message>
        <message>
            <source>One PDF with a section for each kind of page over the range from the first to the last day, with the current page settings. Dates, month names and headings lead to their pages; bookmarks list the year, months, weeks and days.</source>
            <translation>Un seul PDF avec une section pour chaque type de page sur la période du premier au dernier jour, avec les réglages de page actuels. Les dates, les noms de mois et les titres mènent à leurs pages ; les signets listent l'année, les mois, les semaines et les jours.</translation>
        </message>
        <message>
            <source>Template %1, which does not exist</source>
            <translation>Modèle %1, qui n'existe pas</translation>
        </message>
        <message>
            <source>day pages</source>
            <translation>pages de jour</translation>
        </message>
        <message>
            <source>week pages</source>
            <translation>pages de semaine</translation>
        </message>
        <message>
            <source>month pages</source>
            <translation>pages de mois</translation>
        </message>
        <message>
            <source>year pages</source>
            <translation>pages d'année</translation>
        </message>
        <message>
            <source>notes paper</source>
            <translation>papier de notes</translation>
        </message>
        <message>
            <source>%1  %2 (%3)</source>
            <translation>%1  %2 (%3)</translation>
        </message>
        <message>
            <source>%1 + notes pages: %2 for each</source>
            <translation>%1 + pages de notes : %2 pour chacune</translation>
        </message>
        <message>
            <source>Cover</source>
            <translation>Couverture</translation>
        </message>
        <message>
            <source>Quarter pages</source>
            <translation>Pages de trimestre</translation>
        </message>
        <message>
            <source>Notes collection of %1 pages</source>
            <translation>Recueil de notes de %1 pages</translation>
        </message>
        <message>
            <source>Notes collection "%1" of %2 pages</source>
            <translation>Recueil de notes « %1 » de %2 pages</translation>
        </message>
        <message>
            <source>Unknown item "%1"</source>
            <translation>Élément inconnu « %1 »</translation>
        </message>
        <message>
            <source>Sections, in the planner's order:</source>
            <translation>Sections, dans l'ordre de l'agenda :</translation>
        </message>
        <message>
            <source>The sections as the command line's --planner option takes them</source>
            <translation>Les sections telles que les prend l'option --planner de la ligne de commande</translation>
        </message>
        <message>
            <source>List:</source>
            <translation>Liste :</translation>
        </message>
        <message>
            <source>Pages:</source>
            <translation>Pages :</translation>
        </message>
        <message>
            <source>Notes collection</source>
            <translation>Recueil de notes</translation>
        </message>
        <message>
            <source>&amp;Add</source>
            <translation>&amp;Ajouter</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Retirer</translation>
        </message>
        <message>
            <source>&amp;Up</source>
            <translation>Mon&amp;ter</translation>
        </message>
        <message>
            <source>Do&amp;wn</source>
            <translation>Descen&amp;dre</translation>
        </message>
        <message>
            <source>Notes pages for each page:</source>
            <translation>Pages de notes par page :</translation>
        </message>
        <message>
            <source>Collection name:</source>
            <translation>Nom du recueil :</translation>
        </message>
        <message>
            <source>Collection pages:</source>
            <translation>Pages du recueil :</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Droite</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Gauche</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Haut</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Bas</translation>
        </message>
        <message>
            <source>Right hand</source>
            <translation>Main droite</translation>
        </message>
        <message>
            <source>Left hand</source>
            <translation>Main gauche</translation>
        </message>
        <message>
            <source>Tab strip:</source>
            <translation>Barre d'onglets :</translation>
        </message>
        <message>
            <source>Writing hand:</source>
            <translation>Main d'écriture :</translation>
        </message>
        <message>
            <source>Notes pages' ruling:</source>
            <translation>Réglure des pages de notes :</translation>
        </message>
        <message>
            <source>Add at least one section.</source>
            <translation>Ajoutez au moins une section.</translation>
        </message>
        <message>
            <source>These sections cannot be saved as a planner; allowed: %1</source>
            <translation>Ces sections ne peuvent pas être enregistrées comme agenda ; autorisé : %1</translation>
        </message>
        <message>
            <source>none</source>
            <translation>aucune</translation>
        </message>
    </context>
    <context>
        <name>SettingsOptions</name>
        <message>
            <source>an integer (see --list-templates)</source>
            <translation>un entier (voir --list-templates)</translation>
        </message>
        <message>
            <source>the date %1 given for --%2 does not exist</source>
            <translation>la date %1 donnée pour --%2 n'existe pas</translation>
        </message>
        <message>
            <source>a date as yyyy-MM-dd</source>
            <translation>une date au format yyyy-MM-dd</translation>
        </message>
        <message>
            <source>a date not before --from (%1)</source>
            <translation>une date qui n'est pas avant --from (%1)</translation>
        </message>
        <message>
            <source>a date not before --from, which is today (%1) when not given</source>
            <translation>une date non antérieure à --from, qui vaut aujourd'hui (%1) si elle n'est pas donnée</translation>
        </message>
        <message>
            <source>--paper and --size cannot be used together</source>
            <translation>--paper et --size ne peuvent pas être utilisés ensemble</translation>
        </message>
        <message>
            <source>width x height, each up to 99.9999 in (2540 mm), with a unit mm, cm or in, e.g. 5.5x8.5in</source>
            <translation>largeur x hauteur, chacune jusqu'à 99,9999 in (2540 mm), avec une unité mm, cm ou in, p. ex. 5.5x8.5in</translation>
        </message>
        <message>
            <source>a page of at least %1 mm (1 pt) each way, the smallest a PDF page keeps</source>
            <translation>une page d'au moins %1 mm (1 pt) dans chaque sens, la plus petite qu'une page PDF conserve</translation>
        </message>
        <message>
            <source>one length or four (top,bottom,inner,outer), each up to 99.99 in (2539.7 mm) with a unit mm, cm or in, e.g. 0.25in</source>
            <translation>une longueur ou quatre (haut,bas,intérieur,extérieur), chacune jusqu'à 99,99 in (2539,7 mm) avec une unité mm, cm ou in, p. ex. 0.25in</translation>
        </message>
        <message>
            <source>%1 or a length from 0.01 mm to 99.9999 in with a unit mm, cm or in</source>
            <translation>%1 ou une longueur de 0,01 mm à 99,9999 in avec une unité mm, cm ou in</translation>
        </message>
        <message>
            <source>a number from 0.1 to 10.0</source>
            <translation>un nombre de 0.1 à 10.0</translation>
        </message>
        <message>
            <source>a time as HH:mm</source>
            <translation>une heure au format HH:mm</translation>
        </message>
        <message>
            <source>a locale name that Qt knows, such as de_DE, fr_FR or ja_JP</source>
            <translation>un nom de locale connu de Qt, tel que de_DE, fr_FR ou ja_JP</translation>
        </message>
        <message>
            <source>an IANA time zone name such as Europe/Berlin</source>
            <translation>un nom de fuseau horaire IANA tel que Europe/Berlin</translation>
        </message>
        <message>
            <source>--%1 needs --layout 2up, cut-stack or booklet</source>
            <translation>--%1 demande --layout 2up, cut-stack ou booklet</translation>
        </message>
        <message>
            <source>--signature needs --layout booklet</source>
            <translation>--signature demande --layout booklet</translation>
        </message>
        <message>
            <source>a whole number of sheets, 1 or more</source>
            <translation>un nombre entier de feuilles, 1 ou plus</translation>
        </message>
        <message>
            <source>--sheet and --sheet-size cannot be used together</source>
            <translation>--sheet et --sheet-size ne peuvent pas être utilisés ensemble</translation>
        </message>
        <message>
            <source>%1, or a paper name of --paper</source>
            <translation>%1, ou un nom de papier de --paper</translation>
        </message>
        <message>
            <source>invalid value '%1' for --%2; allowed: %3</source>
            <translation>valeur '%1' invalide pour --%2 ; permis : %3</translation>
        </message>
        <message>
            <source>Template number (see --list-templates). Default: 0.</source>
            <translation>Numéro de modèle (voir --list-templates). Par défaut : 0.</translation>
        </message>
        <message>
            <source>First date, yyyy-MM-dd. Default: today.</source>
            <translation>Première date, yyyy-MM-dd. Par défaut : aujourd'hui.</translation>
        </message>
        <message>
            <source>Last date, yyyy-MM-dd. Default: the first date.</source>
            <translation>Dernière date, yyyy-MM-dd. Par défaut : la première date.</translation>
        </message>
        <message>
            <source>First day of the week, monday to sunday. Default: monday.</source>
            <translation>Premier jour de la semaine, monday à sunday. Par défaut : monday.</translation>
        </message>
        <message>
            <source>Custom paper size with a unit, e.g. 5.5x8.5in, 148x210mm, 14.8x21cm.</source>
            <translation>Format personnalisé avec une unité, p. ex. 5.5x8.5in, 148x210mm, 14.8x21cm.</translation>
        </message>
        <message>
            <source>portrait or landscape; a custom size is used as given. Default: portrait.</source>
            <translation>portrait ou landscape ; un format personnalisé est utilisé tel quel. Par défaut : portrait.</translation>
        </message>
        <message>
            <source>Top, bottom, inner and outer margin, or one length for all four. Default: 0.25in.</source>
            <translation>Marges haute, basse, intérieure et extérieure, ou une longueur pour les quatre. Par défaut : 0.25in.</translation>
        </message>
        <message>
            <source>Alignment of the title: left, center or right. Default: left.</source>
            <translation>Alignement du titre : left, center ou right. Par défaut : left.</translation>
        </message>
        <message>
            <source>Language of the page texts and dates, a locale name such as de_DE, fr_FR or ja_JP. Default: the system language.</source>
            <translation>Langue des textes et des dates des pages, un nom de locale tel que de_DE, fr_FR ou ja_JP. Par défaut : la langue du système.</translation>
        </message>
        <message>
            <source>Show the events of the iCalendar file FILE (holidays, birthdays, appointments) on the pages; may be given several times.</source>
            <translation>Affiche sur les pages les événements du fichier iCalendar FICHIER (jours fériés, anniversaires, rendez-vous) ; peut être donné plusieurs fois.</translation>
        </message>
        <message>
            <source>Time zone the events' times are shown in, an IANA name such as Europe/Berlin. Default: the machine's.</source>
            <translation>Fuseau horaire dans lequel les heures des événements sont affichées, un nom IANA tel que Europe/Berlin. Par défaut : celui de la machine.</translation>
        </message>
        <message>
            <source>Double-sided: when the first page is a left-hand page, put one blank page before it, so that spreads face each other on paper. cut-stack and booklet always do; 2up shows spreads side by side.</source>
            <translation>Recto verso : si la première page est une page de gauche, une page blanche la précède, pour que les doubles pages se fassent face sur le papier. cut-stack et booklet le font toujours ; 2up montre les doubles pages côte à côte.</translation>
        </message>
        <message>
            <source>Pages on paper: single (one page per sheet side), 2up (two pages side by side), cut-stack (for cutting the printed stack in half) or booklet (folded in the middle). Default: single.</source>
            <translation>Pages sur le papier : single (une page par face de feuille), 2up (deux pages côte à côte), cut-stack (pour couper la pile imprimée en deux) ou booklet (plié au milieu). Par défaut : single.</translation>
        </message>
        <message>
            <source>Sheet for two pages side by side, e.g. letter, tabloid, a4, a3. Default: the smallest standard sheet of the page's family that holds two pages.</source>
            <translation>Feuille pour deux pages côte à côte, p. ex. letter, tabloid, a4, a3. Par défaut : la plus petite feuille standard de la famille de la page qui contient deux pages.</translation>
        </message>
        <message>
            <source>Custom sheet size with a unit, as for --size, e.g. 11x8.5in.</source>
            <translation>Taille de feuille personnalisée avec une unité, comme pour --size, p. ex. 11x8.5in.</translation>
        </message>
        <message>
            <source>Sheets per booklet signature; each signature is folded and numbered on its own. Default: the whole booklet as one.</source>
            <translation>Feuilles par cahier de la brochure ; chaque cahier est plié et numéroté à part. Par défaut : toute la brochure en un seul cahier.</translation>
        </message>
        <message>
            <source>Ruling of a linked planner's notes pages: lined, lined-column, grey-column, cornell, cornell-grid, grid or dots. Default: lined.</source>
            <translation>Réglure des pages de notes d'un agenda lié : lined, lined-column, grey-column, cornell, cornell-grid, grid ou dots. Par défaut : lined.</translation>
        </message>
        <message>
            <source>Side of a linked planner's pages that holds the tab strip: right, left, top or bottom. Default: right.</source>
            <translation>Côté des pages d'un agenda lié qui porte la barre d'onglets : right, left, top ou bottom. Par défaut : right.</translation>
        </message>
        <message>
            <source>a colour as #RRGGBB, such as #1F5FA8</source>
            <translation>une couleur sous la forme #RRGGBB, par exemple #1F5FA8</translation>
        </message>
        <message>
            <source>the font family '%1' of --%2 is not installed; the nearest installed families: %3</source>
            <translation>la famille de polices '%1' de --%2 n'est pas installée ; les familles installées les plus proches : %3</translation>
        </message>
        <message>
            <source>the page, %1, is smaller than one line spacing (%2): choose a finer --ruling</source>
            <translation>la page, %1, est plus petite qu'un interligne (%2) : choisissez un --ruling plus fin</translation>
        </message>
        <message>
            <source>the margins leave less than one line spacing (%1) of content on the %2 page; the largest margins that fit are --margins %3</source>
            <translation>les marges laissent moins d'un interligne (%1) de contenu sur la page %2 ; les plus grandes marges possibles sont --margins %3</translation>
        </message>
        <message>
            <source>--margins %1 leaves less than one line spacing (%2) of content on the %3 page; the largest margins that fit are --margins %4</source>
            <translation>--margins %1 laisse moins d'un interligne (%2) de contenu sur la page %3 ; les plus grandes marges possibles sont --margins %4</translation>
        </message>
        <message>
            <source>Accent colour of the colour theme, #RRGGBB. Default: #1F5FA8.</source>
            <translation>Couleur d'accent du thème colour, #RRGGBB. Par défaut : #1F5FA8.</translation>
        </message>
        <message>
            <source>Installed font family of the page's words. Default: Blue Highway, else Liberation Sans Narrow.</source>
            <translation>Famille de polices installée pour les mots de la page. Par défaut : Blue Highway, sinon Liberation Sans Narrow.</translation>
        </message>
        <message>
            <source>Installed font family of the small calendars' and day pages' numbers. Default: Monaco, else DejaVu Sans Mono.</source>
            <translation>Famille de polices installée pour les chiffres des petits calendriers et des pages de jour. Par défaut : Monaco, sinon DejaVu Sans Mono.</translation>
        </message>
        <message>
            <source>60 or 30</source>
            <translation>60 ou 30</translation>
        </message>
        <message>
            <source>two hours from 0 to 23, the first before the last, e.g. 7-21</source>
            <translation>deux heures de 0 à 23, la première avant la dernière, p. ex. 7-21</translation>
        </message>
        <message>
            <source>--hours: the page has no room for hour rows at this ruling</source>
            <translation>--hours : la page n’a pas de place pour des lignes horaires avec cette réglure</translation>
        </message>
        <message>
            <source>no public holidays are known for %1 (--holidays); the nearest codes are %2</source>
            <translation>aucun jour férié n’est connu pour %1 (--holidays) ; les codes les plus proches sont %2</translation>
        </message>
        <message>
            <source>Week numbers beside the calendars' rows and on week pages: none, iso (weeks from Monday, week 1 holds the first Thursday) or us (weeks from Sunday, week 1 holds 1 January). Default: none.</source>
            <translation>Numéros de semaine à côté des lignes des calendriers et sur les pages de semaine : none, iso (semaines à partir du lundi, la semaine 1 contient le premier jeudi) ou us (semaines à partir du dimanche, la semaine 1 contient le 1er janvier). Par défaut : none.</translation>
        </message>
        <message>
            <source>Minutes per hour row with --hours: 60 or 30. Default: 60.</source>
            <translation>Minutes par ligne horaire avec --hours : 60 ou 30. Par défaut : 60.</translation>
        </message>
        <message>
            <source>Show the public holidays of a country or state as special dates, a code such as US, DE-BY or GB-SCT (see --list-holidays); may be given several times.</source>
            <translation>Afficher les jours fériés d’un pays ou d’un État comme dates particulières, un code tel que US, DE-BY ou GB-SCT (voir --list-holidays) ; peut être donné plusieurs fois.</translation>
        </message>
        <message>
            <source>Mark new moon, first quarter, full moon and last quarter on the days they fall on in the time zone of --timezone: in the month pages' day cells, the day pages' small calendars and the week pages' day headings.</source>
            <translation>Marquer la nouvelle lune, le premier quartier, la pleine lune et le dernier quartier aux jours où ils tombent dans le fuseau de --timezone : dans les cases des pages de mois, les petits calendriers des pages de jour et les titres des jours des pages de semaine.</translation>
        </message>
        <message>
            <source>Colours of the pages: classic (greys), contrast (darker greys for e-ink screens), colour (title bars, headings and today's marks in the accent colour) or dark (light ink on a dark page). Default: classic.</source>
            <translation>Couleurs des pages : classic (gris), contrast (gris plus foncés pour les écrans à encre électronique), colour (barres de titre, en-têtes et marques du jour dans la couleur d'accent) ou dark (encre claire sur page sombre). Par défaut : classic.</translation>
        </message>
        <message>
            <source>--hours %1-%2 needs %3 rows of at least one ruled line, and the page holds %4: the largest range from %1 that fits is %1-%5</source>
            <translation>--hours %1-%2 demande %3 lignes d’au moins un interligne, et la page en contient %4 : la plus grande plage à partir de %1 qui tient est %1-%5</translation>
        </message>
        <message>
            <source>Hour rows of the day pages and the week pages' hour columns from FIRST to LAST (0 to 23), their height shared out over the column, e.g. 7-21. Default: rows from the first appointment time on.</source>
            <translation>Lignes horaires des pages de jour et des colonnes d’heures des pages de semaine de FIRST à LAST (0 à 23), leur hauteur répartie sur la colonne, p. ex. 7-21. Par défaut : lignes à partir de l’heure du premier rendez-vous.</translation>
        </message>
        <message>
            <source>Write a linked planner: one PDF holding a section for each item of LIST in turn, with links between its pages, bookmarks and page labels. An item is a template number (over the whole range at its template's span; a monthly checklist or chart is linked from its month's page), notes:N after a calendar template (N notes pages for each of its pages), cover, quarter (a page for each quarter) or index:N[:Name] (a collection of N notes pages with index pages); e.g. cover,30,quarter,20,50,10,0,notes:1,index:50:Projects.</source>
            <translation>Écrire un agenda lié : un PDF contenant une section pour chaque élément de LIST dans l'ordre, avec des liens entre ses pages, des signets et des étiquettes de page. Un élément est un numéro de modèle (sur toute la période, au pas de son modèle ; une liste de contrôle ou un graphique mensuel est lié depuis la page de son mois), notes:N après un modèle de calendrier (N pages de notes pour chacune de ses pages), cover, quarter (une page par trimestre) ou index:N[:Nom] (une collection de N pages de notes avec des pages d'index) ; p. ex. cover,30,quarter,20,50,10,0,notes:1,index:50:Projets.</translation>
        </message>
        <message>
            <source>--%1 needs --book</source>
            <translation>--%1 nécessite --book</translation>
        </message>
        <message>
            <source>--book-figures needs --book custom</source>
            <translation>--book-figures nécessite --book custom</translation>
        </message>
        <message>
            <source>--book writes the pages of a book one by one: leave out --layout, --duplex and --crop-marks</source>
            <translation>--book écrit les pages d'un livre une par une : retirez --layout, --duplex et --crop-marks</translation>
        </message>
        <message>
            <source>Write the interior of a printed book to the rules of a print-on-demand service: kdp, lulu, ingramspark or custom (with --book-figures). Needs --trim.</source>
            <translation>Écrire l'intérieur d'un livre imprimé selon les règles d'un service d'impression à la demande : kdp, lulu, ingramspark ou custom (avec --book-figures). Nécessite --trim.</translation>
        </message>
        <message>
            <source>The book's trim size, one of the profile's, e.g. 6x9in or a5.</source>
            <translation>Le format rogné du livre, l'un de ceux du profil, p. ex. 6x9in ou a5.</translation>
        </message>
        <message>
            <source>The book's paper, which decides its spine: white, cream or colour. Default: white.</source>
            <translation>Le papier du livre, qui décide de son dos : white, cream ou colour. Par défaut : white.</translation>
        </message>
        <message>
            <source>Month tabs on the book's fore-edge: months or none. Default: months for a range of a year or more.</source>
            <translation>Onglets des mois sur la tranche du livre : months ou none. Par défaut : months pour une période d'un an ou plus.</translation>
        </message>
        <message>
            <source>The custom profile's figures, e.g. bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828.</source>
            <translation>Les valeurs du profil personnalisé, p. ex. bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828.</translation>
        </message>
        <message>
            <source>Step from one page (or spread) to the next: day, week, month or year; the range gets one page for each step, dated by its first day. Default: the template's own (see --list-templates).</source>
            <translation>Pas d'une page (ou double page) à la suivante : day, week, month ou year ; la plage reçoit une page par pas, datée de son premier jour. Par défaut : celui du modèle (voir --list-templates).</translation>
        </message>
        <message>
            <source>Paper size of the US or European list, e.g. statement, letter, a5, or a tablet's writing area with margins clear of its toolbar: %1 (see --list-papers). Default: statement.</source>
            <translation>Format de papier de la liste américaine ou européenne, p. ex. statement, letter, a5, ou la surface d'écriture d'une tablette avec des marges hors de sa barre d'outils : %1 (voir --list-papers). Par défaut : statement.</translation>
        </message>
        <message>
            <source>Line spacing: %1, or a length with a unit, e.g. 5mm or 0.25in. Default: college.</source>
            <translation>Interligne : %1, ou une longueur avec son unité, p. ex. 5mm ou 0.25in. Par défaut : college.</translation>
        </message>
        <message>
            <source>Line width in dots of 1/1200 inch, 0.1 to 10.0 (5.5 is about 0.12 mm). Default: 5.5.</source>
            <translation>Épaisseur des traits en points de 1/1200 de pouce, de 0.1 à 10.0 (5.5 fait environ 0,12 mm). Par défaut : 5.5.</translation>
        </message>
        <message>
            <source>Time of the first appointment row of the day pages and the week pages' hour columns, HH:mm; the rows below it go on hour by hour. Default: 08:00.</source>
            <translation>Heure de la première ligne de rendez-vous des pages du jour et des colonnes d'heures des pages de la semaine, HH:mm ; les lignes suivantes avancent heure par heure. Par défaut : 08:00.</translation>
        </message>
        <message>
            <source>Title of the notes pages, and of a linked planner's cover. Default: Title.</source>
            <translation>Titre des pages de notes et de la couverture d'un agenda lié. Par défaut : Title.</translation>
        </message>
        <message>
            <source>Writing hand of a linked planner: left puts a tab strip of the right or left side on the other side; the tablets' side margins are the same on both sides. Default: right.</source>
            <translation>Main d'écriture d'un agenda lié : left place une bande d'onglets de droite ou de gauche de l'autre côté ; les marges latérales des tablettes sont les mêmes des deux côtés. Par défaut : right.</translation>
        </message>
        <message>
            <source>Draw cut marks at the pages' corners and at the fold or cut line, outside the pages; needs --layout 2up, cut-stack or booklet.</source>
            <translation>Trace des traits de coupe aux coins des pages et à la ligne de pli ou de coupe, hors des pages ; demande --layout 2up, cut-stack ou booklet.</translation>
        </message>
        <message>
            <source>a list of %1, separated by commas</source>
            <translation>une liste de %1, séparés par des virgules</translation>
        </message>
        <message>
            <source>Kinds of holiday --holidays shows, separated by commas: public (days off by law), bank (bank holidays), optional (days off for many, not by law) and observance (days marked, not off). Default: public.</source>
            <translation>Types de jours fériés que --holidays affiche, séparés par des virgules : public (chômés selon la loi), bank (jours fériés bancaires), optional (chômés par beaucoup, pas selon la loi) et observance (jours marqués, non chômés). Par défaut : public.</translation>
        </message>
        <message>
            <source>The line under each page that names the application: on or off. Default: on.</source>
            <translation>La ligne sous chaque page qui nomme l’application : on ou off. Par défaut : on.</translation>
        </message>
        <message>
            <source>Appointment clock: none, 12, 24 or language (the page language's own: 12 for English, 24 for German, French and most others). Default: language.</source>
            <translation>Horloge des rendez-vous : none, 12, 24 ou language (celle de la langue des pages : 12 pour l’anglais, 24 pour l’allemand, le français et la plupart des autres). Par défaut : language.</translation>
        </message>
    </context>
    <context>
        <name>PlannerTabs</name>
        <message>
            <source>Notes</source>
            <translation>Notes</translation>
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
            <translation>Notes : %1</translation>
        </message>
        <message>
            <source>Notes %1/%2: %3</source>
            <translation>Notes %1/%2 : %3</translation>
        </message>
        <message>
            <source>Cover</source>
            <translation>Couverture</translation>
        </message>
        <message>
            <source>Q%1</source>
            <translation>T%1</translation>
        </message>
        <message>
            <source>Habits</source>
            <translation>Habitudes</translation>
        </message>
        <message>
            <source>To-do</source>
            <translation>À faire</translation>
        </message>
        <message>
            <source>Goal</source>
            <translation>Objectif</translation>
        </message>
        <message>
            <source>Pixels</source>
            <translation>Pixels</translation>
        </message>
        <message>
            <source>Chart</source>
            <translation>Graphique</translation>
        </message>
        <message>
            <source>Timeline</source>
            <translation>Calendrier</translation>
        </message>
    </context>
    <context>
        <name>PageSizePanel</name>
        <message>
            <source>Landscape</source>
            <translation>Paysage</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>Portrait</translation>
        </message>
        <message>
            <source>US Sizes</source>
            <translation>Formats américains</translation>
        </message>
        <message>
            <source>Euro Sizes</source>
            <translation>Formats européens</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personnalisé</translation>
        </message>
        <message>
            <source>Tablets</source>
            <translation>Tablettes</translation>
        </message>
        <message>
            <source>Centimeters</source>
            <translation>Centimètres</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Pouces</translation>
        </message>
        <message>
            <source>Margins:</source>
            <translation>Marges :</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Haut</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Bas</translation>
        </message>
        <message>
            <source>Inner</source>
            <translation>Intérieur</translation>
        </message>
        <message>
            <source>Outer</source>
            <translation>Extérieur</translation>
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
            <translation>Les marges laissent un interligne de page : elles ne peuvent plus grandir.</translation>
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
            <translation>Personnalisé</translation>
        </message>
        <message>
            <source>Line Width - 0.10 - 10.0</source>
            <translation>Épaisseur de trait - 0,10 - 10,0</translation>
        </message>
        <message>
            <source>Line Spacing:</source>
            <translation>Interligne :</translation>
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
            <translation>Fichiers de calendrier (.ics) dont les pages affichent les jours fériés, anniversaires et événements. Décochez un fichier pour masquer ses dates.</translation>
        </message>
        <message>
            <source>&amp;Add...</source>
            <translation>&amp;Ajouter...</translation>
        </message>
        <message>
            <source>Add calendar files to the list</source>
            <translation>Ajouter des fichiers de calendrier à la liste</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Retirer</translation>
        </message>
        <message>
            <source>Remove the selected calendar files from the list</source>
            <translation>Retirer de la liste les fichiers de calendrier sélectionnés</translation>
        </message>
        <message>
            <source>Add Calendar Files</source>
            <translation>Ajouter des fichiers de calendrier</translation>
        </message>
        <message>
            <source>Calendar files (*.ics);;All files (*)</source>
            <translation>Fichiers de calendrier (*.ics);;Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Dates spéciales</translation>
        </message>
    </context>
    <context>
        <name>UndoHistory</name>
        <message>
            <source>Template</source>
            <translation>Modèle</translation>
        </message>
        <message>
            <source>Span</source>
            <translation>Période</translation>
        </message>
        <message>
            <source>Paper Size</source>
            <translation>Format du papier</translation>
        </message>
        <message>
            <source>Orientation</source>
            <translation>Orientation</translation>
        </message>
        <message>
            <source>Margins</source>
            <translation>Marges</translation>
        </message>
        <message>
            <source>Line Spacing</source>
            <translation>Interligne</translation>
        </message>
        <message>
            <source>Line Width</source>
            <translation>Épaisseur des lignes</translation>
        </message>
        <message>
            <source>First Day of the Week</source>
            <translation>Premier jour de la semaine</translation>
        </message>
        <message>
            <source>First Appointment</source>
            <translation>Premier rendez-vous</translation>
        </message>
        <message>
            <source>Clock</source>
            <translation>Format horaire</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titre</translation>
        </message>
        <message>
            <source>Title Alignment</source>
            <translation>Alignement du titre</translation>
        </message>
        <message>
            <source>Page Language</source>
            <translation>Langue des pages</translation>
        </message>
        <message>
            <source>Special Dates</source>
            <translation>Dates spéciales</translation>
        </message>
        <message>
            <source>Printing Layout</source>
            <translation>Mise en page d'impression</translation>
        </message>
        <message>
            <source>Date Range</source>
            <translation>Plage de dates</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Réglages</translation>
        </message>
    </context>
    <context>
        <name>TemplatePanel</name>
        <message>
            <source>Calendars</source>
            <translation>Calendriers</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Checklists</source>
            <translation>Listes de contrôle</translation>
        </message>
        <message>
            <source>Charts</source>
            <translation>Graphiques</translation>
        </message>
        <message>
            <source>System Language</source>
            <translation>Langue du système</translation>
        </message>
        <message>
            <source>Page Language:</source>
            <translation>Langue des pages :</translation>
        </message>
        <message>
            <source>One Page</source>
            <translation>Une page</translation>
        </message>
        <message>
            <source>Two Pages</source>
            <translation>Deux pages</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>Jour</translation>
        </message>
        <message>
            <source>Week</source>
            <translation>Semaine</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>Mois</translation>
        </message>
        <message>
            <source>Year</source>
            <translation>Année</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>Dimanche</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>Lundi</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>Mardi</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>Mercredi</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>Jeudi</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>Vendredi</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>Samedi</translation>
        </message>
        <message>
            <source>First Day:</source>
            <translation>Premier jour :</translation>
        </message>
        <message>
            <source>Last Day:</source>
            <translation>Dernier jour :</translation>
        </message>
        <message>
            <source>Week Starts on</source>
            <translation>La semaine commence le</translation>
        </message>
        <message>
            <source>First Appt Time:</source>
            <translation>Premier rendez-vous :</translation>
        </message>
        <message>
            <source>Appt Clock Type:</source>
            <translation>Horloge des rendez-vous :</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Aucune</translation>
        </message>
        <message>
            <source>12 hour</source>
            <translation>12 heures</translation>
        </message>
        <message>
            <source>24 hour</source>
            <translation>24 heures</translation>
        </message>
        <message>
            <source>First Week Starts:</source>
            <translation>Début de la première semaine :</translation>
        </message>
        <message>
            <source>Last Week Starts:</source>
            <translation>Début de la dernière semaine :</translation>
        </message>
        <message>
            <source>First Month:</source>
            <translation>Premier mois :</translation>
        </message>
        <message>
            <source>Last Month:</source>
            <translation>Dernier mois :</translation>
        </message>
        <message>
            <source>Align Left</source>
            <translation>Aligné à gauche</translation>
        </message>
        <message>
            <source>Centered</source>
            <translation>Centré</translation>
        </message>
        <message>
            <source>Align Right</source>
            <translation>Aligné à droite</translation>
        </message>
        <message>
            <source>The page language's</source>
            <translation>Celle de la langue des pages</translation>
        </message>
    </context>
    <context>
        <name>CalendarMarksPanel</name>
        <message>
            <source>None</source>
            <translation>Aucune</translation>
        </message>
        <message>
            <source>ISO 8601 (from Monday)</source>
            <translation>ISO 8601 (à partir du lundi)</translation>
        </message>
        <message>
            <source>US (from Sunday)</source>
            <translation>US (à partir du dimanche)</translation>
        </message>
        <message>
            <source>Hour rows from</source>
            <translation>Lignes horaires de</translation>
        </message>
        <message>
            <source>every hour</source>
            <translation>toutes les heures</translation>
        </message>
        <message>
            <source>every half hour</source>
            <translation>toutes les demi-heures</translation>
        </message>
        <message>
            <source>to</source>
            <translation>à</translation>
        </message>
        <message>
            <source>Moon phases</source>
            <translation>Phases de la lune</translation>
        </message>
        <message>
            <source>New moon, first quarter, full moon and last quarter on their days</source>
            <translation>Nouvelle lune, premier quartier, pleine lune et dernier quartier à leurs jours</translation>
        </message>
        <message>
            <source>Week numbers:</source>
            <translation>Numéros de semaine :</translation>
        </message>
        <message>
            <source>Day pages and week pages with hour columns: hour rows from the first hour to the last, sharing the column; else from the first appointment time</source>
            <translation>Pages de jour et pages de semaine avec colonnes d’heures : lignes d’heures de la première heure à la dernière, se partageant la colonne ; sinon à partir de la première heure de rendez-vous</translation>
        </message>
    </context>
    <context>
        <name>HolidayListPanel</name>
        <message>
            <source>Public holidays of the countries and states ticked:</source>
            <translation>Jours fériés des pays et États cochés :</translation>
        </message>
        <message>
            <source>Filter, e.g. DE or Bayern</source>
            <translation>Filtre, p. ex. DE ou Bayern</translation>
        </message>
        <message>
            <source>From %1.</source>
            <translation>D’après %1.</translation>
        </message>
    </context>
    <context>
        <name>ShortcutsDialog</name>
        <message>
            <source>Keyboard Shortcuts</source>
            <translation>Raccourcis clavier</translation>
        </message>
        <message>
            <source>Command</source>
            <translation>Commande</translation>
        </message>
        <message>
            <source>Keys</source>
            <translation>Touches</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Calendar Year </source>
            <translation>Année civile </translation>
        </message>
    </context>
    <context>
        <name>StylePanel</name>
        <message>
            <source>Classic greys</source>
            <translation>Gris classiques</translation>
        </message>
        <message>
            <source>Contrast, for e-ink screens</source>
            <translation>Contraste, pour écrans à encre électronique</translation>
        </message>
        <message>
            <source>Colour accent</source>
            <translation>Accent de couleur</translation>
        </message>
        <message>
            <source>Dark, for tablets and screens</source>
            <translation>Sombre, pour tablettes et écrans</translation>
        </message>
        <message>
            <source>The colour of the title bars, headings and today's marks</source>
            <translation>La couleur des barres de titre, des en-têtes et des marques du jour</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Thème</translation>
        </message>
        <message>
            <source>Accent</source>
            <translation>Accent</translation>
        </message>
        <message>
            <source>Font of words</source>
            <translation>Police des mots</translation>
        </message>
        <message>
            <source>Font of numbers</source>
            <translation>Police des chiffres</translation>
        </message>
        <message>
            <source>Accent Colour</source>
            <translation>Couleur d'accent</translation>
        </message>
        <message>
            <source>Credit line under each page</source>
            <translation>Ligne de crédit sous chaque page</translation>
        </message>
    </context>
    <context>
        <name>PlannerSections</name>
        <message>
            <source>at most one cover</source>
            <translation>une couverture au plus</translation>
        </message>
        <message>
            <source>notes:N after a template number, N from 1 to %1, e.g. 30,20,10,0,notes:2</source>
            <translation>notes:N après un numéro de modèle, N de 1 à %1, p. ex. 30,20,10,0,notes:2</translation>
        </message>
        <message>
            <source>at most one quarter section</source>
            <translation>au plus une section de trimestres</translation>
        </message>
        <message>
            <source>index:N or index:N:Name, a collection of N notes pages (N from 1 to %1), at most %2 collections, e.g. index:50:Projects</source>
            <translation>index:N ou index:N:Nom, une collection de N pages de notes (N de 1 à %1), au plus %2 collections, p. ex. index:50:Projets</translation>
        </message>
        <message>
            <source>template numbers, cover, quarter, notes:N or index:N separated by commas, e.g. cover,30,quarter,20,50,10,0 (see --list-templates)</source>
            <translation>numéros de modèle, cover, quarter, notes:N ou index:N séparés par des virgules, p. ex. cover,30,quarter,20,50,10,0 (voir --list-templates)</translation>
        </message>
        <message>
            <source>at most one calendar template for each span (day, week, month, year)</source>
            <translation>au plus un modèle de calendrier par période (jour, semaine, mois, année)</translation>
        </message>
        <message>
            <source>each checklist and chart at most once</source>
            <translation>chaque liste de contrôle et chaque graphique au plus une fois</translation>
        </message>
    </context>
    <context>
        <name>PlannerCollection</name>
        <message>
            <source>Collection</source>
            <translation>Collection</translation>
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
            <translation>Ouvrir les réglages de %1</translation>
        </message>
        <message>
            <source>&amp;Clear List</source>
            <translation>&amp;Vider la liste</translation>
        </message>
        <message>
            <source>Forget the settings files opened and saved before</source>
            <translation>Oublier les fichiers de réglages ouverts et enregistrés jusqu'ici</translation>
        </message>
    </context>
    <context>
        <name>UserGuideDialog</name>
        <message>
            <source>User Guide</source>
            <translation>Guide d'utilisation</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Moving through the pages&lt;/h3&gt;&lt;p&gt;Page Down and Page Up, Home and End or the navigation toolbar show the pages a save writes. When the Printing page puts two pages on each sheet side, View &amp;gt; Sheets shows the sheet sides as they will be saved and View &amp;gt; Pages the pages one by one.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Parcourir les pages&lt;/h3&gt;&lt;p&gt;Page suivante et Page précédente, Début et Fin ou la barre de navigation montrent les pages qu'un enregistrement écrit. Quand la page Impression met deux pages sur chaque face de feuille, Affichage &amp;gt; Feuilles montre les faces de feuille telles qu'elles seront enregistrées et Affichage &amp;gt; Pages les pages une à une.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Settings&lt;/h3&gt;&lt;p&gt;Every setting is kept for the next start. File &amp;gt; Save Settings As writes the settings to a file that File &amp;gt; Open Settings, File &amp;gt; Open Recent Settings and the command line (tessarays --preset FILE) read. Edit &amp;gt; Undo takes a change back; File &amp;gt; Reset Settings returns to the start-up values.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Réglages&lt;/h3&gt;&lt;p&gt;Chaque réglage est gardé pour le prochain démarrage. Fichier &amp;gt; Enregistrer les réglages sous écrit les réglages dans un fichier que lisent Fichier &amp;gt; Ouvrir des réglages, Fichier &amp;gt; Ouvrir des réglages récents et la ligne de commande (tessarays --preset FICHIER). Édition &amp;gt; Annuler reprend une modification ; Fichier &amp;gt; Réinitialiser les réglages revient aux valeurs de départ.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Keys and the command line&lt;/h3&gt;&lt;p&gt;Alt and a number open the pages of the Controls dock; Help &amp;gt; Keyboard Shortcuts lists every key. tessarays --help lists the options of the command line, which saves the same pages without a window.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Touches et ligne de commande&lt;/h3&gt;&lt;p&gt;Alt et un chiffre ouvrent les pages du panneau Commandes ; Aide &amp;gt; Raccourcis clavier liste toutes les touches. tessarays --help liste les options de la ligne de commande, qui enregistre les mêmes pages sans fenêtre.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Quorvel Tessarays&lt;/h2&gt;&lt;p&gt;Tessarays designs the pages of a paper planner in four template families, calendars, notes, checklists and charts, and saves them as PDF, SVG or PNG files or prints them. The preview shows a page as it will be printed; the Controls dock beside it holds every setting.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;Quorvel Tessarays&lt;/h2&gt;&lt;p&gt;Tessarays conçoit les pages d'un agenda papier dans quatre familles de modèles, calendriers, notes, listes et graphiques, et les enregistre en fichiers PDF, SVG ou PNG ou les imprime. L'aperçu montre une page telle qu'elle sera imprimée ; le panneau Commandes à côté contient tous les réglages.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Choosing a template&lt;/h3&gt;&lt;p&gt;On the Template page choose the family (Calendars, Notes, Checklists or Charts), then a picture of its gallery, or one or two pages, the span (day, week, month or year) and a variant. The first and the last day give the range a save writes; the line under them says how many pages that is.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Choisir un modèle&lt;/h3&gt;&lt;p&gt;Sur la page Modèle, choisissez la famille (Calendriers, Notes, Listes ou Graphiques), puis une image de sa galerie, ou une ou deux pages, la durée (jour, semaine, mois ou année) et une variante. Le premier et le dernier jour donnent la plage qu'un enregistrement écrit ; la ligne en dessous dit combien de pages cela fait.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Paper, margins and lines&lt;/h3&gt;&lt;p&gt;The Page Size page sets the paper (US or European sizes, a tablet's screen or a size of your own), the orientation and the margins; the Line Spacing and Thickness page sets the ruling and the line width, and the Style page the theme, its colours and the fonts.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Papier, marges et lignes&lt;/h3&gt;&lt;p&gt;La page Format de page règle le papier (formats américains ou européens, l'écran d'une tablette ou un format à vous), l'orientation et les marges ; la page Interligne et épaisseur règle la réglure et l'épaisseur des lignes, et la page Style le thème, ses couleurs et les polices.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Saving and printing&lt;/h3&gt;&lt;p&gt;File &amp;gt; Save PDF writes the range as one PDF file, File &amp;gt; Save SVG as one SVG file per page and File &amp;gt; Save PNG as one image per page, at a tablet's own density. File &amp;gt; Print prints the pages as the Printing page lays them out: one page per sheet side, two side by side, cut and stack, or a booklet, with crop marks and a blank first page for double-sided printing where you ask for them.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Enregistrer et imprimer&lt;/h3&gt;&lt;p&gt;Fichier &amp;gt; Enregistrer en PDF écrit la plage en un seul fichier PDF, Fichier &amp;gt; Enregistrer en SVG en un fichier SVG par page et Fichier &amp;gt; Enregistrer en PNG en une image par page, à la densité propre d'une tablette. Fichier &amp;gt; Imprimer imprime les pages comme la page Impression les dispose : une page par face de feuille, deux côte à côte, à couper et empiler, ou en livret, avec traits de coupe et une première page blanche pour l'impression recto verso si vous les demandez.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;A linked planner for a tablet&lt;/h3&gt;&lt;p&gt;File &amp;gt; Save Linked Planner writes one PDF for an e-ink tablet or an iPad: year, quarter, month, week and day pages, notes pages and numbered collections, with a tab strip on every page, links from each date to its page, bookmarks and page labels. Choose the tablet on the Page Size page first.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Un agenda lié pour une tablette&lt;/h3&gt;&lt;p&gt;Fichier &amp;gt; Enregistrer un agenda lié écrit un seul PDF pour une tablette à encre électronique ou un iPad : pages de l'année, du trimestre, du mois, de la semaine et du jour, pages de notes et collections numérotées, avec une bande d'onglets sur chaque page, des liens de chaque date vers sa page, des signets et des étiquettes de page. Choisissez d'abord la tablette sur la page Format de page.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Special dates&lt;/h3&gt;&lt;p&gt;The Special Dates page shows the events of calendar files (iCalendar, .ics) and the public holidays of a country or state on the pages. The Week Numbers, Hours and Moon page adds week numbers, a range of hours and the moon's phases.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Dates spéciales&lt;/h3&gt;&lt;p&gt;La page Dates spéciales montre sur les pages les événements de fichiers de calendrier (iCalendar, .ics) et les jours fériés d'un pays ou d'un État. La page Numéros de semaine, heures et lune ajoute les numéros de semaine, une plage d'heures et les phases de la lune.&lt;/p&gt;</translation>
        </message>
    </context>
    <context>
        <name>TemplateGallery</name>
        <message>
            <source>Pick a template by its look: click it, or move to it with the arrow keys and press Enter or Space</source>
            <translation>Choisir un modèle d'après son aspect : cliquez dessus, ou allez-y avec les flèches et appuyez sur Entrée ou Espace</translation>
        </message>
    </context>
    <context>
        <name>PngSeriesSink</name>
        <message>
            <source>a page of this size is too large for an image at %1 dpi</source>
            <translation>une page de cette taille est trop grande pour une image à %1 dpi</translation>
        </message>
        <message>
            <source>the PNG image could not be made</source>
            <translation>l'image PNG n'a pas pu être créée</translation>
        </message>
    </context>
    <context>
        <name>InputFile</name>
        <message>
            <source>it is a folder</source>
            <translation>c'est un dossier</translation>
        </message>
        <message>
            <source>it is a pipe, a device or a socket, not a file</source>
            <translation>c'est un tube, un périphérique ou une socket, pas un fichier</translation>
        </message>
    </context>
    <context>
        <name>PageSink</name>
        <message>
            <source>the %1 pages would take about %2 MB (estimated from the first %3), more than the %4 MB free there; nothing was replaced</source>
            <translation>les %1 pages occuperaient environ %2 Mo (estimation d'après les %3 premières), plus que les %4 Mo libres à cet endroit ; rien n'a été remplacé</translation>
        </message>
    </context>
    <context>
        <name>BookCover</name>
        <message>
            <source>%1 publishes its spine widths only through its own cover template; make the cover there, or with --book custom and the spine in --book-figures</source>
            <translation>%1 ne publie ses largeurs de dos que par son propre gabarit de couverture ; faites la couverture là-bas, ou avec --book custom et le dos dans --book-figures</translation>
        </message>
        <message>
            <source>Cover for %1 pages on %2 paper: spine %3 in (%4 mm), %5 x %6 in with bleed</source>
            <translation>Couverture pour %1 pages sur papier %2 : dos %3 in (%4 mm), %5 x %6 in avec fond perdu</translation>
        </message>
    </context>
    <context>
        <name>BookLayout</name>
        <message>
            <source>the range makes %1 pages, more than the %2 pages %3 binds at %4; choose a shorter range</source>
            <translation>la période donne %1 pages, plus que les %2 pages que %3 relie en %4 ; choisissez une période plus courte</translation>
        </message>
        <message>
            <source>--book %1 is not a profile; give %2</source>
            <translation>--book %1 n'est pas un profil ; donnez %2</translation>
        </message>
        <message>
            <source>--book needs --trim, one of %1</source>
            <translation>--book nécessite --trim, parmi %1</translation>
        </message>
        <message>
            <source>--trim %1 is not a trim size of %2; give %3</source>
            <translation>--trim %1 n'est pas un format rogné de %2 ; donnez %3</translation>
        </message>
        <message>
            <source>the gutter and margins leave no room on a page of %1</source>
            <translation>le petit fond et les marges ne laissent aucune place sur une page de %1</translation>
        </message>
    </context>
    <context>
        <name>BookPdf</name>
        <message>
            <source>the PDF writer could not start</source>
            <translation>le générateur PDF n'a pas pu démarrer</translation>
        </message>
        <message>
            <source>the PDF writer could not start a new page</source>
            <translation>le générateur PDF n'a pas pu commencer une nouvelle page</translation>
        </message>
        <message>
            <source>the PDF writer could not finish the file</source>
            <translation>le générateur PDF n'a pas pu terminer le fichier</translation>
        </message>
        <message>
            <source>the page boxes could not be set: %1</source>
            <translation>les cadres de page n'ont pas pu être définis : %1</translation>
        </message>
    </context>
    <context>
        <name>BookProfile</name>
        <message>
            <source>any WxH with a unit in or mm</source>
            <translation>tout LxH avec une unité in ou mm</translation>
        </message>
        <message>
            <source>a list such as bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828 (lengths in in or mm)</source>
            <translation>une liste comme bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,pages=24-828 (longueurs en in ou mm)</translation>
        </message>
        <message>
            <source>--book-figures: pages=%1 is not a range such as 24-828 of at most 2000 pages</source>
            <translation>--book-figures : pages=%1 n'est pas une plage comme 24-828 d'au plus 2000 pages</translation>
        </message>
        <message>
            <source>--book-figures: %1 is not a length of at most 2 in; give %2</source>
            <translation>--book-figures : %1 n'est pas une longueur d'au plus 2 in ; donnez %2</translation>
        </message>
        <message>
            <source>--book-figures: spine is the thickness of a page, more than 0 and at most 0.05 in</source>
            <translation>--book-figures : spine est l'épaisseur d'une page, plus de 0 et au plus 0.05 in</translation>
        </message>
        <message>
            <source>--book-figures: unknown figure '%1'; give %2</source>
            <translation>--book-figures : valeur inconnue '%1' ; donnez %2</translation>
        </message>
    </context>
    <context>
        <name>EmbeddedSettings</name>
        <message>
            <source>%1 holds no settings: it was not written by this program</source>
            <translation>%1 ne contient aucun réglage : ce fichier n’a pas été écrit par ce programme</translation>
        </message>
        <message>
            <source>%1: its settings are larger than %2 KB</source>
            <translation>%1 : ses réglages dépassent %2 Ko</translation>
        </message>
        <message>
            <source>%1: its settings cannot be read</source>
            <translation>%1 : ses réglages ne peuvent pas être lus</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>impossible de lire %1 : %2</translation>
        </message>
    </context>
    <context>
        <name>PlannerRefresh</name>
        <message>
            <source>cannot read %1: %2</source>
            <translation>impossible de lire %1 : %2</translation>
        </message>
        <message>
            <source>no such file</source>
            <translation>fichier inexistant</translation>
        </message>
        <message>
            <source>%1 is not a PDF file</source>
            <translation>%1 n’est pas un fichier PDF</translation>
        </message>
        <message>
            <source>%1 holds pages laid out on sheets for printing; only files of single pages can be refreshed</source>
            <translation>%1 contient des pages disposées sur des feuilles pour l’impression ; seuls les fichiers de pages simples peuvent être actualisés</translation>
        </message>
        <message>
            <source>no file to refresh</source>
            <translation>aucun fichier à actualiser</translation>
        </message>
        <message>
            <source>%1 has %2 pages, but its settings give %3: it was changed after it was written</source>
            <translation>%1 a %2 pages, mais ses réglages en donnent %3 : il a été modifié après son écriture</translation>
        </message>
        <message>
            <source>refusing to refresh %1: page %2 would move, since %3 changed; a refresh takes new calendar files, holidays, moon, time zone, theme, accent, fonts, week numbers and a later --to</source>
            <translation>actualisation de %1 refusée : la page %2 se déplacerait, car %3 a changé ; une actualisation accepte de nouveaux fichiers d’agenda, jours fériés, lune, fuseau horaire, thème, couleur d’accent, polices, numéros de semaine et un --to plus tardif</translation>
        </message>
        <message>
            <source>refusing to refresh %1: page %2 would have no page in the new file</source>
            <translation>actualisation de %1 refusée : la page %2 n’aurait aucune page dans le nouveau fichier</translation>
        </message>
        <message>
            <source>refusing to refresh %1: page %2 would move; the new file has %3 there</source>
            <translation>actualisation de %1 refusée : la page %2 se déplacerait ; le nouveau fichier a %3 à sa place</translation>
        </message>
        <message>
            <source>cannot carry the annotations of %1 over: %2</source>
            <translation>impossible de reprendre les annotations de %1 : %2</translation>
        </message>
    </context>
</TS>
