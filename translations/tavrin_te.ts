<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="te">
<context>
    <name>CommandLine</name>
    <message>
        <source>--%1 needs --reading or --file</source>
        <extracomment>%1 is an option&apos;s name without its dashes (format, output, ...).</extracomment>
        <translation>--%1 కి --reading లేదా --file అవసరం</translation>
    </message>
    <message>
        <source>--reading and --file cannot go together</source>
        <translation>--reading, --file రెండూ కలిపి ఇవ్వలేరు</translation>
    </message>
    <message>
        <source>-%1 is an option of the window; it does not go with --%2</source>
        <extracomment>%1 is one of Qt&apos;s window options (style, platform, ...), %2 the reading option it was given with (reading or file); no dashes.</extracomment>
        <translation>-%1 విండో ఐచ్ఛికం; అది --%2 తో కలిసి పనిచేయదు</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; with --%2</source>
        <extracomment>%1 is the argument as typed, %2 the reading option (reading or file).</extracomment>
        <translation>--%2 తో అనుకోని ఆర్గ్యుమెంట్ &apos;%1&apos;</translation>
    </message>
    <message>
        <source>print the reading for NAME, with --lines, without a window</source>
        <extracomment>--help: what --reading NAME does; NAME is the person&apos;s name.</extracomment>
        <translation>NAME కి ఫలితం చూపిస్తుంది, --lines తో, విండో తెరవకుండా</translation>
    </message>
    <message>
        <source>how many strong vertical lines, 0 to %1</source>
        <extracomment>--help: what --lines N means; %1 is the largest count (11).</extracomment>
        <translation>ఎన్ని స్పష్టమైన నిలువు రేఖలు, 0 నుండి %1 వరకు</translation>
    </message>
    <message>
        <source>print the reading saved in a reading file</source>
        <extracomment>--help: what --file READING.tvr does.</extracomment>
        <translation>ఫలితం ఫైలులో భద్రపరచిన ఫలితం చూపిస్తుంది</translation>
    </message>
    <message>
        <source>with --reading, a reading for two: how the two ascendants&apos; profiles list each other</source>
        <extracomment>--help: what --with NAME2 does; NAME2 is the second person&apos;s name.</extracomment>
        <translation>--reading తో, ఇద్దరి ఫలితం: ఒక్కో లగ్నం వివరాలు మరో లగ్నాన్ని ఎలా పేర్కొంటాయో</translation>
    </message>
    <message>
        <source>the second person&apos;s lines, 0 to %1</source>
        <extracomment>--help: what --with-lines M means; %1 is the largest count (11).</extracomment>
        <translation>రెండవ వ్యక్తి రేఖలు, 0 నుండి %1 వరకు</translation>
    </message>
    <message>
        <source>with --file, a reading for two from two files</source>
        <extracomment>--help: what --with-file READING2.tvr does.</extracomment>
        <translation>--file తో, రెండు ఫైళ్ల నుండి ఇద్దరి ఫలితం</translation>
    </message>
    <message>
        <source>text (the default), json or pdf; pdf needs --output</source>
        <extracomment>--help: the values of --format FORMAT; text, json and pdf are typed as they are.</extracomment>
        <translation>text (డిఫాల్ట్), json లేదా pdf; pdf కి --output అవసరం</translation>
    </message>
    <message>
        <source>write to PATH instead of standard output; - is standard output; an old file stays as it was unless the new one is written whole</source>
        <extracomment>--help: what --output PATH does; &quot;-&quot; is typed as it is.</extracomment>
        <translation>ప్రామాణిక అవుట్‌పుట్‌కు బదులు PATH లో రాస్తుంది; - అంటే ప్రామాణిక అవుట్‌పుట్; కొత్త ఫైలు పూర్తిగా రాయగలిగితేనే పాత ఫైలు మారుతుంది, లేకపోతే అలాగే ఉంటుంది</translation>
    </message>
    <message>
        <source>the language of the reading and its messages instead of the desktop&apos;s: %1</source>
        <extracomment>--help: what --language CODE does; %1 is the codes it takes (en, es, hi), which stay as they are.</extracomment>
        <translation>ఫలితం, దాని సందేశాలు డెస్క్‌టాప్ భాషకు బదులుగా ఈ భాషలో: %1</translation>
    </message>
    <message>
        <source>display this help and exit</source>
        <extracomment>--help: what -h and --help do.</extracomment>
        <translation>ఈ సహాయం చూపించి నిష్క్రమిస్తుంది</translation>
    </message>
    <message>
        <source>output version information and exit</source>
        <extracomment>--help: what -v and --version do.</extracomment>
        <translation>వెర్షన్ సమాచారం చూపించి నిష్క్రమిస్తుంది</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>--help: heads the first way to start the program; a colon or what the language uses. The program lines the commands up after it.</extracomment>
        <translation>వాడుక:</translation>
    </message>
    <message>
        <source>or:</source>
        <extracomment>--help: heads each further way to start the program.</extracomment>
        <translation>లేదా:</translation>
    </message>
    <message>
        <source>Find your Vedic ascendant from the lines on your little finger. With no option, open the window, and the reading file FILE.tvr if one is given.</source>
        <extracomment>--help: what the program does; FILE.tvr is the usage lines&apos; file and stays as it is.</extracomment>
        <translation>మీ చిటికెన వేలుపై ఉన్న రేఖల నుండి మీ వైదిక లగ్నం తెలుసుకోండి. ఏ ఐచ్ఛికం లేకపోతే విండో తెరుచుకుంటుంది; FILE.tvr ఇస్తే ఆ ఫలితం ఫైలు కూడా తెరుచుకుంటుంది.</translation>
    </message>
    <message>
        <source>The window also takes Qt&apos;s options, such as -style NAME.</source>
        <extracomment>--help: -style NAME is an option and stays as it is.</extracomment>
        <translation>విండో Qt ఐచ్ఛికాలను కూడా తీసుకుంటుంది, ఉదా. -style NAME.</translation>
    </message>
    <message>
        <source>A PDF is on the paper LC_ALL names, else the one LC_PAPER names, else Letter where the locale measures in inches and A4 elsewhere.</source>
        <extracomment>--help: which paper a PDF is made on. LC_ALL, LC_PAPER, Letter and A4 stay as they are.</extracomment>
        <translation>PDF, LC_ALL పేర్కొన్న కాగితంపై తయారవుతుంది; లేకపోతే LC_PAPER పేర్కొన్న కాగితంపై; అదీ లేకపోతే లొకేల్ అంగుళాల్లో కొలిచే చోట Letter, మిగతా చోట్ల A4.</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a file could not be read or written, 2 wrong use.</source>
        <extracomment>--help: what the exit status numbers mean.</extracomment>
        <translation>నిష్క్రమణ స్థితి: 0 పూర్తయింది, 1 ఫైలును చదవడం లేదా రాయడం కుదరలేదు, 2 తప్పు వాడుక.</translation>
    </message>
    <message>
        <source>Report bugs to: %1</source>
        <extracomment>--help: %1 is the e-mail address for bug reports.</extracomment>
        <translation>బగ్‌లను ఇక్కడ నివేదించండి: %1</translation>
    </message>
    <message>
        <source>%1 home page: &lt;%2&gt;</source>
        <extracomment>--help: %1 is the product&apos;s name (Tavrin), %2 its web address.</extracomment>
        <translation>%1 హోమ్ పేజీ: &lt;%2&gt;</translation>
    </message>
    <message>
        <source>--with needs --with-lines</source>
        <translation>--with కి --with-lines అవసరం</translation>
    </message>
    <message>
        <source>the second name is not UTF-8 text</source>
        <translation>రెండవ పేరు UTF-8 టెక్స్ట్ కాదు</translation>
    </message>
    <message>
        <source>the second name is empty</source>
        <translation>రెండవ పేరు ఖాళీగా ఉంది</translation>
    </message>
    <message>
        <source>--with-lines takes a whole number from 0 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is the largest count (11), %2 the value as typed.</extracomment>
        <translation>--with-lines కి 0 నుండి %1 వరకు పూర్ణసంఖ్య కావాలి, &apos;%2&apos; కాదు</translation>
    </message>
    <message>
        <source>--with-file needs a file name</source>
        <translation>--with-file కి ఫైలు పేరు అవసరం</translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos; for --language; choose one of: %2</source>
        <extracomment>%1 is the code as typed, %2 the codes the program takes (en, es, hi); --language and the codes stay as they are.</extracomment>
        <translation>--language కి తెలియని భాష &apos;%1&apos;; వీటిలో ఒకటి ఎంచుకోండి: %2</translation>
    </message>
    <message>
        <source>--reading needs --lines</source>
        <translation>--reading కి --lines అవసరం</translation>
    </message>
    <message>
        <source>the name is not UTF-8 text</source>
        <translation>పేరు UTF-8 టెక్స్ట్ కాదు</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>పేరు ఖాళీగా ఉంది</translation>
    </message>
    <message>
        <source>--lines takes a whole number from 0 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is the largest count (11), %2 the value as typed.</extracomment>
        <translation>--lines కి 0 నుండి %1 వరకు పూర్ణసంఖ్య కావాలి, &apos;%2&apos; కాదు</translation>
    </message>
    <message>
        <source>--with-file goes with --file, not --reading</source>
        <translation>--with-file ని --file తో ఇవ్వండి, --reading తో కాదు</translation>
    </message>
    <message>
        <source>--with-lines goes with --with</source>
        <translation>--with-lines ని --with తో ఇవ్వండి</translation>
    </message>
    <message>
        <source>--lines goes with --reading, not --file</source>
        <translation>--lines ని --reading తో ఇవ్వండి, --file తో కాదు</translation>
    </message>
    <message>
        <source>--file needs a file name</source>
        <translation>--file కి ఫైలు పేరు అవసరం</translation>
    </message>
    <message>
        <source>--with and --with-lines go with --reading; beside --file, use --with-file</source>
        <translation>--with, --with-lines లను --reading తో ఇవ్వండి; --file తో అయితే --with-file వాడండి</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos;: text, json or pdf</source>
        <extracomment>%1 is the format as typed; text, json and pdf are typed as they are.</extracomment>
        <translation>తెలియని ఫార్మాట్ &apos;%1&apos;: text, json లేదా pdf</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output కి ఫైలు పేరు అవసరం</translation>
    </message>
    <message>
        <source>--format pdf needs --output</source>
        <translation>--format pdf కి --output అవసరం</translation>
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
        <translation>ఫలితం ఫైలు, పేరులోని ఈ అక్షరాలను ఉంచలేదు:
%1

పేరు &quot;%2&quot; గా భద్రపరచబడుతుంది.
అయినా ఫలితం భద్రపరచాలా?</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>it ended</source>
        <extracomment>A reason, said of the running Tavrin, completing &quot;could not be handed to the Tavrin already running: %2&quot; (Startup).</extracomment>
        <translation>అది ముగిసిపోయింది</translation>
    </message>
    <message>
        <source>it is not a file name</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is the file&apos;s path as handed over.</extracomment>
        <translation>అది ఫైలు పేరు కాదు</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>ఫైలు పేరు చాలా పొడవుగా ఉంది</translation>
    </message>
    <message>
        <source>there is no place to hand it over</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>దాన్ని అప్పగించే చోటు లేదు</translation>
    </message>
    <message>
        <source>it does not answer</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>అది స్పందించడం లేదు</translation>
    </message>
    <message>
        <source>it does not listen for hand-overs</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>అది అప్పగింతలను స్వీకరించడం లేదు</translation>
    </message>
    <message>
        <source>its socket belongs to another user</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>దాని సాకెట్ వేరే వాడుకరిది</translation>
    </message>
    <message>
        <source>it could not take the file</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>అది ఫైలును తీసుకోలేకపోయింది</translation>
    </message>
</context>
<context>
    <name>InputPanel</name>
    <message>
        <source>Tavrin calculates your ascendant based on the lines on your Mercury fingers. This method is based on Indian Palmistry or Hasta Rekha.</source>
        <extracomment>The introduction above the name box.</extracomment>
        <translation>Tavrin మీ బుధ వేళ్లపై ఉన్న రేఖల ఆధారంగా మీ లగ్నం లెక్కిస్తుంది. ఈ పద్ధతి భారతీయ హస్తసాముద్రికం, అంటే హస్తరేఖా శాస్త్రంపై ఆధారపడింది.</translation>
    </message>
    <message>
        <source>Enter the Number of vertical lines on the second and third phalanges of Mercury Finger (little finger) (Only count the strong lines)</source>
        <extracomment>The caption of the list of line counts (0 to 11).</extracomment>
        <translation>బుధ వేలు (చిటికెన వేలు) రెండవ, మూడవ కణుపులపై ఉన్న నిలువు రేఖల సంఖ్య ఎంచుకోండి (స్పష్టమైన రేఖలను మాత్రమే లెక్కించండి)</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <extracomment>The caption of the frame holding the name and the count.</extracomment>
        <translation>వ్యక్తిగత వివరాలు</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <extracomment>A button: opens a reading file saved before.</extracomment>
        <translation>మునుపు భద్రపరచిన ఫలితం తెరవండి (&amp;O)</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The caption of the box for the person&apos;s name.</extracomment>
        <translation>పేరు</translation>
    </message>
    <message>
        <source>&amp;Get My Palmistry Ascendant </source>
        <extracomment>A button: works out the ascendant sign (lagna) from the name and count.</extracomment>
        <translation>హస్తసాముద్రికంతో నా లగ్నం చూపండి (&amp;G) </translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>On the command line; %1 is the option as typed, without its dashes.</extracomment>
        <translation>తెలియని ఐచ్ఛికం &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>On the command line; %1 lists the options as typed, without their dashes.</extracomment>
        <translation>తెలియని ఐచ్ఛికాలు: %1</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>On the command line; %1 is an option that needs a value, as typed.</extracomment>
        <translation>&apos;%1&apos; తర్వాత విలువ లేదు</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>On the command line; %1 is an option that takes no value, as typed.</extracomment>
        <translation>&apos;%1&apos; తర్వాత ఊహించని విలువ</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>ముద్రణ పని</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>ముద్రణ పని నియంత్రణ</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>ముద్రణ సమయం:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>వెంటనే ముద్రించండి</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>నిరవధికంగా ఆపి ఉంచండి</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>పగలు (06:00 నుండి 17:59 వరకు)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>రాత్రి (18:00 నుండి 05:59 వరకు)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>రెండవ షిఫ్ట్ (16:00 నుండి 23:59 వరకు)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>మూడవ షిఫ్ట్ (00:00 నుండి 07:59 వరకు)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>వారాంతం (శనివారం నుండి ఆదివారం వరకు)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>నిర్దిష్ట సమయం</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>బిల్లింగ్ సమాచారం:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>ముద్రణ పని ప్రాధాన్యత:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>బ్యానర్ పేజీలు</translation>
    </message>
    <message>
        <source>Start:</source>
        <comment>Banner page at start</comment>
        <translation>ప్రారంభంలో:</translation>
    </message>
    <message>
        <source>End:</source>
        <comment>Banner page at end</comment>
        <translation>చివరలో:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>CUPS Banner page</comment>
        <translation>ఏదీ లేదు</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>CUPS Banner page</comment>
        <translation>ప్రామాణికం</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>CUPS Banner page</comment>
        <translation>వర్గీకరించనిది</translation>
    </message>
    <message>
        <source>Confidential</source>
        <comment>CUPS Banner page</comment>
        <translation>గోప్యం</translation>
    </message>
    <message>
        <source>Classified</source>
        <comment>CUPS Banner page</comment>
        <translation>వర్గీకృతం</translation>
    </message>
    <message>
        <source>Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>రహస్యం</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>అతి రహస్యం</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ఇప్పటికే ఉంది.
దాన్ని భర్తీ చేయాలనుకుంటున్నారా?</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>ఇందులో చూడండి:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ఫైలు పేరు (&amp;n):</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ఫైలు రకం:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>తెరవండి (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>భద్రపరచండి (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>ఎంచుకోండి (&amp;C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>తెరవండి</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>ఇలా భద్రపరచండి</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>వెనుకకు</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>వెనుకకు వెళ్లండి</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>ముందుకు</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>ముందుకు వెళ్లండి</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>పై ఫోల్డర్</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>పై ఫోల్డర్‌కు వెళ్లండి</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>కొత్త ఫోల్డర్ సృష్టించండి</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>ఒక కొత్త ఫోల్డర్ సృష్టించండి</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>జాబితా వీక్షణ</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>జాబితా వీక్షణకు మారండి</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>వివరాల వీక్షణ</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>వివరాల వీక్షణకు మారండి</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>సైడ్‌బార్</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>స్థలాలు, బుక్‌మార్క్‌ల జాబితా</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>ఇటీవలి స్థలాలు</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>కొత్త ఫోల్డర్</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>కొత్త ఫోల్డర్ (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>పేరు మార్చండి (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>తొలగించండి (&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>దాచిన ఫైళ్లు చూపండి (&amp;h)</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>ఫోల్డర్:</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>నా కంప్యూటర్</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>అన్ని ఫైళ్లు (*)</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
ఫైలు కనబడలేదు.
దయచేసి సరైన ఫైలు పేరు ఇచ్చారో లేదో చూడండి.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
ఫోల్డర్ కనబడలేదు.
దయచేసి సరైన ఫోల్డర్ పేరు ఇచ్చారో లేదో చూడండి.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>పేరు</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>పరిమాణం</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>రకం</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>రకం</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>మార్చిన తేదీ</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>కంప్యూటర్</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 బైట్లు</translation>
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
        <translation>చర్యరద్దు (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>మళ్లీ చేయండి (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>కత్తిరించండి (&amp;t)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>నకలు తీయండి (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>అతికించండి (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>తొలగించండి</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>అన్నీ ఎంచుకోండి</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>కాగితం</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>పేజీ పరిమాణం:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>వెడల్పు:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>ఎత్తు:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>కాగితం మూలం:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>స్వంత పరిమాణం</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>దిశ</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>నిలువు</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>అడ్డం</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>తిరగేసిన నిలువు</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>తిరగేసిన అడ్డం</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>అంచులు</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>పై అంచు</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>ఎడమ అంచు</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>కుడి అంచు</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>కింది అంచు</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>పేజీ అమరిక</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>ఒక్కో షీట్‌కు పేజీలు:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>పేజీల క్రమం:</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>మిల్లీమీటర్లు (mm)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>పాయింట్లు (pt)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>అంగుళాలు (in)</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>పైకా (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>డిడో (DD)</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>సిసిరో (CC)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>సరే</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>అవును (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>కాదు (&amp;N)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>భద్రపరచండి</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>తెరవండి</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>రద్దుచేయండి</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>మూసివేయండి</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>ముద్రణ</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>ముద్రించండి (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>ఐచ్ఛికాలు (&amp;O) &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>ఐచ్ఛికాలు (&amp;O) &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>ఫైలులోకి ముద్రించండి (PDF)</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>ఫైలులోకి ముద్రించండి ...</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>స్థానిక ఫైలు</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>PDF ఫైలు రాయండి</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 ఇప్పటికే ఉంది.
దానిపై తిరిగి రాయాలనుకుంటున్నారా?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 ఒక ఫోల్డర్.
దయచేసి వేరే ఫైలు పేరు ఎంచుకోండి.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>ఫైలు %1 లో రాయడం కుదరదు.
దయచేసి వేరే ఫైలు పేరు ఎంచుకోండి.</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>&apos;ఒక్కో షీట్‌కు పేజీలు&apos;, &apos;పేజీ సమితి&apos; ఐచ్ఛికాలను కలిపి వాడలేరు.
దయచేసి వాటిలో ఒకదాన్ని ఆపివేయండి.</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>అన్ని పేజీలు</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>బేసి పేజీలు</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>సరి పేజీలు</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>స్వయంచాలకం</translation>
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
        <translation>ఎడమ నుండి కుడికి, పై నుండి కిందికి</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>ఎడమ నుండి కుడికి, కింది నుండి పైకి</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>కుడి నుండి ఎడమకు, పై నుండి కిందికి</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>కుడి నుండి ఎడమకు, కింది నుండి పైకి</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>పై నుండి కిందికి, ఎడమ నుండి కుడికి</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>పై నుండి కిందికి, కుడి నుండి ఎడమకు</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>కింది నుండి పైకి, ఎడమ నుండి కుడికి</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>కింది నుండి పైకి, కుడి నుండి ఎడమకు</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>ప్రింటర్ లక్షణాలు</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>ముద్రణ పని ఐచ్ఛికాలు</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>పేజీ</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>అధునాతనం</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>కొన్ని ఐచ్ఛికాలు ఒకదానితో ఒకటి పొసగడం లేదు. దయచేసి వాటిని సరిచేయండి.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>ప్రతులు</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>ప్రతులు:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>వరుసగా అమర్చండి</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>తిరగేసిన క్రమం</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>ముద్రణ పరిధి</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>అన్నీ ముద్రించండి</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>పేజీలు</translation>
    </message>
    <message>
        <source>to</source>
        <translation>నుండి</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>ప్రస్తుత పేజీ</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>ఎంపిక</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>ఐచ్ఛికాలు</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>అవుట్‌పుట్ అమరికలు</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>రంగు విధానం</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>రంగులో</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>గ్రేస్కేల్</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>పేజీ సమితి:</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>రెండు వైపులా ముద్రణ</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>వద్దు</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>పొడవాటి అంచున బైండింగ్</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>పొట్టి అంచున బైండింగ్</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ఈ పేజీలు</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>పేజీలను లేదా పరిధులను కామాలతో వేరుచేసి ఇవ్వండి. పరిధిని హైఫన్‌తో వేరుచేసిన రెండు సంఖ్యలతో ఇవ్వండి. ఉదా: 3,5-7,9 ఇస్తే 3, 5, 6, 7, 9 పేజీలు ముద్రితమవుతాయి.</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>ప్రింటర్</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>పేరు (&amp;N):</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>లక్షణాలు (&amp;r)</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>స్థానం:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>రకం:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>అవుట్‌పుట్ ఫైలు (&amp;f):</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>ఎడమకు జరపండి</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>కుడికి జరపండి</translation>
    </message>
</context>
<context>
    <name>ReadingCommand</name>
    <message>
        <source>%1 (see &apos;tavrin --help&apos;)</source>
        <extracomment>Ends a message about wrong use; %1 is what is wrong. &apos;tavrin --help&apos; is a command.</extracomment>
        <translation>%1 (&apos;tavrin --help&apos; చూడండి)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A message about a file: %1 is the file&apos;s name, %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>Names standard output in messages where a file&apos;s name would stand.</extracomment>
        <translation>ప్రామాణిక అవుట్‌పుట్</translation>
    </message>
    <message>
        <source>not a reading file (its name does not end in .tvr)</source>
        <translation>ఫలితం ఫైలు కాదు (దీని పేరు .tvr తో ముగియదు)</translation>
    </message>
    <message>
        <source>not a reading file</source>
        <translation>ఫలితం ఫైలు కాదు</translation>
    </message>
    <message>
        <source>not a reading file: the name is empty</source>
        <translation>ఫలితం ఫైలు కాదు: పేరు ఖాళీగా ఉంది</translation>
    </message>
    <message>
        <source>not a reading file: the line count &apos;%1&apos; is not a whole number from 0 to %2</source>
        <extracomment>%1 is the count as the file holds it, %2 the largest count (11).</extracomment>
        <translation>ఫలితం ఫైలు కాదు: రేఖల సంఖ్య &apos;%1&apos;, 0 నుండి %2 వరకు పూర్ణసంఖ్య కాదు</translation>
    </message>
    <message>
        <source>--%1 and --output name the same file</source>
        <extracomment>%1 is file or with-file: the option that gave the reading file.</extracomment>
        <translation>--%1, --output రెండూ ఒకే ఫైలును సూచిస్తున్నాయి</translation>
    </message>
    <message>
        <source>standard output is the reading file given to --%1</source>
        <extracomment>%1 is file or with-file: the option that gave the reading file.</extracomment>
        <translation>ప్రామాణిక అవుట్‌పుట్, --%1 కి ఇచ్చిన ఫలితం ఫైలే</translation>
    </message>
    <message>
        <source>a PDF is not written to a terminal</source>
        <translation>PDF ని టెర్మినల్‌కు రాయడం కుదరదు</translation>
    </message>
    <message numerus="yes">
        <source>no reading for %n line(s)</source>
        <extracomment>%n is a count of lines no reading exists for (above 11).</extracomment>
        <translation>
            <numerusform>%n రేఖకు ఫలితం లేదు</numerusform>
            <numerusform>%n రేఖలకు ఫలితం లేదు</numerusform>
        </translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>పేజీ తయారు కాలేదు</translation>
    </message>
</context>
<context>
    <name>ReadingForTwo</name>
    <message>
        <source>%1 lists %2 as compatible.</source>
        <extracomment>%1 and %2 are two signs&apos; names: %1&apos;s profile names %2 among its compatible signs.</extracomment>
        <translation>%1 తన జాబితాలో %2 ను అనుకూల రాశిగా చూపుతుంది.</translation>
    </message>
    <message>
        <source>%1 lists %2 as not compatible.</source>
        <extracomment>%1 and %2 are two signs&apos; names: %1&apos;s profile names %2 among its incompatible signs.</extracomment>
        <translation>%1 తన జాబితాలో %2 ను ప్రతికూల రాశిగా చూపుతుంది.</translation>
    </message>
    <message>
        <source>%1 names %2 in neither of its lists.</source>
        <extracomment>%1 and %2 are two signs&apos; names: %1&apos;s profile names %2 in neither of its two lists.</extracomment>
        <translation>%1 తన ఏ జాబితాలోనూ %2 ను పేర్కొనదు.</translation>
    </message>
    <message>
        <source>Compatible both ways: each sign lists the other.</source>
        <translation>రెండు వైపులా అనుకూలం: ప్రతి రాశి మరొకదాన్ని అనుకూలంగా చూపుతుంది.</translation>
    </message>
    <message>
        <source>Compatible one way only: one sign lists the other, which does not list it back.</source>
        <translation>ఒక వైపు మాత్రమే అనుకూలం: ఒక రాశి మరొకదాన్ని చూపుతుంది, కానీ ఆ రెండవది దీన్ని చూపదు.</translation>
    </message>
    <message>
        <source>Neither sign lists the other.</source>
        <translation>ఏ రాశి కూడా మరో రాశిని తన జాబితాలో చూపదు.</translation>
    </message>
    <message>
        <source>Not compatible both ways: each sign lists the other as not compatible.</source>
        <translation>రెండు వైపులా ప్రతికూలం: ప్రతి రాశి మరొకదాన్ని ప్రతికూలంగా చూపుతుంది.</translation>
    </message>
    <message>
        <source>Mixed: the two signs&apos; lists disagree.</source>
        <translation>మిశ్రమం: ఒక్కో రాశి జాబితా మరోదానితో ఏకీభవించదు.</translation>
    </message>
    <message>
        <source>%1 reading for %2 and %3</source>
        <extracomment>A reading for two&apos;s title. %1 is the product&apos;s name (Tavrin), %2 and %3 the two people&apos;s names.</extracomment>
        <translation>%2, %3 ఇద్దరికి %1 ఫలితం</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <extracomment>Heads one person&apos;s love text in a reading for two. %1 is the field&apos;s caption (&quot;Love And Domestic Life&quot;), %2 the person&apos;s name, %3 their sign.</extracomment>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>Reading for Two</source>
        <extracomment>The dialog&apos;s heading: a reading of two people&apos;s signs together.</extracomment>
        <translation>ఇద్దరి ఫలితం</translation>
    </message>
    <message>
        <source>Two People</source>
        <extracomment>The caption of the frame holding the two people&apos;s names and counts.</extracomment>
        <translation>ఇద్దరు వ్యక్తులు</translation>
    </message>
    <message>
        <source>&amp;Read Both Signs</source>
        <extracomment>A button: finds both people&apos;s signs and shows how they regard each other.</extracomment>
        <translation>ఇద్దరి రాశి చూపండి (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <extracomment>A button: prints the reading for two.</extracomment>
        <translation>ముద్రించండి (&amp;P)...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <extracomment>A button: saves the reading for two as a PDF file.</extracomment>
        <translation>PDF గా ఎగుమతి (&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>A button: closes the dialog.</extracomment>
        <translation>మూసివేయండి (&amp;C)</translation>
    </message>
    <message>
        <source>First person</source>
        <extracomment>A row&apos;s caption: the first of the two people.</extracomment>
        <translation>మొదటి వ్యక్తి</translation>
    </message>
    <message>
        <source>Second person</source>
        <extracomment>A row&apos;s caption: the second of the two people.</extracomment>
        <translation>రెండవ వ్యక్తి</translation>
    </message>
    <message>
        <source>First person: Name</source>
        <extracomment>Read out for the first person&apos;s name box.</extracomment>
        <translation>మొదటి వ్యక్తి: పేరు</translation>
    </message>
    <message>
        <source>Second person: Name</source>
        <extracomment>Read out for the second person&apos;s name box.</extracomment>
        <translation>రెండవ వ్యక్తి: పేరు</translation>
    </message>
    <message>
        <source>First person: Lines</source>
        <extracomment>Read out for the first person&apos;s list of line counts.</extracomment>
        <translation>మొదటి వ్యక్తి: రేఖలు</translation>
    </message>
    <message>
        <source>Second person: Lines</source>
        <extracomment>Read out for the second person&apos;s list of line counts.</extracomment>
        <translation>రెండవ వ్యక్తి: రేఖలు</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A caption before the box for a person&apos;s name.</extracomment>
        <translation>పేరు</translation>
    </message>
    <message>
        <source>Lines</source>
        <extracomment>A caption before the list of how many lines a person counted.</extracomment>
        <translation>రేఖలు</translation>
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
        <source>READING FOR TWO</source>
        <extracomment>A small heading at the top of a printed reading for two people. Capitals where the script has them.</extracomment>
        <translation>ఇద్దరి ఫలితం</translation>
    </message>
    <message>
        <source>ASCENDANT</source>
        <extracomment>A small heading above the sign&apos;s name on a printed reading: the sign is the person&apos;s ascendant (lagna). Capitals where the script has them.</extracomment>
        <translation>లగ్నం</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) counted on the Mercury (little) finger</source>
        <extracomment>Under the sign on a printed reading; %n is how many lines were counted (0 to 11).</extracomment>
        <translation>
            <numerusform>బుధ (చిటికెన) వేలుపై లెక్కించిన %n రేఖ</numerusform>
            <numerusform>బుధ (చిటికెన) వేలుపై లెక్కించిన %n రేఖలు</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <extracomment>What a screen reader says for the sign&apos;s picture on a printed reading; %1 is the sign&apos;s name.</extracomment>
        <translation>%1 రాశి చిత్రం</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>In a printed reading&apos;s footer: %1 is this page&apos;s number, %2 how many pages there are.</extracomment>
        <translation>పేజీ %1 / %2</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>పేజీ తయారు కాలేదు.</translation>
    </message>
</context>
<context>
    <name>ReadingReport</name>
    <message>
        <source>%1 reading for %2</source>
        <extracomment>A reading&apos;s title. %1 is the product&apos;s name (Tavrin), %2 the person&apos;s name.</extracomment>
        <translation>%2 కి %1 ఫలితం</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <extracomment>How many lines were counted on the little finger; %n is the count (0 to 11).</extracomment>
        <translation>
            <numerusform>%n రేఖ</numerusform>
            <numerusform>%n రేఖలు</numerusform>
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
        <translation>సాఫ్ట్‌వేర్ గురించి</translation>
    </message>
    <message>
        <source>This signifies the attitude of the people under this sign.</source>
        <translation>ఇది ఈ రాశివారి దృక్పథాన్ని సూచిస్తుంది.</translation>
    </message>
    <message>
        <source>The male rashis are more dynamic in nature while the female rashis are passive by nature.</source>
        <translation>పురుష రాశులు స్వభావరీత్యా ఎక్కువ చురుకైనవి, స్త్రీ రాశులు స్వభావరీత్యా నిష్క్రియాత్మకమైనవి.</translation>
    </message>
    <message>
        <source>This classifies the signs on basis of fertility.</source>
        <translation>ఇది ఫలవంతత ఆధారంగా రాశిని వర్గీకరిస్తుంది.</translation>
    </message>
    <message>
        <source>This classifies the sign based on caste into Brahmana (the seeker and teacher of knowledge), Kshatriya (warriors, rulers), Vaisya (the industrialists, wealth creators) and the Sudras (the workers).</source>
        <translation>ఇది వర్ణం ఆధారంగా రాశిని బ్రాహ్మణ (జ్ఞానాన్ని అన్వేషించేవారు, బోధించేవారు), క్షత్రియ (యోధులు, పాలకులు), వైశ్య (పారిశ్రామికులు, సంపద సృష్టించేవారు), శూద్ర (శ్రామికులు) గా వర్గీకరిస్తుంది.</translation>
    </message>
    <message>
        <source>This classifies the sign based on position into Dwara (Entrance), Bahya (Outside), Garbha (Inside).</source>
        <translation>ఇది స్థానం ఆధారంగా రాశిని ద్వార (ప్రవేశం), బాహ్య (బయట), గర్భ (లోపల) గా వర్గీకరిస్తుంది.</translation>
    </message>
    <message>
        <source>This classifies the sign based on constituent making into Dhatu (Mineral), Moola (Vegetable) and Jeeva (Animal). </source>
        <translation>ఇది నిర్మాణ స్వభావం ఆధారంగా రాశిని ధాతు (ఖనిజం), మూల (వృక్షం), జీవ (జంతువు) గా వర్గీకరిస్తుంది. </translation>
    </message>
    <message>
        <source>This shows the parts of the bodies that the different signs represent.</source>
        <translation>ఒక్కో రాశి శరీరంలోని ఏ భాగాన్ని సూచిస్తుందో ఇది చూపుతుంది.</translation>
    </message>
    <message>
        <source>This signifies the general stature of people born under this sign. </source>
        <translation>ఈ రాశిలో పుట్టినవారి సాధారణ శరీర నిర్మాణాన్ని ఇది సూచిస్తుంది. </translation>
    </message>
    <message>
        <source>This signifies the physical appearance of people born under this sign.</source>
        <translation>ఈ రాశిలో పుట్టినవారి రూపురేఖలను ఇది సూచిస్తుంది.</translation>
    </message>
    <message>
        <source>This signifies the human nature of people born under this sign. </source>
        <translation>ఈ రాశిలో పుట్టినవారి మానవ స్వభావాన్ని ఇది సూచిస్తుంది. </translation>
    </message>
    <message>
        <source>This shows their career interests and financial habits.</source>
        <translation>ఇది వారి వృత్తి ఆసక్తులను, డబ్బు అలవాట్లను చూపుతుంది.</translation>
    </message>
    <message>
        <source>This signifies born under this sign.</source>
        <translation>ఈ రాశిలో పుట్టినవారి ప్రేమ, కుటుంబ జీవితాన్ని ఇది సూచిస్తుంది.</translation>
    </message>
    <message>
        <source>This signifies the other rashis/ moon signs that are compatible with this sign.</source>
        <translation>ఈ రాశికి అనుకూలమైన ఇతర రాశులను/చంద్ర రాశులను ఇది సూచిస్తుంది.</translation>
    </message>
    <message>
        <source>This signifies the other rashis/ moon signs that are not compatible with this sign.</source>
        <translation>ఈ రాశికి ప్రతికూలమైన ఇతర రాశులను/చంద్ర రాశులను ఇది సూచిస్తుంది.</translation>
    </message>
    <message>
        <source>This signifies the health issues of people born under this rashi.</source>
        <translation>ఈ రాశిలో పుట్టినవారి ఆరోగ్య సమస్యలను ఇది సూచిస్తుంది.</translation>
    </message>
    <message>
        <source>This signifies the lucky days for people born under this sign.</source>
        <translation>ఈ రాశిలో పుట్టినవారి శుభ దినాలను ఇది సూచిస్తుంది.</translation>
    </message>
    <message>
        <source>This signifies the lucky numbers for people born under this sign.</source>
        <translation>ఈ రాశిలో పుట్టినవారి శుభ సంఖ్యలను ఇది సూచిస్తుంది.</translation>
    </message>
    <message>
        <source>This signifies the lucky directions for people born under this sign.</source>
        <translation>ఈ రాశిలో పుట్టినవారి శుభ దిశలను ఇది సూచిస్తుంది.</translation>
    </message>
    <message>
        <source>This signifies the lucky colors for people born under this sign.</source>
        <translation>ఈ రాశిలో పుట్టినవారి శుభ రంగులను ఇది సూచిస్తుంది.</translation>
    </message>
    <message>
        <source>This signifies the lucky gemstones for people born under this sign.</source>
        <translation>ఈ రాశిలో పుట్టినవారి శుభ రత్నం ఏదో ఇది సూచిస్తుంది.</translation>
    </message>
    <message>
        <source>This shows the best period of the day when people of this sign are more active.</source>
        <translation>ఈ రాశివారు ఎక్కువ చురుకుగా ఉండే, రోజులోని ఉత్తమ సమయాన్ని ఇది చూపుతుంది.</translation>
    </message>
    <message>
        <source>Aries, the ram</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>మేషం, పొట్టేలు</translation>
    </message>
    <message>
        <source>Taurus, the bull</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>వృషభం, ఎద్దు</translation>
    </message>
    <message>
        <source>Gemini, the twins</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>మిథునం, కవలలు</translation>
    </message>
    <message>
        <source>Cancer, the crab</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>కర్కాటకం, పీత</translation>
    </message>
    <message>
        <source>Leo, the lion</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>సింహం, మృగరాజు</translation>
    </message>
    <message>
        <source>Virgo, the virgin</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>కన్య, కన్యక</translation>
    </message>
    <message>
        <source>Libra, the balance</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>తుల, త్రాసు</translation>
    </message>
    <message>
        <source>Scorpio, the scorpion</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>వృశ్చికం, తేలు</translation>
    </message>
    <message>
        <source>Sagittarius, the archer</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>ధనుస్సు, విలుకాడు</translation>
    </message>
    <message>
        <source>Capricorn, the crocodile</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>మకరం, మొసలి</translation>
    </message>
    <message>
        <source>Aquarius, the water carrier</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>కుంభం, నీరు మోసేవాడు</translation>
    </message>
    <message>
        <source>Pisces, the double fish</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>మీనం, రెండు చేపలు</translation>
    </message>
    <message>
        <source>Tavrin Results</source>
        <extracomment>The caption of the frame that holds a reading&apos;s pages.</extracomment>
        <translation>Tavrin ఫలితాలు</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>A button: saves the reading on screen to a reading file.</extracomment>
        <translation>దాచు (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>A button: leaves the reading and goes back to the name and count.</extracomment>
        <translation>వెనక్కి (&amp;B)</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>The folder of this file does not exist.
Please choose another folder.</source>
        <translation>ఈ ఫైలు ఉండాల్సిన ఫోల్డర్ లేదు.
దయచేసి వేరే ఫోల్డర్ ఎంచుకోండి.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>ఫోల్డర్ లేదు.</translation>
    </message>
    <message>
        <source>The folder is write-protected.</source>
        <translation>ఫోల్డర్‌లో రాయడానికి అనుమతి లేదు.</translation>
    </message>
    <message>
        <source>This file or its folder is write-protected.
Please choose another file.</source>
        <translation>ఈ ఫైలులో లేదా దాని ఫోల్డర్‌లో రాయడానికి అనుమతి లేదు.
దయచేసి వేరే ఫైలు ఎంచుకోండి.</translation>
    </message>
    <message>
        <source>The file is write-protected.</source>
        <translation>ఫైలులో రాయడానికి అనుమతి లేదు.</translation>
    </message>
    <message>
        <source>This name belongs to a folder, device, pipe or socket, not a file.
Please choose another name.</source>
        <translation>ఈ పేరు ఫైలుది కాదు, ఒక ఫోల్డర్, పరికరం, పైప్ లేదా సాకెట్‌ది.
దయచేసి వేరే పేరు ఎంచుకోండి.</translation>
    </message>
    <message>
        <source>This is not an ordinary file but a folder, device, pipe or socket.</source>
        <translation>ఇది సాధారణ ఫైలు కాదు, ఒక ఫోల్డర్, పరికరం, పైప్ లేదా సాకెట్.</translation>
    </message>
</context>
<context>
    <name>SignFields</name>
    <message>
        <source>Vedic Name</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s name in Sanskrit (Makara).</extracomment>
        <translation>వైదిక నామం</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <extracomment>A field&apos;s caption on the profile pages: the planet that rules the sign (Saturn).</extracomment>
        <translation>అధిపతి గ్రహం</translation>
    </message>
    <message>
        <source>English Name</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s name in English (Capricorn).</extracomment>
        <translation>ఆంగ్ల నామం</translation>
    </message>
    <message>
        <source>Inborn Nature</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s element (Earth).</extracomment>
        <translation>సహజ తత్వం</translation>
    </message>
    <message>
        <source>Symbol</source>
        <extracomment>A field&apos;s caption on the profile pages: what the sign is pictured as (Crocodile).</extracomment>
        <translation>చిహ్నం</translation>
    </message>
    <message>
        <source>Sign Color</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s colour.</extracomment>
        <translation>రాశి రంగు</translation>
    </message>
    <message>
        <source>Type Of Sign</source>
        <extracomment>A field&apos;s caption on the profile pages: movable, fixed or dual.</extracomment>
        <translation>రాశి రకం</translation>
    </message>
    <message>
        <source>Gender</source>
        <extracomment>A field&apos;s caption on the profile pages: male or female sign.</extracomment>
        <translation>లింగం</translation>
    </message>
    <message>
        <source>Barren / Fruitful</source>
        <extracomment>A field&apos;s caption on the profile pages: whether the sign is barren, fruitful or semi-fruitful.</extracomment>
        <translation>వంధ్య / ఫలవంతం</translation>
    </message>
    <message>
        <source>Sign Caste</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s varna (Vaisya).</extracomment>
        <translation>రాశి వర్ణం</translation>
    </message>
    <message>
        <source>Sign Position</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s position (Dwara, Bahya, Garbha).</extracomment>
        <translation>రాశి స్థానం</translation>
    </message>
    <message>
        <source>Constituent Character</source>
        <extracomment>A field&apos;s caption on the profile pages: Dhatu, Moola or Jeeva.</extracomment>
        <translation>నిర్మాణ స్వభావం</translation>
    </message>
    <message>
        <source>Part Of The Body</source>
        <extracomment>A field&apos;s caption on the profile pages: the part of the body the sign governs.</extracomment>
        <translation>శరీర భాగం</translation>
    </message>
    <message>
        <source>Physique</source>
        <extracomment>A field&apos;s caption on the profile pages: the build of people born under the sign.</extracomment>
        <translation>శరీర నిర్మాణం</translation>
    </message>
    <message>
        <source>Looks</source>
        <extracomment>A field&apos;s caption on the profile pages: the appearance of people born under the sign.</extracomment>
        <translation>రూపం</translation>
    </message>
    <message>
        <source>Nature</source>
        <extracomment>A field&apos;s caption on the profile pages: the character of people born under the sign.</extracomment>
        <translation>స్వభావం</translation>
    </message>
    <message>
        <source>Career And Finance</source>
        <extracomment>A field&apos;s caption on the profile pages: work and money.
----------
The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>వృత్తి, ఆర్థికం</translation>
    </message>
    <message>
        <source>Love And Domestic Life</source>
        <extracomment>A field&apos;s caption on the profile pages: love, marriage and home.</extracomment>
        <translation>ప్రేమ, కుటుంబ జీవితం</translation>
    </message>
    <message>
        <source>Compatible With</source>
        <extracomment>A field&apos;s caption on the profile pages: the signs that go well with this one.</extracomment>
        <translation>అనుకూల రాశులు</translation>
    </message>
    <message>
        <source>Not Compatible With</source>
        <extracomment>A field&apos;s caption on the profile pages: the signs that do not go well with this one.</extracomment>
        <translation>ప్రతికూల రాశులు</translation>
    </message>
    <message>
        <source>Health</source>
        <extracomment>A field&apos;s caption on the profile pages: health matters.
----------
The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>ఆరోగ్యం</translation>
    </message>
    <message>
        <source>Lucky Days</source>
        <extracomment>A field&apos;s caption on the profile pages: days of the week.</extracomment>
        <translation>శుభ దినాలు</translation>
    </message>
    <message>
        <source>Lucky Numbers</source>
        <extracomment>A field&apos;s caption on the profile pages: numbers.</extracomment>
        <translation>శుభ సంఖ్యలు</translation>
    </message>
    <message>
        <source>Best Direction</source>
        <extracomment>A field&apos;s caption on the profile pages: a compass direction.</extracomment>
        <translation>ఉత్తమ దిశ</translation>
    </message>
    <message>
        <source>Lucky Colors</source>
        <extracomment>A field&apos;s caption on the profile pages: colours.</extracomment>
        <translation>శుభ రంగులు</translation>
    </message>
    <message>
        <source>Lucky Gemstone</source>
        <extracomment>A field&apos;s caption on the profile pages: a gemstone.</extracomment>
        <translation>శుభ రత్నం</translation>
    </message>
    <message>
        <source>Best Period Of Activity</source>
        <extracomment>A field&apos;s caption on the profile pages: a time of day.</extracomment>
        <translation>ఉత్తమ చురుకు సమయం</translation>
    </message>
    <message>
        <source>Sign Characteristics</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>రాశి లక్షణాలు</translation>
    </message>
    <message>
        <source>Physique And Looks</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>శరీరం, రూపం</translation>
    </message>
    <message>
        <source>Human Nature</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>మానవ స్వభావం</translation>
    </message>
    <message>
        <source>Love And Compatibility</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>ప్రేమ, అనుకూలత</translation>
    </message>
    <message>
        <source>Lucky Features</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>శుభ అంశాలు</translation>
    </message>
</context>
<context>
    <name>SignNames</name>
    <message>
        <source>Aries</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>మేషం</translation>
    </message>
    <message>
        <source>Taurus</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>వృషభం</translation>
    </message>
    <message>
        <source>Gemini</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>మిథునం</translation>
    </message>
    <message>
        <source>Cancer</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>కర్కాటకం</translation>
    </message>
    <message>
        <source>Leo</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>సింహం</translation>
    </message>
    <message>
        <source>Virgo</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>కన్య</translation>
    </message>
    <message>
        <source>Libra</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>తుల</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>వృశ్చికం</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>ధనుస్సు</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>మకరం</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>కుంభం</translation>
    </message>
    <message>
        <source>Pisces</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>మీనం</translation>
    </message>
</context>
<context>
    <name>SignProfile</name>
    <message>
        <source>You are likely to be short to medium in height, with a lean, muscular and restless frame. Your complexion may be ruddy or copper-toned, and your head is broad with sharp eyes and a firm chin.</source>
        <translation>మీరు పొట్టి నుండి మధ్యస్థ ఎత్తు ఉండే అవకాశం ఉంది; మీ శరీరం సన్నగా, కండలు తిరిగి, చురుకుగా కదులుతూ ఉంటుంది. మీ ఛాయ ఎర్రగా లేదా రాగి రంగులో ఉండవచ్చు; మీ తల వెడల్పుగా, కళ్లు చురుకుగా, గడ్డం దృఢంగా ఉంటాయి.</translation>
    </message>
    <message>
        <source>You are very independent and dynamic. Your ruling planet Mars fills you with courage, energy and a strong wish to lead. You like to be first, and you will often start projects that others only dream about. Your fiery nature makes you frank, direct and quick to act. You enjoy a challenge and rarely shrink from a contest. Your enthusiasm can lift the spirits of everyone around you. Like the Ram of your sign, you may charge ahead before you have weighed the risks. You may also lose interest once the thrill of a new venture fades. Your temper can flare up suddenly, but it usually cools just as fast, and you seldom hold a grudge. You are generous and loyal to your friends and will defend them. Honesty matters to you, and you dislike hidden motives. Patience does not come easily to you. Your greatest gift is the courage to begin, and with a little more persistence you will finish everything you start.</source>
        <translation>మీరు చాలా స్వతంత్రులు, చురుకైనవారు. మీ అధిపతి గ్రహం కుజుడు మీలో ధైర్యం, శక్తి, నాయకత్వం వహించాలనే బలమైన కోరికను నింపుతాడు. ముందుండటం మీకు ఇష్టం; ఇతరులు కలలు మాత్రమే కనే పనులను మీరు తరచూ మొదలుపెడతారు. మీ అగ్ని స్వభావం మిమ్మల్ని నిష్కపటంగా, సూటిగా, వెంటనే పనిలోకి దిగేలా చేస్తుంది. సవాళ్లంటే మీకు ఇష్టం, పోటీ నుండి మీరు వెనక్కి తగ్గడం అరుదు. మీ ఉత్సాహం మీ చుట్టూ ఉన్న అందరి మనోబలాన్ని పెంచగలదు. మీ రాశి చిహ్నమైన పొట్టేలులా, ప్రమాదాలను అంచనా వేయకముందే మీరు ముందుకు దూసుకుపోవచ్చు. కొత్త పనిలోని ఉత్కంఠ తగ్గగానే మీకు ఆసక్తి పోవచ్చు కూడా. మీ కోపం అకస్మాత్తుగా రగులుకోవచ్చు, కానీ సాధారణంగా అంతే త్వరగా చల్లారుతుంది; మీరు పగ పెట్టుకోవడం అరుదు. మీ స్నేహితుల పట్ల మీరు ఉదారంగా, విశ్వాసంగా ఉంటారు, వారికి అండగా నిలుస్తారు. నిజాయితీ మీకు ముఖ్యం; దాచిన ఉద్దేశాలు మీకు నచ్చవు. ఓర్పు మీకు సులభంగా రాదు. మొదలుపెట్టే ధైర్యమే మీ గొప్ప వరం; కొంచెం పట్టుదల తోడైతే మీరు మొదలుపెట్టిన ప్రతి పనినీ పూర్తి చేస్తారు.</translation>
    </message>
    <message>
        <source>You do well in work that rewards initiative, such as the army, police, sport, surgery, engineering or a business of your own. Your money comes quickly, yet it may go just as fast.</source>
        <translation>చొరవకు ప్రతిఫలం దక్కే పనుల్లో మీరు రాణిస్తారు, ఉదాహరణకు సైన్యం, పోలీసు, క్రీడలు, శస్త్రచికిత్స, ఇంజినీరింగ్ లేదా మీ సొంత వ్యాపారం. మీకు డబ్బు త్వరగా వస్తుంది, అయినా అంతే త్వరగా పోనూవచ్చు.</translation>
    </message>
    <message>
        <source>You fall in love quickly and pursue the one you want with passion. Your partner must respect your freedom. You are a protective parent and bring energy to the home. Harmony grows when you listen as well as lead.</source>
        <translation>మీరు త్వరగా ప్రేమలో పడతారు, మీరు కోరుకున్నవారిని ఉత్సాహంగా వెంబడిస్తారు. మీ భాగస్వామి మీ స్వేచ్ఛను గౌరవించాలి. మీరు పిల్లలను కాపాడే తల్లిదండ్రులు, ఇంటికి ఉత్సాహం తెస్తారు. మీరు నాయకత్వం వహించడంతో పాటు ఇతరుల మాటా వింటే సామరస్యం పెరుగుతుంది.</translation>
    </message>
    <message>
        <source>Your head is your sensitive area, so headaches, fevers and cuts to the face may trouble you. You should rest when overworked.</source>
        <translation>మీ తల మీ సున్నితమైన భాగం, కాబట్టి తలనొప్పులు, జ్వరాలు, ముఖంపై గాయాలు మిమ్మల్ని ఇబ్బంది పెట్టవచ్చు. పని ఎక్కువైనప్పుడు మీరు విశ్రాంతి తీసుకోవాలి.</translation>
    </message>
    <message>
        <source>You are likely to be short to medium in height with a sturdy, solid frame. Your neck is often thick and strong, your face full and pleasant, and your eyes large and gentle. Soft speech suits you.</source>
        <translation>మీరు పొట్టి నుండి మధ్యస్థ ఎత్తు ఉండే అవకాశం ఉంది; మీ శరీరం దృఢంగా, బలంగా ఉంటుంది. మీ మెడ తరచూ లావుగా, బలంగా, ముఖం నిండుగా, ఆహ్లాదకరంగా, కళ్లు పెద్దవిగా, సౌమ్యంగా ఉంటాయి. మృదువైన మాట మీకు చక్కగా నప్పుతుంది.</translation>
    </message>
    <message>
        <source>You are calm, patient and steady, like the Bull of your sign. Your ruling planet Venus gives you a love of beauty, comfort and the good things of life. As an earth sign, you are practical and reliable. You prefer security to risk and like to build things slowly and well. You are loyal to friends and family and keep your promises. Your senses are keen, and you enjoy good food and music. Your taste shows in your clothes and home. You are slow to anger, but once roused, you may be hard to calm. You may also turn stubborn when someone tries to hurry you. Change is not always welcome to you. You will reach your goals through patience, and your steady nature will earn the trust of others.</source>
        <translation>మీ రాశి చిహ్నమైన ఎద్దులా మీరు ప్రశాంతంగా, ఓర్పుగా, స్థిరంగా ఉంటారు. మీ అధిపతి గ్రహం శుక్రుడు మీకు అందం, సౌకర్యం, జీవితంలోని మంచి విషయాల పట్ల ప్రేమను ఇస్తాడు. భూతత్వ రాశి కావడంతో మీరు ఆచరణాత్మకంగా, నమ్మదగినవారిగా ఉంటారు. మీరు సాహసం కన్నా భద్రతను ఇష్టపడతారు, పనులను నెమ్మదిగా, చక్కగా నిర్మించడం మీకు ఇష్టం. స్నేహితుల పట్ల, కుటుంబం పట్ల మీరు విశ్వాసంగా ఉంటారు, మాట నిలబెట్టుకుంటారు. మీ ఇంద్రియాలు చురుకైనవి; మంచి భోజనం, సంగీతం మీకు ఆనందాన్నిస్తాయి. మీ అభిరుచి మీ దుస్తుల్లో, మీ ఇంట్లో కనిపిస్తుంది. మీకు కోపం ఆలస్యంగా వస్తుంది, కానీ ఒకసారి వస్తే మిమ్మల్ని శాంతపరచడం కష్టం కావచ్చు. ఎవరైనా మిమ్మల్ని తొందరపెట్టాలని చూస్తే మీరు మొండిగా కూడా మారవచ్చు. మార్పు ప్రతిసారీ మీకు నచ్చదు. ఓర్పుతో మీరు మీ లక్ష్యాలను చేరుకుంటారు, మీ స్థిర స్వభావం ఇతరుల నమ్మకాన్ని సంపాదిస్తుంది.</translation>
    </message>
    <message>
        <source>You are well suited to banking, finance, farming, real estate, fashion, music or the luxury trades. Your patience lets you succeed in fields that need steady effort over years. You are careful with money and like to invest in solid assets such as land or gold. Wealth tends to grow steadily for you.</source>
        <translation>బ్యాంకింగ్, ఆర్థిక రంగం, వ్యవసాయం, స్థిరాస్తి, ఫ్యాషన్, సంగీతం లేదా విలాస వస్తువుల వ్యాపారం మీకు బాగా సరిపోతాయి. ఏళ్ల తరబడి నిలకడైన కృషి కోరే రంగాల్లో మీ ఓర్పు మీకు విజయాన్నిస్తుంది. డబ్బు విషయంలో జాగ్రత్తగా ఉంటారు; భూమి, బంగారం వంటి స్థిరమైన ఆస్తుల్లో పెట్టుబడి మీకు ఇష్టం. మీ సంపద సాధారణంగా నిలకడగా పెరుగుతుంది.</translation>
    </message>
    <message>
        <source>You are a devoted, affectionate partner who values a stable marriage. Your home is comfortable and welcoming. Children and family meals bring you joy.</source>
        <translation>మీరు అంకితభావం, ఆప్యాయత గల భాగస్వామి; స్థిరమైన వైవాహిక జీవితానికి విలువ ఇస్తారు. మీ ఇల్లు సౌకర్యంగా ఉంటుంది, అందరినీ ఆదరిస్తుంది. పిల్లలు, కుటుంబంతో కలిసి చేసే భోజనాలు మీకు ఆనందాన్నిస్తాయి.</translation>
    </message>
    <message>
        <source>Your throat, neck and face are sensitive. You may suffer from sore throats or colds.</source>
        <translation>మీ గొంతు, మెడ, ముఖం సున్నితమైనవి. మీకు గొంతు నొప్పి లేదా జలుబు రావచ్చు.</translation>
    </message>
    <message>
        <source>You are of average height with a slim, upright build and long arms. Your eyes are bright and alert, and your face is expressive.</source>
        <translation>మీరు మధ్యస్థ ఎత్తులో, సన్నని నిటారైన శరీరం, పొడవైన చేతులతో ఉంటారు. మీ కళ్లు ప్రకాశవంతంగా, అప్రమత్తంగా ఉంటాయి, మీ ముఖం భావాలను చక్కగా పలికిస్తుంది.</translation>
    </message>
    <message>
        <source>You are quick-witted, curious and talkative. Your ruling planet Mercury gives you a sharp mind and a gift for words. As an air sign, you live largely in the world of ideas. You learn fast and enjoy many subjects at once. Your charm and humour make you welcome company wherever you go. Like the Twins of your sign, you may show two sides, and your moods can change quickly. You may start many things and finish only a few. You may also worry or grow restless when your days lack variety. You adapt easily to new people and places. Your versatility is a real strength. You will do best when you learn to focus your bright mind on one goal at a time.</source>
        <translation>మీరు సమయస్ఫూర్తి గలవారు, జిజ్ఞాసువులు, మాటకారులు. మీ అధిపతి గ్రహం బుధుడు మీకు పదునైన బుద్ధిని, మాటల నైపుణ్యాన్ని ఇస్తాడు. వాయుతత్వ రాశి కావడంతో మీరు ఎక్కువగా ఆలోచనల ప్రపంచంలో జీవిస్తారు. మీరు త్వరగా నేర్చుకుంటారు, ఒకేసారి ఎన్నో విషయాలను ఆస్వాదిస్తారు. మీ ఆకర్షణ, హాస్యం వల్ల మీరు ఎక్కడికి వెళ్లినా అందరూ మీ సాంగత్యాన్ని కోరుకుంటారు. మీ రాశి చిహ్నమైన కవలలలా మీలో రెండు పార్శ్వాలు కనిపించవచ్చు, మీ మనోభావాలు త్వరగా మారవచ్చు. మీరు ఎన్నో పనులు మొదలుపెట్టి కొన్నిటినే పూర్తి చేయవచ్చు. మీ రోజుల్లో వైవిధ్యం లేనప్పుడు మీరు ఆందోళన చెందవచ్చు లేదా అశాంతిగా ఉండవచ్చు. కొత్త మనుషులకు, కొత్త ప్రదేశాలకు మీరు సులభంగా అలవాటుపడతారు. మీ బహుముఖ ప్రజ్ఞ మీ నిజమైన బలం. మీ చురుకైన బుద్ధిని ఒకసారికి ఒకే లక్ష్యంపై కేంద్రీకరించడం నేర్చుకున్నప్పుడు మీరు అత్యుత్తమంగా రాణిస్తారు.</translation>
    </message>
    <message>
        <source>You shine in careers that use your mind and your tongue, such as writing &amp; media, teaching, sales, travel, trade, broking or computing. Your income may come from more than one source. You earn well but may spend on impulse.</source>
        <translation>మీ బుద్ధిని, మీ మాటను ఉపయోగించే వృత్తుల్లో మీరు మెరుస్తారు, ఉదాహరణకు రచన, మీడియా, బోధన, అమ్మకాలు, ప్రయాణం, వాణిజ్యం, దళారీ లేదా కంప్యూటర్ పని. మీ ఆదాయం ఒకటి కన్నా ఎక్కువ మార్గాల నుండి రావచ్చు. మీరు బాగా సంపాదిస్తారు, కానీ క్షణికావేశంలో ఖర్చు చేయవచ్చు.</translation>
    </message>
    <message>
        <source>You need a partner who shares your interests and keeps your mind busy. Your love of variety may make you slow to settle down. Once you do, you are a playful, witty spouse. You will enjoy lively talks with your children.</source>
        <translation>మీ ఆసక్తులను పంచుకుని మీ మనసుకు పని కల్పించే భాగస్వామి మీకు కావాలి. వైవిధ్యం పట్ల మీ ప్రేమ వల్ల మీరు స్థిరపడటానికి ఆలస్యం కావచ్చు. ఒకసారి స్థిరపడ్డాక మీరు సరదాగా, చమత్కారంగా ఉండే జీవిత భాగస్వామి అవుతారు. మీ పిల్లలతో ఉత్సాహంగా కబుర్లు చెప్పడం మీకు ఆనందాన్నిస్తుంది.</translation>
    </message>
    <message>
        <source>Your shoulders, arms and lungs need care. You may suffer from nervous tension, coughs or stiff shoulders.</source>
        <translation>మీ భుజాలు, చేతులు, ఊపిరితిత్తులకు శ్రద్ధ అవసరం. మీకు నరాల ఒత్తిడి, దగ్గు లేదా భుజాలు బిగుసుకుపోవడం రావచ్చు.</translation>
    </message>
    <message>
        <source>You are of medium height with a rounded face and soft features. Your chest may be broad and your complexion pale, with gentle eyes.</source>
        <translation>మీరు మధ్యస్థ ఎత్తులో, గుండ్రని ముఖం, మృదువైన ముఖ కవళికలతో ఉంటారు. మీ ఛాతీ వెడల్పుగా, ఛాయ లేతగా ఉండవచ్చు, కళ్లు సౌమ్యంగా ఉంటాయి.</translation>
    </message>
    <message>
        <source>You are sensitive, caring and deeply emotional. Your ruling planet, the Moon, makes your moods rise and fall like the tides. As a water sign, you feel things deeply. You are intuitive and can sense what others need. You are loyal and protective toward those you love. Your memory is strong, especially for feelings. Like the Crab, you may hide a soft heart behind a hard shell. You may also take criticism too personally. You may cling to the past and find it hard to let go. You are imaginative and have a fine sense of humour. Your care for others is your great gift. You will grow strong by trusting yourself.</source>
        <translation>మీరు సున్నిత మనస్కులు, ఇతరుల పట్ల శ్రద్ధ చూపేవారు, లోతైన భావోద్వేగాలు గలవారు. మీ అధిపతి గ్రహం చంద్రుడు మీ మనోభావాలను సముద్రపు ఆటుపోట్లలా పెరిగేలా, తగ్గేలా చేస్తాడు. జలతత్వ రాశి కావడంతో మీరు విషయాలను లోతుగా అనుభవిస్తారు. మీకు అంతర్దృష్టి ఉంది, ఇతరులకు ఏం కావాలో మీరు గ్రహించగలరు. మీరు ప్రేమించేవారి పట్ల విశ్వాసంగా ఉంటూ వారిని కాపాడతారు. మీ జ్ఞాపకశక్తి బలమైనది, ముఖ్యంగా భావాల విషయంలో. పీతలా మీరు గట్టి పెంకు వెనుక మెత్తని హృదయాన్ని దాచుకోవచ్చు. విమర్శను మీరు మరీ వ్యక్తిగతంగా తీసుకోవచ్చు కూడా. మీరు గతాన్ని పట్టుకుని వేలాడవచ్చు, దాన్ని వదిలేయడం కష్టంగా అనిపించవచ్చు. మీకు కల్పనాశక్తి ఉంది, చక్కని హాస్యప్రియత్వమూ ఉంది. ఇతరుల పట్ల మీ శ్రద్ధే మీ గొప్ప వరం. మిమ్మల్ని మీరు నమ్ముకుంటే మీరు బలంగా ఎదుగుతారు.</translation>
    </message>
    <message>
        <source>You do well in nursing, catering, hotels, teaching, social work, real estate or any caring work. You are thrifty and like to save for a secure future, for your family and yourself.</source>
        <translation>నర్సింగ్, కేటరింగ్, హోటళ్లు, బోధన, సామాజిక సేవ, స్థిరాస్తి లేదా ఇతరుల సంరక్షణకు సంబంధించిన ఏ పనిలోనైనా మీరు రాణిస్తారు. మీరు పొదుపరులు; మీ కుటుంబానికి, మీకు సురక్షితమైన భవిష్యత్తు కోసం దాచుకోవడం మీకు ఇష్టం.</translation>
    </message>
    <message>
        <source>You are a tender, devoted partner who longs for a secure marriage. Your home is your refuge, and you love to make it warm. You will be a loving parent, and your children will feel safe. Family ties mean a great deal to you.</source>
        <translation>మీరు సుతిమెత్తని మనసు, అంకితభావం గల భాగస్వామి; సురక్షితమైన వైవాహిక జీవితం కోసం తపిస్తారు. మీ ఇల్లు మీకు ఆశ్రయం, దాన్ని ఆత్మీయంగా తీర్చిదిద్దడం మీకు ఇష్టం. మీరు ప్రేమగల తల్లిదండ్రులు అవుతారు, మీ పిల్లలు సురక్షితంగా భావిస్తారు. కుటుంబ బంధాలు మీకు ఎంతో ముఖ్యం.</translation>
    </message>
    <message>
        <source>Your chest, breasts and lungs are sensitive areas. You may suffer from coughs, chest colds or digestive upsets when you are worried. Rest and calm will help you stay well.</source>
        <translation>మీ ఛాతీ, రొమ్ములు, ఊపిరితిత్తులు సున్నితమైన భాగాలు. ఆందోళనగా ఉన్నప్పుడు మీకు దగ్గు, ఛాతీలో జలుబు లేదా జీర్ణ సమస్యలు రావచ్చు. విశ్రాంతి, ప్రశాంతత మిమ్మల్ని ఆరోగ్యంగా ఉంచుతాయి.</translation>
    </message>
    <message>
        <source>You are tall with a strong, well-built frame and a proud bearing. Your shoulders are broad, your eyes bright, and your hair may be thick.</source>
        <translation>మీరు పొడవుగా, బలమైన, చక్కని దేహదారుఢ్యంతో, ఠీవిగల నడవడితో ఉంటారు. మీ భుజాలు వెడల్పుగా, కళ్లు ప్రకాశవంతంగా ఉంటాయి, మీ జుట్టు ఒత్తుగా ఉండవచ్చు.</translation>
    </message>
    <message>
        <source>You are proud, generous and full of warmth. Your ruling planet, the Sun, gives you confidence and a natural air of authority. As a fire sign, you have great energy and a zest for life. You like to lead, and others often look to you to take charge when times are hard. You are loyal and protective toward your friends and family. Your heart is big, and you will gladly help those in need. You have a strong sense of honour and keep your word. Like the Lion of your sign, you may expect respect and may be hurt when it is not given. You may be vain at times or dislike criticism. Praise and attention please you. Your creativity and flair for drama are strong. You will shine brightest when you use your gifts to serve others.</source>
        <translation>మీరు ఆత్మగౌరవం గలవారు, ఉదారులు, ఆత్మీయత నిండినవారు. మీ అధిపతి గ్రహం సూర్యుడు మీకు ఆత్మవిశ్వాసాన్ని, సహజమైన అధికార ఠీవిని ఇస్తాడు. అగ్నితత్వ రాశి కావడంతో మీలో గొప్ప శక్తి, జీవితం పట్ల ఉత్సాహం ఉంటాయి. నాయకత్వం వహించడం మీకు ఇష్టం; కష్టకాలంలో బాధ్యత తీసుకోవాలని ఇతరులు తరచూ మీ వైపే చూస్తారు. మీ స్నేహితుల పట్ల, కుటుంబం పట్ల మీరు విశ్వాసంగా ఉంటూ వారిని కాపాడతారు. మీది విశాల హృదయం; అవసరంలో ఉన్నవారికి మీరు సంతోషంగా సాయం చేస్తారు. మీకు గౌరవం పట్ల బలమైన భావన ఉంది, మీరు మాట నిలబెట్టుకుంటారు. మీ రాశి చిహ్నమైన సింహంలా మీరు గౌరవాన్ని ఆశించవచ్చు, అది దక్కనప్పుడు నొచ్చుకోవచ్చు. కొన్నిసార్లు మీరు గర్వంగా ఉండవచ్చు లేదా విమర్శను ఇష్టపడకపోవచ్చు. ప్రశంస, గుర్తింపు మిమ్మల్ని సంతోషపెడతాయి. మీ సృజనాత్మకత, నాటకీయతలో నైపుణ్యం బలమైనవి. మీ ప్రతిభను ఇతరుల సేవకు ఉపయోగించినప్పుడు మీరు అత్యంత ప్రకాశవంతంగా మెరుస్తారు.</translation>
    </message>
    <message>
        <source>You are well suited to leadership roles in government, management, politics, the arts, theatre or entertainment, where you stand out. Your money comes through rank and status, and you may spend generously on gifts.</source>
        <translation>ప్రభుత్వం, నిర్వహణ, రాజకీయాలు, కళలు, నాటకరంగం లేదా వినోద రంగాల్లో మీరు ప్రత్యేకంగా నిలిచే నాయకత్వ పాత్రలు మీకు బాగా సరిపోతాయి. పదవి, హోదా ద్వారా మీకు డబ్బు వస్తుంది, బహుమతులపై మీరు ఉదారంగా ఖర్చు చేయవచ్చు.</translation>
    </message>
    <message>
        <source>You are a warm, romantic and loyal partner who loves to court in grand style. Your affection is open and generous, and you like to be adored in return. You will take pride in your marriage and your home. You love your children dearly and enjoy their success. Pride may cause quarrels, so humility will keep your family happy.</source>
        <translation>మీరు ఆత్మీయ, ప్రణయశీల, విశ్వాసపాత్ర భాగస్వామి; ఘనంగా ప్రేమను వ్యక్తపరచడం మీకు ఇష్టం. మీ ఆప్యాయత బహిరంగం, ఉదారం; బదులుగా మిమ్మల్నీ ఆరాధించాలని కోరుకుంటారు. మీ వివాహాన్ని, మీ ఇంటిని చూసి గర్వపడతారు. పిల్లలను ఎంతో ప్రేమిస్తారు, వారి విజయానికి ఆనందిస్తారు. అహం గొడవలకు దారితీయవచ్చు, కాబట్టి వినయం మీ కుటుంబాన్ని సంతోషంగా ఉంచుతుంది.</translation>
    </message>
    <message>
        <source>Your heart and stomach need care. You may suffer from heart strain, acidity or back pain when you push yourself too hard.</source>
        <translation>మీ గుండెకు, పొట్టకు శ్రద్ధ అవసరం. మిమ్మల్ని మీరు మరీ ఎక్కువగా శ్రమపెట్టుకున్నప్పుడు గుండెపై ఒత్తిడి, ఆమ్లత్వం లేదా వెన్నునొప్పి రావచ్చు.</translation>
    </message>
    <message>
        <source>You are tall and slender with a neat, well-proportioned figure. Your features are delicate, and you may look younger than your age.</source>
        <translation>మీరు పొడవుగా, సన్నగా, చక్కని సమపాళ్ల ఆకృతితో ఉంటారు. మీ ముఖ కవళికలు సున్నితంగా ఉంటాయి, మీరు మీ వయసు కన్నా చిన్నగా కనిపించవచ్చు.</translation>
    </message>
    <message>
        <source>You are modest, intelligent and careful in all you do. Your ruling planet Mercury gives you a keen, analytical mind and a gift for detail. As an earth sign, you are practical and like to see useful results. You notice what others miss and can organise almost anything. You are hard-working and take your duties seriously. Your speech is clear, and you often express yourself well in writing. You like cleanliness, order and a healthy daily routine, and you care about diet and hygiene. You are helpful and will quietly serve others without seeking praise. Like the Virgin of your sign, you may be shy and reserved with strangers. You may also be too critical, of others and of yourself. Worry can creep in when things are not perfect. You may find it hard to relax and enjoy the moment. Your sharp mind and honest effort will bring you steady success and respect.</source>
        <translation>మీరు వినయశీలురు, తెలివైనవారు, ప్రతి పనిలో జాగ్రత్తగా ఉంటారు. మీ అధిపతి గ్రహం బుధుడు మీకు పదునైన, విశ్లేషణాత్మక బుద్ధిని, సూక్ష్మ వివరాలపై దృష్టిని ఇస్తాడు. భూతత్వ రాశి కావడంతో మీరు ఆచరణాత్మకంగా ఉంటారు, ఉపయోగకరమైన ఫలితాలను చూడాలనుకుంటారు. ఇతరులు గమనించనివి మీరు గమనిస్తారు, దాదాపు దేనినైనా వ్యవస్థీకరించగలరు. మీరు కష్టపడి పనిచేస్తారు, మీ బాధ్యతలను తీవ్రంగా తీసుకుంటారు. మీ మాట స్పష్టం; రాతలోనూ తరచూ మీ భావాలను చక్కగా వ్యక్తపరుస్తారు. శుభ్రత, క్రమం, ఆరోగ్యకరమైన దినచర్య మీకు ఇష్టం; ఆహారం, పరిశుభ్రతపై శ్రద్ధ చూపుతారు. మీరు సహాయశీలురు, ప్రశంస ఆశించకుండా నిశ్శబ్దంగా ఇతరులకు సేవ చేస్తారు. మీ రాశి చిహ్నమైన కన్యకలా, అపరిచితులతో మీరు సిగ్గుగా, ముభావంగా ఉండవచ్చు. ఇతరులను, మిమ్మల్ని మీరు కూడా అతిగా విమర్శించవచ్చు. ఏదైనా పరిపూర్ణంగా లేనప్పుడు ఆందోళన కలగవచ్చు. విశ్రాంతిగా ఉండి ఆ క్షణాన్ని ఆస్వాదించడం మీకు కష్టం కావచ్చు. మీ పదునైన బుద్ధి, నిజాయితీగల కృషి మీకు నిలకడైన విజయం, గౌరవం తెస్తాయి.</translation>
    </message>
    <message>
        <source>You suit accounting, research, medicine, editing, teaching or careful analysis. You manage money wisely and watch every cost.</source>
        <translation>అకౌంటింగ్, పరిశోధన, వైద్యం, సంపాదకత్వం, బోధన లేదా జాగ్రత్తగా చేసే విశ్లేషణ మీకు సరిపోతాయి. మీరు డబ్బును తెలివిగా నిర్వహిస్తారు, ప్రతి ఖర్చునూ గమనిస్తారు.</translation>
    </message>
    <message>
        <source>You may be shy in love, but you are loyal once committed. Your care shows in small, practical deeds. You keep a tidy, orderly and peaceful home.</source>
        <translation>ప్రేమలో మీరు సిగ్గుపడవచ్చు, కానీ ఒకసారి మాట ఇచ్చాక విశ్వాసంగా ఉంటారు. మీ శ్రద్ధ చిన్న చిన్న, ఆచరణాత్మక పనుల్లో కనిపిస్తుంది. మీ ఇంటిని మీరు శుభ్రంగా, క్రమంగా, ప్రశాంతంగా ఉంచుతారు.</translation>
    </message>
    <message>
        <source>Your abdomen and bowels are sensitive. You may suffer from indigestion or nerves.</source>
        <translation>మీ ఉదరం, పేగులు సున్నితమైనవి. మీకు అజీర్ణం లేదా నరాల బలహీనత రావచ్చు.</translation>
    </message>
    <message>
        <source>You are tall and graceful with a well-balanced figure. Your face is attractive and pleasant, and your smile is charming. You have a fine, clear complexion.</source>
        <translation>మీరు పొడవుగా, హుందాగా, చక్కని సమతుల్య ఆకృతితో ఉంటారు. మీ ముఖం ఆకర్షణీయంగా, ఆహ్లాదకరంగా ఉంటుంది, మీ చిరునవ్వు మనోహరంగా ఉంటుంది. మీ ఛాయ నిర్మలంగా, స్వచ్ఛంగా ఉంటుంది.</translation>
    </message>
    <message>
        <source>You are charming, fair-minded and sociable. Your ruling planet Venus gives you grace, good manners and a love of art and beauty. As an air sign, you think clearly and enjoy sharing ideas. You seek harmony and dislike quarrels or crude behaviour. Like the Balance of your sign, you weigh every side before you decide. You have a strong sense of justice and will stand up for what is fair. Your tact makes you a natural peacemaker. Your words are pleasant, and you seldom give offence. Company pleases you, and you rarely like to be alone for long. You may find it hard to make up your mind, and chances can slip away while you hesitate. You may also try too hard to please others. Your refined taste shows in your dress and your home. You will find success when you trust your own judgment.</source>
        <translation>మీరు మనోహరులు, న్యాయబుద్ధి గలవారు, అందరితో కలిసిపోయేవారు. మీ అధిపతి గ్రహం శుక్రుడు మీకు హుందాతనం, మంచి నడవడి, కళల పట్ల, అందం పట్ల ప్రేమను ఇస్తాడు. వాయుతత్వ రాశి కావడంతో మీరు స్పష్టంగా ఆలోచిస్తారు, ఆలోచనలు పంచుకోవడం మీకు ఇష్టం. మీరు సామరస్యం కోరుకుంటారు, గొడవలు, మొరటు ప్రవర్తన మీకు నచ్చవు. మీ రాశి చిహ్నమైన త్రాసులా, నిర్ణయం తీసుకునే ముందు మీరు ప్రతి వైపునూ తూకం వేస్తారు. మీకు బలమైన న్యాయ భావన ఉంది, న్యాయమైనదాని కోసం మీరు నిలబడతారు. మీ లౌక్యం మిమ్మల్ని సహజమైన శాంతిదూతగా చేస్తుంది. మీ మాటలు మధురంగా ఉంటాయి, మీరు ఎవరినైనా నొప్పించడం అరుదు. ఇతరుల సాంగత్యం మీకు సంతోషాన్నిస్తుంది, ఎక్కువసేపు ఒంటరిగా ఉండటం మీకు అరుదుగా నచ్చుతుంది. నిర్ణయానికి రావడం మీకు కష్టం కావచ్చు, మీరు సంకోచిస్తుండగానే అవకాశాలు చేజారిపోవచ్చు. ఇతరులను సంతోషపెట్టడానికి మీరు మరీ ఎక్కువగా ప్రయత్నించవచ్చు కూడా. మీ సున్నితమైన అభిరుచి మీ వస్త్రధారణలో, మీ ఇంట్లో కనిపిస్తుంది. మీ సొంత వివేచనను నమ్మినప్పుడు మీకు విజయం దక్కుతుంది.</translation>
    </message>
    <message>
        <source>You do well in law, diplomacy, design, fashion, the arts, beauty or public relations. Your income can be good, but you may spend freely on beautiful things.</source>
        <translation>న్యాయశాస్త్రం, దౌత్యం, డిజైన్, ఫ్యాషన్, కళలు, సౌందర్య రంగం లేదా ప్రజాసంబంధాల్లో మీరు రాణిస్తారు. మీ ఆదాయం బాగుండవచ్చు, కానీ అందమైన వస్తువులపై మీరు ధారాళంగా ఖర్చు చేయవచ్చు.</translation>
    </message>
    <message>
        <source>You are romantic and happiest when married to a loving partner. Your home is elegant and peaceful. You will be a gentle, fair parent who avoids harsh words. Marriage brings out your best.</source>
        <translation>మీరు ప్రణయశీలురు; ప్రేమగల భాగస్వామిని పెళ్లాడినప్పుడు అత్యంత సంతోషంగా ఉంటారు. మీ ఇల్లు సొగసుగా, ప్రశాంతంగా ఉంటుంది. కఠినమైన మాటలకు దూరంగా ఉండే సౌమ్యమైన, న్యాయమైన తల్లిదండ్రులు మీరు అవుతారు. వివాహం మీలోని ఉత్తమ గుణాలను బయటకు తెస్తుంది.</translation>
    </message>
    <message>
        <source>Your lower abdomen, groin and kidneys need care. You may have bladder trouble or lower back pain.</source>
        <translation>మీ పొత్తికడుపు, గజ్జలు, మూత్రపిండాలకు శ్రద్ధ అవసరం. మీకు మూత్రాశయ సమస్య లేదా నడుము కింది భాగంలో నొప్పి రావచ్చు.</translation>
    </message>
    <message>
        <source>You are tall with a strong, firm build. Your eyes are dark and piercing, and your gaze can be magnetic.</source>
        <translation>మీరు పొడవుగా, బలమైన, దృఢమైన శరీరంతో ఉంటారు. మీ కళ్లు నల్లగా, చొచ్చుకుపోయేలా ఉంటాయి, మీ చూపులో అయస్కాంత ఆకర్షణ ఉండవచ్చు.</translation>
    </message>
    <message>
        <source>You are intense, determined and strong-willed. Your ruling planet Mars gives you courage, stamina and a fighting spirit. As a water sign, you feel things deeply, though you rarely show it. You are secretive and keep your plans to yourself until the time is right. You have sharp insight and can read people easily. Your loyalty to those you trust is complete. Once you have set a goal, you never give up. Like the Scorpion of your sign, you may sting when you are hurt or betrayed. You may be jealous or possessive at times. You may also find it hard to forgive. Your interest in hidden things, such as research or the mysteries of life, runs deep. You have great powers of healing and renewal. You are brave in danger and calm when others panic. Your strength will carry you through any crisis.</source>
        <translation>మీరు తీవ్రమైనవారు, పట్టుదల గలవారు, దృఢ సంకల్పం గలవారు. మీ అధిపతి గ్రహం కుజుడు మీకు ధైర్యం, సహనశక్తి, పోరాట స్ఫూర్తిని ఇస్తాడు. జలతత్వ రాశి కావడంతో మీరు విషయాలను లోతుగా అనుభవిస్తారు, అయినా దాన్ని అరుదుగా బయటపెడతారు. మీరు గుట్టుగా ఉంటారు, సరైన సమయం వచ్చేవరకు మీ ప్రణాళికలను మీలోనే దాచుకుంటారు. మీకు పదునైన అంతర్దృష్టి ఉంది, మనుషులను సులభంగా చదవగలరు. మీరు నమ్మినవారి పట్ల మీ విశ్వాసం సంపూర్ణం. ఒకసారి లక్ష్యం పెట్టుకుంటే మీరు ఎప్పుడూ వెనకడుగు వేయరు. మీ రాశి చిహ్నమైన తేలులా, గాయపడినప్పుడు లేదా మోసపోయినప్పుడు మీరు కుట్టవచ్చు. కొన్నిసార్లు మీరు అసూయగా లేదా అధికారం చెలాయించేలా ఉండవచ్చు. క్షమించడం మీకు కష్టంగా కూడా అనిపించవచ్చు. పరిశోధన లేదా జీవిత రహస్యాల వంటి దాగి ఉన్న విషయాలపై మీ ఆసక్తి లోతైనది. మీలో స్వస్థపరిచే, నవీకరించే గొప్ప శక్తులు ఉన్నాయి. ప్రమాదంలో మీరు ధైర్యంగా ఉంటారు, ఇతరులు కంగారుపడినప్పుడు ప్రశాంతంగా ఉంటారు. మీ బలం ఏ సంక్షోభం నుండైనా మిమ్మల్ని గట్టెక్కిస్తుంది.</translation>
    </message>
    <message>
        <source>You excel in research, medicine, surgery, detective or police work, insurance, mining and any field that deals with secrets or hidden resources. You are shrewd with money and may keep savings that others know nothing about. Finances tend to improve after mid-life.</source>
        <translation>పరిశోధన, వైద్యం, శస్త్రచికిత్స, డిటెక్టివ్ లేదా పోలీసు పని, బీమా, గనులు, రహస్యాలతో లేదా దాగి ఉన్న వనరులతో ముడిపడిన ఏ రంగంలోనైనా మీరు రాణిస్తారు. డబ్బు విషయంలో మీరు చాకచక్యం గలవారు; ఇతరులకు ఏమాత్రం తెలియని పొదుపు మీకు ఉండవచ్చు. మధ్య వయసు తర్వాత ఆర్థిక స్థితి సాధారణంగా మెరుగుపడుతుంది.</translation>
    </message>
    <message>
        <source>You love with great passion and expect total loyalty in return. Your feelings run deep, and you may be jealous if you feel neglected. You are a devoted spouse who guards the home and family fiercely. You will be a protective parent. Trust is the key to your happy marriage.</source>
        <translation>మీరు గాఢమైన అనురాగంతో ప్రేమిస్తారు, బదులుగా సంపూర్ణ విశ్వాసాన్ని ఆశిస్తారు. మీ భావాలు లోతైనవి, నిర్లక్ష్యానికి గురైనట్లు అనిపిస్తే మీరు అసూయపడవచ్చు. మీరు ఇంటినీ కుటుంబాన్నీ పట్టుదలగా కాపాడుకునే అంకితభావం గల జీవిత భాగస్వామి. మీరు పిల్లలను కాపాడే తల్లిదండ్రులు అవుతారు. నమ్మకమే మీ సంతోషకరమైన వైవాహిక జీవితానికి కీలకం.</translation>
    </message>
    <message>
        <source>Your reproductive and urinary organs are sensitive. You may suffer from infections or bladder complaints.</source>
        <translation>మీ పునరుత్పత్తి, మూత్ర అవయవాలు సున్నితమైనవి. మీకు ఇన్ఫెక్షన్లు లేదా మూత్రాశయ సమస్యలు రావచ్చు.</translation>
    </message>
    <message>
        <source>You are of average height with a well-proportioned, athletic build and strong thighs. Your face is open and cheerful, with a high forehead and bright, honest eyes.</source>
        <translation>మీరు మధ్యస్థ ఎత్తులో, సమపాళ్లలో ఉండే క్రీడాకారుడి వంటి శరీరం, బలమైన తొడలతో ఉంటారు. మీ ముఖం నిష్కపటంగా, ఉల్లాసంగా ఉంటుంది; ఎత్తైన నుదురు, ప్రకాశవంతమైన, నిజాయితీ నిండిన కళ్లు ఉంటాయి.</translation>
    </message>
    <message>
        <source>You are cheerful, honest and optimistic. Your ruling planet Jupiter gives you wisdom and faith. As a fire sign, you are lively and bold. You love freedom, open spaces and travel to distant lands. You enjoy learning about religion, law and philosophy. Your sense of justice is strong. Like the Archer of your sign, you aim high and far. You may speak too bluntly. You may also promise more than you can give. You are generous and kind, and you enjoy helping others grow. Your good luck will grow with your wisdom.</source>
        <translation>మీరు ఉల్లాసంగా, నిజాయితీగా, ఆశావాదంతో ఉంటారు. మీ అధిపతి గ్రహం గురువు మీకు జ్ఞానాన్ని, ఆధ్యాత్మిక విశ్వాసాన్ని ఇస్తాడు. అగ్నితత్వ రాశి కావడంతో మీరు ఉత్సాహంగా, ధైర్యంగా ఉంటారు. స్వేచ్ఛ, విశాలమైన ప్రదేశాలు, సుదూర దేశాలకు ప్రయాణం మీకు ఇష్టం. ధర్మం, న్యాయశాస్త్రం, తత్వశాస్త్రం గురించి తెలుసుకోవడం మీకు ఆనందం. మీ న్యాయ భావన బలమైనది. మీ రాశి చిహ్నమైన విలుకాడిలా మీరు ఎత్తుకు, దూరానికి గురి పెడతారు. మీరు మరీ ముక్కుసూటిగా మాట్లాడవచ్చు. ఇవ్వగలిగిన దానికన్నా ఎక్కువ వాగ్దానం చేయవచ్చు కూడా. మీరు ఉదారులు, దయగలవారు, ఇతరులు ఎదగడానికి సాయం చేయడం మీకు ఆనందం. మీ జ్ఞానంతో పాటు మీ అదృష్టమూ పెరుగుతుంది.</translation>
    </message>
    <message>
        <source>You do well as a teacher, lawyer, priest, professor, publisher, travel agent or sports coach, or in any work that involves ideas and travel. Your luck with money is often good. You are generous and may give freely, so save some for later.</source>
        <translation>ఉపాధ్యాయుడిగా, న్యాయవాదిగా, పూజారిగా, ప్రొఫెసర్‌గా, ప్రచురణకర్తగా, ట్రావెల్ ఏజెంట్‌గా లేదా క్రీడా శిక్షకుడిగా, లేదా ఆలోచనలు, ప్రయాణాలతో కూడిన ఏ పనిలోనైనా మీరు రాణిస్తారు. డబ్బు విషయంలో మీ అదృష్టం తరచూ బాగుంటుంది. మీరు ఉదారులు, ధారాళంగా ఇచ్చేయవచ్చు, కాబట్టి కొంత భవిష్యత్తు కోసం దాచుకోండి.</translation>
    </message>
    <message>
        <source>You need a partner who gives you freedom and shares your love of adventure. Your honesty and good humour make romance fun. You may delay marriage until you feel ready to settle. You will be a kind, encouraging parent who teaches your children high ideals. Friends and guests are always welcome in your home.</source>
        <translation>మీకు స్వేచ్ఛనిచ్చే, సాహసం పట్ల మీ ప్రేమను పంచుకునే భాగస్వామి కావాలి. మీ నిజాయితీ, హాస్యప్రియత్వం ప్రేమను సరదాగా మారుస్తాయి. స్థిరపడటానికి సిద్ధంగా ఉన్నట్లు అనిపించేవరకు మీరు పెళ్లిని వాయిదా వేయవచ్చు. మీ పిల్లలకు ఉన్నత ఆదర్శాలను నేర్పే దయగల, ప్రోత్సహించే తల్లిదండ్రులు మీరు అవుతారు. మీ ఇంట్లో స్నేహితులకు, అతిథులకు ఎప్పుడూ స్వాగతం ఉంటుంది.</translation>
    </message>
    <message>
        <source>Your thighs, hips and liver are the areas to watch. You may suffer from sciatica, hip strain or liver trouble if you overeat. Regular exercise will keep you fit.</source>
        <translation>మీ తొడలు, తుంటి, కాలేయం గమనించవలసిన భాగాలు. మీరు అతిగా తింటే సయాటికా, తుంటి బెణుకు లేదా కాలేయ సమస్యలు రావచ్చు. క్రమం తప్పని వ్యాయామం మిమ్మల్ని ఆరోగ్యంగా ఉంచుతుంది.</translation>
    </message>
    <message>
        <source>You are of average height with a lean, bony frame. Your face is serious, with sharp features and a thin nose.</source>
        <translation>మీరు మధ్యస్థ ఎత్తులో, సన్నని, ఎముకలు కనిపించే శరీరంతో ఉంటారు. మీ ముఖం గంభీరంగా ఉంటుంది; తీక్షణమైన ముఖ కవళికలు, సన్నని ముక్కు ఉంటాయి.</translation>
    </message>
    <message>
        <source>You are ambitious, disciplined and hard-working. Your ruling planet Saturn gives you patience, endurance and a strong sense of duty. As an earth sign, you are practical and realistic. You plan carefully and climb steadily toward your goals. You are reliable and keep your word. You respect tradition and those in authority. Your sense of responsibility is strong, even from a young age. Like the Crocodile of your sign, you can wait patiently for the right moment. You may seem cold or reserved to those who do not know you. You may also worry too much and expect the worst. Thrift comes naturally to you. You often grow happier and more relaxed as you get older. Your persistence will bring you lasting success.</source>
        <translation>మీరు ఆశయం గలవారు, క్రమశిక్షణ గలవారు, కష్టపడి పనిచేసేవారు. మీ అధిపతి గ్రహం శని మీకు ఓర్పు, సహనశక్తి, బలమైన కర్తవ్య భావనను ఇస్తాడు. భూతత్వ రాశి కావడంతో మీరు ఆచరణాత్మకంగా, వాస్తవికంగా ఉంటారు. మీరు జాగ్రత్తగా ప్రణాళిక వేసుకుని మీ లక్ష్యాల వైపు నిలకడగా ఎదుగుతారు. మీరు నమ్మదగినవారు, మాట నిలబెట్టుకుంటారు. సంప్రదాయాన్ని, అధికారంలో ఉన్నవారిని మీరు గౌరవిస్తారు. చిన్న వయసు నుండే మీలో బాధ్యతా భావం బలంగా ఉంటుంది. మీ రాశి చిహ్నమైన మొసలిలా, సరైన క్షణం కోసం మీరు ఓపికగా వేచి ఉండగలరు. మిమ్మల్ని తెలియనివారికి మీరు ముభావంగా లేదా దూరంగా ఉన్నట్లు అనిపించవచ్చు. మీరు మరీ ఎక్కువగా ఆందోళన చెందుతూ, చెడునే ఊహించవచ్చు కూడా. పొదుపు మీకు సహజంగా అలవడుతుంది. వయసు పెరిగే కొద్దీ మీరు తరచూ మరింత సంతోషంగా, నిశ్చింతగా మారతారు. మీ పట్టుదల మీకు శాశ్వత విజయాన్ని తెస్తుంది.</translation>
    </message>
    <message>
        <source>You do well in business, government, administration, engineering, mining or construction. You handle money carefully and will build lasting wealth slowly but surely.</source>
        <translation>వ్యాపారం, ప్రభుత్వం, పరిపాలన, ఇంజినీరింగ్, గనులు లేదా నిర్మాణ రంగంలో మీరు రాణిస్తారు. మీరు డబ్బును జాగ్రత్తగా నిర్వహిస్తారు, నెమ్మదిగానే అయినా నిశ్చయంగా శాశ్వత సంపదను కూడబెడతారు.</translation>
    </message>
    <message>
        <source>You may be cautious in love and slow to show your feelings. Your loyalty, once given, is deep and lasting. You often marry for stability and may choose a mature partner. You take your duties to your family seriously and will work hard to provide for them. Your home is orderly and secure. Warmth grows in your marriage as the years pass.</source>
        <translation>ప్రేమలో మీరు జాగ్రత్తగా, భావాలను బయటపెట్టడంలో నెమ్మదిగా ఉండవచ్చు. ఒకసారి ఇచ్చిన మీ విశ్వాసం లోతైనది, శాశ్వతమైనది. తరచూ స్థిరత్వం కోసం పెళ్లి చేసుకుంటారు, పరిణతి గల భాగస్వామిని ఎంచుకోవచ్చు. కుటుంబం పట్ల బాధ్యతలను తీవ్రంగా తీసుకుని, వారి అవసరాలు తీర్చడానికి కష్టపడతారు. మీ ఇల్లు క్రమబద్ధంగా, సురక్షితంగా ఉంటుంది. ఏళ్లు గడిచే కొద్దీ మీ వైవాహిక జీవితంలో ఆత్మీయత పెరుగుతుంది.</translation>
    </message>
    <message>
        <source>Your knees, joints and bones need care. You may suffer from stiffness, rheumatism or dry skin.</source>
        <translation>మీ మోకాళ్లు, కీళ్లు, ఎముకలకు శ్రద్ధ అవసరం. మీకు బిగుసుకుపోవడం, కీళ్లవాతం లేదా పొడిబారిన చర్మం వంటి సమస్యలు రావచ్చు.</translation>
    </message>
    <message>
        <source>You are likely to be short to medium in height with a sturdy, well-formed build. Your face is pleasant and often attractive, with a clear complexion and a friendly expression. Quiet dignity marks the way you move.</source>
        <translation>మీరు పొట్టి నుండి మధ్యస్థ ఎత్తు ఉండే అవకాశం ఉంది; శరీరం దృఢంగా, చక్కని ఆకృతితో ఉంటుంది. ముఖం ఆహ్లాదకరంగా, తరచూ ఆకర్షణీయంగా ఉంటుంది; ఛాయ స్వచ్ఛం, ముఖభావం స్నేహపూర్వకం. మీ కదలికల్లో నిశ్శబ్ద హుందాతనం కనిపిస్తుంది.</translation>
    </message>
    <message>
        <source>You are friendly, original and independent. Your ruling planet Saturn gives you patience and a serious mind. As an air sign, you love ideas and new ways of thinking. You care about humanity and wish to make the world better. You make friends easily with people from all walks of life. Your mind is inventive and often ahead of its time. Like the Water Carrier, you pour out your gifts for others. You may seem detached or aloof in personal matters. You may also be stubborn once your mind is made up. You value truth and freedom above comfort and tradition. Your vision of a better future will inspire many people.</source>
        <translation>మీరు స్నేహశీలురు, మౌలిక ఆలోచనలు గలవారు, స్వతంత్రులు. మీ అధిపతి గ్రహం శని మీకు ఓర్పును, గంభీరమైన మనసును ఇస్తాడు. వాయుతత్వ రాశి కావడంతో ఆలోచనలు, కొత్త ఆలోచనా విధానాలు మీకు ఇష్టం. మానవాళి పట్ల మీకు శ్రద్ధ ఉంది, ప్రపంచాన్ని మెరుగుపరచాలని మీరు కోరుకుంటారు. అన్ని వర్గాల ప్రజలతో మీరు సులభంగా స్నేహం చేస్తారు. మీ మనసు సృజనాత్మకమైనది, తరచూ తన కాలం కన్నా ముందుంటుంది. నీరు మోసేవాడిలా, మీరు మీ వరాలను ఇతరుల కోసం ధారపోస్తారు. వ్యక్తిగత విషయాల్లో మీరు నిర్లిప్తంగా లేదా దూరంగా ఉన్నట్లు అనిపించవచ్చు. ఒకసారి నిర్ణయించుకున్నాక మీరు మొండిగా కూడా ఉండవచ్చు. సౌకర్యం, సంప్రదాయం కన్నా సత్యానికి, స్వేచ్ఛకు మీరు ఎక్కువ విలువ ఇస్తారు. మెరుగైన భవిష్యత్తు గురించి మీ దార్శనికత ఎంతో మందికి స్ఫూర్తినిస్తుంది.</translation>
    </message>
    <message>
        <source>You are suited to science, technology, research, social work, astrology or any work that serves a group or a cause. You earn steadily and may spend your money on friends or on helping others.</source>
        <translation>శాస్త్రం, సాంకేతికత, పరిశోధన, సామాజిక సేవ, జ్యోతిషం లేదా ఒక సమూహానికి గాని ఒక ఆశయానికి గాని సేవ చేసే ఏ పనైనా మీకు సరిపోతుంది. మీరు నిలకడగా సంపాదిస్తారు, మీ డబ్బును స్నేహితుల కోసం లేదా ఇతరులకు సాయం చేయడానికి ఖర్చు చేయవచ్చు.</translation>
    </message>
    <message>
        <source>You value friendship in love and need a partner who respects your freedom. Your marriage works best as an equal partnership. You will be a fair, open-minded parent who listens.</source>
        <translation>ప్రేమలో మీరు స్నేహానికి విలువ ఇస్తారు, మీ స్వేచ్ఛను గౌరవించే భాగస్వామి మీకు కావాలి. మీ వివాహం సమాన భాగస్వామ్యంగా ఉన్నప్పుడు ఉత్తమంగా సాగుతుంది. పిల్లల మాట వినే న్యాయమైన, విశాల దృక్పథం గల తల్లిదండ్రులు మీరు అవుతారు.</translation>
    </message>
    <message>
        <source>Your calves, ankles and circulation need care. You may suffer from cramps, varicose veins or swollen ankles. You should keep active and not stand too long.</source>
        <translation>మీ పిక్కలు, చీలమండలు, రక్తప్రసరణకు శ్రద్ధ అవసరం. మీకు కండరాలు పట్టేయడం, ఉబ్బిన సిరలు లేదా చీలమండల వాపు రావచ్చు. మీరు చురుకుగా ఉండాలి, ఎక్కువసేపు నిలబడకూడదు.</translation>
    </message>
    <message>
        <source>You are likely to be short with a soft, fleshy build and small hands and feet. Your eyes are large and dreamy, and your complexion is pale and fair.</source>
        <translation>మీరు పొట్టిగా, మృదువైన, నిండైన శరీరంతో, చిన్న చేతులు, పాదాలతో ఉండే అవకాశం ఉంది. మీ కళ్లు పెద్దవిగా, కలలు కంటున్నట్లుగా ఉంటాయి, మీ ఛాయ లేతగా, తెల్లగా ఉంటుంది.</translation>
    </message>
    <message>
        <source>You are kind, gentle and deeply compassionate. Your ruling planet Jupiter gives you wisdom, faith and a generous heart. As a water sign, you are emotional and highly intuitive. You feel the pain of others and will help anyone in need. Your imagination is rich, and you may have artistic or musical talent. Spiritual life and quiet reflection draw you strongly. Like the Double Fish of your sign, you may swim in two directions at once. You may lack confidence or find it hard to make decisions. You may also escape into dreams when life is harsh. You are humble, patient and easy to please. You forgive easily and hate to hurt anyone. Your faith will guide you through every difficulty.</source>
        <translation>మీరు దయగలవారు, సౌమ్యులు, ఎంతో కరుణ గలవారు. మీ అధిపతి గ్రహం గురువు మీకు జ్ఞానం, ఆధ్యాత్మిక విశ్వాసం, ఉదార హృదయం ఇస్తాడు. జలతత్వ రాశి కావడంతో మీరు భావోద్వేగపరులు, అపారమైన అంతర్దృష్టి గలవారు. ఇతరుల బాధను మీరు అనుభవిస్తారు, అవసరంలో ఉన్న ఎవరికైనా సాయం చేస్తారు. మీ కల్పనాశక్తి గొప్పది, మీలో కళా లేదా సంగీత ప్రతిభ ఉండవచ్చు. ఆధ్యాత్మిక జీవితం, ప్రశాంత చింతన మిమ్మల్ని బలంగా ఆకర్షిస్తాయి. మీ రాశి చిహ్నమైన రెండు చేపల్లా, మీరు ఒకేసారి రెండు దిశల్లో ఈదవచ్చు. మీలో ఆత్మవిశ్వాసం తక్కువగా ఉండవచ్చు లేదా నిర్ణయాలు తీసుకోవడం కష్టంగా అనిపించవచ్చు. జీవితం కఠినంగా ఉన్నప్పుడు మీరు కలల్లోకి తప్పించుకోవచ్చు కూడా. మీరు వినయశీలురు, ఓర్పు గలవారు, సులభంగా సంతృప్తిపడతారు. మీరు తేలికగా క్షమిస్తారు, ఎవరినైనా బాధపెట్టడం మీకు అస్సలు ఇష్టం ఉండదు. మీ విశ్వాసం ప్రతి కష్టంలోనూ మీకు దారి చూపుతుంది.</translation>
    </message>
    <message>
        <source>You do well in medicine, nursing, charity, religion, music, art, film or work near water and the sea. Your generosity is great, and you may lend or give money too freely. You will gain most when you work with a practical partner.</source>
        <translation>వైద్యం, నర్సింగ్, దాతృత్వం, ధర్మం, సంగీతం, కళ, సినిమా లేదా నీటికి, సముద్రానికి దగ్గరగా చేసే పనుల్లో మీరు రాణిస్తారు. మీ ఉదారత గొప్పది, మీరు డబ్బును మరీ ధారాళంగా అప్పు ఇవ్వవచ్చు లేదా దానం చేయవచ్చు. ఆచరణాత్మకమైన భాగస్వామితో కలిసి పనిచేసినప్పుడు మీకు ఎక్కువ లాభం కలుగుతుంది.</translation>
    </message>
    <message>
        <source>You are romantic, tender and devoted in love. Your partner will find you caring and understanding. You may idealise the one you love, so choose with care. You will be a gentle, loving parent and make your home a peaceful haven. In return, your family will cherish your kindness and gentle care.</source>
        <translation>ప్రేమలో మీరు ప్రణయశీలురు, సుతిమెత్తనివారు, అంకితభావం గలవారు. మీ భాగస్వామికి మీరు శ్రద్ధ చూపేవారిగా, అర్థం చేసుకునేవారిగా కనిపిస్తారు. మీరు ప్రేమించినవారిని ఆదర్శమూర్తిగా భావించవచ్చు, కాబట్టి జాగ్రత్తగా ఎంచుకోండి. మీరు సౌమ్యమైన, ప్రేమగల తల్లిదండ్రులు అవుతారు, మీ ఇంటిని ప్రశాంతమైన ఆశ్రయంగా మారుస్తారు. బదులుగా మీ కుటుంబం మీ దయను, సౌమ్యమైన సంరక్షణను ఎంతో అపురూపంగా చూసుకుంటుంది.</translation>
    </message>
    <message>
        <source>Your feet are your weak point, and you may suffer from swollen feet, gout or corns. You should wear soft shoes and rest your feet.</source>
        <translation>మీ పాదాలు మీ బలహీనమైన భాగం; మీకు పాదాల వాపు, గౌట్ లేదా ఆనెలు రావచ్చు. మీరు మెత్తని చెప్పులు వేసుకోవాలి, మీ పాదాలకు విశ్రాంతి ఇవ్వాలి.</translation>
    </message>
    <message>
        <source>Mesha</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>మేష</translation>
    </message>
    <message>
        <source>Mars</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>కుజుడు</translation>
    </message>
    <message>
        <source>Aries</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>ఏరీస్</translation>
    </message>
    <message>
        <source>Fire</source>
        <extracomment>A value in a sign&apos;s profile, for Inborn Nature: the sign&apos;s element.</extracomment>
        <translation>అగ్ని</translation>
    </message>
    <message>
        <source>The Ram</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>పొట్టేలు</translation>
    </message>
    <message>
        <source>Red, Brown, Copper</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>ఎరుపు, గోధుమ, రాగి రంగు</translation>
    </message>
    <message>
        <source>Movable</source>
        <extracomment>A value in a sign&apos;s profile, for Type Of Sign: movable, fixed or dual.</extracomment>
        <translation>చర</translation>
    </message>
    <message>
        <source>Male</source>
        <extracomment>A value in a sign&apos;s profile, for Gender: a male or female sign.</extracomment>
        <translation>పురుష</translation>
    </message>
    <message>
        <source>Barren</source>
        <extracomment>A value in a sign&apos;s profile, for Barren / Fruitful: how fruitful the sign is.</extracomment>
        <translation>వంధ్య</translation>
    </message>
    <message>
        <source>Kshatriya</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Caste: the sign&apos;s varna.</extracomment>
        <translation>క్షత్రియ</translation>
    </message>
    <message>
        <source>Dwara</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Position: Dwara, Bahya or Garbha.</extracomment>
        <translation>ద్వార</translation>
    </message>
    <message>
        <source>Mineral (Dhatu)</source>
        <extracomment>A value in a sign&apos;s profile, for Constituent Character: mineral, vegetable or animal.</extracomment>
        <translation>ఖనిజం (ధాతు)</translation>
    </message>
    <message>
        <source>Head</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>తల</translation>
    </message>
    <message>
        <source>Short</source>
        <extracomment>A value in a sign&apos;s profile, for Physique: the build of people born under the sign.</extracomment>
        <translation>పొట్టి</translation>
    </message>
    <message>
        <source>Leo, Sagittarius, Gemini, Aquarius, Libra</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>సింహం, ధనుస్సు, మిథునం, కుంభం, తుల</translation>
    </message>
    <message>
        <source>Scorpio, Pisces, Cancer</source>
        <extracomment>A value in a sign&apos;s profile, for Not Compatible With: signs&apos; names.</extracomment>
        <translation>వృశ్చికం, మీనం, కర్కాటకం</translation>
    </message>
    <message>
        <source>Monday, Tuesday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>సోమవారం, మంగళవారం</translation>
    </message>
    <message>
        <source>East</source>
        <extracomment>A value in a sign&apos;s profile, for Best Direction: a compass direction.</extracomment>
        <translation>తూర్పు</translation>
    </message>
    <message>
        <source>Coral</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>పగడం</translation>
    </message>
    <message>
        <source>Night</source>
        <extracomment>A value in a sign&apos;s profile, for Best Period Of Activity: a time of day.</extracomment>
        <translation>రాత్రి</translation>
    </message>
    <message>
        <source>Vrishabha</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>వృషభ</translation>
    </message>
    <message>
        <source>Venus</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>శుక్రుడు</translation>
    </message>
    <message>
        <source>Taurus</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>టారస్</translation>
    </message>
    <message>
        <source>Earth</source>
        <extracomment>A value in a sign&apos;s profile, for Inborn Nature: the sign&apos;s element.</extracomment>
        <translation>భూమి</translation>
    </message>
    <message>
        <source>The Bull</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>ఎద్దు</translation>
    </message>
    <message>
        <source>White</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>తెలుపు</translation>
    </message>
    <message>
        <source>Fixed</source>
        <extracomment>A value in a sign&apos;s profile, for Type Of Sign: movable, fixed or dual.</extracomment>
        <translation>స్థిర</translation>
    </message>
    <message>
        <source>Female</source>
        <extracomment>A value in a sign&apos;s profile, for Gender: a male or female sign.</extracomment>
        <translation>స్త్రీ</translation>
    </message>
    <message>
        <source>Semi-Fruitful</source>
        <extracomment>A value in a sign&apos;s profile, for Barren / Fruitful: how fruitful the sign is.</extracomment>
        <translation>అర్ధ ఫలవంతం</translation>
    </message>
    <message>
        <source>Vaisya</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Caste: the sign&apos;s varna.</extracomment>
        <translation>వైశ్య</translation>
    </message>
    <message>
        <source>Bahya</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Position: Dwara, Bahya or Garbha.</extracomment>
        <translation>బాహ్య</translation>
    </message>
    <message>
        <source>Vegetable (Moola)</source>
        <extracomment>A value in a sign&apos;s profile, for Constituent Character: mineral, vegetable or animal.</extracomment>
        <translation>వృక్షం (మూల)</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>ముఖం</translation>
    </message>
    <message>
        <source>Cancer, Virgo, Scorpio, Capricorn, Pisces</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>కర్కాటకం, కన్య, వృశ్చికం, మకరం, మీనం</translation>
    </message>
    <message>
        <source>Gemini, Aquarius, Libra</source>
        <extracomment>A value in a sign&apos;s profile, for Not Compatible With: signs&apos; names.</extracomment>
        <translation>మిథునం, కుంభం, తుల</translation>
    </message>
    <message>
        <source>Thursday, Friday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>గురువారం, శుక్రవారం</translation>
    </message>
    <message>
        <source>South</source>
        <extracomment>A value in a sign&apos;s profile, for Best Direction: a compass direction.</extracomment>
        <translation>దక్షిణం</translation>
    </message>
    <message>
        <source>Pink, Green</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>గులాబీ, ఆకుపచ్చ</translation>
    </message>
    <message>
        <source>Diamond</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>వజ్రం</translation>
    </message>
    <message>
        <source>Mithuna</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>మిథున</translation>
    </message>
    <message>
        <source>Mercury</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>బుధుడు</translation>
    </message>
    <message>
        <source>Gemini</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>జెమిని</translation>
    </message>
    <message>
        <source>Air</source>
        <extracomment>A value in a sign&apos;s profile, for Inborn Nature: the sign&apos;s element.</extracomment>
        <translation>వాయువు</translation>
    </message>
    <message>
        <source>The Twins</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>కవలలు</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>ఆకుపచ్చ</translation>
    </message>
    <message>
        <source>Mixed</source>
        <extracomment>A value in a sign&apos;s profile, for Type Of Sign: movable, fixed or dual.</extracomment>
        <translation>ద్విస్వభావ</translation>
    </message>
    <message>
        <source>Sudra</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Caste: the sign&apos;s varna.</extracomment>
        <translation>శూద్ర</translation>
    </message>
    <message>
        <source>Garbha</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Position: Dwara, Bahya or Garbha.</extracomment>
        <translation>గర్భ</translation>
    </message>
    <message>
        <source>Animal (Jeeva)</source>
        <extracomment>A value in a sign&apos;s profile, for Constituent Character: mineral, vegetable or animal.</extracomment>
        <translation>జంతువు (జీవ)</translation>
    </message>
    <message>
        <source>Shoulders</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>భుజాలు</translation>
    </message>
    <message>
        <source>Even</source>
        <extracomment>A value in a sign&apos;s profile, for Physique: the build of people born under the sign.</extracomment>
        <translation>మధ్యస్థం</translation>
    </message>
    <message>
        <source>Aries, Leo, Libra, Sagittarius, Aquarius</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>మేషం, సింహం, తుల, ధనుస్సు, కుంభం</translation>
    </message>
    <message>
        <source>Taurus, Virgo, Capricorn</source>
        <extracomment>A value in a sign&apos;s profile, for Not Compatible With: signs&apos; names.</extracomment>
        <translation>వృషభం, కన్య, మకరం</translation>
    </message>
    <message>
        <source>Monday, Wednesday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>సోమవారం, బుధవారం</translation>
    </message>
    <message>
        <source>West</source>
        <extracomment>A value in a sign&apos;s profile, for Best Direction: a compass direction.</extracomment>
        <translation>పడమర</translation>
    </message>
    <message>
        <source>Yellow, Purple, Blue</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>పసుపు, ఊదా, నీలం</translation>
    </message>
    <message>
        <source>Emerald</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>పచ్చ</translation>
    </message>
    <message>
        <source>Kataka</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>కటక</translation>
    </message>
    <message>
        <source>Moon</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>చంద్రుడు</translation>
    </message>
    <message>
        <source>Cancer</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>క్యాన్సర్</translation>
    </message>
    <message>
        <source>Water</source>
        <extracomment>A value in a sign&apos;s profile, for Inborn Nature: the sign&apos;s element.</extracomment>
        <translation>జలం</translation>
    </message>
    <message>
        <source>The Crab</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>పీత</translation>
    </message>
    <message>
        <source>Pink</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>గులాబీ</translation>
    </message>
    <message>
        <source>Fruitful</source>
        <extracomment>A value in a sign&apos;s profile, for Barren / Fruitful: how fruitful the sign is.</extracomment>
        <translation>ఫలవంతం</translation>
    </message>
    <message>
        <source>Brahmana</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Caste: the sign&apos;s varna.</extracomment>
        <translation>బ్రాహ్మణ</translation>
    </message>
    <message>
        <source>Chest</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>ఛాతీ</translation>
    </message>
    <message>
        <source>Virgo, Scorpio, Capricorn, Pisces, Taurus</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>కన్య, వృశ్చికం, మకరం, మీనం, వృషభం</translation>
    </message>
    <message>
        <source>Aries, Leo, Sagittarius</source>
        <extracomment>A value in a sign&apos;s profile, for Not Compatible With: signs&apos; names.</extracomment>
        <translation>మేషం, సింహం, ధనుస్సు</translation>
    </message>
    <message>
        <source>Monday, Thursday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>సోమవారం, గురువారం</translation>
    </message>
    <message>
        <source>North</source>
        <extracomment>A value in a sign&apos;s profile, for Best Direction: a compass direction.</extracomment>
        <translation>ఉత్తరం</translation>
    </message>
    <message>
        <source>White, Red, Yellow</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>తెలుపు, ఎరుపు, పసుపు</translation>
    </message>
    <message>
        <source>Pearl</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>ముత్యం</translation>
    </message>
    <message>
        <source>Simha</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>సింహ</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>సూర్యుడు</translation>
    </message>
    <message>
        <source>Leo</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>లియో</translation>
    </message>
    <message>
        <source>The Lion</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>సింహం</translation>
    </message>
    <message>
        <source>Heart &amp; Stomach</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>గుండె, పొట్ట</translation>
    </message>
    <message>
        <source>Tall</source>
        <extracomment>A value in a sign&apos;s profile, for Physique: the build of people born under the sign.</extracomment>
        <translation>పొడవు</translation>
    </message>
    <message>
        <source>Libra, Sagittarius, Aquarius, Aries, Gemini</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>తుల, ధనుస్సు, కుంభం, మేషం, మిథునం</translation>
    </message>
    <message>
        <source>Sunday, Monday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>ఆదివారం, సోమవారం</translation>
    </message>
    <message>
        <source>Orange, Red, Green</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>నారింజ, ఎరుపు, ఆకుపచ్చ</translation>
    </message>
    <message>
        <source>Ruby</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>కెంపు</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>A value in a sign&apos;s profile, for Best Period Of Activity: a time of day.</extracomment>
        <translation>పగలు</translation>
    </message>
    <message>
        <source>Kanya</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>కన్యా</translation>
    </message>
    <message>
        <source>Virgo</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>వర్గో</translation>
    </message>
    <message>
        <source>The Virgin</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>కన్యక</translation>
    </message>
    <message>
        <source>Multicolored</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>బహువర్ణం</translation>
    </message>
    <message>
        <source>Abdomen</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>ఉదరం</translation>
    </message>
    <message>
        <source>Scorpio, Capricorn, Pisces, Cancer</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>వృశ్చికం, మకరం, మీనం, కర్కాటకం</translation>
    </message>
    <message>
        <source>Wednesday, Friday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>బుధవారం, శుక్రవారం</translation>
    </message>
    <message>
        <source>Thula</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>తులా</translation>
    </message>
    <message>
        <source>Libra</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>లిబ్రా</translation>
    </message>
    <message>
        <source>The Balance</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>త్రాసు</translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>నలుపు</translation>
    </message>
    <message>
        <source>Lower Abdomen &amp; Groin</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>పొత్తికడుపు, గజ్జలు</translation>
    </message>
    <message>
        <source>Sagittarius, Aquarius, Aries, Gemini, Leo</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>ధనుస్సు, కుంభం, మేషం, మిథునం, సింహం</translation>
    </message>
    <message>
        <source>Friday, Wednesday, Thursday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>శుక్రవారం, బుధవారం, గురువారం</translation>
    </message>
    <message>
        <source>White, Green, Yellow</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>తెలుపు, ఆకుపచ్చ, పసుపు</translation>
    </message>
    <message>
        <source>Vrischika</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>వృశ్చిక</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>స్కార్పియో</translation>
    </message>
    <message>
        <source>The Scorpion</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>తేలు</translation>
    </message>
    <message>
        <source>Reddish Brown</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>ఎర్రటి గోధుమ</translation>
    </message>
    <message>
        <source>External Genitalia</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>బాహ్య జననాంగాలు</translation>
    </message>
    <message>
        <source>Capricorn, Pisces, Taurus, Cancer, Virgo</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>మకరం, మీనం, వృషభం, కర్కాటకం, కన్య</translation>
    </message>
    <message>
        <source>Monday, Tuesday, Thursday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>సోమవారం, మంగళవారం, గురువారం</translation>
    </message>
    <message>
        <source>Brown, Red, Yellow, White</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>గోధుమ, ఎరుపు, పసుపు, తెలుపు</translation>
    </message>
    <message>
        <source>Dhanus</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>ధనుస్</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>గురువు</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>సాజిటేరియస్</translation>
    </message>
    <message>
        <source>The Archer</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>విలుకాడు</translation>
    </message>
    <message>
        <source>Yellowish brown</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>పసుపు గోధుమ</translation>
    </message>
    <message>
        <source>Thighs</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>తొడలు</translation>
    </message>
    <message>
        <source>Aquarius, Aries, Gemini, Leo, Libra</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>కుంభం, మేషం, మిథునం, సింహం, తుల</translation>
    </message>
    <message>
        <source>Sunday, Thursday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>ఆదివారం, గురువారం</translation>
    </message>
    <message>
        <source>Yellow, Gray, Brown</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>పసుపు, బూడిద, గోధుమ</translation>
    </message>
    <message>
        <source>Yellow Sapphire</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>పుష్యరాగం</translation>
    </message>
    <message>
        <source>Makara</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>మకర</translation>
    </message>
    <message>
        <source>Saturn</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>శని</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>కాప్రికార్న్</translation>
    </message>
    <message>
        <source>The Crocodile</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>మొసలి</translation>
    </message>
    <message>
        <source>Knees</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>మోకాళ్లు</translation>
    </message>
    <message>
        <source>Pisces, Taurus, Cancer, Virgo, Scorpio</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>మీనం, వృషభం, కర్కాటకం, కన్య, వృశ్చికం</translation>
    </message>
    <message>
        <source>Saturday, Wednesday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>శనివారం, బుధవారం</translation>
    </message>
    <message>
        <source>Black, Blue</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>నలుపు, నీలం</translation>
    </message>
    <message>
        <source>Blue Sapphire</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>నీలమణి</translation>
    </message>
    <message>
        <source>Kumbha</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>కుంభ</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>అక్వేరియస్</translation>
    </message>
    <message>
        <source>The Water Carrier</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>నీరు మోసేవాడు</translation>
    </message>
    <message>
        <source>Deep Brown</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>ముదురు గోధుమ</translation>
    </message>
    <message>
        <source>Calves</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>పిక్కలు</translation>
    </message>
    <message>
        <source>Aquarius, Libra, Gemini</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>కుంభం, తుల, మిథునం</translation>
    </message>
    <message>
        <source>Thursday, Friday, Saturday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>గురువారం, శుక్రవారం, శనివారం</translation>
    </message>
    <message>
        <source>Blue, Black</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>నీలం, నలుపు</translation>
    </message>
    <message>
        <source>Meena</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>మీన</translation>
    </message>
    <message>
        <source>Pisces</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>పైసీస్</translation>
    </message>
    <message>
        <source>The Double Fish</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>రెండు చేపలు</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>నీలం</translation>
    </message>
    <message>
        <source>Feet</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>పాదాలు</translation>
    </message>
    <message>
        <source>Taurus, Cancer, Virgo, Scorpio, Capricorn</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>వృషభం, కర్కాటకం, కన్య, వృశ్చికం, మకరం</translation>
    </message>
    <message>
        <source>Thursday, Monday, Tuesday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>గురువారం, సోమవారం, మంగళవారం</translation>
    </message>
    <message>
        <source>Pink, Cream</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>గులాబీ, మీగడ రంగు</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>the window system &quot;%1&quot; is not installed</source>
        <extracomment>%1 is the name of a window system, such as xcb or wayland.</extracomment>
        <translation>విండో వ్యవస్థ &quot;%1&quot; ఇన్‌స్టాల్ కాలేదు</translation>
    </message>
    <message>
        <source>the window system &quot;%1&quot; named by %2 is not installed</source>
        <extracomment>%1 is the name of a window system, such as xcb or wayland; %2 is the option or variable that named it, -platform or QT_QPA_PLATFORM.</extracomment>
        <translation>%2 పేర్కొన్న విండో వ్యవస్థ &quot;%1&quot; ఇన్‌స్టాల్ కాలేదు</translation>
    </message>
    <message>
        <source>Application is already running</source>
        <extracomment>Said when the program is started while it already runs.</extracomment>
        <translation>ప్రోగ్రామ్ ఇప్పటికే నడుస్తోంది</translation>
    </message>
    <message>
        <source>no display for the window; --reading or --file print a reading without one</source>
        <extracomment>Said on standard error when there is no screen to show the window on; --reading and --file are options and stay as they are.</extracomment>
        <translation>విండోకు డిస్‌ప్లే లేదు; --reading లేదా --file విండో లేకుండానే ఫలితం చూపిస్తాయి</translation>
    </message>
    <message>
        <source>cannot make sure that only one Tavrin runs: %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason it cannot be used.</extracomment>
        <translation>ఒకే ఒక Tavrin నడిచేలా చూడలేకపోయాం: %1: %2</translation>
    </message>
    <message>
        <source>The reading %1 could not be handed to the Tavrin already running: %2.</source>
        <extracomment>%1 is the reading file&apos;s path, %2 the reason, a clause such as &quot;it does not answer&quot; (HandOver).</extracomment>
        <translation>ఫలితం %1 ను ఇప్పటికే నడుస్తున్న Tavrin కు అప్పగించలేకపోయాం: %2.</translation>
    </message>
</context>
<context>
    <name>TellAFriend</name>
    <message>
        <source>Your Name</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>మీ పేరు</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>దయచేసి మీ పేరు ఇవ్వండి</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>మీ ఈమెయిల్ చిరునామా</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>దయచేసి మీ ఈమెయిల్ ఇవ్వండి</translation>
    </message>
    <message>
        <source>Your Message</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>మీ సందేశం</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>దయచేసి మీ సందేశం రాయండి</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>స్నేహితుని పేరు</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>దయచేసి మీ స్నేహితుని పేరు ఇవ్వండి</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>స్నేహితుని ఈమెయిల్ చిరునామా</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>దయచేసి మీ స్నేహితుని ఈమెయిల్ ఇవ్వండి</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>దయచేసి వేర్వేరు ఈమెయిల్ చిరునామాలు ఇవ్వండి</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>దయచేసి సరైన ఈమెయిల్ చిరునామా ఇవ్వండి</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <extracomment>Asked every two weeks at start; a yes opens the download page.</extracomment>
        <translation>ఈ సాఫ్ట్‌వేర్‌కు కొత్త వెర్షన్ అందుబాటులో ఉండవచ్చు<byte value="xd"/>కొత్త వెర్షన్ కోసం చూడాలనుకుంటున్నారా?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Tavrin calculates your ascendant based on the lines on your Mercury fingers. This method is based on Indian Palmistry or Hasta Rekha. This software gives you different attributes that represent your personality. ©&#xa0;%1. All rights reserved.</source>
        <extracomment>The about box&apos;s description. %1 is the maker&apos;s name, after the copyright sign.</extracomment>
        <translation>Tavrin మీ బుధ వేళ్లపై ఉన్న రేఖల ఆధారంగా మీ లగ్నం లెక్కిస్తుంది. ఈ పద్ధతి భారతీయ హస్తసాముద్రికం, అంటే హస్తరేఖా శాస్త్రంపై ఆధారపడింది. మీ వ్యక్తిత్వాన్ని సూచించే వివిధ లక్షణాలను ఈ సాఫ్ట్‌వేర్ మీకు తెలియజేస్తుంది. ©&#xa0;%1. సర్వ హక్కులూ ప్రత్యేకించబడ్డాయి.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <extracomment>An offer in the about box, followed by a link to its details.</extracomment>
        <translation>ఇంటి నుండే వ్యాపార అవకాశం. మీ సొంత ఇంటర్నెట్ వ్యాపారం మొదలుపెట్టి ఆన్‌లైన్‌లో డబ్బు సంపాదించండి. ఈ సాఫ్ట్‌వేర్‌ను పూర్తిగా మీ వెబ్‌సైట్ బ్రాండ్‌తో పొందండి.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>A link; %1 is the maker&apos;s web address (http://www.velmora.example).</extracomment>
        <translation>%1 ను సందర్శించండి</translation>
    </message>
    <message>
        <source>Opens the %1 home page</source>
        <extracomment>Read out for the link above; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>%1 హోమ్ పేజీని తెరుస్తుంది</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <extracomment>A link after the offer: opens the offer&apos;s details in the web browser.</extracomment>
        <translation>మరిన్ని వివరాలకు క్లిక్ చేయండి.</translation>
    </message>
    <message>
        <source>Opens the offer of a fully branded copy</source>
        <extracomment>Read out for the link above.</extracomment>
        <translation>పూర్తిగా మీ బ్రాండ్‌తో ఉండే ప్రతి కోసం ఆఫర్‌ను తెరుస్తుంది</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the about box.</extracomment>
        <translation>సరే</translation>
    </message>
</context>
<context>
    <name>frmExitScreen</name>
    <message>
        <source>Programs like Tavrin can only be created and kept up to date with your support. The best way to support us is to visit the %1 site regularly and to join in its discussions and activities. Every single visit helps us go on.</source>
        <extracomment>A thank-you on the exit screen; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>Tavrin వంటి ప్రోగ్రాములను మీ మద్దతుతోనే సృష్టించి తాజాగా ఉంచగలం. మాకు మద్దతు ఇవ్వడానికి ఉత్తమ మార్గం %1 సైట్‌ను క్రమం తప్పకుండా సందర్శించి అక్కడి చర్చల్లో, కార్యక్రమాల్లో పాల్గొనడమే. మీరు చేసే ప్రతి ఒక్క సందర్శనా మేం ముందుకు సాగడానికి సాయపడుతుంది.</translation>
    </message>
    <message>
        <source>Please visit the %1 site regularly and take part in the discussions there. Without your regular visits we cannot go on supporting programs like this one, so drop by often and tell us what you think of them.</source>
        <extracomment>A thank-you on the exit screen; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>దయచేసి %1 సైట్‌ను క్రమం తప్పకుండా సందర్శించి అక్కడి చర్చల్లో పాల్గొనండి. మీ క్రమమైన సందర్శనలు లేకుండా ఇలాంటి ప్రోగ్రాములకు మేం మద్దతు కొనసాగించలేం, కాబట్టి తరచూ వచ్చి వాటి గురించి మీ అభిప్రాయం మాకు చెప్పండి.</translation>
    </message>
    <message>
        <source>%1 is a free online discussion forum for all things mystic. Visit it regularly and you&apos;ll help us to develop and maintain this software and others like it.</source>
        <extracomment>A thank-you on the exit screen; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>%1 అనేది రహస్య విద్యలన్నిటి గురించిన ఉచిత ఆన్‌లైన్ చర్చా వేదిక. దాన్ని క్రమం తప్పకుండా సందర్శిస్తే, ఈ సాఫ్ట్‌వేర్‌ను, ఇలాంటి ఇతర సాఫ్ట్‌వేర్‌లను అభివృద్ధి చేసి నిర్వహించడంలో మాకు సాయం చేసినవారవుతారు.</translation>
    </message>
    <message>
        <source>The %1 site needs your help! Visit it regularly and take part in the discussions there, and you will help us maintain this program and develop many more %1 programs for you all to enjoy.</source>
        <extracomment>A thank-you on the exit screen; %1 is the maker&apos;s name (Velmora), both times.</extracomment>
        <translation>%1 సైట్‌కు మీ సాయం కావాలి! దాన్ని క్రమం తప్పకుండా సందర్శించి అక్కడి చర్చల్లో పాల్గొంటే, ఈ ప్రోగ్రామ్‌ను నిర్వహించడంలో, మీరందరూ ఆనందించేలా మరెన్నో %1 ప్రోగ్రాములను రూపొందించడంలో మాకు సాయం చేసినవారవుతారు.</translation>
    </message>
    <message>
        <source>If you enjoyed Tavrin, you are sure to like the other %1 programs too. We make software on astrology, psychic readings, tarot, numerology and the occult, and every one of them is simple to use, fun and full of useful information.
Take a look at the whole %1 family of programs today, and if you like what you find, share them with your friends and family so that they can enjoy them as well. Most of our programs are free to download and try, and new titles join the collection regularly, so do come back often to see what is new.</source>
        <extracomment>Two paragraphs beside the exit screen&apos;s other texts; keep the line break between them. %1 is the maker&apos;s name (Velmora), both times.</extracomment>
        <translation>Tavrin మీకు నచ్చితే, ఇతర %1 ప్రోగ్రాములు కూడా మీకు తప్పకుండా నచ్చుతాయి. జ్యోతిషం, అతీంద్రియ శక్తితో ఫలితం చెప్పడం, టారో, సంఖ్యాశాస్త్రం, గూఢ విద్యలపై మేం సాఫ్ట్‌వేర్ తయారుచేస్తాం; వాటిలో ప్రతిదీ వాడటానికి సులభం, సరదాగా ఉంటుంది, ఉపయోగకరమైన సమాచారంతో నిండి ఉంటుంది.
ఈరోజే %1 ప్రోగ్రాముల కుటుంబం మొత్తాన్ని చూడండి; మీకు నచ్చితే, మీ స్నేహితులు, కుటుంబసభ్యులు కూడా ఆనందించేలా వారితో పంచుకోండి. మా ప్రోగ్రాముల్లో చాలావరకు ఉచితంగా డౌన్‌లోడ్ చేసుకుని ప్రయత్నించవచ్చు; సేకరణలో క్రమం తప్పకుండా కొత్తవి చేరుతుంటాయి, కాబట్టి కొత్తవేమిటో చూడటానికి తరచూ రండి.</translation>
    </message>
    <message>
        <source>Take me to %1 now</source>
        <extracomment>A check box that opens the maker&apos;s site; %1 is its host (www.velmora.example).</extracomment>
        <translation>ఇప్పుడే %1 కు తీసుకెళ్లండి</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>A button: ends the program.</extracomment>
        <translation>నిష్క్రమణ (&amp;x)</translation>
    </message>
    <message>
        <source>Download %1</source>
        <extracomment>A frame&apos;s caption: the maker&apos;s other programs to download; %1 is the maker&apos;s name.</extracomment>
        <translation>%1 డౌన్‌లోడ్‌లు</translation>
    </message>
    <message>
        <source>Click Here To Visit %1</source>
        <extracomment>A link to the maker&apos;s programs; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>%1 ను సందర్శించడానికి క్లిక్ చేయండి</translation>
    </message>
    <message>
        <source>Opens the page of the %1 programs</source>
        <extracomment>Read out for the link above; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>%1 ప్రోగ్రాముల పేజీని తెరుస్తుంది</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <extracomment>A frame&apos;s caption: a form that tells a friend about the program.</extracomment>
        <translation>స్నేహితునికి చెప్పండి</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>Read out for the box of one&apos;s own name.</extracomment>
        <translation>మీ పేరు</translation>
    </message>
    <message>
        <source>Your e-mail address</source>
        <extracomment>Read out for the box of one&apos;s own e-mail address.</extracomment>
        <translation>మీ ఈమెయిల్ చిరునామా</translation>
    </message>
    <message>
        <source>Friend&apos;s name</source>
        <extracomment>Read out for the box of the friend&apos;s name.</extracomment>
        <translation>స్నేహితుని పేరు</translation>
    </message>
    <message>
        <source>Friend&apos;s e-mail address</source>
        <extracomment>Read out for the box of the friend&apos;s e-mail address.</extracomment>
        <translation>స్నేహితుని ఈమెయిల్ చిరునామా</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <extracomment>A button: sends the form that tells a friend about the program.</extracomment>
        <translation>ఇప్పుడే స్నేహితునికి చెప్పండి (&amp;N)</translation>
    </message>
    <message>
        <source>Your message</source>
        <extracomment>Read out for the box of the message sent to the friend.</extracomment>
        <translation>మీ సందేశం</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>ఈమెయిల్ చిరునామాలో ఖాళీ ఉండకూడదు</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Please enter only letters</source>
        <extracomment>A message when a name box is given a key other than a letter or a blank.</extracomment>
        <translation>దయచేసి అక్షరాలు మాత్రమే ఇవ్వండి</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <extracomment>A message when a reading is asked for with an empty name box.</extracomment>
        <translation>దయచేసి మీ పేరు ఇవ్వండి</translation>
    </message>
    <message>
        <source>Talk palmistry with us! Join the free %1 discussion forum at %2</source>
        <extracomment>A link above the window&apos;s panels. %1 is the maker&apos;s name (Velmora), %2 the home site&apos;s host name (www.velmora.example).</extracomment>
        <translation>మాతో హస్తసాముద్రికం మాట్లాడండి! %2 లో ఉచిత %1 చర్చా వేదికలో చేరండి</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details. Click Here for more info on co-branding.</source>
        <extracomment>A link at the foot of the window offering a copy that carries the reader&apos;s own site&apos;s name. The English keeps two doubled blanks; a translation needs none.</extracomment>
        <translation>ఈ సాఫ్ట్‌వేర్‌ను మీ సైట్ కోసం కో-బ్రాండ్ చేయండి. మీ సైట్ పట్ల ఆదరణను, సందర్శకులను పెంచుకోండి. మీ సైట్ పేరు, లింక్‌ను ఇక్కడ ఉంచండి. వివరాలకు &quot;సహాయం&quot; చూడండి. కో-బ్రాండింగ్ గురించి మరింత సమాచారానికి ఇక్కడ క్లిక్ చేయండి.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <extracomment>A link at the foot of the window offering a copy branded for one&apos;s website.</extracomment>
        <translation>ఇంటి నుండే వ్యాపార అవకాశం. మీ సొంత ఇంటర్నెట్ వ్యాపారం మొదలుపెట్టి ఆన్‌లైన్‌లో డబ్బు సంపాదించండి. ఈ సాఫ్ట్‌వేర్‌ను పూర్తిగా మీ వెబ్‌సైట్ బ్రాండ్‌తో పొందండి. మరిన్ని వివరాలకు ఇక్కడ క్లిక్ చేయండి.</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>దయచేసి ఫైలును సరిచూడండి.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu bar&apos;s File menu.</extracomment>
        <translation>ఫైలు (&amp;F)</translation>
    </message>
    <message>
        <source>Get My &amp;Rasi Chart</source>
        <extracomment>A File menu item: works out the ascendant sign (rasi) from the name and count.</extracomment>
        <translation>నా రాశి చక్రం చూపండి (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Print Reading...</source>
        <extracomment>A File menu item: prints the reading on screen.</extracomment>
        <translation>ఫలితం ముద్రించండి (&amp;P)...</translation>
    </message>
    <message>
        <source>Export Reading as P&amp;DF...</source>
        <extracomment>A File menu item: saves the reading on screen as a PDF file.</extracomment>
        <translation>ఫలితం PDF గా ఎగుమతి (&amp;D)...</translation>
    </message>
    <message>
        <source>Reading for &amp;Two...</source>
        <extracomment>A File menu item: opens the dialog that reads two people&apos;s signs together.</extracomment>
        <translation>ఇద్దరి ఫలితం (&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>A File menu item: closes the window (the program then says goodbye).</extracomment>
        <translation>నిష్క్రమించండి (&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The menu bar&apos;s Language menu: chooses the language of the program&apos;s windows.</extracomment>
        <translation>భాష (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <extracomment>A Language menu item: the program speaks the desktop&apos;s language, as it does unless a person chooses one; the items below it are the languages by their own names.</extracomment>
        <translation>సిస్టమ్ భాష (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The menu bar&apos;s Help menu.</extracomment>
        <translation>సహాయం (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <extracomment>A Help menu item: opens the program&apos;s help pages in the web browser.</extracomment>
        <translation>ఆన్‌లైన్ సహాయం (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <extracomment>A Help menu item: opens the maker&apos;s home page in the web browser.</extracomment>
        <translation>మా వెబ్‌సైట్ చూడండి (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <extracomment>A Help menu item: opens the download page to look for a newer version.</extracomment>
        <translation>సాఫ్ట్‌వేర్ నవీకరణ కోసం చూడండి (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <extracomment>A Help menu item: shows the about box.</extracomment>
        <translation>సాఫ్ట్‌వేర్ గురించి (&amp;A)</translation>
    </message>
    <message>
        <source>Donate</source>
        <extracomment>A menu bar item of its own (a verb): opens the page for giving money to the maker.</extracomment>
        <translation>విరాళం ఇవ్వండి</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <extracomment>The title of the file dialog that opens a reading file.</extracomment>
        <translation>మూల ఫైలును ఎంచుకోండి</translation>
    </message>
    <message>
        <source>The reading could not be saved to
%1

%2</source>
        <extracomment>%1 is the file&apos;s full path, %2 the reason in the system&apos;s words.</extracomment>
        <translation>ఫలితం ఇక్కడ భద్రపరచబడలేదు:
%1

%2</translation>
    </message>
    <message>
        <source>The reading could not be printed.</source>
        <translation>ఫలితం ముద్రించబడలేదు.</translation>
    </message>
    <message>
        <source>Export Reading as PDF</source>
        <extracomment>The title of the file dialog that saves a reading as a PDF file.</extracomment>
        <translation>ఫలితం PDF గా ఎగుమతి</translation>
    </message>
    <message>
        <source>The reading could not be exported to
%1

%2</source>
        <extracomment>%1 is the file&apos;s full path, %2 the reason in the system&apos;s words.</extracomment>
        <translation>ఫలితం ఇక్కడికి ఎగుమతి కాలేదు:
%1

%2</translation>
    </message>
</context>
</TS>
