<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>--%1 needs --reading or --file</source>
        <extracomment>%1 is an option&apos;s name without its dashes (format, output, ...).</extracomment>
        <translation>--%1 requiere --reading o --file</translation>
    </message>
    <message>
        <source>--reading and --file cannot go together</source>
        <translation>--reading y --file no pueden ir juntas</translation>
    </message>
    <message>
        <source>-%1 is an option of the window; it does not go with --%2</source>
        <extracomment>%1 is one of Qt&apos;s window options (style, platform, ...), %2 the reading option it was given with (reading or file); no dashes.</extracomment>
        <translation>-%1 es una opción de la ventana; no va con --%2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; with --%2</source>
        <extracomment>%1 is the argument as typed, %2 the reading option (reading or file).</extracomment>
        <translation>argumento inesperado &apos;%1&apos; con --%2</translation>
    </message>
    <message>
        <source>--reading needs --lines</source>
        <translation>--reading requiere --lines</translation>
    </message>
    <message>
        <source>the name is not UTF-8 text</source>
        <translation>el nombre no es texto UTF-8</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>el nombre está vacío</translation>
    </message>
    <message>
        <source>--lines takes a whole number from 0 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is the largest count (11), %2 the value as typed.</extracomment>
        <translation>--lines admite un número entero de 0 a %1, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--with-file goes with --file, not --reading</source>
        <translation>--with-file va con --file, no con --reading</translation>
    </message>
    <message>
        <source>--with-lines goes with --with</source>
        <translation>--with-lines va con --with</translation>
    </message>
    <message>
        <source>--with needs --with-lines</source>
        <translation>--with requiere --with-lines</translation>
    </message>
    <message>
        <source>the second name is not UTF-8 text</source>
        <translation>el segundo nombre no es texto UTF-8</translation>
    </message>
    <message>
        <source>the second name is empty</source>
        <translation>el segundo nombre está vacío</translation>
    </message>
    <message>
        <source>--with-lines takes a whole number from 0 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is the largest count (11), %2 the value as typed.</extracomment>
        <translation>--with-lines admite un número entero de 0 a %1, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--lines goes with --reading, not --file</source>
        <translation>--lines va con --reading, no con --file</translation>
    </message>
    <message>
        <source>--file needs a file name</source>
        <translation>--file requiere un nombre de archivo</translation>
    </message>
    <message>
        <source>--with and --with-lines go with --reading; beside --file, use --with-file</source>
        <translation>--with y --with-lines van con --reading; junto a --file, usa --with-file</translation>
    </message>
    <message>
        <source>--with-file needs a file name</source>
        <translation>--with-file requiere un nombre de archivo</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos;: text, json or pdf</source>
        <extracomment>%1 is the format as typed; text, json and pdf are typed as they are.</extracomment>
        <translation>formato desconocido &apos;%1&apos;: text, json o pdf</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output requiere un nombre de archivo</translation>
    </message>
    <message>
        <source>--format pdf needs --output</source>
        <translation>--format pdf requiere --output</translation>
    </message>
    <message>
        <source>print the reading for NAME, with --lines, without a window</source>
        <extracomment>--help: what --reading NAME does; NAME is the person&apos;s name.</extracomment>
        <translation>muestra la lectura de NAME, con --lines, sin ventana</translation>
    </message>
    <message>
        <source>how many strong vertical lines, 0 to %1</source>
        <extracomment>--help: what --lines N means; %1 is the largest count (11).</extracomment>
        <translation>cuántas líneas verticales marcadas, de 0 a %1</translation>
    </message>
    <message>
        <source>print the reading saved in a reading file</source>
        <extracomment>--help: what --file READING.tvr does.</extracomment>
        <translation>muestra la lectura guardada en un archivo de lectura</translation>
    </message>
    <message>
        <source>with --reading, a reading for two: how the two ascendants&apos; profiles list each other</source>
        <extracomment>--help: what --with NAME2 does; NAME2 is the second person&apos;s name.</extracomment>
        <translation>con --reading, una lectura para dos: cómo figura cada ascendente en las listas del perfil del otro</translation>
    </message>
    <message>
        <source>the second person&apos;s lines, 0 to %1</source>
        <extracomment>--help: what --with-lines M means; %1 is the largest count (11).</extracomment>
        <translation>las líneas de la segunda persona, de 0 a %1</translation>
    </message>
    <message>
        <source>with --file, a reading for two from two files</source>
        <extracomment>--help: what --with-file READING2.tvr does.</extracomment>
        <translation>con --file, una lectura para dos desde dos archivos</translation>
    </message>
    <message>
        <source>text (the default), json or pdf; pdf needs --output</source>
        <extracomment>--help: the values of --format FORMAT; text, json and pdf are typed as they are.</extracomment>
        <translation>text (predeterminado), json o pdf; pdf requiere --output</translation>
    </message>
    <message>
        <source>write to PATH instead of standard output; - is standard output; an old file stays as it was unless the new one is written whole</source>
        <extracomment>--help: what --output PATH does; &quot;-&quot; is typed as it is.</extracomment>
        <translation>escribe en PATH en vez de en la salida estándar; - es la salida estándar; un archivo existente queda intacto salvo que el nuevo se escriba completo</translation>
    </message>
    <message>
        <source>display this help and exit</source>
        <extracomment>--help: what -h and --help do.</extracomment>
        <translation>muestra esta ayuda y termina</translation>
    </message>
    <message>
        <source>output version information and exit</source>
        <extracomment>--help: what -v and --version do.</extracomment>
        <translation>muestra la información de la versión y termina</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>--help: heads the first way to start the program; a colon or what the language uses. The program lines the commands up after it.</extracomment>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>or:</source>
        <extracomment>--help: heads each further way to start the program.</extracomment>
        <translation>o:</translation>
    </message>
    <message>
        <source>Find your Vedic ascendant from the lines on your little finger. With no option, open the window, and the reading file FILE.tvr if one is given.</source>
        <extracomment>--help: what the program does; FILE.tvr is the usage lines&apos; file and stays as it is.</extracomment>
        <translation>Averigua tu ascendente védico a partir de las líneas de tu dedo meñique. Sin opciones, abre la ventana y, si se indica, el archivo de lectura FILE.tvr.</translation>
    </message>
    <message>
        <source>The window also takes Qt&apos;s options, such as -style NAME.</source>
        <extracomment>--help: -style NAME is an option and stays as it is.</extracomment>
        <translation>La ventana también acepta las opciones de Qt, como -style NAME.</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a file could not be read or written, 2 wrong use.</source>
        <extracomment>--help: what the exit status numbers mean.</extracomment>
        <translation>Estado de salida: 0 hecho, 1 no se pudo leer o escribir un archivo, 2 mal uso.</translation>
    </message>
    <message>
        <source>Report bugs to: %1</source>
        <extracomment>--help: %1 is the e-mail address for bug reports.</extracomment>
        <translation>Informa de los errores a: %1</translation>
    </message>
    <message>
        <source>%1 home page: &lt;%2&gt;</source>
        <extracomment>--help: %1 is the product&apos;s name (Tavrin), %2 its web address.</extracomment>
        <translation>Página web de %1: &lt;%2&gt;</translation>
    </message>
    <message>
        <source>A PDF is on the paper LC_ALL names, else the one LC_PAPER names, else Letter where the locale measures in inches and A4 elsewhere.</source>
        <extracomment>--help: which paper a PDF is made on. LC_ALL, LC_PAPER, Letter and A4 stay as they are.</extracomment>
        <translation>Un PDF usa el papel que indica LC_ALL o, si no, el que indica LC_PAPER; si no, Letter donde la configuración regional mide en pulgadas, y A4 en el resto.</translation>
    </message>
    <message>
        <source>the language of the reading and its messages instead of the desktop&apos;s: %1</source>
        <extracomment>--help: what --language CODE does; %1 is the codes it takes (en, es, hi), which stay as they are.</extracomment>
        <translation>el idioma de la lectura y de sus mensajes en vez del idioma del escritorio: %1</translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos; for --language; choose one of: %2</source>
        <extracomment>%1 is the code as typed, %2 the codes the program takes (en, es, hi); --language and the codes stay as they are.</extracomment>
        <translation>idioma desconocido &apos;%1&apos; para --language; elige uno de: %2</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>A reading file cannot keep these characters of the name:
%1

The name would be saved as &quot;%2&quot;.
Save the reading anyway?</source>
        <extracomment>Asked before saving. %1 lists the characters a reading file cannot keep, %2 is the name as it would be saved.</extracomment>
        <translation>Un archivo de lectura no puede conservar estos caracteres del nombre:
%1

El nombre se guardaría como &quot;%2&quot;.
¿Quieres guardar la lectura de todos modos?</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>it ended</source>
        <extracomment>A reason, said of the running Tavrin, completing &quot;could not be handed to the Tavrin already running: %2&quot; (Startup).</extracomment>
        <translation>ya terminó</translation>
    </message>
    <message>
        <source>it is not a file name</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is the file&apos;s path as handed over.</extracomment>
        <translation>no es un nombre de archivo</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>el nombre del archivo es demasiado largo</translation>
    </message>
    <message>
        <source>there is no place to hand it over</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>no hay dónde entregarla</translation>
    </message>
    <message>
        <source>it does not answer</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>no responde</translation>
    </message>
    <message>
        <source>it does not listen for hand-overs</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>no está a la espera de recibir lecturas</translation>
    </message>
    <message>
        <source>its socket belongs to another user</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>su socket pertenece a otro usuario</translation>
    </message>
    <message>
        <source>it could not take the file</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>no pudo recibir el archivo</translation>
    </message>
</context>
<context>
    <name>InputPanel</name>
    <message>
        <source>Tavrin calculates your ascendant based on the lines on your Mercury fingers. This method is based on Indian Palmistry or Hasta Rekha.</source>
        <extracomment>The introduction above the name box.</extracomment>
        <translation>Tavrin calcula tu ascendente según las líneas de tus dedos de Mercurio. Este método se basa en la quiromancia india o Hasta Rekha.</translation>
    </message>
    <message>
        <source>Enter the Number of vertical lines on the second and third phalanges of Mercury Finger (little finger) (Only count the strong lines)</source>
        <extracomment>The caption of the list of line counts (0 to 11).</extracomment>
        <translation>Indica el número de líneas verticales en la segunda y tercera falange del dedo de Mercurio (meñique). (Cuenta solo las líneas marcadas)</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <extracomment>The caption of the frame holding the name and the count.</extracomment>
        <translation>Datos personales</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <extracomment>A button: opens a reading file saved before.</extracomment>
        <translation>Abrir una &amp;lectura guardada</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The caption of the box for the person&apos;s name.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>&amp;Get My Palmistry Ascendant </source>
        <extracomment>A button: works out the ascendant sign (lagna) from the name and count.</extracomment>
        <translation>&amp;Calcular mi ascendente por quiromancia </translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>On the command line; %1 is the option as typed, without its dashes.</extracomment>
        <translation>Opción desconocida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>On the command line; %1 lists the options as typed, without their dashes.</extracomment>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>On the command line; %1 is an option that needs a value, as typed.</extracomment>
        <translation>Falta un valor tras &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>On the command line; %1 is an option that takes no value, as typed.</extracomment>
        <translation>Valor inesperado tras &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Control del trabajo</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Cuándo imprimir:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Ahora mismo</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Retener sin plazo</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>De día (de 06:00 a 17:59)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>De noche (de 18:00 a 05:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Segundo turno (de 16:00 a 23:59)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Tercer turno (de 00:00 a 07:59)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Fin de semana (de sábado a domingo)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>A una hora concreta</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Datos de facturación:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Prioridad del trabajo:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Páginas de portada</translation>
    </message>
    <message>
        <source>Start:</source>
        <comment>Banner page at start</comment>
        <translation>Al principio:</translation>
    </message>
    <message>
        <source>End:</source>
        <comment>Banner page at end</comment>
        <translation>Al final:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>CUPS Banner page</comment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>CUPS Banner page</comment>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>CUPS Banner page</comment>
        <translation>Sin clasificar</translation>
    </message>
    <message>
        <source>Confidential</source>
        <comment>CUPS Banner page</comment>
        <translation>Confidencial</translation>
    </message>
    <message>
        <source>Classified</source>
        <comment>CUPS Banner page</comment>
        <translation>Clasificado</translation>
    </message>
    <message>
        <source>Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Secreto</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Alto secreto</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Buscar en:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nombre de archivo:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Tipo de archivo:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Elegir</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Ir atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Ir adelante</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Carpeta superior</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Ir a la carpeta superior</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Crear carpeta nueva</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Crear una carpeta nueva</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Cambiar a la vista de lista</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vista de detalles</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Cambiar a la vista de detalles</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barra lateral</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lista de lugares y marcadores</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Lugares recientes</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Carpeta nueva</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Carpeta &amp;nueva</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renombrar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Mostrar archivos &amp;ocultos</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mi equipo</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
No se encontró el archivo.
Comprueba que el nombre del archivo sea correcto.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
No se encontró la carpeta.
Comprueba que el nombre de la carpeta sea correcto.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Tamaño del papel:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Origen del papel:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Vertical invertida</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Horizontal invertida</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>margen superior</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>margen izquierdo</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>margen derecho</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>margen inferior</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Disposición de las páginas</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Páginas por hoja:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Orden de las páginas:</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Milímetros (mm)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Puntos (pt)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Pulgadas (in)</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>Picas (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>Didot (DD)</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Cíceros (CC)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Opciones &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Opciones &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Imprimir en un archivo (PDF)</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Imprimir en un archivo...</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Archivo local</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Escribir un archivo PDF</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 ya existe.
¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 es una carpeta.
Elige otro nombre de archivo.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>No se puede escribir en el archivo %1.
Elige otro nombre de archivo.</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>Las opciones «Páginas por hoja» y «Grupo de páginas» no se pueden usar a la vez.
Desactiva una de las dos.</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Todas las páginas</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Páginas impares</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Páginas pares</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>1 (1x1)</source>
        <translation>1 (1x1)</translation>
    </message>
    <message>
        <source>2 (2x1)</source>
        <translation>2 (2x1)</translation>
    </message>
    <message>
        <source>4 (2x2)</source>
        <translation>4 (2x2)</translation>
    </message>
    <message>
        <source>6 (2x3)</source>
        <translation>6 (2x3)</translation>
    </message>
    <message>
        <source>9 (3x3)</source>
        <translation>9 (3x3)</translation>
    </message>
    <message>
        <source>16 (4x4)</source>
        <translation>16 (4x4)</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>De izquierda a derecha, de arriba abajo</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>De izquierda a derecha, de abajo arriba</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>De derecha a izquierda, de arriba abajo</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>De derecha a izquierda, de abajo arriba</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>De arriba abajo, de izquierda a derecha</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>De arriba abajo, de derecha a izquierda</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>De abajo arriba, de izquierda a derecha</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>De abajo arriba, de derecha a izquierda</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Propiedades de la impresora</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Opciones del trabajo</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Algunas opciones están en conflicto. Corrígelas.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Copias</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copias:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Intercalar</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>En orden inverso</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Páginas que imprimir</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Imprimir todo</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Páginas de la</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a la</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Página actual</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Ajustes de salida</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Modo de color</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>En color</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>En escala de grises</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Grupo de páginas:</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Impresión a doble cara</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Encuadernar por el lado largo</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Encuadernar por el lado corto</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Escribe las páginas o los intervalos separados por comas. Un intervalo son dos números unidos por un guion. Por ejemplo, 3,5-7,9 imprime las páginas 3, 5, 6, 7 y 9.</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>P&amp;ropiedades</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;Archivo de salida:</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>Desplazar a la izquierda</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Desplazar a la derecha</translation>
    </message>
</context>
<context>
    <name>ReadingCommand</name>
    <message>
        <source>%1 (see &apos;tavrin --help&apos;)</source>
        <extracomment>Ends a message about wrong use; %1 is what is wrong. &apos;tavrin --help&apos; is a command.</extracomment>
        <translation>%1 (consulta &apos;tavrin --help&apos;)</translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>Names standard output in messages where a file&apos;s name would stand.</extracomment>
        <translation>salida estándar</translation>
    </message>
    <message>
        <source>not a reading file (its name does not end in .tvr)</source>
        <translation>no es un archivo de lectura (su nombre no termina en .tvr)</translation>
    </message>
    <message>
        <source>not a reading file</source>
        <translation>no es un archivo de lectura</translation>
    </message>
    <message>
        <source>not a reading file: the name is empty</source>
        <translation>no es un archivo de lectura: el nombre está vacío</translation>
    </message>
    <message>
        <source>not a reading file: the line count &apos;%1&apos; is not a whole number from 0 to %2</source>
        <extracomment>%1 is the count as the file holds it, %2 the largest count (11).</extracomment>
        <translation>no es un archivo de lectura: el número de líneas &apos;%1&apos; no es un entero de 0 a %2</translation>
    </message>
    <message>
        <source>a PDF is not written to a terminal</source>
        <translation>un PDF no se escribe en una terminal</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>no se pudo dibujar la página</translation>
    </message>
    <message>
        <source>standard output is the reading file given to --%1</source>
        <extracomment>%1 is file or with-file: the option that gave the reading file.</extracomment>
        <translation>la salida estándar es el archivo de lectura dado a --%1</translation>
    </message>
    <message>
        <source>--%1 and --output name the same file</source>
        <extracomment>%1 is file or with-file: the option that gave the reading file.</extracomment>
        <translation>--%1 y --output indican el mismo archivo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A message about a file: %1 is the file&apos;s name, %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>no reading for %n line(s)</source>
        <extracomment>%n is a count of lines no reading exists for (above 11).</extracomment>
        <translation>
            <numerusform>no hay lectura para %n línea</numerusform>
            <numerusform>no hay lectura para %n líneas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadingForTwo</name>
    <message>
        <source>%1 names %2 in neither of its lists.</source>
        <extracomment>%1 and %2 are two signs&apos; names: %1&apos;s profile names %2 in neither of its two lists.</extracomment>
        <translation>%1 no nombra a %2 en ninguna de sus listas.</translation>
    </message>
    <message>
        <source>Compatible both ways: each sign lists the other.</source>
        <translation>Compatibles en ambos sentidos: cada signo incluye al otro.</translation>
    </message>
    <message>
        <source>Neither sign lists the other.</source>
        <translation>Ningún signo nombra al otro.</translation>
    </message>
    <message>
        <source>Not compatible both ways: each sign lists the other as not compatible.</source>
        <translation>Incompatibles en ambos sentidos: cada signo incluye al otro en su lista de incompatibles.</translation>
    </message>
    <message>
        <source>Mixed: the two signs&apos; lists disagree.</source>
        <translation>Mixto: las listas de los dos signos no coinciden.</translation>
    </message>
    <message>
        <source>%1 reading for %2 and %3</source>
        <extracomment>A reading for two&apos;s title. %1 is the product&apos;s name (Tavrin), %2 and %3 the two people&apos;s names.</extracomment>
        <translation>Lectura de %1 para %2 y %3</translation>
    </message>
    <message>
        <source>Reading for Two</source>
        <extracomment>The dialog&apos;s heading: a reading of two people&apos;s signs together.</extracomment>
        <translation>Lectura para dos</translation>
    </message>
    <message>
        <source>Two People</source>
        <extracomment>The caption of the frame holding the two people&apos;s names and counts.</extracomment>
        <translation>Dos personas</translation>
    </message>
    <message>
        <source>&amp;Read Both Signs</source>
        <extracomment>A button: finds both people&apos;s signs and shows how they regard each other.</extracomment>
        <translation>&amp;Ver ambos signos</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <extracomment>A button: prints the reading for two.</extracomment>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <extracomment>A button: saves the reading for two as a PDF file.</extracomment>
        <translation>Exportar como P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>A button: closes the dialog.</extracomment>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>First person</source>
        <extracomment>A row&apos;s caption: the first of the two people.</extracomment>
        <translation>Primera persona</translation>
    </message>
    <message>
        <source>Second person</source>
        <extracomment>A row&apos;s caption: the second of the two people.</extracomment>
        <translation>Segunda persona</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A caption before the box for a person&apos;s name.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Lines</source>
        <extracomment>A caption before the list of how many lines a person counted.</extracomment>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>%1 lists %2 as compatible.</source>
        <extracomment>%1 and %2 are two signs&apos; names: %1&apos;s profile names %2 among its compatible signs.</extracomment>
        <translation>%1 incluye a %2 en su lista de compatibles.</translation>
    </message>
    <message>
        <source>%1 lists %2 as not compatible.</source>
        <extracomment>%1 and %2 are two signs&apos; names: %1&apos;s profile names %2 among its incompatible signs.</extracomment>
        <translation>%1 incluye a %2 en su lista de incompatibles.</translation>
    </message>
    <message>
        <source>Compatible one way only: one sign lists the other, which does not list it back.</source>
        <translation>Compatibles en un solo sentido: un signo incluye al otro, pero este no lo incluye a su vez.</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <extracomment>Heads one person&apos;s love text in a reading for two. %1 is the field&apos;s caption (&quot;Love And Domestic Life&quot;), %2 the person&apos;s name, %3 their sign.</extracomment>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>First person: Name</source>
        <extracomment>Read out for the first person&apos;s name box.</extracomment>
        <translation>Primera persona: Nombre</translation>
    </message>
    <message>
        <source>Second person: Name</source>
        <extracomment>Read out for the second person&apos;s name box.</extracomment>
        <translation>Segunda persona: Nombre</translation>
    </message>
    <message>
        <source>First person: Lines</source>
        <extracomment>Read out for the first person&apos;s list of line counts.</extracomment>
        <translation>Primera persona: Líneas</translation>
    </message>
    <message>
        <source>Second person: Lines</source>
        <extracomment>Read out for the second person&apos;s list of line counts.</extracomment>
        <translation>Segunda persona: Líneas</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>Under a person&apos;s name in a reading for two. %1 is their sign&apos;s name, %2 how many lines they counted (&quot;4 lines&quot;).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>ReadingPage</name>
    <message>
        <source>ASCENDANT</source>
        <extracomment>A small heading above the sign&apos;s name on a printed reading: the sign is the person&apos;s ascendant (lagna). Capitals where the script has them.</extracomment>
        <translation>ASCENDENTE</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>In a printed reading&apos;s footer: %1 is this page&apos;s number, %2 how many pages there are.</extracomment>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>READING FOR TWO</source>
        <extracomment>A small heading at the top of a printed reading for two people. Capitals where the script has them.</extracomment>
        <translation>LECTURA PARA DOS</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>No se pudo dibujar la página.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) counted on the Mercury (little) finger</source>
        <extracomment>Under the sign on a printed reading; %n is how many lines were counted (0 to 11).</extracomment>
        <translation>
            <numerusform>%n línea contada en el dedo de Mercurio (meñique)</numerusform>
            <numerusform>%n líneas contadas en el dedo de Mercurio (meñique)</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <extracomment>What a screen reader says for the sign&apos;s picture on a printed reading; %1 is the sign&apos;s name.</extracomment>
        <translation>Imagen de %1</translation>
    </message>
</context>
<context>
    <name>ReadingReport</name>
    <message>
        <source>%1 reading for %2</source>
        <extracomment>A reading&apos;s title. %1 is the product&apos;s name (Tavrin), %2 the person&apos;s name.</extracomment>
        <translation>Lectura de %1 para %2</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <extracomment>How many lines were counted on the little finger; %n is the count (0 to 11).</extracomment>
        <translation>
            <numerusform>%n línea</numerusform>
            <numerusform>%n líneas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <extracomment>The first line of a reading as text. %1 is the title (&quot;Tavrin reading for Asha&quot;), %2 the count of lines (&quot;4 lines&quot;), %3 the ascendant sign&apos;s name.</extracomment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A field of a reading on one line, as text and on the page (where the caption and what surrounds it are bold). %1 is the field&apos;s caption (&quot;Vedic Name&quot;), %2 its value (&quot;Makara&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ResultPanel</name>
    <message>
        <source>About Software</source>
        <extracomment>The last tab of the result pages: opens the about box.</extracomment>
        <translation>Acerca del programa</translation>
    </message>
    <message>
        <source>This signifies the attitude of the people under this sign.</source>
        <translation>Indica la actitud de las personas de este signo.</translation>
    </message>
    <message>
        <source>The male rashis are more dynamic in nature while the female rashis are passive by nature.</source>
        <translation>Los rashis masculinos son de naturaleza más dinámica, mientras que los femeninos son de naturaleza pasiva.</translation>
    </message>
    <message>
        <source>This classifies the signs on basis of fertility.</source>
        <translation>Clasifica los signos según su fertilidad.</translation>
    </message>
    <message>
        <source>This classifies the sign based on caste into Brahmana (the seeker and teacher of knowledge), Kshatriya (warriors, rulers), Vaisya (the industrialists, wealth creators) and the Sudras (the workers).</source>
        <translation>Clasifica el signo por casta en Brahmana (quien busca y enseña el conocimiento), Kshatriya (guerreros, gobernantes), Vaisya (industriales, creadores de riqueza) y Sudras (trabajadores).</translation>
    </message>
    <message>
        <source>This classifies the sign based on position into Dwara (Entrance), Bahya (Outside), Garbha (Inside).</source>
        <translation>Clasifica el signo por posición en Dwara (Entrada), Bahya (Exterior) y Garbha (Interior).</translation>
    </message>
    <message>
        <source>This classifies the sign based on constituent making into Dhatu (Mineral), Moola (Vegetable) and Jeeva (Animal). </source>
        <translation>Clasifica el signo según su constitución en Dhatu (Mineral), Moola (Vegetal) y Jeeva (Animal). </translation>
    </message>
    <message>
        <source>This shows the parts of the bodies that the different signs represent.</source>
        <translation>Muestra las partes del cuerpo que representa cada signo.</translation>
    </message>
    <message>
        <source>This signifies the general stature of people born under this sign. </source>
        <translation>Indica la estatura general de las personas nacidas bajo este signo. </translation>
    </message>
    <message>
        <source>This signifies the physical appearance of people born under this sign.</source>
        <translation>Indica el aspecto físico de las personas nacidas bajo este signo.</translation>
    </message>
    <message>
        <source>This signifies the human nature of people born under this sign. </source>
        <translation>Indica el carácter de las personas nacidas bajo este signo. </translation>
    </message>
    <message>
        <source>This shows their career interests and financial habits.</source>
        <translation>Muestra sus intereses profesionales y sus hábitos con el dinero.</translation>
    </message>
    <message>
        <source>This signifies born under this sign.</source>
        <translation>Indica la vida amorosa y familiar de las personas nacidas bajo este signo.</translation>
    </message>
    <message>
        <source>This signifies the other rashis/ moon signs that are compatible with this sign.</source>
        <translation>Indica los otros rashis o signos lunares compatibles con este signo.</translation>
    </message>
    <message>
        <source>This signifies the other rashis/ moon signs that are not compatible with this sign.</source>
        <translation>Indica los otros rashis o signos lunares incompatibles con este signo.</translation>
    </message>
    <message>
        <source>This signifies the health issues of people born under this rashi.</source>
        <translation>Indica los problemas de salud de las personas nacidas bajo este rashi.</translation>
    </message>
    <message>
        <source>This signifies the lucky days for people born under this sign.</source>
        <translation>Indica los días de suerte de las personas nacidas bajo este signo.</translation>
    </message>
    <message>
        <source>This signifies the lucky numbers for people born under this sign.</source>
        <translation>Indica los números de la suerte de las personas nacidas bajo este signo.</translation>
    </message>
    <message>
        <source>This signifies the lucky directions for people born under this sign.</source>
        <translation>Indica las direcciones de la suerte de las personas nacidas bajo este signo.</translation>
    </message>
    <message>
        <source>This signifies the lucky colors for people born under this sign.</source>
        <translation>Indica los colores de la suerte de las personas nacidas bajo este signo.</translation>
    </message>
    <message>
        <source>This signifies the lucky gemstones for people born under this sign.</source>
        <translation>Indica las gemas de la suerte de las personas nacidas bajo este signo.</translation>
    </message>
    <message>
        <source>This shows the best period of the day when people of this sign are more active.</source>
        <translation>Muestra el mejor momento del día, cuando las personas de este signo están más activas.</translation>
    </message>
    <message>
        <source>Tavrin Results</source>
        <extracomment>The caption of the frame that holds a reading&apos;s pages.</extracomment>
        <translation>Resultados de Tavrin</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>A button: saves the reading on screen to a reading file.</extracomment>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>A button: leaves the reading and goes back to the name and count.</extracomment>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>Aries, the ram</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>Aries, el carnero</translation>
    </message>
    <message>
        <source>Taurus, the bull</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>Tauro, el toro</translation>
    </message>
    <message>
        <source>Gemini, the twins</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>Géminis, los gemelos</translation>
    </message>
    <message>
        <source>Cancer, the crab</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>Cáncer, el cangrejo</translation>
    </message>
    <message>
        <source>Leo, the lion</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>Leo, el león</translation>
    </message>
    <message>
        <source>Virgo, the virgin</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>Virgo, la virgen</translation>
    </message>
    <message>
        <source>Libra, the balance</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>Libra, la balanza</translation>
    </message>
    <message>
        <source>Scorpio, the scorpion</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>Escorpio, el escorpión</translation>
    </message>
    <message>
        <source>Sagittarius, the archer</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>Sagitario, el arquero</translation>
    </message>
    <message>
        <source>Capricorn, the crocodile</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>Capricornio, el cocodrilo</translation>
    </message>
    <message>
        <source>Aquarius, the water carrier</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>Acuario, el aguador</translation>
    </message>
    <message>
        <source>Pisces, the double fish</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>Piscis, los dos peces</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>The folder of this file does not exist.
Please choose another folder.</source>
        <translation>La carpeta de este archivo no existe.
Elige otra carpeta.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>La carpeta no existe.</translation>
    </message>
    <message>
        <source>The folder is write-protected.</source>
        <translation>La carpeta está protegida contra escritura.</translation>
    </message>
    <message>
        <source>This file or its folder is write-protected.
Please choose another file.</source>
        <translation>Este archivo o su carpeta están protegidos contra escritura.
Elige otro archivo.</translation>
    </message>
    <message>
        <source>The file is write-protected.</source>
        <translation>El archivo está protegido contra escritura.</translation>
    </message>
    <message>
        <source>This name belongs to a folder, device, pipe or socket, not a file.
Please choose another name.</source>
        <translation>Este nombre corresponde a una carpeta, un dispositivo, una tubería o un socket, no a un archivo.
Elige otro nombre.</translation>
    </message>
    <message>
        <source>This is not an ordinary file but a folder, device, pipe or socket.</source>
        <translation>Esto no es un archivo normal, sino una carpeta, un dispositivo, una tubería o un socket.</translation>
    </message>
</context>
<context>
    <name>SignFields</name>
    <message>
        <source>Vedic Name</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s name in Sanskrit (Makara).</extracomment>
        <translation>Nombre védico</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <extracomment>A field&apos;s caption on the profile pages: the planet that rules the sign (Saturn).</extracomment>
        <translation>Planeta regente</translation>
    </message>
    <message>
        <source>English Name</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s name in English (Capricorn).</extracomment>
        <translation>Nombre habitual</translation>
    </message>
    <message>
        <source>Inborn Nature</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s element (Earth).</extracomment>
        <translation>Naturaleza innata</translation>
    </message>
    <message>
        <source>Symbol</source>
        <extracomment>A field&apos;s caption on the profile pages: what the sign is pictured as (Crocodile).</extracomment>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Sign Color</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s colour.</extracomment>
        <translation>Color del signo</translation>
    </message>
    <message>
        <source>Type Of Sign</source>
        <extracomment>A field&apos;s caption on the profile pages: movable, fixed or dual.</extracomment>
        <translation>Tipo de signo</translation>
    </message>
    <message>
        <source>Gender</source>
        <extracomment>A field&apos;s caption on the profile pages: male or female sign.</extracomment>
        <translation>Género</translation>
    </message>
    <message>
        <source>Barren / Fruitful</source>
        <extracomment>A field&apos;s caption on the profile pages: whether the sign is barren, fruitful or semi-fruitful.</extracomment>
        <translation>Estéril / Fértil</translation>
    </message>
    <message>
        <source>Sign Caste</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s varna (Vaisya).</extracomment>
        <translation>Casta del signo</translation>
    </message>
    <message>
        <source>Sign Position</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s position (Dwara, Bahya, Garbha).</extracomment>
        <translation>Posición del signo</translation>
    </message>
    <message>
        <source>Constituent Character</source>
        <extracomment>A field&apos;s caption on the profile pages: Dhatu, Moola or Jeeva.</extracomment>
        <translation>Carácter constitutivo</translation>
    </message>
    <message>
        <source>Part Of The Body</source>
        <extracomment>A field&apos;s caption on the profile pages: the part of the body the sign governs.</extracomment>
        <translation>Parte del cuerpo</translation>
    </message>
    <message>
        <source>Physique</source>
        <extracomment>A field&apos;s caption on the profile pages: the build of people born under the sign.</extracomment>
        <translation>Físico</translation>
    </message>
    <message>
        <source>Looks</source>
        <extracomment>A field&apos;s caption on the profile pages: the appearance of people born under the sign.</extracomment>
        <translation>Aspecto</translation>
    </message>
    <message>
        <source>Nature</source>
        <extracomment>A field&apos;s caption on the profile pages: the character of people born under the sign.</extracomment>
        <translation>Carácter</translation>
    </message>
    <message>
        <source>Career And Finance</source>
        <extracomment>A field&apos;s caption on the profile pages: work and money.
----------
The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>Carrera y finanzas</translation>
    </message>
    <message>
        <source>Love And Domestic Life</source>
        <extracomment>A field&apos;s caption on the profile pages: love, marriage and home.</extracomment>
        <translation>Amor y vida doméstica</translation>
    </message>
    <message>
        <source>Compatible With</source>
        <extracomment>A field&apos;s caption on the profile pages: the signs that go well with this one.</extracomment>
        <translation>Compatible con</translation>
    </message>
    <message>
        <source>Not Compatible With</source>
        <extracomment>A field&apos;s caption on the profile pages: the signs that do not go well with this one.</extracomment>
        <translation>Incompatible con</translation>
    </message>
    <message>
        <source>Health</source>
        <extracomment>A field&apos;s caption on the profile pages: health matters.
----------
The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>Salud</translation>
    </message>
    <message>
        <source>Lucky Days</source>
        <extracomment>A field&apos;s caption on the profile pages: days of the week.</extracomment>
        <translation>Días de suerte</translation>
    </message>
    <message>
        <source>Lucky Numbers</source>
        <extracomment>A field&apos;s caption on the profile pages: numbers.</extracomment>
        <translation>Números de suerte</translation>
    </message>
    <message>
        <source>Best Direction</source>
        <extracomment>A field&apos;s caption on the profile pages: a compass direction.</extracomment>
        <translation>Mejor dirección</translation>
    </message>
    <message>
        <source>Lucky Colors</source>
        <extracomment>A field&apos;s caption on the profile pages: colours.</extracomment>
        <translation>Colores de suerte</translation>
    </message>
    <message>
        <source>Lucky Gemstone</source>
        <extracomment>A field&apos;s caption on the profile pages: a gemstone.</extracomment>
        <translation>Gema de la suerte</translation>
    </message>
    <message>
        <source>Best Period Of Activity</source>
        <extracomment>A field&apos;s caption on the profile pages: a time of day.</extracomment>
        <translation>Mejor momento de actividad</translation>
    </message>
    <message>
        <source>Sign Characteristics</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>Rasgos del signo</translation>
    </message>
    <message>
        <source>Physique And Looks</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>Físico y aspecto</translation>
    </message>
    <message>
        <source>Human Nature</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>Personalidad</translation>
    </message>
    <message>
        <source>Love And Compatibility</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>Amor y compatibilidad</translation>
    </message>
    <message>
        <source>Lucky Features</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>Suerte</translation>
    </message>
</context>
<context>
    <name>SignNames</name>
    <message>
        <source>Aries</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>Aries</translation>
    </message>
    <message>
        <source>Taurus</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>Tauro</translation>
    </message>
    <message>
        <source>Gemini</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>Géminis</translation>
    </message>
    <message>
        <source>Cancer</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>Cáncer</translation>
    </message>
    <message>
        <source>Leo</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>Leo</translation>
    </message>
    <message>
        <source>Virgo</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>Virgo</translation>
    </message>
    <message>
        <source>Libra</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>Escorpio</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>Sagitario</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>Capricornio</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>Acuario</translation>
    </message>
    <message>
        <source>Pisces</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>Piscis</translation>
    </message>
</context>
<context>
    <name>SignProfile</name>
    <message>
        <source>You are likely to be short to medium in height, with a lean, muscular and restless frame. Your complexion may be ruddy or copper-toned, and your head is broad with sharp eyes and a firm chin.</source>
        <translation>Es probable que seas de estatura entre baja y media, con una complexión delgada, musculosa e inquieta. Tu tez puede ser rojiza o de tono cobrizo, y tu cabeza es ancha, con ojos vivos y un mentón firme.</translation>
    </message>
    <message>
        <source>You are very independent and dynamic. Your ruling planet Mars fills you with courage, energy and a strong wish to lead. You like to be first, and you will often start projects that others only dream about. Your fiery nature makes you frank, direct and quick to act. You enjoy a challenge and rarely shrink from a contest. Your enthusiasm can lift the spirits of everyone around you. Like the Ram of your sign, you may charge ahead before you have weighed the risks. You may also lose interest once the thrill of a new venture fades. Your temper can flare up suddenly, but it usually cools just as fast, and you seldom hold a grudge. You are generous and loyal to your friends and will defend them. Honesty matters to you, and you dislike hidden motives. Patience does not come easily to you. Your greatest gift is the courage to begin, and with a little more persistence you will finish everything you start.</source>
        <translation>Eres una persona muy independiente y dinámica. Marte, tu planeta regente, te llena de valor, energía y ganas de liderar. Te gusta ir en cabeza, y a menudo emprendes proyectos con los que otros solo sueñan. Tu naturaleza ardiente te hace hablar con franqueza y actuar con rapidez. Disfrutas de los retos y rara vez rehúyes una contienda. Tu entusiasmo puede animar a todos los que te rodean. Como el Carnero de tu signo, puede que te lances antes de sopesar los riesgos. También puede que pierdas el interés cuando pasa la emoción de algo nuevo. Tu genio puede encenderse de repente, pero suele enfriarse igual de rápido, y rara vez guardas rencor. Tratas a tus amigos con generosidad y lealtad, y saldrás en su defensa. La honestidad te importa y te desagradan las segundas intenciones. La paciencia no te resulta fácil. Tu mayor don es el valor para empezar, y con un poco más de constancia terminarás todo lo que emprendas.</translation>
    </message>
    <message>
        <source>You do well in work that rewards initiative, such as the army, police, sport, surgery, engineering or a business of your own. Your money comes quickly, yet it may go just as fast.</source>
        <translation>Te va bien en trabajos que premian la iniciativa, como el ejército, la policía, el deporte, la cirugía, la ingeniería o un negocio propio. El dinero te llega rápido, pero puede irse igual de deprisa.</translation>
    </message>
    <message>
        <source>You fall in love quickly and pursue the one you want with passion. Your partner must respect your freedom. You are a protective parent and bring energy to the home. Harmony grows when you listen as well as lead.</source>
        <translation>Te enamoras rápido y persigues con pasión a quien deseas. Tu pareja debe respetar tu libertad. Proteges a tus hijos y llenas de energía el hogar. La armonía crece cuando sabes escuchar además de dirigir.</translation>
    </message>
    <message>
        <source>Your head is your sensitive area, so headaches, fevers and cuts to the face may trouble you. You should rest when overworked.</source>
        <translation>Tu cabeza es tu zona sensible, así que pueden molestarte los dolores de cabeza, las fiebres y los cortes en la cara. Deberías descansar cuando trabajes en exceso.</translation>
    </message>
    <message>
        <source>You are likely to be short to medium in height with a sturdy, solid frame. Your neck is often thick and strong, your face full and pleasant, and your eyes large and gentle. Soft speech suits you.</source>
        <translation>Es probable que seas de estatura entre baja y media, con una complexión robusta y sólida. Tu cuello suele ser grueso y fuerte, tu rostro lleno y agradable, y tus ojos grandes y dulces. Te sienta bien hablar con suavidad.</translation>
    </message>
    <message>
        <source>You are calm, patient and steady, like the Bull of your sign. Your ruling planet Venus gives you a love of beauty, comfort and the good things of life. As an earth sign, you are practical and reliable. You prefer security to risk and like to build things slowly and well. You are loyal to friends and family and keep your promises. Your senses are keen, and you enjoy good food and music. Your taste shows in your clothes and home. You are slow to anger, but once roused, you may be hard to calm. You may also turn stubborn when someone tries to hurry you. Change is not always welcome to you. You will reach your goals through patience, and your steady nature will earn the trust of others.</source>
        <translation>Tienes calma, paciencia y constancia, como el Toro de tu signo. Venus, tu planeta regente, te da amor por la belleza, la comodidad y las cosas buenas de la vida. Como signo de tierra, tienes sentido práctico y eres de fiar. Prefieres la seguridad al riesgo y te gusta construir las cosas despacio y bien. Eres leal con tus amigos y tu familia y cumples tus promesas. Tienes los sentidos agudos y disfrutas de la buena comida y de la música. Tu gusto se refleja en tu ropa y en tu hogar. Tardas en enfadarte, pero una vez que te enfadas, puede costar calmarte. También puede que muestres terquedad cuando alguien intente meterte prisa. No siempre recibes bien los cambios. Alcanzarás tus metas con paciencia, y tu carácter constante te ganará la confianza de los demás.</translation>
    </message>
    <message>
        <source>You are well suited to banking, finance, farming, real estate, fashion, music or the luxury trades. Your patience lets you succeed in fields that need steady effort over years. You are careful with money and like to invest in solid assets such as land or gold. Wealth tends to grow steadily for you.</source>
        <translation>Encajas muy bien en la banca, las finanzas, la agricultura, el sector inmobiliario, la moda, la música o el comercio de lujo. Tu paciencia te hace triunfar en campos que exigen años de esfuerzo constante. Cuidas el dinero y te gusta invertir en bienes sólidos, como tierras u oro. Tu riqueza suele crecer de forma constante.</translation>
    </message>
    <message>
        <source>You are a devoted, affectionate partner who values a stable marriage. Your home is comfortable and welcoming. Children and family meals bring you joy.</source>
        <translation>Eres una pareja entregada y cariñosa que valora un matrimonio estable. Tu hogar es cómodo y acogedor. Los hijos y las comidas en familia te llenan de alegría.</translation>
    </message>
    <message>
        <source>Your throat, neck and face are sensitive. You may suffer from sore throats or colds.</source>
        <translation>Tu garganta, tu cuello y tu cara son sensibles. Puede que sufras dolores de garganta o resfriados.</translation>
    </message>
    <message>
        <source>You are of average height with a slim, upright build and long arms. Your eyes are bright and alert, and your face is expressive.</source>
        <translation>Eres de estatura media, con una complexión delgada y erguida y brazos largos. Tus ojos son brillantes y despiertos, y tu rostro es expresivo.</translation>
    </message>
    <message>
        <source>You are quick-witted, curious and talkative. Your ruling planet Mercury gives you a sharp mind and a gift for words. As an air sign, you live largely in the world of ideas. You learn fast and enjoy many subjects at once. Your charm and humour make you welcome company wherever you go. Like the Twins of your sign, you may show two sides, and your moods can change quickly. You may start many things and finish only a few. You may also worry or grow restless when your days lack variety. You adapt easily to new people and places. Your versatility is a real strength. You will do best when you learn to focus your bright mind on one goal at a time.</source>
        <translation>Eres una persona ingeniosa, curiosa y habladora. Mercurio, tu planeta regente, te da una mente aguda y el don de la palabra. Como signo de aire, vives en gran parte en el mundo de las ideas. Aprendes rápido y disfrutas de muchos temas a la vez. Tu encanto y tu humor hacen que tu compañía sea bienvenida allá donde vayas. Como los Gemelos de tu signo, puede que muestres dos caras, y tu estado de ánimo puede cambiar rápidamente. Puede que empieces muchas cosas y termines solo unas pocas. También puede que te preocupes o te inquietes cuando tus días carezcan de variedad. Te adaptas con facilidad a personas y lugares nuevos. Tu versatilidad es una verdadera fortaleza. Darás lo mejor de ti cuando aprendas a centrar tu brillante mente en un solo objetivo a la vez.</translation>
    </message>
    <message>
        <source>You shine in careers that use your mind and your tongue, such as writing &amp; media, teaching, sales, travel, trade, broking or computing. Your income may come from more than one source. You earn well but may spend on impulse.</source>
        <translation>Brillas en profesiones que aprovechan tu mente y tu palabra, como la escritura y los medios de comunicación, la enseñanza, las ventas, los viajes, el comercio, la intermediación o la informática. Tus ingresos pueden proceder de más de una fuente. Ganas bien, pero puede que gastes por impulso.</translation>
    </message>
    <message>
        <source>You need a partner who shares your interests and keeps your mind busy. Your love of variety may make you slow to settle down. Once you do, you are a playful, witty spouse. You will enjoy lively talks with your children.</source>
        <translation>Necesitas una pareja que comparta tus intereses y mantenga tu mente ocupada. Tu gusto por la variedad puede hacer que tardes en sentar la cabeza. Cuando lo haces, eres una pareja juguetona e ingeniosa. Disfrutarás de conversaciones animadas con tus hijos.</translation>
    </message>
    <message>
        <source>Your shoulders, arms and lungs need care. You may suffer from nervous tension, coughs or stiff shoulders.</source>
        <translation>Tus hombros, tus brazos y tus pulmones necesitan cuidados. Puede que sufras tensión nerviosa, tos o rigidez en los hombros.</translation>
    </message>
    <message>
        <source>You are of medium height with a rounded face and soft features. Your chest may be broad and your complexion pale, with gentle eyes.</source>
        <translation>Eres de estatura media, con el rostro redondeado y rasgos suaves. Puede que tengas el pecho ancho y la tez pálida, con ojos dulces.</translation>
    </message>
    <message>
        <source>You are sensitive, caring and deeply emotional. Your ruling planet, the Moon, makes your moods rise and fall like the tides. As a water sign, you feel things deeply. You are intuitive and can sense what others need. You are loyal and protective toward those you love. Your memory is strong, especially for feelings. Like the Crab, you may hide a soft heart behind a hard shell. You may also take criticism too personally. You may cling to the past and find it hard to let go. You are imaginative and have a fine sense of humour. Your care for others is your great gift. You will grow strong by trusting yourself.</source>
        <translation>Eres una persona sensible, cariñosa y profundamente emotiva. La Luna, tu planeta regente, hace que tu estado de ánimo suba y baje como las mareas. Como signo de agua, sientes las cosas profundamente. Tienes intuición y sabes percibir lo que necesitan los demás. Eres leal con quienes amas y los proteges. Tienes buena memoria, sobre todo para los sentimientos. Como el Cangrejo, puede que escondas un corazón tierno tras un caparazón duro. También puede que te tomes las críticas demasiado a pecho. Puede que te aferres al pasado y te cueste dejarlo atrás. Tienes mucha imaginación y un fino sentido del humor. Tu forma de cuidar a los demás es tu gran don. Ganarás fortaleza al confiar en ti.</translation>
    </message>
    <message>
        <source>You do well in nursing, catering, hotels, teaching, social work, real estate or any caring work. You are thrifty and like to save for a secure future, for your family and yourself.</source>
        <translation>Te va bien en la enfermería, el catering, la hotelería, la enseñanza, el trabajo social, el sector inmobiliario o cualquier trabajo de cuidado de personas. Sabes ahorrar y te gusta guardar para un futuro seguro, para tu familia y para ti.</translation>
    </message>
    <message>
        <source>You are a tender, devoted partner who longs for a secure marriage. Your home is your refuge, and you love to make it warm. You will be a loving parent, and your children will feel safe. Family ties mean a great deal to you.</source>
        <translation>Eres una pareja tierna y entregada que anhela un matrimonio seguro. Tu hogar es tu refugio, y te encanta hacerlo cálido. Criarás a tus hijos con amor, y se sentirán seguros. Los lazos familiares significan mucho para ti.</translation>
    </message>
    <message>
        <source>Your chest, breasts and lungs are sensitive areas. You may suffer from coughs, chest colds or digestive upsets when you are worried. Rest and calm will help you stay well.</source>
        <translation>Tu pecho, tus senos y tus pulmones son zonas sensibles. Puede que sufras tos, catarros o trastornos digestivos cuando algo te preocupa. El descanso y la calma te ayudarán.</translation>
    </message>
    <message>
        <source>You are tall with a strong, well-built frame and a proud bearing. Your shoulders are broad, your eyes bright, and your hair may be thick.</source>
        <translation>Eres de estatura alta, con una complexión fuerte y bien formada y un porte orgulloso. Tus hombros son anchos, tus ojos brillantes, y puede que tengas el cabello abundante.</translation>
    </message>
    <message>
        <source>You are proud, generous and full of warmth. Your ruling planet, the Sun, gives you confidence and a natural air of authority. As a fire sign, you have great energy and a zest for life. You like to lead, and others often look to you to take charge when times are hard. You are loyal and protective toward your friends and family. Your heart is big, and you will gladly help those in need. You have a strong sense of honour and keep your word. Like the Lion of your sign, you may expect respect and may be hurt when it is not given. You may be vain at times or dislike criticism. Praise and attention please you. Your creativity and flair for drama are strong. You will shine brightest when you use your gifts to serve others.</source>
        <translation>Eres una persona orgullosa, generosa y llena de calidez. El Sol, tu planeta regente, te da confianza y un aire natural de autoridad. Como signo de fuego, tienes una gran energía y ganas de vivir. Te gusta liderar, y los demás suelen esperar que tomes las riendas en los momentos difíciles. Eres leal con tus amigos y tu familia, y los proteges. Tienes un gran corazón y ayudarás con gusto a quien lo necesite. Tienes un fuerte sentido del honor y cumples tu palabra. Como el León de tu signo, puede que esperes respeto y que te duela cuando no te lo den. Puede que a veces muestres vanidad o que te disgusten las críticas. Los elogios y la atención te agradan. Tu creatividad y tu sentido teatral son muy marcados. Brillarás con más fuerza cuando pongas tus dones al servicio de los demás.</translation>
    </message>
    <message>
        <source>You are well suited to leadership roles in government, management, politics, the arts, theatre or entertainment, where you stand out. Your money comes through rank and status, and you may spend generously on gifts.</source>
        <translation>Encajas muy bien en puestos de liderazgo en el gobierno, la dirección de empresas, la política, las artes, el teatro o el espectáculo, donde destacas. El dinero te llega gracias a tu rango y tu posición, y puede que gastes con generosidad en regalos.</translation>
    </message>
    <message>
        <source>You are a warm, romantic and loyal partner who loves to court in grand style. Your affection is open and generous, and you like to be adored in return. You will take pride in your marriage and your home. You love your children dearly and enjoy their success. Pride may cause quarrels, so humility will keep your family happy.</source>
        <translation>Eres una pareja cálida, romántica y leal a la que le encanta cortejar a lo grande. Tu afecto es abierto y generoso, y te gusta que te adoren a cambio. Tu matrimonio y tu hogar serán motivo de orgullo para ti. Quieres mucho a tus hijos y disfrutas de sus éxitos. El orgullo puede provocar discusiones, así que la humildad mantendrá feliz a tu familia.</translation>
    </message>
    <message>
        <source>Your heart and stomach need care. You may suffer from heart strain, acidity or back pain when you push yourself too hard.</source>
        <translation>Tu corazón y tu estómago necesitan cuidados. Puede que sufras sobrecarga cardíaca, acidez o dolor de espalda cuando te exijas demasiado.</translation>
    </message>
    <message>
        <source>You are tall and slender with a neat, well-proportioned figure. Your features are delicate, and you may look younger than your age.</source>
        <translation>Eres de estatura alta y complexión esbelta, con una figura cuidada y bien proporcionada. Tus rasgos son delicados, y puede que aparentes menos edad de la que tienes.</translation>
    </message>
    <message>
        <source>You are modest, intelligent and careful in all you do. Your ruling planet Mercury gives you a keen, analytical mind and a gift for detail. As an earth sign, you are practical and like to see useful results. You notice what others miss and can organise almost anything. You are hard-working and take your duties seriously. Your speech is clear, and you often express yourself well in writing. You like cleanliness, order and a healthy daily routine, and you care about diet and hygiene. You are helpful and will quietly serve others without seeking praise. Like the Virgin of your sign, you may be shy and reserved with strangers. You may also be too critical, of others and of yourself. Worry can creep in when things are not perfect. You may find it hard to relax and enjoy the moment. Your sharp mind and honest effort will bring you steady success and respect.</source>
        <translation>Eres una persona modesta, inteligente y cuidadosa en todo lo que haces. Mercurio, tu planeta regente, te da una mente aguda y analítica y un don para los detalles. Como signo de tierra, tienes sentido práctico y te gusta ver resultados útiles. Ves lo que a otros se les escapa y puedes organizar casi cualquier cosa. Trabajas con empeño y te tomas en serio tus deberes. Hablas con claridad y a menudo escribes bien. Te gustan la limpieza, el orden y una rutina sana, y cuidas la alimentación y la higiene. Eres servicial y ayudas a los demás en silencio, sin buscar elogios. Como la Virgen de tu signo, puede que muestres timidez y reserva con los desconocidos. También puede que critiques en exceso, a los demás y a ti. La preocupación puede colarse cuando algo no es perfecto. Puede que te cueste relajarte y disfrutar del momento. Tu mente aguda y tu esfuerzo honrado te traerán éxito y respeto.</translation>
    </message>
    <message>
        <source>You suit accounting, research, medicine, editing, teaching or careful analysis. You manage money wisely and watch every cost.</source>
        <translation>Encajas bien en la contabilidad, la investigación, la medicina, la edición, la enseñanza o el análisis minucioso. Administras el dinero con sensatez y vigilas cada gasto.</translation>
    </message>
    <message>
        <source>You may be shy in love, but you are loyal once committed. Your care shows in small, practical deeds. You keep a tidy, orderly and peaceful home.</source>
        <translation>Puede que muestres timidez en el amor, pero una vez que te comprometes eres leal. Tu cariño se demuestra en pequeños gestos prácticos. Mantienes un hogar pulcro, ordenado y tranquilo.</translation>
    </message>
    <message>
        <source>Your abdomen and bowels are sensitive. You may suffer from indigestion or nerves.</source>
        <translation>Tu abdomen y tus intestinos son sensibles. Puede que sufras indigestiones o nerviosismo.</translation>
    </message>
    <message>
        <source>You are tall and graceful with a well-balanced figure. Your face is attractive and pleasant, and your smile is charming. You have a fine, clear complexion.</source>
        <translation>Eres de estatura alta y porte elegante, con una figura equilibrada. Tu rostro es atractivo y agradable, y tu sonrisa, encantadora. Tienes una tez fina y limpia.</translation>
    </message>
    <message>
        <source>You are charming, fair-minded and sociable. Your ruling planet Venus gives you grace, good manners and a love of art and beauty. As an air sign, you think clearly and enjoy sharing ideas. You seek harmony and dislike quarrels or crude behaviour. Like the Balance of your sign, you weigh every side before you decide. You have a strong sense of justice and will stand up for what is fair. Your tact makes you a natural peacemaker. Your words are pleasant, and you seldom give offence. Company pleases you, and you rarely like to be alone for long. You may find it hard to make up your mind, and chances can slip away while you hesitate. You may also try too hard to please others. Your refined taste shows in your dress and your home. You will find success when you trust your own judgment.</source>
        <translation>Eres una persona encantadora, justa y sociable. Venus, tu planeta regente, te da gracia, buenos modales y amor por el arte y la belleza. Como signo de aire, piensas con claridad y disfrutas compartiendo ideas. Buscas la armonía y te desagradan las discusiones o los comportamientos groseros. Como la Balanza de tu signo, sopesas todos los aspectos antes de decidir. Tienes un fuerte sentido de la justicia y defenderás lo que es justo. Tu tacto te da un don natural para poner paz. Tus palabras son amables, y rara vez ofendes. Te agrada la compañía, y pocas veces te gusta estar a solas mucho tiempo. Puede que te cueste decidirte, y las oportunidades pueden escaparse mientras dudas. También puede que te esfuerces demasiado por agradar a los demás. Tu gusto refinado se refleja en tu forma de vestir y en tu hogar. Encontrarás el éxito cuando confíes en tu propio criterio.</translation>
    </message>
    <message>
        <source>You do well in law, diplomacy, design, fashion, the arts, beauty or public relations. Your income can be good, but you may spend freely on beautiful things.</source>
        <translation>Te va bien en el derecho, la diplomacia, el diseño, la moda, las artes, la belleza o las relaciones públicas. Tus ingresos pueden ser buenos, pero puede que gastes sin reparos en cosas bonitas.</translation>
    </message>
    <message>
        <source>You are romantic and happiest when married to a loving partner. Your home is elegant and peaceful. You will be a gentle, fair parent who avoids harsh words. Marriage brings out your best.</source>
        <translation>Eres una persona romántica, y tu mayor felicidad es el matrimonio con una pareja cariñosa. Tu hogar es elegante y tranquilo. Educarás a tus hijos con dulzura y justicia, sin palabras duras. El matrimonio saca lo mejor de ti.</translation>
    </message>
    <message>
        <source>Your lower abdomen, groin and kidneys need care. You may have bladder trouble or lower back pain.</source>
        <translation>Tu bajo vientre, tu ingle y tus riñones necesitan cuidados. Puede que tengas problemas de vejiga o dolor lumbar.</translation>
    </message>
    <message>
        <source>You are tall with a strong, firm build. Your eyes are dark and piercing, and your gaze can be magnetic.</source>
        <translation>Eres de estatura alta, con una complexión fuerte y firme. Tus ojos son oscuros y penetrantes, y tu mirada puede ser magnética.</translation>
    </message>
    <message>
        <source>You are intense, determined and strong-willed. Your ruling planet Mars gives you courage, stamina and a fighting spirit. As a water sign, you feel things deeply, though you rarely show it. You are secretive and keep your plans to yourself until the time is right. You have sharp insight and can read people easily. Your loyalty to those you trust is complete. Once you have set a goal, you never give up. Like the Scorpion of your sign, you may sting when you are hurt or betrayed. You may be jealous or possessive at times. You may also find it hard to forgive. Your interest in hidden things, such as research or the mysteries of life, runs deep. You have great powers of healing and renewal. You are brave in danger and calm when others panic. Your strength will carry you through any crisis.</source>
        <translation>Eres una persona intensa, decidida y de voluntad firme. Marte, tu planeta regente, te da valor, resistencia y espíritu de lucha. Como signo de agua, sientes las cosas profundamente, aunque rara vez lo demuestras. Guardas tus secretos y no compartes tus planes hasta que llega el momento oportuno. Tienes una gran perspicacia y sabes leer a las personas con facilidad. Tu lealtad hacia las personas en quienes confías es total. Una vez que te fijas una meta, nunca te rindes. Como el Escorpión de tu signo, puede que piques cuando te hieran o te traicionen. A veces puede que muestres celos o actitudes posesivas. También puede que te cueste perdonar. Tu interés por lo oculto, como la investigación o los misterios de la vida, es profundo. Tienes un gran poder de sanación y renovación. Eres valiente ante el peligro y mantienes la calma cuando otros entran en pánico. Tu fortaleza te permitirá superar cualquier crisis.</translation>
    </message>
    <message>
        <source>You excel in research, medicine, surgery, detective or police work, insurance, mining and any field that deals with secrets or hidden resources. You are shrewd with money and may keep savings that others know nothing about. Finances tend to improve after mid-life.</source>
        <translation>Destacas en la investigación, la medicina, la cirugía, el trabajo de detective o policial, los seguros, la minería y cualquier campo relacionado con secretos o recursos ocultos. Manejas el dinero con astucia y puede que tengas ahorros de los que los demás no saben nada. Tus finanzas tienden a mejorar a partir de la mediana edad.</translation>
    </message>
    <message>
        <source>You love with great passion and expect total loyalty in return. Your feelings run deep, and you may be jealous if you feel neglected. You are a devoted spouse who guards the home and family fiercely. You will be a protective parent. Trust is the key to your happy marriage.</source>
        <translation>Amas con gran pasión y esperas a cambio una lealtad total. Tus sentimientos son profundos, y puede que sientas celos si notas que te descuidan. Como cónyuge, te entregas por completo y proteges con fiereza tu hogar y tu familia. Protegerás mucho a tus hijos. La confianza es la clave para que tu matrimonio sea feliz.</translation>
    </message>
    <message>
        <source>Your reproductive and urinary organs are sensitive. You may suffer from infections or bladder complaints.</source>
        <translation>Tus órganos reproductores y urinarios son sensibles. Puede que sufras infecciones o afecciones de la vejiga.</translation>
    </message>
    <message>
        <source>You are of average height with a well-proportioned, athletic build and strong thighs. Your face is open and cheerful, with a high forehead and bright, honest eyes.</source>
        <translation>Eres de estatura media, con una complexión bien proporcionada y atlética y muslos fuertes. Tu rostro es abierto y alegre, con la frente alta y ojos brillantes y sinceros.</translation>
    </message>
    <message>
        <source>You are cheerful, honest and optimistic. Your ruling planet Jupiter gives you wisdom and faith. As a fire sign, you are lively and bold. You love freedom, open spaces and travel to distant lands. You enjoy learning about religion, law and philosophy. Your sense of justice is strong. Like the Archer of your sign, you aim high and far. You may speak too bluntly. You may also promise more than you can give. You are generous and kind, and you enjoy helping others grow. Your good luck will grow with your wisdom.</source>
        <translation>Eres una persona alegre, honesta y optimista. Júpiter, tu planeta regente, te da sabiduría y fe. Como signo de fuego, tienes vitalidad y audacia. Te encantan la libertad, los espacios abiertos y los viajes a tierras lejanas. Disfrutas aprendiendo sobre religión, derecho y filosofía. Tu sentido de la justicia es fuerte. Como el Arquero de tu signo, apuntas alto y lejos. Puede que hables de forma demasiado directa. También puede que prometas más de lo que puedes dar. Tienes un corazón generoso y amable, y disfrutas ayudando a los demás a crecer. Tu buena suerte crecerá con tu sabiduría.</translation>
    </message>
    <message>
        <source>You do well as a teacher, lawyer, priest, professor, publisher, travel agent or sports coach, or in any work that involves ideas and travel. Your luck with money is often good. You are generous and may give freely, so save some for later.</source>
        <translation>Te va bien en la docencia, la abogacía, el sacerdocio, la enseñanza universitaria, la edición, las agencias de viajes o el entrenamiento deportivo, o en cualquier trabajo que implique ideas y viajes. Sueles tener suerte con el dinero. Tu generosidad puede llevarte a dar sin medida, así que guarda algo para más adelante.</translation>
    </message>
    <message>
        <source>You need a partner who gives you freedom and shares your love of adventure. Your honesty and good humour make romance fun. You may delay marriage until you feel ready to settle. You will be a kind, encouraging parent who teaches your children high ideals. Friends and guests are always welcome in your home.</source>
        <translation>Necesitas una pareja que te dé libertad y comparta tu amor por la aventura. Tu honestidad y tu buen humor hacen que el romance sea divertido. Puede que retrases el matrimonio hasta sentir que ha llegado el momento de asentarte. Educarás a tus hijos con cariño y ánimo, y les inculcarás altos ideales. Los amigos y los invitados siempre son bienvenidos en tu hogar.</translation>
    </message>
    <message>
        <source>Your thighs, hips and liver are the areas to watch. You may suffer from sciatica, hip strain or liver trouble if you overeat. Regular exercise will keep you fit.</source>
        <translation>Vigila tus muslos, tus caderas y tu hígado. Puede que sufras ciática, dolor de cadera o problemas de hígado si comes en exceso. El ejercicio regular te mantendrá en forma.</translation>
    </message>
    <message>
        <source>You are of average height with a lean, bony frame. Your face is serious, with sharp features and a thin nose.</source>
        <translation>Eres de estatura media, con una complexión delgada y huesuda. Tu rostro es serio, de rasgos marcados y nariz fina.</translation>
    </message>
    <message>
        <source>You are ambitious, disciplined and hard-working. Your ruling planet Saturn gives you patience, endurance and a strong sense of duty. As an earth sign, you are practical and realistic. You plan carefully and climb steadily toward your goals. You are reliable and keep your word. You respect tradition and those in authority. Your sense of responsibility is strong, even from a young age. Like the Crocodile of your sign, you can wait patiently for the right moment. You may seem cold or reserved to those who do not know you. You may also worry too much and expect the worst. Thrift comes naturally to you. You often grow happier and more relaxed as you get older. Your persistence will bring you lasting success.</source>
        <translation>Eres una persona ambiciosa, disciplinada y trabajadora. Saturno, tu planeta regente, te da paciencia, resistencia y un fuerte sentido del deber. Como signo de tierra, tienes sentido práctico y realismo. Planificas con cuidado y avanzas con paso firme hacia tus metas. Eres de fiar y cumples tu palabra. Respetas la tradición y a quienes ostentan la autoridad. Tu sentido de la responsabilidad es fuerte, incluso desde joven. Como el Cocodrilo de tu signo, sabes esperar con paciencia el momento adecuado. Puede que transmitas frialdad o reserva a quienes no te conocen. También puede que te preocupes demasiado y esperes lo peor. El ahorro te sale de forma natural. Con los años, a menudo ganas en felicidad y serenidad. Tu perseverancia te traerá un éxito duradero.</translation>
    </message>
    <message>
        <source>You do well in business, government, administration, engineering, mining or construction. You handle money carefully and will build lasting wealth slowly but surely.</source>
        <translation>Te va bien en los negocios, el gobierno, la administración, la ingeniería, la minería o la construcción. Manejas el dinero con cuidado y construirás una riqueza duradera poco a poco, pero con paso seguro.</translation>
    </message>
    <message>
        <source>You may be cautious in love and slow to show your feelings. Your loyalty, once given, is deep and lasting. You often marry for stability and may choose a mature partner. You take your duties to your family seriously and will work hard to provide for them. Your home is orderly and secure. Warmth grows in your marriage as the years pass.</source>
        <translation>Puede que actúes con cautela en el amor y tardes en mostrar tus sentimientos. Tu lealtad, una vez entregada, es profunda y duradera. A menudo te casas buscando estabilidad y puede que elijas una pareja madura. Te tomas en serio tus obligaciones familiares y trabajarás duro para mantener a los tuyos. Tu hogar es ordenado y seguro. La calidez de tu matrimonio crece con el paso de los años.</translation>
    </message>
    <message>
        <source>Your knees, joints and bones need care. You may suffer from stiffness, rheumatism or dry skin.</source>
        <translation>Tus rodillas, tus articulaciones y tus huesos necesitan cuidados. Puede que sufras rigidez, reumatismo o sequedad de piel.</translation>
    </message>
    <message>
        <source>You are likely to be short to medium in height with a sturdy, well-formed build. Your face is pleasant and often attractive, with a clear complexion and a friendly expression. Quiet dignity marks the way you move.</source>
        <translation>Es probable que seas de estatura entre baja y media, con una complexión robusta y bien formada. Tu rostro es agradable y a menudo atractivo, con una tez limpia y una expresión amable. Una serena dignidad marca tu manera de moverte.</translation>
    </message>
    <message>
        <source>You are friendly, original and independent. Your ruling planet Saturn gives you patience and a serious mind. As an air sign, you love ideas and new ways of thinking. You care about humanity and wish to make the world better. You make friends easily with people from all walks of life. Your mind is inventive and often ahead of its time. Like the Water Carrier, you pour out your gifts for others. You may seem detached or aloof in personal matters. You may also be stubborn once your mind is made up. You value truth and freedom above comfort and tradition. Your vision of a better future will inspire many people.</source>
        <translation>Eres una persona amigable, original e independiente. Saturno, tu planeta regente, te da paciencia y una mente seria. Como signo de aire, te encantan las ideas y las nuevas formas de pensar. Te preocupas por la humanidad y deseas hacer un mundo mejor. Haces amigos con facilidad entre gente de toda condición. Tu mente es inventiva y a menudo se adelanta a su tiempo. Como el Aguador, derramas tus dones sobre los demás. Puede que transmitas desapego o distancia en los asuntos personales. También puede que muestres terquedad una vez que has tomado una decisión. Valoras la verdad y la libertad por encima de la comodidad y la tradición. Tu visión de un futuro mejor inspirará a mucha gente.</translation>
    </message>
    <message>
        <source>You are suited to science, technology, research, social work, astrology or any work that serves a group or a cause. You earn steadily and may spend your money on friends or on helping others.</source>
        <translation>Encajas bien en la ciencia, la tecnología, la investigación, el trabajo social, la astrología o cualquier trabajo al servicio de un grupo o una causa. Ganas dinero de forma constante y puede que lo gastes en tus amigos o en ayudar a los demás.</translation>
    </message>
    <message>
        <source>You value friendship in love and need a partner who respects your freedom. Your marriage works best as an equal partnership. You will be a fair, open-minded parent who listens.</source>
        <translation>En el amor valoras la amistad y necesitas una pareja que respete tu libertad. Tu matrimonio funciona mejor como una relación entre iguales. Educarás a tus hijos con justicia y amplitud de miras, y sabrás escucharlos.</translation>
    </message>
    <message>
        <source>Your calves, ankles and circulation need care. You may suffer from cramps, varicose veins or swollen ankles. You should keep active and not stand too long.</source>
        <translation>Tus pantorrillas, tus tobillos y tu circulación necesitan cuidados. Puede que sufras calambres, varices o tobillos hinchados. Mantén la actividad y no pases mucho tiempo de pie.</translation>
    </message>
    <message>
        <source>You are likely to be short with a soft, fleshy build and small hands and feet. Your eyes are large and dreamy, and your complexion is pale and fair.</source>
        <translation>Es probable que seas de estatura baja, con una complexión suave y carnosa y manos y pies pequeños. Tus ojos son grandes y soñadores, y tu tez es pálida y clara.</translation>
    </message>
    <message>
        <source>You are kind, gentle and deeply compassionate. Your ruling planet Jupiter gives you wisdom, faith and a generous heart. As a water sign, you are emotional and highly intuitive. You feel the pain of others and will help anyone in need. Your imagination is rich, and you may have artistic or musical talent. Spiritual life and quiet reflection draw you strongly. Like the Double Fish of your sign, you may swim in two directions at once. You may lack confidence or find it hard to make decisions. You may also escape into dreams when life is harsh. You are humble, patient and easy to please. You forgive easily and hate to hurt anyone. Your faith will guide you through every difficulty.</source>
        <translation>Eres una persona amable, dulce y profundamente compasiva. Júpiter, tu planeta regente, te da sabiduría, fe y un corazón generoso. Como signo de agua, eres emocional y tienes una intuición muy desarrollada. Sientes el dolor ajeno y ayudarás a cualquiera que lo necesite. Tu imaginación es rica, y puede que tengas talento artístico o musical. La vida espiritual y la reflexión serena te atraen con fuerza. Como los Dos Peces de tu signo, puede que nades en dos direcciones a la vez. Puede que te falte confianza o que te cueste tomar decisiones. También puede que te refugies en los sueños cuando la vida se vuelve dura. Eres humilde, paciente y fácil de complacer. Perdonas con facilidad y detestas hacer daño a nadie. Tu fe te guiará a través de cualquier dificultad.</translation>
    </message>
    <message>
        <source>You do well in medicine, nursing, charity, religion, music, art, film or work near water and the sea. Your generosity is great, and you may lend or give money too freely. You will gain most when you work with a practical partner.</source>
        <translation>Te va bien en la medicina, la enfermería, la beneficencia, la religión, la música, el arte, el cine o en trabajos cerca del agua y del mar. Tu generosidad es grande, y puede que prestes o regales dinero con demasiada facilidad. Ganarás más cuando trabajes junto a una persona práctica.</translation>
    </message>
    <message>
        <source>You are romantic, tender and devoted in love. Your partner will find you caring and understanding. You may idealise the one you love, so choose with care. You will be a gentle, loving parent and make your home a peaceful haven. In return, your family will cherish your kindness and gentle care.</source>
        <translation>Eres una persona romántica, tierna y entregada en el amor. Tu pareja encontrará en ti cariño y comprensión. Puede que idealices a la persona que amas, así que elige con cuidado. Criarás a tus hijos con dulzura y amor, y harás de tu hogar un remanso de paz. A cambio, tu familia apreciará tu bondad y tus tiernos cuidados.</translation>
    </message>
    <message>
        <source>Your feet are your weak point, and you may suffer from swollen feet, gout or corns. You should wear soft shoes and rest your feet.</source>
        <translation>Tus pies son tu punto débil, y puede que sufras hinchazón de pies, gota o callos. Deberías usar calzado blando y dejar descansar los pies.</translation>
    </message>
    <message>
        <source>Mesha</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>Mesha</translation>
    </message>
    <message>
        <source>Mars</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>Marte</translation>
    </message>
    <message>
        <source>Aries</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>Aries</translation>
    </message>
    <message>
        <source>Fire</source>
        <extracomment>A value in a sign&apos;s profile, for Inborn Nature: the sign&apos;s element.</extracomment>
        <translation>Fuego</translation>
    </message>
    <message>
        <source>The Ram</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>El Carnero</translation>
    </message>
    <message>
        <source>Red, Brown, Copper</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>Rojo, marrón, cobre</translation>
    </message>
    <message>
        <source>Movable</source>
        <extracomment>A value in a sign&apos;s profile, for Type Of Sign: movable, fixed or dual.</extracomment>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>Male</source>
        <extracomment>A value in a sign&apos;s profile, for Gender: a male or female sign.</extracomment>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>Barren</source>
        <extracomment>A value in a sign&apos;s profile, for Barren / Fruitful: how fruitful the sign is.</extracomment>
        <translation>Estéril</translation>
    </message>
    <message>
        <source>Kshatriya</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Caste: the sign&apos;s varna.</extracomment>
        <translation>Kshatriya</translation>
    </message>
    <message>
        <source>Dwara</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Position: Dwara, Bahya or Garbha.</extracomment>
        <translation>Dwara</translation>
    </message>
    <message>
        <source>Mineral (Dhatu)</source>
        <extracomment>A value in a sign&apos;s profile, for Constituent Character: mineral, vegetable or animal.</extracomment>
        <translation>Mineral (Dhatu)</translation>
    </message>
    <message>
        <source>Head</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>Cabeza</translation>
    </message>
    <message>
        <source>Short</source>
        <extracomment>A value in a sign&apos;s profile, for Physique: the build of people born under the sign.</extracomment>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Leo, Sagittarius, Gemini, Aquarius, Libra</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>Leo, Sagitario, Géminis, Acuario, Libra</translation>
    </message>
    <message>
        <source>Scorpio, Pisces, Cancer</source>
        <extracomment>A value in a sign&apos;s profile, for Not Compatible With: signs&apos; names.</extracomment>
        <translation>Escorpio, Piscis, Cáncer</translation>
    </message>
    <message>
        <source>Monday, Tuesday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>Lunes, martes</translation>
    </message>
    <message>
        <source>East</source>
        <extracomment>A value in a sign&apos;s profile, for Best Direction: a compass direction.</extracomment>
        <translation>Este</translation>
    </message>
    <message>
        <source>Coral</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>Coral</translation>
    </message>
    <message>
        <source>Night</source>
        <extracomment>A value in a sign&apos;s profile, for Best Period Of Activity: a time of day.</extracomment>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Vrishabha</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>Vrishabha</translation>
    </message>
    <message>
        <source>Venus</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Taurus</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>Tauro</translation>
    </message>
    <message>
        <source>Earth</source>
        <extracomment>A value in a sign&apos;s profile, for Inborn Nature: the sign&apos;s element.</extracomment>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>The Bull</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>El Toro</translation>
    </message>
    <message>
        <source>White</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Fixed</source>
        <extracomment>A value in a sign&apos;s profile, for Type Of Sign: movable, fixed or dual.</extracomment>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>Female</source>
        <extracomment>A value in a sign&apos;s profile, for Gender: a male or female sign.</extracomment>
        <translation>Femenino</translation>
    </message>
    <message>
        <source>Semi-Fruitful</source>
        <extracomment>A value in a sign&apos;s profile, for Barren / Fruitful: how fruitful the sign is.</extracomment>
        <translation>Semifértil</translation>
    </message>
    <message>
        <source>Vaisya</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Caste: the sign&apos;s varna.</extracomment>
        <translation>Vaisya</translation>
    </message>
    <message>
        <source>Bahya</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Position: Dwara, Bahya or Garbha.</extracomment>
        <translation>Bahya</translation>
    </message>
    <message>
        <source>Vegetable (Moola)</source>
        <extracomment>A value in a sign&apos;s profile, for Constituent Character: mineral, vegetable or animal.</extracomment>
        <translation>Vegetal (Moola)</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>Cara</translation>
    </message>
    <message>
        <source>Cancer, Virgo, Scorpio, Capricorn, Pisces</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>Cáncer, Virgo, Escorpio, Capricornio, Piscis</translation>
    </message>
    <message>
        <source>Gemini, Aquarius, Libra</source>
        <extracomment>A value in a sign&apos;s profile, for Not Compatible With: signs&apos; names.</extracomment>
        <translation>Géminis, Acuario, Libra</translation>
    </message>
    <message>
        <source>Thursday, Friday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>Jueves, viernes</translation>
    </message>
    <message>
        <source>South</source>
        <extracomment>A value in a sign&apos;s profile, for Best Direction: a compass direction.</extracomment>
        <translation>Sur</translation>
    </message>
    <message>
        <source>Pink, Green</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>Rosa, verde</translation>
    </message>
    <message>
        <source>Diamond</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>Diamante</translation>
    </message>
    <message>
        <source>Mithuna</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>Mithuna</translation>
    </message>
    <message>
        <source>Mercury</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>Gemini</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>Géminis</translation>
    </message>
    <message>
        <source>Air</source>
        <extracomment>A value in a sign&apos;s profile, for Inborn Nature: the sign&apos;s element.</extracomment>
        <translation>Aire</translation>
    </message>
    <message>
        <source>The Twins</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>Los Gemelos</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Mixed</source>
        <extracomment>A value in a sign&apos;s profile, for Type Of Sign: movable, fixed or dual.</extracomment>
        <translation>Doble</translation>
    </message>
    <message>
        <source>Sudra</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Caste: the sign&apos;s varna.</extracomment>
        <translation>Sudra</translation>
    </message>
    <message>
        <source>Garbha</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Position: Dwara, Bahya or Garbha.</extracomment>
        <translation>Garbha</translation>
    </message>
    <message>
        <source>Animal (Jeeva)</source>
        <extracomment>A value in a sign&apos;s profile, for Constituent Character: mineral, vegetable or animal.</extracomment>
        <translation>Animal (Jeeva)</translation>
    </message>
    <message>
        <source>Shoulders</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>Hombros</translation>
    </message>
    <message>
        <source>Even</source>
        <extracomment>A value in a sign&apos;s profile, for Physique: the build of people born under the sign.</extracomment>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>Aries, Leo, Libra, Sagittarius, Aquarius</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>Aries, Leo, Libra, Sagitario, Acuario</translation>
    </message>
    <message>
        <source>Taurus, Virgo, Capricorn</source>
        <extracomment>A value in a sign&apos;s profile, for Not Compatible With: signs&apos; names.</extracomment>
        <translation>Tauro, Virgo, Capricornio</translation>
    </message>
    <message>
        <source>Monday, Wednesday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>Lunes, miércoles</translation>
    </message>
    <message>
        <source>West</source>
        <extracomment>A value in a sign&apos;s profile, for Best Direction: a compass direction.</extracomment>
        <translation>Oeste</translation>
    </message>
    <message>
        <source>Yellow, Purple, Blue</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>Amarillo, morado, azul</translation>
    </message>
    <message>
        <source>Emerald</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>Esmeralda</translation>
    </message>
    <message>
        <source>Kataka</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>Kataka</translation>
    </message>
    <message>
        <source>Moon</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Cancer</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>Cáncer</translation>
    </message>
    <message>
        <source>Water</source>
        <extracomment>A value in a sign&apos;s profile, for Inborn Nature: the sign&apos;s element.</extracomment>
        <translation>Agua</translation>
    </message>
    <message>
        <source>The Crab</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>El Cangrejo</translation>
    </message>
    <message>
        <source>Pink</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Fruitful</source>
        <extracomment>A value in a sign&apos;s profile, for Barren / Fruitful: how fruitful the sign is.</extracomment>
        <translation>Fértil</translation>
    </message>
    <message>
        <source>Brahmana</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Caste: the sign&apos;s varna.</extracomment>
        <translation>Brahmana</translation>
    </message>
    <message>
        <source>Chest</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>Pecho</translation>
    </message>
    <message>
        <source>Virgo, Scorpio, Capricorn, Pisces, Taurus</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>Virgo, Escorpio, Capricornio, Piscis, Tauro</translation>
    </message>
    <message>
        <source>Aries, Leo, Sagittarius</source>
        <extracomment>A value in a sign&apos;s profile, for Not Compatible With: signs&apos; names.</extracomment>
        <translation>Aries, Leo, Sagitario</translation>
    </message>
    <message>
        <source>Monday, Thursday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>Lunes, jueves</translation>
    </message>
    <message>
        <source>North</source>
        <extracomment>A value in a sign&apos;s profile, for Best Direction: a compass direction.</extracomment>
        <translation>Norte</translation>
    </message>
    <message>
        <source>White, Red, Yellow</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>Blanco, rojo, amarillo</translation>
    </message>
    <message>
        <source>Pearl</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>Perla</translation>
    </message>
    <message>
        <source>Simha</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>Simha</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Leo</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>Leo</translation>
    </message>
    <message>
        <source>The Lion</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>El León</translation>
    </message>
    <message>
        <source>Heart &amp; Stomach</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>Corazón y estómago</translation>
    </message>
    <message>
        <source>Tall</source>
        <extracomment>A value in a sign&apos;s profile, for Physique: the build of people born under the sign.</extracomment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Libra, Sagittarius, Aquarius, Aries, Gemini</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>Libra, Sagitario, Acuario, Aries, Géminis</translation>
    </message>
    <message>
        <source>Sunday, Monday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>Domingo, lunes</translation>
    </message>
    <message>
        <source>Orange, Red, Green</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>Naranja, rojo, verde</translation>
    </message>
    <message>
        <source>Ruby</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>Rubí</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>A value in a sign&apos;s profile, for Best Period Of Activity: a time of day.</extracomment>
        <translation>Día</translation>
    </message>
    <message>
        <source>Kanya</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>Kanya</translation>
    </message>
    <message>
        <source>Virgo</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>Virgo</translation>
    </message>
    <message>
        <source>The Virgin</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>La Virgen</translation>
    </message>
    <message>
        <source>Multicolored</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>Multicolor</translation>
    </message>
    <message>
        <source>Abdomen</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>Abdomen</translation>
    </message>
    <message>
        <source>Scorpio, Capricorn, Pisces, Cancer</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>Escorpio, Capricornio, Piscis, Cáncer</translation>
    </message>
    <message>
        <source>Wednesday, Friday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>Miércoles, viernes</translation>
    </message>
    <message>
        <source>Thula</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>Thula</translation>
    </message>
    <message>
        <source>Libra</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>Libra</translation>
    </message>
    <message>
        <source>The Balance</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>La Balanza</translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Lower Abdomen &amp; Groin</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>Bajo vientre e ingle</translation>
    </message>
    <message>
        <source>Sagittarius, Aquarius, Aries, Gemini, Leo</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>Sagitario, Acuario, Aries, Géminis, Leo</translation>
    </message>
    <message>
        <source>Friday, Wednesday, Thursday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>Viernes, miércoles, jueves</translation>
    </message>
    <message>
        <source>White, Green, Yellow</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>Blanco, verde, amarillo</translation>
    </message>
    <message>
        <source>Vrischika</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>Vrischika</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>Escorpio</translation>
    </message>
    <message>
        <source>The Scorpion</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>El Escorpión</translation>
    </message>
    <message>
        <source>Reddish Brown</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>Marrón rojizo</translation>
    </message>
    <message>
        <source>External Genitalia</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>Genitales externos</translation>
    </message>
    <message>
        <source>Capricorn, Pisces, Taurus, Cancer, Virgo</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>Capricornio, Piscis, Tauro, Cáncer, Virgo</translation>
    </message>
    <message>
        <source>Monday, Tuesday, Thursday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>Lunes, martes, jueves</translation>
    </message>
    <message>
        <source>Brown, Red, Yellow, White</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>Marrón, rojo, amarillo, blanco</translation>
    </message>
    <message>
        <source>Dhanus</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>Dhanus</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>Júpiter</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>Sagitario</translation>
    </message>
    <message>
        <source>The Archer</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>El Arquero</translation>
    </message>
    <message>
        <source>Yellowish brown</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>Marrón amarillento</translation>
    </message>
    <message>
        <source>Thighs</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>Muslos</translation>
    </message>
    <message>
        <source>Aquarius, Aries, Gemini, Leo, Libra</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>Acuario, Aries, Géminis, Leo, Libra</translation>
    </message>
    <message>
        <source>Sunday, Thursday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>Domingo, jueves</translation>
    </message>
    <message>
        <source>Yellow, Gray, Brown</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>Amarillo, gris, marrón</translation>
    </message>
    <message>
        <source>Yellow Sapphire</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>Zafiro amarillo</translation>
    </message>
    <message>
        <source>Makara</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>Makara</translation>
    </message>
    <message>
        <source>Saturn</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>Capricornio</translation>
    </message>
    <message>
        <source>The Crocodile</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>El Cocodrilo</translation>
    </message>
    <message>
        <source>Knees</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>Rodillas</translation>
    </message>
    <message>
        <source>Pisces, Taurus, Cancer, Virgo, Scorpio</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>Piscis, Tauro, Cáncer, Virgo, Escorpio</translation>
    </message>
    <message>
        <source>Saturday, Wednesday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>Sábado, miércoles</translation>
    </message>
    <message>
        <source>Black, Blue</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>Negro, azul</translation>
    </message>
    <message>
        <source>Blue Sapphire</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>Zafiro azul</translation>
    </message>
    <message>
        <source>Kumbha</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>Kumbha</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>Acuario</translation>
    </message>
    <message>
        <source>The Water Carrier</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>El Aguador</translation>
    </message>
    <message>
        <source>Deep Brown</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>Marrón oscuro</translation>
    </message>
    <message>
        <source>Calves</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>Pantorrillas</translation>
    </message>
    <message>
        <source>Aquarius, Libra, Gemini</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>Acuario, Libra, Géminis</translation>
    </message>
    <message>
        <source>Thursday, Friday, Saturday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>Jueves, viernes, sábado</translation>
    </message>
    <message>
        <source>Blue, Black</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>Azul, negro</translation>
    </message>
    <message>
        <source>Meena</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>Meena</translation>
    </message>
    <message>
        <source>Pisces</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>Piscis</translation>
    </message>
    <message>
        <source>The Double Fish</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>Los Dos Peces</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Feet</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>Pies</translation>
    </message>
    <message>
        <source>Taurus, Cancer, Virgo, Scorpio, Capricorn</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>Tauro, Cáncer, Virgo, Escorpio, Capricornio</translation>
    </message>
    <message>
        <source>Thursday, Monday, Tuesday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>Jueves, lunes, martes</translation>
    </message>
    <message>
        <source>Pink, Cream</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>Rosa, crema</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <extracomment>Said when the program is started while it already runs.</extracomment>
        <translation>La aplicación ya se está ejecutando</translation>
    </message>
    <message>
        <source>no display for the window; --reading or --file print a reading without one</source>
        <extracomment>Said on standard error when there is no screen to show the window on; --reading and --file are options and stay as they are.</extracomment>
        <translation>no hay pantalla para la ventana; --reading o --file muestran una lectura sin ella</translation>
    </message>
    <message>
        <source>The reading %1 could not be handed to the Tavrin already running: %2.</source>
        <extracomment>%1 is the reading file&apos;s path, %2 the reason, a clause such as &quot;it does not answer&quot; (HandOver).</extracomment>
        <translation>No se pudo entregar la lectura %1 al Tavrin que ya se está ejecutando: %2.</translation>
    </message>
    <message>
        <source>the window system &quot;%1&quot; is not installed</source>
        <extracomment>%1 is the name of a window system, such as xcb or wayland.</extracomment>
        <translation>el sistema de ventanas &quot;%1&quot; no está instalado</translation>
    </message>
    <message>
        <source>the window system &quot;%1&quot; named by %2 is not installed</source>
        <extracomment>%1 is the name of a window system, such as xcb or wayland; %2 is the option or variable that named it, -platform or QT_QPA_PLATFORM.</extracomment>
        <translation>el sistema de ventanas &quot;%1&quot; indicado por %2 no está instalado</translation>
    </message>
    <message>
        <source>cannot make sure that only one Tavrin runs: %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason it cannot be used.</extracomment>
        <translation>no se puede asegurar que solo se ejecute un Tavrin: %1: %2</translation>
    </message>
</context>
<context>
    <name>TellAFriend</name>
    <message>
        <source>Your Name</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Por favor, escribe tu nombre</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>Tu correo electrónico</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Por favor, escribe tu correo electrónico</translation>
    </message>
    <message>
        <source>Your Message</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>Tu mensaje</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Por favor, escribe tu mensaje</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>Nombre de tu amigo</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Por favor, escribe el nombre de tu amigo</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>Correo electrónico de tu amigo</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Por favor, escribe el correo electrónico de tu amigo</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Por favor, escribe dos direcciones de correo distintas</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Por favor, escribe una dirección de correo válida</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <extracomment>Asked every two weeks at start; a yes opens the download page.</extracomment>
        <translation>Puede que haya una actualización de este programa.<byte value="xd"/>¿Quieres buscar una actualización?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Tavrin calculates your ascendant based on the lines on your Mercury fingers. This method is based on Indian Palmistry or Hasta Rekha. This software gives you different attributes that represent your personality. ©&#xa0;%1. All rights reserved.</source>
        <extracomment>The about box&apos;s description. %1 is the maker&apos;s name, after the copyright sign.</extracomment>
        <translation>Tavrin calcula tu ascendente según las líneas de tus dedos de Mercurio. Este método se basa en la quiromancia india o Hasta Rekha. El programa te muestra distintos rasgos que representan tu personalidad. ©&#xa0;%1. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <extracomment>An offer in the about box, followed by a link to its details.</extracomment>
        <translation>Oportunidad de negocio desde casa. Crea tu negocio en internet y gana dinero en línea. Obtén este programa con tu propia marca para tu web.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>A link; %1 is the maker&apos;s web address (http://www.velmora.example).</extracomment>
        <translation>Visita %1</translation>
    </message>
    <message>
        <source>Opens the %1 home page</source>
        <extracomment>Read out for the link above; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>Abre la página principal de %1</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <extracomment>A link after the offer: opens the offer&apos;s details in the web browser.</extracomment>
        <translation>Haz clic para más detalles.</translation>
    </message>
    <message>
        <source>Opens the offer of a fully branded copy</source>
        <extracomment>Read out for the link above.</extracomment>
        <translation>Abre la oferta de una copia con tu propia marca</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the about box.</extracomment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>frmExitScreen</name>
    <message>
        <source>Programs like Tavrin can only be created and kept up to date with your support. The best way to support us is to visit the %1 site regularly and to join in its discussions and activities. Every single visit helps us go on.</source>
        <extracomment>A thank-you on the exit screen; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>Programas como Tavrin solo pueden crearse y mantenerse al día con tu apoyo. La mejor forma de apoyarnos es visitar a menudo el sitio de %1 y participar en sus debates y actividades. Cada visita nos ayuda a seguir.</translation>
    </message>
    <message>
        <source>Please visit the %1 site regularly and take part in the discussions there. Without your regular visits we cannot go on supporting programs like this one, so drop by often and tell us what you think of them.</source>
        <extracomment>A thank-you on the exit screen; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>Visita a menudo el sitio de %1 y participa en sus debates. Sin tus visitas no podemos seguir manteniendo programas como este, así que pásate a menudo y cuéntanos qué te parecen.</translation>
    </message>
    <message>
        <source>%1 is a free online discussion forum for all things mystic. Visit it regularly and you&apos;ll help us to develop and maintain this software and others like it.</source>
        <extracomment>A thank-you on the exit screen; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>%1 es un foro de debate gratuito en línea sobre todo lo místico. Visítalo a menudo y nos ayudarás a desarrollar y mantener este programa y otros similares.</translation>
    </message>
    <message>
        <source>The %1 site needs your help! Visit it regularly and take part in the discussions there, and you will help us maintain this program and develop many more %1 programs for you all to enjoy.</source>
        <extracomment>A thank-you on the exit screen; %1 is the maker&apos;s name (Velmora), both times.</extracomment>
        <translation>¡El sitio de %1 necesita tu ayuda! Visítalo a menudo y participa en sus debates: nos ayudarás a mantener este programa y a crear muchos más programas de %1 para que todos los disfruten.</translation>
    </message>
    <message>
        <source>Take me to %1 now</source>
        <extracomment>A check box that opens the maker&apos;s site; %1 is its host (www.velmora.example).</extracomment>
        <translation>Llévame ahora a %1</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>A button: ends the program.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Download %1</source>
        <extracomment>A frame&apos;s caption: the maker&apos;s other programs to download; %1 is the maker&apos;s name.</extracomment>
        <translation>Descarga %1</translation>
    </message>
    <message>
        <source>Click Here To Visit %1</source>
        <extracomment>A link to the maker&apos;s programs; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>Haz clic para visitar %1</translation>
    </message>
    <message>
        <source>Opens the page of the %1 programs</source>
        <extracomment>Read out for the link above; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>Abre la página de los programas de %1</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <extracomment>A frame&apos;s caption: a form that tells a friend about the program.</extracomment>
        <translation>Recomienda a un amigo</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>Read out for the box of one&apos;s own name.</extracomment>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Your e-mail address</source>
        <extracomment>Read out for the box of one&apos;s own e-mail address.</extracomment>
        <translation>Tu dirección de correo electrónico</translation>
    </message>
    <message>
        <source>Friend&apos;s name</source>
        <extracomment>Read out for the box of the friend&apos;s name.</extracomment>
        <translation>Nombre de tu amigo</translation>
    </message>
    <message>
        <source>Friend&apos;s e-mail address</source>
        <extracomment>Read out for the box of the friend&apos;s e-mail address.</extracomment>
        <translation>Dirección de correo electrónico de tu amigo</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <extracomment>A button: sends the form that tells a friend about the program.</extracomment>
        <translation>Recomendar &amp;ahora</translation>
    </message>
    <message>
        <source>Your message</source>
        <extracomment>Read out for the box of the message sent to the friend.</extracomment>
        <translation>Tu mensaje</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>La dirección de correo no puede contener espacios</translation>
    </message>
    <message>
        <source>If you enjoyed Tavrin, you are sure to like the other %1 programs too. We make software on astrology, psychic readings, tarot, numerology and the occult, and every one of them is simple to use, fun and full of useful information.
Take a look at the whole %1 family of programs today, and if you like what you find, share them with your friends and family so that they can enjoy them as well. Most of our programs are free to download and try, and new titles join the collection regularly, so do come back often to see what is new.</source>
        <extracomment>Two paragraphs beside the exit screen&apos;s other texts; keep the line break between them. %1 is the maker&apos;s name (Velmora), both times.</extracomment>
        <translation>Si te ha gustado Tavrin, seguro que también te gustarán los demás programas de %1. Creamos programas de astrología, lecturas psíquicas, tarot, numerología y ocultismo, y todos son fáciles de usar, divertidos y llenos de información útil.
Descubre hoy toda la familia de programas de %1 y, si te gusta lo que encuentras, compártelos con tus amigos y familiares para que también los disfruten. La mayoría se puede descargar y probar gratis, y a menudo se suman títulos nuevos a la colección, así que vuelve con frecuencia para ver las novedades.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Talk palmistry with us! Join the free %1 discussion forum at %2</source>
        <extracomment>A link above the window&apos;s panels. %1 is the maker&apos;s name (Velmora), %2 the home site&apos;s host name (www.velmora.example).</extracomment>
        <translation>¡Habla de quiromancia con nosotros! Únete al foro gratuito de %1 en %2</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details. Click Here for more info on co-branding.</source>
        <extracomment>A link at the foot of the window offering a copy that carries the reader&apos;s own site&apos;s name. The English keeps two doubled blanks; a translation needs none.</extracomment>
        <translation>Pon la marca de tu sitio en este programa y gana fidelidad y visitas. Pon aquí nombre y enlace del sitio. Detalles en «Ayuda». Haz clic aquí para saber más sobre la marca compartida.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <extracomment>A link at the foot of the window offering a copy branded for one&apos;s website.</extracomment>
        <translation>Oportunidad de negocio desde casa. Crea tu negocio en internet y gana dinero en línea. Obtén este programa con tu propia marca para tu web. Haz clic aquí para más detalles.</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>Por favor, revisa el archivo.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu bar&apos;s File menu.</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Get My &amp;Rasi Chart</source>
        <extracomment>A File menu item: works out the ascendant sign (rasi) from the name and count.</extracomment>
        <translation>Obtener mi carta &amp;Rasi</translation>
    </message>
    <message>
        <source>&amp;Print Reading...</source>
        <extracomment>A File menu item: prints the reading on screen.</extracomment>
        <translation>&amp;Imprimir lectura...</translation>
    </message>
    <message>
        <source>Export Reading as P&amp;DF...</source>
        <extracomment>A File menu item: saves the reading on screen as a PDF file.</extracomment>
        <translation>Exportar lectura como P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>A File menu item: closes the window (the program then says goodbye).</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The menu bar&apos;s Help menu.</extracomment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <extracomment>A Help menu item: opens the program&apos;s help pages in the web browser.</extracomment>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <extracomment>A Help menu item: opens the maker&apos;s home page in the web browser.</extracomment>
        <translation>&amp;Visítanos en la web</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <extracomment>A Help menu item: opens the download page to look for a newer version.</extracomment>
        <translation>Buscar act&amp;ualizaciones</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <extracomment>A Help menu item: shows the about box.</extracomment>
        <translation>&amp;Acerca del programa</translation>
    </message>
    <message>
        <source>Donate</source>
        <extracomment>A menu bar item of its own (a verb): opens the page for giving money to the maker.</extracomment>
        <translation>Donar</translation>
    </message>
    <message>
        <source>Please enter only letters</source>
        <extracomment>A message when a name box is given a key other than a letter or a blank.</extracomment>
        <translation>Por favor, escribe solo letras de la A a la Z (sin ñ ni tildes) y espacios</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <extracomment>A message when a reading is asked for with an empty name box.</extracomment>
        <translation>Por favor, escribe tu nombre</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <extracomment>The title of the file dialog that opens a reading file.</extracomment>
        <translation>Selecciona el archivo de origen</translation>
    </message>
    <message>
        <source>The reading could not be saved to
%1

%2</source>
        <extracomment>%1 is the file&apos;s full path, %2 the reason in the system&apos;s words.</extracomment>
        <translation>No se pudo guardar la lectura en
%1

%2</translation>
    </message>
    <message>
        <source>The reading could not be printed.</source>
        <translation>No se pudo imprimir la lectura.</translation>
    </message>
    <message>
        <source>Export Reading as PDF</source>
        <extracomment>The title of the file dialog that saves a reading as a PDF file.</extracomment>
        <translation>Exportar lectura como PDF</translation>
    </message>
    <message>
        <source>The reading could not be exported to
%1

%2</source>
        <extracomment>%1 is the file&apos;s full path, %2 the reason in the system&apos;s words.</extracomment>
        <translation>No se pudo exportar la lectura a
%1

%2</translation>
    </message>
    <message>
        <source>Reading for &amp;Two...</source>
        <extracomment>A File menu item: opens the dialog that reads two people&apos;s signs together.</extracomment>
        <translation>Lectura para d&amp;os...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The menu bar&apos;s Language menu: chooses the language of the program&apos;s windows.</extracomment>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <extracomment>A Language menu item: the program speaks the desktop&apos;s language, as it does unless a person chooses one; the items below it are the languages by their own names.</extracomment>
        <translation>Idioma del &amp;sistema</translation>
    </message>
</context>
</TS>
