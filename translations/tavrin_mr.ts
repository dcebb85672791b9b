<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mr">
<context>
    <name>CommandLine</name>
    <message>
        <source>--%1 needs --reading or --file</source>
        <extracomment>%1 is an option&apos;s name without its dashes (format, output, ...).</extracomment>
        <translation>--%1 साठी --reading किंवा --file आवश्यक आहे</translation>
    </message>
    <message>
        <source>--reading and --file cannot go together</source>
        <translation>--reading आणि --file एकत्र देता येत नाहीत</translation>
    </message>
    <message>
        <source>-%1 is an option of the window; it does not go with --%2</source>
        <extracomment>%1 is one of Qt&apos;s window options (style, platform, ...), %2 the reading option it was given with (reading or file); no dashes.</extracomment>
        <translation>-%1 हा विंडोचा पर्याय आहे; तो --%2 सोबत देता येत नाही</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; with --%2</source>
        <extracomment>%1 is the argument as typed, %2 the reading option (reading or file).</extracomment>
        <translation>--%2 सोबत अनपेक्षित आर्ग्युमेंट &apos;%1&apos;</translation>
    </message>
    <message>
        <source>print the reading for NAME, with --lines, without a window</source>
        <extracomment>--help: what --reading NAME does; NAME is the person&apos;s name.</extracomment>
        <translation>NAME चा फलादेश दाखवते, --lines सह, विंडो न उघडता</translation>
    </message>
    <message>
        <source>how many strong vertical lines, 0 to %1</source>
        <extracomment>--help: what --lines N means; %1 is the largest count (11).</extracomment>
        <translation>किती स्पष्ट उभ्या रेषा आहेत, 0 ते %1</translation>
    </message>
    <message>
        <source>print the reading saved in a reading file</source>
        <extracomment>--help: what --file READING.tvr does.</extracomment>
        <translation>फलादेश फाइलमध्ये साठवलेला फलादेश दाखवते</translation>
    </message>
    <message>
        <source>with --reading, a reading for two: how the two ascendants&apos; profiles list each other</source>
        <extracomment>--help: what --with NAME2 does; NAME2 is the second person&apos;s name.</extracomment>
        <translation>--reading सह, दोघांचा फलादेश: दोन्ही लग्नराशींच्या वर्णनांतील याद्यांत एकमेकांचे स्थान</translation>
    </message>
    <message>
        <source>the second person&apos;s lines, 0 to %1</source>
        <extracomment>--help: what --with-lines M means; %1 is the largest count (11).</extracomment>
        <translation>दुसऱ्या व्यक्तीच्या रेषा, 0 ते %1</translation>
    </message>
    <message>
        <source>with --file, a reading for two from two files</source>
        <extracomment>--help: what --with-file READING2.tvr does.</extracomment>
        <translation>--file सह, दोन फाइलींमधून दोघांचा फलादेश</translation>
    </message>
    <message>
        <source>text (the default), json or pdf; pdf needs --output</source>
        <extracomment>--help: the values of --format FORMAT; text, json and pdf are typed as they are.</extracomment>
        <translation>text (डीफॉल्ट), json किंवा pdf; pdf साठी --output आवश्यक</translation>
    </message>
    <message>
        <source>write to PATH instead of standard output; - is standard output; an old file stays as it was unless the new one is written whole</source>
        <extracomment>--help: what --output PATH does; &quot;-&quot; is typed as it is.</extracomment>
        <translation>मानक आउटपुटऐवजी PATH मध्ये लिहिते; - म्हणजे मानक आउटपुट; नवी फाइल पूर्ण लिहिली गेली नाही, तर जुनी फाइल आहे तशीच राहते</translation>
    </message>
    <message>
        <source>the language of the reading and its messages instead of the desktop&apos;s: %1</source>
        <extracomment>--help: what --language CODE does; %1 is the codes it takes (en, es, hi), which stay as they are.</extracomment>
        <translation>डेस्कटॉपच्या भाषेऐवजी फलादेश आणि त्याच्या संदेशांची भाषा: %1</translation>
    </message>
    <message>
        <source>display this help and exit</source>
        <extracomment>--help: what -h and --help do.</extracomment>
        <translation>ही मदत दाखवून बाहेर पडते</translation>
    </message>
    <message>
        <source>output version information and exit</source>
        <extracomment>--help: what -v and --version do.</extracomment>
        <translation>आवृत्तीची माहिती दाखवून बाहेर पडते</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>--help: heads the first way to start the program; a colon or what the language uses. The program lines the commands up after it.</extracomment>
        <translation>वापर:</translation>
    </message>
    <message>
        <source>or:</source>
        <extracomment>--help: heads each further way to start the program.</extracomment>
        <translation>किंवा:</translation>
    </message>
    <message>
        <source>Find your Vedic ascendant from the lines on your little finger. With no option, open the window, and the reading file FILE.tvr if one is given.</source>
        <extracomment>--help: what the program does; FILE.tvr is the usage lines&apos; file and stays as it is.</extracomment>
        <translation>तुमच्या करंगळीवरील रेषांवरून तुमची वैदिक लग्नराशी शोधा. कोणताही पर्याय नसल्यास विंडो उघडते, आणि FILE.tvr दिली असल्यास ती फलादेश फाइलही.</translation>
    </message>
    <message>
        <source>The window also takes Qt&apos;s options, such as -style NAME.</source>
        <extracomment>--help: -style NAME is an option and stays as it is.</extracomment>
        <translation>विंडो Qt चे पर्यायही घेते, जसे -style NAME.</translation>
    </message>
    <message>
        <source>A PDF is on the paper LC_ALL names, else the one LC_PAPER names, else Letter where the locale measures in inches and A4 elsewhere.</source>
        <extracomment>--help: which paper a PDF is made on. LC_ALL, LC_PAPER, Letter and A4 stay as they are.</extracomment>
        <translation>PDF हे LC_ALL मध्ये नाव असलेल्या कागदावर बनते, नाहीतर LC_PAPER मध्ये असलेल्या; नाहीतर लोकेल इंचांत मोजत असेल तिथे Letter, आणि इतरत्र A4.</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a file could not be read or written, 2 wrong use.</source>
        <extracomment>--help: what the exit status numbers mean.</extracomment>
        <translation>निर्गमन स्थिती: 0 पूर्ण झाले, 1 फाइल वाचता किंवा लिहिता आली नाही, 2 चुकीचा वापर.</translation>
    </message>
    <message>
        <source>Report bugs to: %1</source>
        <extracomment>--help: %1 is the e-mail address for bug reports.</extracomment>
        <translation>त्रुटी येथे कळवा: %1</translation>
    </message>
    <message>
        <source>%1 home page: &lt;%2&gt;</source>
        <extracomment>--help: %1 is the product&apos;s name (Tavrin), %2 its web address.</extracomment>
        <translation>%1 मुखपृष्ठ: &lt;%2&gt;</translation>
    </message>
    <message>
        <source>--with needs --with-lines</source>
        <translation>--with साठी --with-lines आवश्यक आहे</translation>
    </message>
    <message>
        <source>the second name is not UTF-8 text</source>
        <translation>दुसरे नाव UTF-8 मजकूर नाही</translation>
    </message>
    <message>
        <source>the second name is empty</source>
        <translation>दुसरे नाव रिकामे आहे</translation>
    </message>
    <message>
        <source>--with-lines takes a whole number from 0 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is the largest count (11), %2 the value as typed.</extracomment>
        <translation>--with-lines ला 0 ते %1 मधील पूर्ण संख्या हवी, &apos;%2&apos; नव्हे</translation>
    </message>
    <message>
        <source>--with-file needs a file name</source>
        <translation>--with-file साठी फाइलचे नाव आवश्यक आहे</translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos; for --language; choose one of: %2</source>
        <extracomment>%1 is the code as typed, %2 the codes the program takes (en, es, hi); --language and the codes stay as they are.</extracomment>
        <translation>--language साठी अज्ञात भाषा &apos;%1&apos;; यांपैकी एक निवडा: %2</translation>
    </message>
    <message>
        <source>--reading needs --lines</source>
        <translation>--reading साठी --lines आवश्यक आहे</translation>
    </message>
    <message>
        <source>the name is not UTF-8 text</source>
        <translation>नाव UTF-8 मजकूर नाही</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>नाव रिकामे आहे</translation>
    </message>
    <message>
        <source>--lines takes a whole number from 0 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is the largest count (11), %2 the value as typed.</extracomment>
        <translation>--lines ला 0 ते %1 मधील पूर्ण संख्या हवी, &apos;%2&apos; नव्हे</translation>
    </message>
    <message>
        <source>--with-file goes with --file, not --reading</source>
        <translation>--with-file हा --file सोबत द्या, --reading सोबत नव्हे</translation>
    </message>
    <message>
        <source>--with-lines goes with --with</source>
        <translation>--with-lines हा --with सोबत द्या</translation>
    </message>
    <message>
        <source>--lines goes with --reading, not --file</source>
        <translation>--lines हा --reading सोबत द्या, --file सोबत नव्हे</translation>
    </message>
    <message>
        <source>--file needs a file name</source>
        <translation>--file साठी फाइलचे नाव आवश्यक आहे</translation>
    </message>
    <message>
        <source>--with and --with-lines go with --reading; beside --file, use --with-file</source>
        <translation>--with आणि --with-lines हे --reading सोबत द्या; --file सोबत --with-file द्या</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos;: text, json or pdf</source>
        <extracomment>%1 is the format as typed; text, json and pdf are typed as they are.</extracomment>
        <translation>अज्ञात स्वरूप &apos;%1&apos;: text, json किंवा pdf</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output साठी फाइलचे नाव आवश्यक आहे</translation>
    </message>
    <message>
        <source>--format pdf needs --output</source>
        <translation>--format pdf साठी --output आवश्यक आहे</translation>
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
        <translation>फलादेश फाइलमध्ये नावातील ही अक्षरे ठेवता येत नाहीत:
%1

नाव &quot;%2&quot; असे साठवले जाईल.
तरीही फलादेश साठवायचा?</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>it ended</source>
        <extracomment>A reason, said of the running Tavrin, completing &quot;could not be handed to the Tavrin already running: %2&quot; (Startup).</extracomment>
        <translation>तो बंद झाला</translation>
    </message>
    <message>
        <source>it is not a file name</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is the file&apos;s path as handed over.</extracomment>
        <translation>हे फाइलचे नाव नाही</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>फाइलचे नाव खूप लांब आहे</translation>
    </message>
    <message>
        <source>there is no place to hand it over</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>ते सोपवण्यासाठी कोणतीही जागा नाही</translation>
    </message>
    <message>
        <source>it does not answer</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>तो उत्तर देत नाही</translation>
    </message>
    <message>
        <source>it does not listen for hand-overs</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>तो सोपवलेले फलादेश स्वीकारण्याची वाट पाहत नाही</translation>
    </message>
    <message>
        <source>its socket belongs to another user</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>त्याचा सॉकेट दुसऱ्या वापरकर्त्याचा आहे</translation>
    </message>
    <message>
        <source>it could not take the file</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>तो फाइल घेऊ शकला नाही</translation>
    </message>
</context>
<context>
    <name>InputPanel</name>
    <message>
        <source>Tavrin calculates your ascendant based on the lines on your Mercury fingers. This method is based on Indian Palmistry or Hasta Rekha.</source>
        <extracomment>The introduction above the name box.</extracomment>
        <translation>Tavrin तुमच्या बुधाच्या बोटांवरील रेषांवरून तुमची लग्नराशी काढते. ही पद्धत भारतीय हस्तरेषाशास्त्रावर आधारित आहे.</translation>
    </message>
    <message>
        <source>Enter the Number of vertical lines on the second and third phalanges of Mercury Finger (little finger) (Only count the strong lines)</source>
        <extracomment>The caption of the list of line counts (0 to 11).</extracomment>
        <translation>बुधाच्या बोटाच्या (करंगळीच्या) दुसऱ्या आणि तिसऱ्या पेरावरील उभ्या रेषांची संख्या निवडा (फक्त स्पष्ट रेषा मोजा)</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <extracomment>The caption of the frame holding the name and the count.</extracomment>
        <translation>वैयक्तिक तपशील</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <extracomment>A button: opens a reading file saved before.</extracomment>
        <translation>पूर्वी साठवलेला फलादेश उघडा (&amp;O)</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The caption of the box for the person&apos;s name.</extracomment>
        <translation>नाव</translation>
    </message>
    <message>
        <source>&amp;Get My Palmistry Ascendant </source>
        <extracomment>A button: works out the ascendant sign (lagna) from the name and count.</extracomment>
        <translation>हस्तरेषा पाहून माझी लग्नराशी काढा (&amp;G) </translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>On the command line; %1 is the option as typed, without its dashes.</extracomment>
        <translation>अज्ञात पर्याय &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>On the command line; %1 lists the options as typed, without their dashes.</extracomment>
        <translation>अज्ञात पर्याय: %1</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>On the command line; %1 is an option that needs a value, as typed.</extracomment>
        <translation>&apos;%1&apos; नंतर मूल्य दिलेले नाही</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>On the command line; %1 is an option that takes no value, as typed.</extracomment>
        <translation>&apos;%1&apos; नंतर अनपेक्षित मूल्य</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>छपाई कार्य</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>कार्य नियंत्रण</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>नियोजित छपाई:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>लगेच छापा</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>अनिश्चित काळासाठी थांबवा</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>दिवसा (06:00 ते 17:59)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>रात्री (18:00 ते 05:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>दुसरी पाळी (16:00 ते 23:59)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>तिसरी पाळी (00:00 ते 07:59)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>आठवडाअखेर (शनिवार ते रविवार)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>ठरावीक वेळी</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>बिलिंग माहिती:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>कार्याचे प्राधान्य:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>बॅनर पाने</translation>
    </message>
    <message>
        <source>Start:</source>
        <comment>Banner page at start</comment>
        <translation>सुरुवात:</translation>
    </message>
    <message>
        <source>End:</source>
        <comment>Banner page at end</comment>
        <translation>शेवट:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>CUPS Banner page</comment>
        <translation>काहीही नाही</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>CUPS Banner page</comment>
        <translation>मानक</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>CUPS Banner page</comment>
        <translation>अवर्गीकृत</translation>
    </message>
    <message>
        <source>Confidential</source>
        <comment>CUPS Banner page</comment>
        <translation>गोपनीय</translation>
    </message>
    <message>
        <source>Classified</source>
        <comment>CUPS Banner page</comment>
        <translation>वर्गीकृत</translation>
    </message>
    <message>
        <source>Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>गुप्त</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>अतिगुप्त</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 आधीच अस्तित्वात आहे.
तुम्हाला ती बदलायची आहे का?</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>येथे पाहा:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>फाइलचे नाव (&amp;n):</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>फाइलचा प्रकार:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>उघडा (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>साठवा (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>निवडा (&amp;C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>उघडा</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>या नावाने साठवा</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>मागे</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>मागे जा</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>पुढे</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>पुढे जा</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>वरचे फोल्डर</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>वरच्या फोल्डरमध्ये जा</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>नवीन फोल्डर बनवा</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>एक नवीन फोल्डर बनवा</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>यादी दृश्य</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>यादी दृश्यात बदला</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>तपशील दृश्य</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>तपशील दृश्यात बदला</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>बाजूपट्टी</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>ठिकाणे आणि बुकमार्क यांची यादी</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>अलीकडील ठिकाणे</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>नवीन फोल्डर</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>नवीन फोल्डर (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>नाव बदला (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>काढून टाका (&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>लपलेल्या फाइली दाखवा (&amp;h)</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>फोल्डर:</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>माझा संगणक</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>सर्व फाइली (*)</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
फाइल सापडली नाही.
कृपया फाइलचे नाव बरोबर दिले आहे याची खात्री करा.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
फोल्डर सापडले नाही.
कृपया फोल्डरचे नाव बरोबर दिले आहे याची खात्री करा.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>नाव</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>बदलल्याची तारीख</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>संगणक</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 बाइट</translation>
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
        <translation>पूर्ववत करा (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>पुन्हा करा (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>कापा (&amp;t)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>प्रत बनवा (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>चिकटवा (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>काढून टाका</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सर्व निवडा</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>कागद</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>पानाचा आकार:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>रुंदी:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>उंची:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>कागदाचा स्रोत:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>सानुकूल</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>दिशा</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>उभे</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>आडवे</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>उलटे उभे</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>उलटे आडवे</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>समास</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>वरचा समास</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>डावा समास</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>उजवा समास</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>खालचा समास</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>पानांची मांडणी</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>प्रति शीट पाने:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>पानांचा क्रम:</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>मिलिमीटर (mm)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>पॉइंट (pt)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>इंच (in)</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>पायका (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>डिडो (DD)</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>सिसेरो (CC)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ठीक आहे</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>होय (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>नाही (&amp;N)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>साठवा</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>उघडा</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करा</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करा</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>छपाई</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>छापा (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>पर्याय (&amp;O) &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>पर्याय (&amp;O) &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>फाइलमध्ये छापा (PDF)</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>फाइलमध्ये छापा ...</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>स्थानिक फाइल</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>PDF फाइल लिहा</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 आधीच अस्तित्वात आहे.
तुम्हाला तिच्यावर पुन्हा लिहायचे आहे का?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 हे फोल्डर आहे.
कृपया फाइलचे दुसरे नाव निवडा.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>फाइल %1 मध्ये लिहिता येत नाही.
कृपया फाइलचे दुसरे नाव निवडा.</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>&apos;प्रति शीट पाने&apos; आणि &apos;पान संच&apos; हे पर्याय एकत्र वापरता येत नाहीत.
कृपया त्यांपैकी एक पर्याय बंद करा.</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>सर्व पाने</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>विषम पाने</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>सम पाने</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>आपोआप</translation>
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
        <translation>डावीकडून उजवीकडे, वरून खाली</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>डावीकडून उजवीकडे, खालून वर</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>उजवीकडून डावीकडे, वरून खाली</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>उजवीकडून डावीकडे, खालून वर</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>वरून खाली, डावीकडून उजवीकडे</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>वरून खाली, उजवीकडून डावीकडे</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>खालून वर, डावीकडून उजवीकडे</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>खालून वर, उजवीकडून डावीकडे</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>प्रिंटरचे गुणधर्म</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>कार्याचे पर्याय</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>पान</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>प्रगत</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>काही पर्याय एकमेकांशी जुळत नाहीत. कृपया ते दुरुस्त करा.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>प्रती</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>प्रती:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>क्रमाने लावा</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>उलट्या क्रमाने</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>छापायची पाने</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>सर्व छापा</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>पाने</translation>
    </message>
    <message>
        <source>to</source>
        <translation>ते</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>सध्याचे पान</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>निवडलेला भाग</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>पर्याय</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>आउटपुट सेटिंग्ज</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>रंग पद्धत</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>रंगीत</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>करड्या छटा</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>पान संच:</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>कागदाच्या दोन्ही बाजूंना छपाई</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>लांब बाजूला बांधणी</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>आखूड बाजूला बांधणी</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>पाने</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>पाने किंवा पानांच्या श्रेणी स्वल्पविरामाने वेगळ्या करून लिहा. श्रेणीत दोन संख्यांमध्ये हायफन लावा. उदा. 3,5-7,9 लिहिल्यास पाने 3, 5, 6, 7 आणि 9 छापली जातात.</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>प्रिंटर</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>नाव (&amp;N):</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>गुणधर्म (&amp;r)</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>ठिकाण:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>प्रकार:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>आउटपुट फाइल (&amp;f):</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>डावीकडे सरकवा</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>उजवीकडे सरकवा</translation>
    </message>
</context>
<context>
    <name>ReadingCommand</name>
    <message>
        <source>%1 (see &apos;tavrin --help&apos;)</source>
        <extracomment>Ends a message about wrong use; %1 is what is wrong. &apos;tavrin --help&apos; is a command.</extracomment>
        <translation>%1 (&apos;tavrin --help&apos; पाहा)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A message about a file: %1 is the file&apos;s name, %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>Names standard output in messages where a file&apos;s name would stand.</extracomment>
        <translation>मानक आउटपुट</translation>
    </message>
    <message>
        <source>not a reading file (its name does not end in .tvr)</source>
        <translation>फलादेश फाइल नाही (तिचे नाव .tvr ने संपत नाही)</translation>
    </message>
    <message>
        <source>not a reading file</source>
        <translation>फलादेश फाइल नाही</translation>
    </message>
    <message>
        <source>not a reading file: the name is empty</source>
        <translation>फलादेश फाइल नाही: नाव रिकामे आहे</translation>
    </message>
    <message>
        <source>not a reading file: the line count &apos;%1&apos; is not a whole number from 0 to %2</source>
        <extracomment>%1 is the count as the file holds it, %2 the largest count (11).</extracomment>
        <translation>फलादेश फाइल नाही: रेषांची संख्या &apos;%1&apos; ही 0 ते %2 मधील पूर्ण संख्या नाही</translation>
    </message>
    <message>
        <source>--%1 and --output name the same file</source>
        <extracomment>%1 is file or with-file: the option that gave the reading file.</extracomment>
        <translation>--%1 आणि --output या दोन्हींत एकाच फाइलचे नाव आहे</translation>
    </message>
    <message>
        <source>standard output is the reading file given to --%1</source>
        <extracomment>%1 is file or with-file: the option that gave the reading file.</extracomment>
        <translation>मानक आउटपुट हीच --%1 ला दिलेली फलादेश फाइल आहे</translation>
    </message>
    <message>
        <source>a PDF is not written to a terminal</source>
        <translation>PDF टर्मिनलवर लिहिले जात नाही</translation>
    </message>
    <message numerus="yes">
        <source>no reading for %n line(s)</source>
        <extracomment>%n is a count of lines no reading exists for (above 11).</extracomment>
        <translation>
            <numerusform>%n रेषा असल्यास कोणताही फलादेश नाही</numerusform>
            <numerusform>%n रेषांसाठी कोणताही फलादेश नाही</numerusform>
        </translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>पान तयार करता आले नाही</translation>
    </message>
</context>
<context>
    <name>ReadingForTwo</name>
    <message>
        <source>%1 lists %2 as compatible.</source>
        <extracomment>%1 and %2 are two signs&apos; names: %1&apos;s profile names %2 among its compatible signs.</extracomment>
        <translation>%1 राशीच्या यादीत %2 ही अनुकूल राशी आहे.</translation>
    </message>
    <message>
        <source>%1 lists %2 as not compatible.</source>
        <extracomment>%1 and %2 are two signs&apos; names: %1&apos;s profile names %2 among its incompatible signs.</extracomment>
        <translation>%1 राशीच्या यादीत %2 ही प्रतिकूल राशी आहे.</translation>
    </message>
    <message>
        <source>%1 names %2 in neither of its lists.</source>
        <extracomment>%1 and %2 are two signs&apos; names: %1&apos;s profile names %2 in neither of its two lists.</extracomment>
        <translation>%1 राशीच्या कोणत्याही यादीत %2 चे नाव नाही.</translation>
    </message>
    <message>
        <source>Compatible both ways: each sign lists the other.</source>
        <translation>दोन्हीकडून अनुकूल: प्रत्येक राशी दुसरीला अनुकूल मानते.</translation>
    </message>
    <message>
        <source>Compatible one way only: one sign lists the other, which does not list it back.</source>
        <translation>फक्त एकीकडून अनुकूल: एक राशी दुसरीला अनुकूल मानते, पण दुसरी तिचे नाव घेत नाही.</translation>
    </message>
    <message>
        <source>Neither sign lists the other.</source>
        <translation>कोणतीही राशी दुसरीचे नाव घेत नाही.</translation>
    </message>
    <message>
        <source>Not compatible both ways: each sign lists the other as not compatible.</source>
        <translation>दोन्हीकडून प्रतिकूल: प्रत्येक राशी दुसरीला प्रतिकूल मानते.</translation>
    </message>
    <message>
        <source>Mixed: the two signs&apos; lists disagree.</source>
        <translation>मिश्र: दोन्ही राशींच्या याद्या जुळत नाहीत.</translation>
    </message>
    <message>
        <source>%1 reading for %2 and %3</source>
        <extracomment>A reading for two&apos;s title. %1 is the product&apos;s name (Tavrin), %2 and %3 the two people&apos;s names.</extracomment>
        <translation>%2 आणि %3 यांच्यासाठी %1 फलादेश</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <extracomment>Heads one person&apos;s love text in a reading for two. %1 is the field&apos;s caption (&quot;Love And Domestic Life&quot;), %2 the person&apos;s name, %3 their sign.</extracomment>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>Reading for Two</source>
        <extracomment>The dialog&apos;s heading: a reading of two people&apos;s signs together.</extracomment>
        <translation>दोघांचा फलादेश</translation>
    </message>
    <message>
        <source>Two People</source>
        <extracomment>The caption of the frame holding the two people&apos;s names and counts.</extracomment>
        <translation>दोन व्यक्ती</translation>
    </message>
    <message>
        <source>&amp;Read Both Signs</source>
        <extracomment>A button: finds both people&apos;s signs and shows how they regard each other.</extracomment>
        <translation>दोन्ही राशी पाहा (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <extracomment>A button: prints the reading for two.</extracomment>
        <translation>छापा (&amp;P)...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <extracomment>A button: saves the reading for two as a PDF file.</extracomment>
        <translation>PDF म्हणून निर्यात करा (&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>A button: closes the dialog.</extracomment>
        <translation>बंद करा (&amp;C)</translation>
    </message>
    <message>
        <source>First person</source>
        <extracomment>A row&apos;s caption: the first of the two people.</extracomment>
        <translation>पहिली व्यक्ती</translation>
    </message>
    <message>
        <source>Second person</source>
        <extracomment>A row&apos;s caption: the second of the two people.</extracomment>
        <translation>दुसरी व्यक्ती</translation>
    </message>
    <message>
        <source>First person: Name</source>
        <extracomment>Read out for the first person&apos;s name box.</extracomment>
        <translation>पहिली व्यक्ती: नाव</translation>
    </message>
    <message>
        <source>Second person: Name</source>
        <extracomment>Read out for the second person&apos;s name box.</extracomment>
        <translation>दुसरी व्यक्ती: नाव</translation>
    </message>
    <message>
        <source>First person: Lines</source>
        <extracomment>Read out for the first person&apos;s list of line counts.</extracomment>
        <translation>पहिली व्यक्ती: रेषा</translation>
    </message>
    <message>
        <source>Second person: Lines</source>
        <extracomment>Read out for the second person&apos;s list of line counts.</extracomment>
        <translation>दुसरी व्यक्ती: रेषा</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A caption before the box for a person&apos;s name.</extracomment>
        <translation>नाव</translation>
    </message>
    <message>
        <source>Lines</source>
        <extracomment>A caption before the list of how many lines a person counted.</extracomment>
        <translation>रेषा</translation>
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
        <translation>दोघांचा फलादेश</translation>
    </message>
    <message>
        <source>ASCENDANT</source>
        <extracomment>A small heading above the sign&apos;s name on a printed reading: the sign is the person&apos;s ascendant (lagna). Capitals where the script has them.</extracomment>
        <translation>लग्नराशी</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) counted on the Mercury (little) finger</source>
        <extracomment>Under the sign on a printed reading; %n is how many lines were counted (0 to 11).</extracomment>
        <translation>
            <numerusform>बुधाच्या बोटावर (करंगळीवर) %n रेषा मोजली</numerusform>
            <numerusform>बुधाच्या बोटावर (करंगळीवर) %n रेषा मोजल्या</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <extracomment>What a screen reader says for the sign&apos;s picture on a printed reading; %1 is the sign&apos;s name.</extracomment>
        <translation>%1 राशीचे चित्र</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>In a printed reading&apos;s footer: %1 is this page&apos;s number, %2 how many pages there are.</extracomment>
        <translation>पान %1 / %2</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>पान तयार करता आले नाही.</translation>
    </message>
</context>
<context>
    <name>ReadingReport</name>
    <message>
        <source>%1 reading for %2</source>
        <extracomment>A reading&apos;s title. %1 is the product&apos;s name (Tavrin), %2 the person&apos;s name.</extracomment>
        <translation>%2 साठी %1 फलादेश</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <extracomment>How many lines were counted on the little finger; %n is the count (0 to 11).</extracomment>
        <translation>
            <numerusform>%n रेषा</numerusform>
            <numerusform>%n रेषा</numerusform>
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
        <translation>सॉफ्टवेअरविषयी</translation>
    </message>
    <message>
        <source>This signifies the attitude of the people under this sign.</source>
        <translation>हे या राशीच्या लोकांचा दृष्टिकोन दर्शवते.</translation>
    </message>
    <message>
        <source>The male rashis are more dynamic in nature while the female rashis are passive by nature.</source>
        <translation>पुरुष राशी स्वभावाने अधिक गतिशील असतात, तर स्त्री राशी स्वभावाने निष्क्रिय असतात.</translation>
    </message>
    <message>
        <source>This classifies the signs on basis of fertility.</source>
        <translation>हे सुपीकतेच्या आधारावर राशींचे वर्गीकरण करते.</translation>
    </message>
    <message>
        <source>This classifies the sign based on caste into Brahmana (the seeker and teacher of knowledge), Kshatriya (warriors, rulers), Vaisya (the industrialists, wealth creators) and the Sudras (the workers).</source>
        <translation>हे वर्णाच्या आधारावर राशीचे ब्राह्मण (ज्ञानाचे साधक आणि शिक्षक), क्षत्रिय (योद्धे, शासक), वैश्य (उद्योजक, संपत्ती निर्माण करणारे) आणि शूद्र (कष्टकरी) असे वर्गीकरण करते.</translation>
    </message>
    <message>
        <source>This classifies the sign based on position into Dwara (Entrance), Bahya (Outside), Garbha (Inside).</source>
        <translation>हे स्थानाच्या आधारावर राशीचे द्वार (प्रवेश), बाह्य (बाहेर) आणि गर्भ (आत) असे वर्गीकरण करते.</translation>
    </message>
    <message>
        <source>This classifies the sign based on constituent making into Dhatu (Mineral), Moola (Vegetable) and Jeeva (Animal). </source>
        <translation>हे घटकांच्या आधारावर राशीचे धातू (खनिज), मूल (वनस्पती) आणि जीव (प्राणी) असे वर्गीकरण करते. </translation>
    </message>
    <message>
        <source>This shows the parts of the bodies that the different signs represent.</source>
        <translation>वेगवेगळ्या राशी शरीराच्या कोणत्या अवयवांचे प्रतिनिधित्व करतात ते हे दर्शवते.</translation>
    </message>
    <message>
        <source>This signifies the general stature of people born under this sign. </source>
        <translation>हे या राशीत जन्मलेल्या लोकांची सर्वसाधारण शरीरयष्टी दर्शवते. </translation>
    </message>
    <message>
        <source>This signifies the physical appearance of people born under this sign.</source>
        <translation>हे या राशीत जन्मलेल्या लोकांचे शारीरिक रूप दर्शवते.</translation>
    </message>
    <message>
        <source>This signifies the human nature of people born under this sign. </source>
        <translation>हे या राशीत जन्मलेल्या लोकांचा मानवी स्वभाव दर्शवते. </translation>
    </message>
    <message>
        <source>This shows their career interests and financial habits.</source>
        <translation>हे त्यांच्या करिअरमधील आवडी आणि पैशाच्या सवयी दर्शवते.</translation>
    </message>
    <message>
        <source>This signifies born under this sign.</source>
        <translation>हे या राशीत जन्मलेल्या लोकांचे प्रेम आणि कौटुंबिक जीवन दर्शवते.</translation>
    </message>
    <message>
        <source>This signifies the other rashis/ moon signs that are compatible with this sign.</source>
        <translation>हे या राशीला अनुकूल असलेल्या इतर राशी/चंद्र राशी दर्शवते.</translation>
    </message>
    <message>
        <source>This signifies the other rashis/ moon signs that are not compatible with this sign.</source>
        <translation>हे या राशीला प्रतिकूल असलेल्या इतर राशी/चंद्र राशी दर्शवते.</translation>
    </message>
    <message>
        <source>This signifies the health issues of people born under this rashi.</source>
        <translation>हे या राशीत जन्मलेल्या लोकांच्या आरोग्याच्या तक्रारी दर्शवते.</translation>
    </message>
    <message>
        <source>This signifies the lucky days for people born under this sign.</source>
        <translation>हे या राशीत जन्मलेल्या लोकांचे शुभ दिवस दर्शवते.</translation>
    </message>
    <message>
        <source>This signifies the lucky numbers for people born under this sign.</source>
        <translation>हे या राशीत जन्मलेल्या लोकांचे शुभ अंक दर्शवते.</translation>
    </message>
    <message>
        <source>This signifies the lucky directions for people born under this sign.</source>
        <translation>हे या राशीत जन्मलेल्या लोकांच्या शुभ दिशा दर्शवते.</translation>
    </message>
    <message>
        <source>This signifies the lucky colors for people born under this sign.</source>
        <translation>हे या राशीत जन्मलेल्या लोकांचे शुभ रंग दर्शवते.</translation>
    </message>
    <message>
        <source>This signifies the lucky gemstones for people born under this sign.</source>
        <translation>हे या राशीत जन्मलेल्या लोकांची शुभ रत्ने दर्शवते.</translation>
    </message>
    <message>
        <source>This shows the best period of the day when people of this sign are more active.</source>
        <translation>या राशीचे लोक दिवसातील ज्या काळात अधिक सक्रिय असतात, तो उत्तम काळ हे दर्शवते.</translation>
    </message>
    <message>
        <source>Aries, the ram</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>मेष, मेंढा</translation>
    </message>
    <message>
        <source>Taurus, the bull</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>वृषभ, बैल</translation>
    </message>
    <message>
        <source>Gemini, the twins</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>मिथुन, जुळी भावंडे</translation>
    </message>
    <message>
        <source>Cancer, the crab</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>कर्क, खेकडा</translation>
    </message>
    <message>
        <source>Leo, the lion</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>सिंह, वनराज</translation>
    </message>
    <message>
        <source>Virgo, the virgin</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>कन्या, कुमारिका</translation>
    </message>
    <message>
        <source>Libra, the balance</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>तूळ, तराजू</translation>
    </message>
    <message>
        <source>Scorpio, the scorpion</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>वृश्चिक, विंचू</translation>
    </message>
    <message>
        <source>Sagittarius, the archer</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>धनु, धनुर्धारी</translation>
    </message>
    <message>
        <source>Capricorn, the crocodile</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>मकर, मगर</translation>
    </message>
    <message>
        <source>Aquarius, the water carrier</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>कुंभ, जलवाहक</translation>
    </message>
    <message>
        <source>Pisces, the double fish</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>मीन, दोन मासे</translation>
    </message>
    <message>
        <source>Tavrin Results</source>
        <extracomment>The caption of the frame that holds a reading&apos;s pages.</extracomment>
        <translation>Tavrin निकाल</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>A button: saves the reading on screen to a reading file.</extracomment>
        <translation>साठवा (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>A button: leaves the reading and goes back to the name and count.</extracomment>
        <translation>मागे (&amp;B)</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>The folder of this file does not exist.
Please choose another folder.</source>
        <translation>या फाइलचे फोल्डर अस्तित्वात नाही.
कृपया दुसरे फोल्डर निवडा.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>फोल्डर अस्तित्वात नाही.</translation>
    </message>
    <message>
        <source>The folder is write-protected.</source>
        <translation>फोल्डर लेखन-संरक्षित आहे.</translation>
    </message>
    <message>
        <source>This file or its folder is write-protected.
Please choose another file.</source>
        <translation>ही फाइल किंवा तिचे फोल्डर लेखन-संरक्षित आहे.
कृपया दुसरी फाइल निवडा.</translation>
    </message>
    <message>
        <source>The file is write-protected.</source>
        <translation>फाइल लेखन-संरक्षित आहे.</translation>
    </message>
    <message>
        <source>This name belongs to a folder, device, pipe or socket, not a file.
Please choose another name.</source>
        <translation>हे नाव फाइलचे नसून फोल्डर, डिव्हाइस, पाइप किंवा सॉकेटचे आहे.
कृपया दुसरे नाव निवडा.</translation>
    </message>
    <message>
        <source>This is not an ordinary file but a folder, device, pipe or socket.</source>
        <translation>ही साधी फाइल नसून फोल्डर, डिव्हाइस, पाइप किंवा सॉकेट आहे.</translation>
    </message>
</context>
<context>
    <name>SignFields</name>
    <message>
        <source>Vedic Name</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s name in Sanskrit (Makara).</extracomment>
        <translation>वैदिक नाव</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <extracomment>A field&apos;s caption on the profile pages: the planet that rules the sign (Saturn).</extracomment>
        <translation>स्वामी ग्रह</translation>
    </message>
    <message>
        <source>English Name</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s name in English (Capricorn).</extracomment>
        <translation>इंग्रजी नाव</translation>
    </message>
    <message>
        <source>Inborn Nature</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s element (Earth).</extracomment>
        <translation>सहज प्रकृती</translation>
    </message>
    <message>
        <source>Symbol</source>
        <extracomment>A field&apos;s caption on the profile pages: what the sign is pictured as (Crocodile).</extracomment>
        <translation>प्रतीक</translation>
    </message>
    <message>
        <source>Sign Color</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s colour.</extracomment>
        <translation>राशीचा रंग</translation>
    </message>
    <message>
        <source>Type Of Sign</source>
        <extracomment>A field&apos;s caption on the profile pages: movable, fixed or dual.</extracomment>
        <translation>राशीचा प्रकार</translation>
    </message>
    <message>
        <source>Gender</source>
        <extracomment>A field&apos;s caption on the profile pages: male or female sign.</extracomment>
        <translation>लिंग</translation>
    </message>
    <message>
        <source>Barren / Fruitful</source>
        <extracomment>A field&apos;s caption on the profile pages: whether the sign is barren, fruitful or semi-fruitful.</extracomment>
        <translation>वांझ / फलदायी</translation>
    </message>
    <message>
        <source>Sign Caste</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s varna (Vaisya).</extracomment>
        <translation>राशीचा वर्ण</translation>
    </message>
    <message>
        <source>Sign Position</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s position (Dwara, Bahya, Garbha).</extracomment>
        <translation>राशीचे स्थान</translation>
    </message>
    <message>
        <source>Constituent Character</source>
        <extracomment>A field&apos;s caption on the profile pages: Dhatu, Moola or Jeeva.</extracomment>
        <translation>घटक स्वरूप</translation>
    </message>
    <message>
        <source>Part Of The Body</source>
        <extracomment>A field&apos;s caption on the profile pages: the part of the body the sign governs.</extracomment>
        <translation>शरीराचा अवयव</translation>
    </message>
    <message>
        <source>Physique</source>
        <extracomment>A field&apos;s caption on the profile pages: the build of people born under the sign.</extracomment>
        <translation>शरीरयष्टी</translation>
    </message>
    <message>
        <source>Looks</source>
        <extracomment>A field&apos;s caption on the profile pages: the appearance of people born under the sign.</extracomment>
        <translation>रूप</translation>
    </message>
    <message>
        <source>Nature</source>
        <extracomment>A field&apos;s caption on the profile pages: the character of people born under the sign.</extracomment>
        <translation>स्वभाव</translation>
    </message>
    <message>
        <source>Career And Finance</source>
        <extracomment>A field&apos;s caption on the profile pages: work and money.
----------
The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>करिअर आणि पैसा</translation>
    </message>
    <message>
        <source>Love And Domestic Life</source>
        <extracomment>A field&apos;s caption on the profile pages: love, marriage and home.</extracomment>
        <translation>प्रेम आणि कौटुंबिक जीवन</translation>
    </message>
    <message>
        <source>Compatible With</source>
        <extracomment>A field&apos;s caption on the profile pages: the signs that go well with this one.</extracomment>
        <translation>अनुकूल राशी</translation>
    </message>
    <message>
        <source>Not Compatible With</source>
        <extracomment>A field&apos;s caption on the profile pages: the signs that do not go well with this one.</extracomment>
        <translation>प्रतिकूल राशी</translation>
    </message>
    <message>
        <source>Health</source>
        <extracomment>A field&apos;s caption on the profile pages: health matters.
----------
The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>आरोग्य</translation>
    </message>
    <message>
        <source>Lucky Days</source>
        <extracomment>A field&apos;s caption on the profile pages: days of the week.</extracomment>
        <translation>शुभ दिवस</translation>
    </message>
    <message>
        <source>Lucky Numbers</source>
        <extracomment>A field&apos;s caption on the profile pages: numbers.</extracomment>
        <translation>शुभ अंक</translation>
    </message>
    <message>
        <source>Best Direction</source>
        <extracomment>A field&apos;s caption on the profile pages: a compass direction.</extracomment>
        <translation>उत्तम दिशा</translation>
    </message>
    <message>
        <source>Lucky Colors</source>
        <extracomment>A field&apos;s caption on the profile pages: colours.</extracomment>
        <translation>शुभ रंग</translation>
    </message>
    <message>
        <source>Lucky Gemstone</source>
        <extracomment>A field&apos;s caption on the profile pages: a gemstone.</extracomment>
        <translation>शुभ रत्न</translation>
    </message>
    <message>
        <source>Best Period Of Activity</source>
        <extracomment>A field&apos;s caption on the profile pages: a time of day.</extracomment>
        <translation>सक्रियतेचा उत्तम काळ</translation>
    </message>
    <message>
        <source>Sign Characteristics</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>राशीची वैशिष्ट्ये</translation>
    </message>
    <message>
        <source>Physique And Looks</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>शरीरयष्टी आणि रूप</translation>
    </message>
    <message>
        <source>Human Nature</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>मानवी स्वभाव</translation>
    </message>
    <message>
        <source>Love And Compatibility</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>प्रेम आणि अनुकूलता</translation>
    </message>
    <message>
        <source>Lucky Features</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>शुभ पैलू</translation>
    </message>
</context>
<context>
    <name>SignNames</name>
    <message>
        <source>Aries</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>मेष</translation>
    </message>
    <message>
        <source>Taurus</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>वृषभ</translation>
    </message>
    <message>
        <source>Gemini</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>मिथुन</translation>
    </message>
    <message>
        <source>Cancer</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>कर्क</translation>
    </message>
    <message>
        <source>Leo</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>सिंह</translation>
    </message>
    <message>
        <source>Virgo</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>कन्या</translation>
    </message>
    <message>
        <source>Libra</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>तूळ</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>वृश्चिक</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>धनु</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>मकर</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>कुंभ</translation>
    </message>
    <message>
        <source>Pisces</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>मीन</translation>
    </message>
</context>
<context>
    <name>SignProfile</name>
    <message>
        <source>You are likely to be short to medium in height, with a lean, muscular and restless frame. Your complexion may be ruddy or copper-toned, and your head is broad with sharp eyes and a firm chin.</source>
        <translation>तुमची उंची बहुधा कमी ते मध्यम असते, आणि शरीर सडपातळ, पीळदार व चपळ असते. तुमचा वर्ण लालसर किंवा तांबूस असू शकतो; तुमचे डोके रुंद, डोळे तीक्ष्ण आणि हनुवटी दृढ असते.</translation>
    </message>
    <message>
        <source>You are very independent and dynamic. Your ruling planet Mars fills you with courage, energy and a strong wish to lead. You like to be first, and you will often start projects that others only dream about. Your fiery nature makes you frank, direct and quick to act. You enjoy a challenge and rarely shrink from a contest. Your enthusiasm can lift the spirits of everyone around you. Like the Ram of your sign, you may charge ahead before you have weighed the risks. You may also lose interest once the thrill of a new venture fades. Your temper can flare up suddenly, but it usually cools just as fast, and you seldom hold a grudge. You are generous and loyal to your friends and will defend them. Honesty matters to you, and you dislike hidden motives. Patience does not come easily to you. Your greatest gift is the courage to begin, and with a little more persistence you will finish everything you start.</source>
        <translation>तुम्ही अतिशय स्वतंत्र आणि गतिशील आहात. तुमचा स्वामी ग्रह मंगळ तुम्हाला धैर्य, ऊर्जा आणि नेतृत्व करण्याची तीव्र इच्छा देतो. तुम्हाला पहिले राहायला आवडते, आणि इतर लोक ज्यांची फक्त स्वप्ने पाहतात असे उपक्रम तुम्ही अनेकदा सुरू करता. तुमच्या अग्निमय स्वभावामुळे तुम्ही स्पष्टवक्ते, सरळ आणि त्वरित कृती करणारे आहात. तुम्हाला आव्हाने आवडतात आणि तुम्ही स्पर्धेपासून क्वचितच माघार घेता. तुमचा उत्साह तुमच्या आजूबाजूच्या सर्वांचा हुरूप वाढवू शकतो. तुमच्या राशीच्या मेंढ्याप्रमाणे, धोके तोलण्याआधीच तुम्ही पुढे धाव घेऊ शकता. नव्या उपक्रमाचा रोमांच ओसरताच तुमचा रसही कमी होऊ शकतो. तुमचा राग अचानक भडकू शकतो, पण सहसा तितक्याच लवकर शांतही होतो, आणि तुम्ही क्वचितच मनात अढी ठेवता. तुम्ही मित्रांशी उदार आणि निष्ठावान असता आणि त्यांच्या बाजूने उभे राहता. प्रामाणिकपणा तुमच्यासाठी महत्त्वाचा आहे, आणि छुपे हेतू तुम्हाला आवडत नाहीत. संयम तुमच्याकडे सहजासहजी येत नाही. सुरुवात करण्याचे धैर्य ही तुमची सर्वांत मोठी देणगी आहे, आणि थोड्या अधिक चिकाटीने तुम्ही सुरू केलेले प्रत्येक काम पूर्ण कराल.</translation>
    </message>
    <message>
        <source>You do well in work that rewards initiative, such as the army, police, sport, surgery, engineering or a business of your own. Your money comes quickly, yet it may go just as fast.</source>
        <translation>पुढाकाराचे फळ देणाऱ्या कामांत तुम्ही यशस्वी होता, जसे सैन्य, पोलीस, खेळ, शस्त्रक्रिया, अभियांत्रिकी किंवा तुमचा स्वतःचा व्यवसाय. तुमच्याकडे पैसा लवकर येतो, पण तितक्याच लवकर जाऊही शकतो.</translation>
    </message>
    <message>
        <source>You fall in love quickly and pursue the one you want with passion. Your partner must respect your freedom. You are a protective parent and bring energy to the home. Harmony grows when you listen as well as lead.</source>
        <translation>तुम्ही पटकन प्रेमात पडता आणि जे मनात भरते त्याच्यामागे उत्कटतेने लागता. तुमच्या जोडीदाराने तुमच्या स्वातंत्र्याचा आदर केला पाहिजे. तुम्ही मुलांचे रक्षण करणारे पालक आहात आणि घरात उत्साह आणता. नेतृत्वासोबतच तुम्ही ऐकूनही घेतले, तर घरातील सुसंवाद वाढतो.</translation>
    </message>
    <message>
        <source>Your head is your sensitive area, so headaches, fevers and cuts to the face may trouble you. You should rest when overworked.</source>
        <translation>डोके हा तुमचा नाजूक भाग आहे, त्यामुळे डोकेदुखी, ताप आणि चेहऱ्यावरील जखमा तुम्हाला त्रास देऊ शकतात. कामाचा अति ताण आल्यावर तुम्ही विश्रांती घ्यावी.</translation>
    </message>
    <message>
        <source>You are likely to be short to medium in height with a sturdy, solid frame. Your neck is often thick and strong, your face full and pleasant, and your eyes large and gentle. Soft speech suits you.</source>
        <translation>तुमची उंची बहुधा कमी ते मध्यम असते आणि शरीर बळकट, भरीव असते. तुमची मान बहुधा जाड आणि मजबूत, चेहरा भरलेला आणि प्रसन्न, आणि डोळे मोठे व सौम्य असतात. मृदू बोलणे तुम्हाला शोभते.</translation>
    </message>
    <message>
        <source>You are calm, patient and steady, like the Bull of your sign. Your ruling planet Venus gives you a love of beauty, comfort and the good things of life. As an earth sign, you are practical and reliable. You prefer security to risk and like to build things slowly and well. You are loyal to friends and family and keep your promises. Your senses are keen, and you enjoy good food and music. Your taste shows in your clothes and home. You are slow to anger, but once roused, you may be hard to calm. You may also turn stubborn when someone tries to hurry you. Change is not always welcome to you. You will reach your goals through patience, and your steady nature will earn the trust of others.</source>
        <translation>तुमच्या राशीच्या बैलाप्रमाणे तुम्ही शांत, सहनशील आणि स्थिर आहात. तुमचा स्वामी ग्रह शुक्र तुम्हाला सौंदर्य, सुखसोयी आणि जीवनातील चांगल्या गोष्टींची आवड देतो. पृथ्वी तत्त्वाची राशी असल्याने तुम्ही व्यवहारी आणि विश्वासार्ह आहात. तुम्हाला जोखमीपेक्षा सुरक्षितता प्रिय आहे आणि गोष्टी सावकाश पण नीट उभारायला आवडतात. तुम्ही मित्रांशी आणि कुटुंबाशी एकनिष्ठ असता आणि दिलेले वचन पाळता. तुमची इंद्रिये तीक्ष्ण आहेत, आणि चांगले जेवण व संगीत तुम्हाला आवडते. तुमची अभिरुची तुमच्या कपड्यांत आणि घरात दिसते. तुम्हाला लवकर राग येत नाही, पण एकदा राग आला की तुम्हाला शांत करणे कठीण जाऊ शकते. कोणी तुम्हाला घाई करायला लावली, तर तुम्ही हट्टीही होऊ शकता. बदल तुम्हाला नेहमीच रुचत नाही. संयमाने तुम्ही तुमची ध्येये गाठाल, आणि तुमचा स्थिर स्वभाव इतरांचा विश्वास मिळवेल.</translation>
    </message>
    <message>
        <source>You are well suited to banking, finance, farming, real estate, fashion, music or the luxury trades. Your patience lets you succeed in fields that need steady effort over years. You are careful with money and like to invest in solid assets such as land or gold. Wealth tends to grow steadily for you.</source>
        <translation>बँकिंग, वित्त, शेती, स्थावर मालमत्ता, फॅशन, संगीत किंवा चैनीच्या वस्तूंचा व्यापार यांत तुम्ही चांगले यश मिळवू शकता. वर्षानुवर्षे स्थिर प्रयत्न लागणाऱ्या क्षेत्रांत तुमचा संयम तुम्हाला यश देतो. तुम्ही पैशांबाबत काळजीपूर्वक वागता आणि जमीन किंवा सोने यांसारख्या भक्कम मालमत्तेत गुंतवणूक करायला तुम्हाला आवडते. तुमची संपत्ती स्थिरपणे वाढत जाते.</translation>
    </message>
    <message>
        <source>You are a devoted, affectionate partner who values a stable marriage. Your home is comfortable and welcoming. Children and family meals bring you joy.</source>
        <translation>तुम्ही समर्पित, प्रेमळ जोडीदार आहात आणि स्थिर वैवाहिक जीवनाला महत्त्व देता. तुमचे घर आरामदायी आणि आपलेसे वाटणारे असते. मुले आणि कुटुंबासोबतचे जेवण तुम्हाला आनंद देतात.</translation>
    </message>
    <message>
        <source>Your throat, neck and face are sensitive. You may suffer from sore throats or colds.</source>
        <translation>तुमचा घसा, मान आणि चेहरा नाजूक आहेत. तुम्हाला घसादुखी किंवा सर्दीचा त्रास होऊ शकतो.</translation>
    </message>
    <message>
        <source>You are of average height with a slim, upright build and long arms. Your eyes are bright and alert, and your face is expressive.</source>
        <translation>तुमची उंची मध्यम असते, शरीर सडपातळ व ताठ आणि हात लांब असतात. तुमचे डोळे तेजस्वी आणि सावध असतात, आणि चेहरा बोलका असतो.</translation>
    </message>
    <message>
        <source>You are quick-witted, curious and talkative. Your ruling planet Mercury gives you a sharp mind and a gift for words. As an air sign, you live largely in the world of ideas. You learn fast and enjoy many subjects at once. Your charm and humour make you welcome company wherever you go. Like the Twins of your sign, you may show two sides, and your moods can change quickly. You may start many things and finish only a few. You may also worry or grow restless when your days lack variety. You adapt easily to new people and places. Your versatility is a real strength. You will do best when you learn to focus your bright mind on one goal at a time.</source>
        <translation>तुम्ही हजरजबाबी, जिज्ञासू आणि बोलके आहात. तुमचा स्वामी ग्रह बुध तुम्हाला तल्लख बुद्धी आणि शब्दांची देणगी देतो. वायू तत्त्वाची राशी असल्याने तुम्ही बहुतांशी कल्पनांच्या जगात रमता. तुम्ही पटकन शिकता आणि एकाच वेळी अनेक विषयांचा आनंद घेता. तुमचा मोहकपणा आणि विनोदबुद्धी यांमुळे तुम्ही जिथे जाल तिथे तुमची संगत सगळ्यांना हवीशी वाटते. तुमच्या राशीच्या जुळ्यांप्रमाणे तुमच्या स्वभावाच्या दोन बाजू दिसू शकतात, आणि तुमची मनःस्थिती पटकन बदलू शकते. तुम्ही अनेक गोष्टी सुरू करून त्यांपैकी थोड्याच पूर्ण करू शकता. तुमच्या दिवसांत विविधता नसेल, तर तुम्हाला काळजी किंवा अस्वस्थता वाटू शकते. नवे लोक आणि नवी ठिकाणे यांच्याशी तुम्ही सहज जुळवून घेता. तुमची अष्टपैलुता ही खरी ताकद आहे. तुमची तेजस्वी बुद्धी एका वेळी एकाच ध्येयावर केंद्रित करायला शिकलात, तर तुम्ही सर्वोत्तम कामगिरी कराल.</translation>
    </message>
    <message>
        <source>You shine in careers that use your mind and your tongue, such as writing &amp; media, teaching, sales, travel, trade, broking or computing. Your income may come from more than one source. You earn well but may spend on impulse.</source>
        <translation>तुमची बुद्धी आणि वाणी यांचा उपयोग होणाऱ्या करिअरमध्ये तुम्ही चमकता, जसे लेखन व माध्यमे, अध्यापन, विक्री, प्रवास, व्यापार, दलाली किंवा संगणन. तुमचे उत्पन्न एकाहून अधिक स्रोतांतून येऊ शकते. तुम्ही चांगले कमावता, पण आवेगाने खर्चही करू शकता.</translation>
    </message>
    <message>
        <source>You need a partner who shares your interests and keeps your mind busy. Your love of variety may make you slow to settle down. Once you do, you are a playful, witty spouse. You will enjoy lively talks with your children.</source>
        <translation>तुमच्या आवडी वाटून घेणारा आणि तुमच्या मनाला सतत खाद्य देणारा जोडीदार तुम्हाला हवा असतो. विविधतेच्या आवडीमुळे तुम्ही स्थिरावायला वेळ घेऊ शकता. एकदा स्थिरावलात की तुम्ही खेळकर, विनोदी जोडीदार ठरता. मुलांशी रंगलेल्या गप्पा तुम्हाला आवडतील.</translation>
    </message>
    <message>
        <source>Your shoulders, arms and lungs need care. You may suffer from nervous tension, coughs or stiff shoulders.</source>
        <translation>तुमचे खांदे, हात आणि फुफ्फुसे यांची काळजी घ्यायला हवी. तुम्हाला मानसिक ताण, खोकला किंवा खांदे आखडण्याचा त्रास होऊ शकतो.</translation>
    </message>
    <message>
        <source>You are of medium height with a rounded face and soft features. Your chest may be broad and your complexion pale, with gentle eyes.</source>
        <translation>तुमची उंची मध्यम असते, चेहरा गोलसर आणि ठेवण नाजूक असते. तुमची छाती रुंद आणि वर्ण फिकट असू शकतो, आणि डोळे सौम्य असतात.</translation>
    </message>
    <message>
        <source>You are sensitive, caring and deeply emotional. Your ruling planet, the Moon, makes your moods rise and fall like the tides. As a water sign, you feel things deeply. You are intuitive and can sense what others need. You are loyal and protective toward those you love. Your memory is strong, especially for feelings. Like the Crab, you may hide a soft heart behind a hard shell. You may also take criticism too personally. You may cling to the past and find it hard to let go. You are imaginative and have a fine sense of humour. Your care for others is your great gift. You will grow strong by trusting yourself.</source>
        <translation>तुम्ही संवेदनशील, काळजी घेणारे आणि अतिशय भावनाप्रधान आहात. तुमचा स्वामी ग्रह चंद्र तुमच्या मनःस्थितीला भरती-ओहोटीसारखे चढउतार देतो. जल तत्त्वाची राशी असल्याने तुम्हाला गोष्टी खोलवर जाणवतात. तुम्ही अंतर्ज्ञानी आहात आणि इतरांना काय हवे ते ओळखू शकता. तुमच्या प्रियजनांशी तुम्ही एकनिष्ठ असता आणि त्यांचे रक्षण करता. तुमची स्मरणशक्ती तीव्र आहे, विशेषतः भावनांच्या बाबतीत. खेकड्याप्रमाणे तुम्ही कठीण कवचाआड कोमल हृदय लपवू शकता. टीका तुम्ही फार मनाला लावून घेऊ शकता. भूतकाळाला तुम्ही घट्ट धरून राहू शकता आणि तो सोडणे तुम्हाला कठीण जाऊ शकते. तुम्ही कल्पक आहात आणि तुमची विनोदबुद्धी छान आहे. इतरांची काळजी घेणे ही तुमची मोठी देणगी आहे. स्वतःवर विश्वास ठेवल्याने तुम्ही खंबीर व्हाल.</translation>
    </message>
    <message>
        <source>You do well in nursing, catering, hotels, teaching, social work, real estate or any caring work. You are thrifty and like to save for a secure future, for your family and yourself.</source>
        <translation>परिचर्या, खानपान सेवा, हॉटेल, अध्यापन, समाजकार्य, स्थावर मालमत्ता किंवा कोणत्याही सेवाभावी कामात तुम्ही यशस्वी होता. तुम्ही काटकसरी आहात आणि कुटुंबाच्या व स्वतःच्या सुरक्षित भविष्यासाठी बचत करायला तुम्हाला आवडते.</translation>
    </message>
    <message>
        <source>You are a tender, devoted partner who longs for a secure marriage. Your home is your refuge, and you love to make it warm. You will be a loving parent, and your children will feel safe. Family ties mean a great deal to you.</source>
        <translation>तुम्ही कोमल, समर्पित जोडीदार आहात आणि सुरक्षित वैवाहिक जीवनाची आस धरता. तुमचे घर हे तुमचे आश्रयस्थान आहे, आणि ते उबदार ठेवायला तुम्हाला आवडते. तुम्ही प्रेमळ पालक व्हाल आणि तुमच्या मुलांना सुरक्षित वाटेल. कौटुंबिक नाती तुमच्यासाठी खूप महत्त्वाची आहेत.</translation>
    </message>
    <message>
        <source>Your chest, breasts and lungs are sensitive areas. You may suffer from coughs, chest colds or digestive upsets when you are worried. Rest and calm will help you stay well.</source>
        <translation>तुमची छाती, स्तन आणि फुफ्फुसे हे नाजूक भाग आहेत. काळजीत असताना तुम्हाला खोकला, छातीत कफ किंवा अपचनाचा त्रास होऊ शकतो. विश्रांती आणि शांतता तुम्हाला निरोगी राहायला मदत करतील.</translation>
    </message>
    <message>
        <source>You are tall with a strong, well-built frame and a proud bearing. Your shoulders are broad, your eyes bright, and your hair may be thick.</source>
        <translation>तुम्ही उंच आहात, शरीर मजबूत व पीळदार आणि चाल रुबाबदार असते. तुमचे खांदे रुंद, डोळे तेजस्वी असतात आणि केस दाट असू शकतात.</translation>
    </message>
    <message>
        <source>You are proud, generous and full of warmth. Your ruling planet, the Sun, gives you confidence and a natural air of authority. As a fire sign, you have great energy and a zest for life. You like to lead, and others often look to you to take charge when times are hard. You are loyal and protective toward your friends and family. Your heart is big, and you will gladly help those in need. You have a strong sense of honour and keep your word. Like the Lion of your sign, you may expect respect and may be hurt when it is not given. You may be vain at times or dislike criticism. Praise and attention please you. Your creativity and flair for drama are strong. You will shine brightest when you use your gifts to serve others.</source>
        <translation>तुम्ही स्वाभिमानी, उदार आणि उबदार मनाचे आहात. तुमचा स्वामी ग्रह सूर्य तुम्हाला आत्मविश्वास आणि सहज अधिकाराचा आब देतो. अग्नी तत्त्वाची राशी असल्याने तुमच्यात प्रचंड ऊर्जा आणि जगण्याचा उत्साह आहे. तुम्हाला नेतृत्व करायला आवडते, आणि कठीण काळात सूत्रे हाती घेण्यासाठी इतर लोक अनेकदा तुमच्याकडे पाहतात. तुम्ही मित्रांशी आणि कुटुंबाशी एकनिष्ठ असता आणि त्यांचे रक्षण करता. तुमचे मन मोठे आहे, आणि गरजूंना तुम्ही आनंदाने मदत कराल. तुम्हाला सन्मानाची तीव्र जाणीव आहे आणि तुम्ही दिलेला शब्द पाळता. तुमच्या राशीच्या सिंहाप्रमाणे तुम्ही आदराची अपेक्षा ठेवू शकता, आणि तो न मिळाल्यास दुखावले जाऊ शकता. कधी कधी तुम्ही अहंकारी होऊ शकता किंवा तुम्हाला टीका आवडत नाही. स्तुती आणि लक्ष तुम्हाला सुखावते. तुमची सर्जनशीलता आणि नाट्यमयतेची हौस प्रबळ आहे. तुमच्या गुणांचा उपयोग इतरांच्या सेवेसाठी कराल, तेव्हा तुम्ही सर्वाधिक चमकाल.</translation>
    </message>
    <message>
        <source>You are well suited to leadership roles in government, management, politics, the arts, theatre or entertainment, where you stand out. Your money comes through rank and status, and you may spend generously on gifts.</source>
        <translation>सरकार, व्यवस्थापन, राजकारण, कला, रंगभूमी किंवा मनोरंजन क्षेत्रातील नेतृत्वाच्या भूमिका तुम्हाला शोभतात, जिथे तुम्ही उठून दिसता. पद आणि प्रतिष्ठा यांतून तुम्हाला पैसा मिळतो, आणि भेटवस्तूंवर तुम्ही सढळ हाताने खर्च करू शकता.</translation>
    </message>
    <message>
        <source>You are a warm, romantic and loyal partner who loves to court in grand style. Your affection is open and generous, and you like to be adored in return. You will take pride in your marriage and your home. You love your children dearly and enjoy their success. Pride may cause quarrels, so humility will keep your family happy.</source>
        <translation>तुम्ही उबदार, रोमँटिक आणि एकनिष्ठ जोडीदार आहात आणि थाटामाटात प्रेम व्यक्त करायला तुम्हाला आवडते. तुमचे प्रेम खुले आणि उदार असते, आणि त्या बदल्यात तुमच्यावरही भरभरून प्रेम व्हावे असे तुम्हाला वाटते. तुम्हाला तुमच्या वैवाहिक जीवनाचा आणि घराचा अभिमान वाटेल. तुमचे मुलांवर जिवापाड प्रेम असते आणि त्यांच्या यशाने तुम्हाला आनंद होतो. अहंकारामुळे भांडणे होऊ शकतात, म्हणून नम्रता तुमचे कुटुंब आनंदी ठेवेल.</translation>
    </message>
    <message>
        <source>Your heart and stomach need care. You may suffer from heart strain, acidity or back pain when you push yourself too hard.</source>
        <translation>तुमचे हृदय आणि पोट यांची काळजी घ्यायला हवी. स्वतःला अति ताणल्यास तुम्हाला हृदयावर ताण, आम्लपित्त किंवा पाठदुखीचा त्रास होऊ शकतो.</translation>
    </message>
    <message>
        <source>You are tall and slender with a neat, well-proportioned figure. Your features are delicate, and you may look younger than your age.</source>
        <translation>तुम्ही उंच आणि सडपातळ आहात, आणि तुमची शरीरयष्टी नीटनेटकी व प्रमाणबद्ध असते. तुमची ठेवण नाजूक असते, आणि तुम्ही वयापेक्षा लहान दिसू शकता.</translation>
    </message>
    <message>
        <source>You are modest, intelligent and careful in all you do. Your ruling planet Mercury gives you a keen, analytical mind and a gift for detail. As an earth sign, you are practical and like to see useful results. You notice what others miss and can organise almost anything. You are hard-working and take your duties seriously. Your speech is clear, and you often express yourself well in writing. You like cleanliness, order and a healthy daily routine, and you care about diet and hygiene. You are helpful and will quietly serve others without seeking praise. Like the Virgin of your sign, you may be shy and reserved with strangers. You may also be too critical, of others and of yourself. Worry can creep in when things are not perfect. You may find it hard to relax and enjoy the moment. Your sharp mind and honest effort will bring you steady success and respect.</source>
        <translation>तुम्ही नम्र, बुद्धिमान आणि प्रत्येक काम काळजीपूर्वक करणारे आहात. तुमचा स्वामी ग्रह बुध तुम्हाला तीक्ष्ण, विश्लेषक बुद्धी आणि बारकाव्यांकडे लक्ष देण्याची देणगी देतो. पृथ्वी तत्त्वाची राशी असल्याने तुम्ही व्यवहारी आहात आणि तुम्हाला उपयुक्त परिणाम पाहायला आवडतात. इतरांच्या नजरेतून सुटलेल्या गोष्टी तुम्ही टिपता आणि जवळजवळ काहीही सुव्यवस्थित करू शकता. तुम्ही मेहनती आहात आणि तुमची कर्तव्ये गांभीर्याने घेता. तुमचे बोलणे स्पष्ट असते, आणि लेखनातून तुम्ही स्वतःला अनेकदा छान व्यक्त करता. तुम्हाला स्वच्छता, व्यवस्थितपणा आणि आरोग्यदायी दिनक्रम आवडतो, आणि आहार व स्वच्छतेची तुम्ही काळजी घेता. तुम्ही मदतशील आहात आणि स्तुतीची अपेक्षा न ठेवता शांतपणे इतरांची सेवा करता. तुमच्या राशीच्या कुमारिकेप्रमाणे अनोळखी लोकांसमोर तुम्ही लाजाळू आणि अबोल असू शकता. इतरांवर आणि स्वतःवरही तुम्ही जास्तच टीका करू शकता. गोष्टी परिपूर्ण नसल्या की काळजी मनात शिरू शकते. निवांत होऊन क्षणाचा आनंद घेणे तुम्हाला कठीण जाऊ शकते. तुमची तीक्ष्ण बुद्धी आणि प्रामाणिक प्रयत्न तुम्हाला स्थिर यश आणि आदर मिळवून देतील.</translation>
    </message>
    <message>
        <source>You suit accounting, research, medicine, editing, teaching or careful analysis. You manage money wisely and watch every cost.</source>
        <translation>लेखा, संशोधन, वैद्यकशास्त्र, संपादन, अध्यापन किंवा काटेकोर विश्लेषणाचे काम तुम्हाला शोभते. तुम्ही पैशांचे शहाणपणाने व्यवस्थापन करता आणि प्रत्येक खर्चावर लक्ष ठेवता.</translation>
    </message>
    <message>
        <source>You may be shy in love, but you are loyal once committed. Your care shows in small, practical deeds. You keep a tidy, orderly and peaceful home.</source>
        <translation>प्रेमात तुम्ही लाजाळू असू शकता, पण एकदा नाते जुळले की तुम्ही एकनिष्ठ राहता. तुमची काळजी छोट्या, व्यावहारिक कृतींतून दिसते. तुम्ही तुमचे घर नीटनेटके, व्यवस्थित आणि शांत ठेवता.</translation>
    </message>
    <message>
        <source>Your abdomen and bowels are sensitive. You may suffer from indigestion or nerves.</source>
        <translation>तुमचे उदर आणि आतडी नाजूक आहेत. तुम्हाला अपचन किंवा चिंतेचा त्रास होऊ शकतो.</translation>
    </message>
    <message>
        <source>You are tall and graceful with a well-balanced figure. Your face is attractive and pleasant, and your smile is charming. You have a fine, clear complexion.</source>
        <translation>तुम्ही उंच आणि डौलदार आहात, आणि तुमची शरीरयष्टी सुडौल असते. तुमचा चेहरा आकर्षक आणि प्रसन्न असतो, आणि तुमचे हसू मोहक असते. तुमचा वर्ण नितळ आणि स्वच्छ असतो.</translation>
    </message>
    <message>
        <source>You are charming, fair-minded and sociable. Your ruling planet Venus gives you grace, good manners and a love of art and beauty. As an air sign, you think clearly and enjoy sharing ideas. You seek harmony and dislike quarrels or crude behaviour. Like the Balance of your sign, you weigh every side before you decide. You have a strong sense of justice and will stand up for what is fair. Your tact makes you a natural peacemaker. Your words are pleasant, and you seldom give offence. Company pleases you, and you rarely like to be alone for long. You may find it hard to make up your mind, and chances can slip away while you hesitate. You may also try too hard to please others. Your refined taste shows in your dress and your home. You will find success when you trust your own judgment.</source>
        <translation>तुम्ही मोहक, न्यायप्रिय आणि मनमिळाऊ आहात. तुमचा स्वामी ग्रह शुक्र तुम्हाला डौल, चांगले शिष्टाचार आणि कला व सौंदर्याची आवड देतो. वायू तत्त्वाची राशी असल्याने तुम्ही स्पष्ट विचार करता आणि कल्पनांची देवाणघेवाण तुम्हाला आवडते. तुम्ही सुसंवाद शोधता आणि भांडणे किंवा असभ्य वर्तन तुम्हाला आवडत नाही. तुमच्या राशीच्या तराजूप्रमाणे निर्णय घेण्याआधी तुम्ही प्रत्येक बाजू तोलून पाहता. तुम्हाला न्यायाची तीव्र जाणीव आहे आणि जे योग्य आहे त्याच्या बाजूने तुम्ही उभे राहाल. तुमच्या चातुर्यामुळे तुम्ही स्वाभाविकपणे समेट घडवणारे ठरता. तुमचे बोलणे गोड असते, आणि तुम्ही क्वचितच कुणाला दुखावता. तुम्हाला सहवास आवडतो, आणि फार वेळ एकटे राहणे तुम्हाला क्वचितच आवडते. मन पक्के करणे तुम्हाला कठीण जाऊ शकते, आणि तुम्ही कचरत असताना संधी निसटू शकतात. इतरांना खूश ठेवण्याचा तुम्ही अतिप्रयत्नही करू शकता. तुमची उच्च अभिरुची तुमच्या पेहरावात आणि घरात दिसते. स्वतःच्या निर्णयावर विश्वास ठेवाल, तेव्हा तुम्हाला यश मिळेल.</translation>
    </message>
    <message>
        <source>You do well in law, diplomacy, design, fashion, the arts, beauty or public relations. Your income can be good, but you may spend freely on beautiful things.</source>
        <translation>कायदा, राजनय, डिझाइन, फॅशन, कला, सौंदर्य किंवा जनसंपर्क यांत तुम्ही यशस्वी होता. तुमचे उत्पन्न चांगले असू शकते, पण सुंदर वस्तूंवर तुम्ही मोकळ्या हाताने खर्च करू शकता.</translation>
    </message>
    <message>
        <source>You are romantic and happiest when married to a loving partner. Your home is elegant and peaceful. You will be a gentle, fair parent who avoids harsh words. Marriage brings out your best.</source>
        <translation>तुम्ही रोमँटिक आहात आणि प्रेमळ जोडीदाराशी विवाह झाल्यावर सर्वांत आनंदी असता. तुमचे घर देखणे आणि शांत असते. कठोर शब्द टाळणारे सौम्य, न्यायी पालक तुम्ही व्हाल. विवाहामुळे तुमच्यातील सर्वोत्तम गुण बहरतात.</translation>
    </message>
    <message>
        <source>Your lower abdomen, groin and kidneys need care. You may have bladder trouble or lower back pain.</source>
        <translation>तुमचे ओटीपोट, जांघा आणि मूत्रपिंडे यांची काळजी घ्यायला हवी. तुम्हाला मूत्राशयाचा त्रास किंवा कंबरदुखी होऊ शकते.</translation>
    </message>
    <message>
        <source>You are tall with a strong, firm build. Your eyes are dark and piercing, and your gaze can be magnetic.</source>
        <translation>तुम्ही उंच आहात आणि तुमचे शरीर मजबूत व घट्ट असते. तुमचे डोळे गडद आणि भेदक असतात, आणि तुमची नजर खिळवून ठेवणारी असू शकते.</translation>
    </message>
    <message>
        <source>You are intense, determined and strong-willed. Your ruling planet Mars gives you courage, stamina and a fighting spirit. As a water sign, you feel things deeply, though you rarely show it. You are secretive and keep your plans to yourself until the time is right. You have sharp insight and can read people easily. Your loyalty to those you trust is complete. Once you have set a goal, you never give up. Like the Scorpion of your sign, you may sting when you are hurt or betrayed. You may be jealous or possessive at times. You may also find it hard to forgive. Your interest in hidden things, such as research or the mysteries of life, runs deep. You have great powers of healing and renewal. You are brave in danger and calm when others panic. Your strength will carry you through any crisis.</source>
        <translation>तुम्ही तीव्र, निश्चयी आणि दृढ इच्छाशक्तीचे आहात. तुमचा स्वामी ग्रह मंगळ तुम्हाला धैर्य, चिकाटी आणि लढाऊ वृत्ती देतो. जल तत्त्वाची राशी असल्याने तुम्हाला गोष्टी खोलवर जाणवतात, जरी तुम्ही ते क्वचितच दाखवता. तुम्ही गुप्तता पाळता आणि योग्य वेळ येईपर्यंत तुमच्या योजना स्वतःपाशीच ठेवता. तुमची अंतर्दृष्टी तीक्ष्ण आहे आणि तुम्ही माणसे सहज ओळखता. ज्यांच्यावर तुमचा विश्वास आहे त्यांच्याशी तुमची निष्ठा संपूर्ण असते. एकदा ध्येय ठरवले की तुम्ही कधीच हार मानत नाही. तुमच्या राशीच्या विंचवाप्रमाणे दुखावले गेल्यास किंवा विश्वासघात झाल्यास तुम्ही डंख मारू शकता. कधी कधी तुम्ही मत्सरी किंवा हक्क गाजवणारे होऊ शकता. माफ करणे तुम्हाला कठीण जाऊ शकते. संशोधन किंवा जीवनातील रहस्ये यांसारख्या गूढ गोष्टींमध्ये तुमची आवड खोलवर असते. तुमच्यात बरे करण्याची आणि नव्याने उभे राहण्याची मोठी शक्ती आहे. संकटात तुम्ही धाडसी असता आणि इतर घाबरतात तेव्हा शांत राहता. तुमचे सामर्थ्य तुम्हाला कोणत्याही संकटातून पार नेईल.</translation>
    </message>
    <message>
        <source>You excel in research, medicine, surgery, detective or police work, insurance, mining and any field that deals with secrets or hidden resources. You are shrewd with money and may keep savings that others know nothing about. Finances tend to improve after mid-life.</source>
        <translation>संशोधन, वैद्यकशास्त्र, शस्त्रक्रिया, गुप्तहेर किंवा पोलिसांचे काम, विमा, खाणकाम आणि गुपिते किंवा लपलेली संसाधने हाताळणाऱ्या कोणत्याही क्षेत्रात तुम्ही उत्कृष्ट कामगिरी करता. पैशांबाबत तुम्ही चतुर आहात आणि इतरांना ठाऊक नसलेली बचत तुम्ही ठेवू शकता. मध्यम वयानंतर आर्थिक स्थिती सुधारत जाते.</translation>
    </message>
    <message>
        <source>You love with great passion and expect total loyalty in return. Your feelings run deep, and you may be jealous if you feel neglected. You are a devoted spouse who guards the home and family fiercely. You will be a protective parent. Trust is the key to your happy marriage.</source>
        <translation>तुम्ही अतिशय उत्कटतेने प्रेम करता आणि त्या बदल्यात संपूर्ण निष्ठेची अपेक्षा ठेवता. तुमच्या भावना खोल असतात, आणि दुर्लक्ष होत आहे असे वाटल्यास तुम्ही मत्सरी होऊ शकता. घराचे आणि कुटुंबाचे कसोशीने रक्षण करणारे तुम्ही समर्पित जोडीदार आहात. तुम्ही मुलांचे रक्षण करणारे पालक व्हाल. विश्वास हीच तुमच्या सुखी वैवाहिक जीवनाची गुरुकिल्ली आहे.</translation>
    </message>
    <message>
        <source>Your reproductive and urinary organs are sensitive. You may suffer from infections or bladder complaints.</source>
        <translation>तुमचे प्रजनन आणि मूत्र अवयव नाजूक आहेत. तुम्हाला संसर्ग किंवा मूत्राशयाच्या तक्रारी होऊ शकतात.</translation>
    </message>
    <message>
        <source>You are of average height with a well-proportioned, athletic build and strong thighs. Your face is open and cheerful, with a high forehead and bright, honest eyes.</source>
        <translation>तुमची उंची मध्यम असते, शरीर प्रमाणबद्ध व खेळाडूसारखे असते आणि मांड्या मजबूत असतात. तुमचा चेहरा मोकळा आणि आनंदी असतो, कपाळ उंच आणि डोळे तेजस्वी व प्रामाणिक असतात.</translation>
    </message>
    <message>
        <source>You are cheerful, honest and optimistic. Your ruling planet Jupiter gives you wisdom and faith. As a fire sign, you are lively and bold. You love freedom, open spaces and travel to distant lands. You enjoy learning about religion, law and philosophy. Your sense of justice is strong. Like the Archer of your sign, you aim high and far. You may speak too bluntly. You may also promise more than you can give. You are generous and kind, and you enjoy helping others grow. Your good luck will grow with your wisdom.</source>
        <translation>तुम्ही आनंदी, प्रामाणिक आणि आशावादी आहात. तुमचा स्वामी ग्रह गुरू तुम्हाला शहाणपण आणि श्रद्धा देतो. अग्नी तत्त्वाची राशी असल्याने तुम्ही उत्साही आणि धाडसी आहात. तुम्हाला स्वातंत्र्य, मोकळ्या जागा आणि दूरदेशीचा प्रवास आवडतो. धर्म, कायदा आणि तत्त्वज्ञान यांविषयी शिकायला तुम्हाला आवडते. तुमची न्यायाची जाणीव प्रबळ आहे. तुमच्या राशीच्या धनुर्धाऱ्याप्रमाणे तुम्ही उंच आणि दूरवर नेम धरता. तुम्ही कधी कधी फारच फटकळपणे बोलू शकता. देता येईल त्यापेक्षा अधिक वचनेही तुम्ही देऊ शकता. तुम्ही उदार आणि दयाळू आहात, आणि इतरांना प्रगती करायला मदत करणे तुम्हाला आवडते. तुमच्या शहाणपणासोबत तुमचे भाग्यही वाढत जाईल.</translation>
    </message>
    <message>
        <source>You do well as a teacher, lawyer, priest, professor, publisher, travel agent or sports coach, or in any work that involves ideas and travel. Your luck with money is often good. You are generous and may give freely, so save some for later.</source>
        <translation>शिक्षक, वकील, पुरोहित, प्राध्यापक, प्रकाशक, पर्यटन एजंट किंवा क्रीडा प्रशिक्षक म्हणून, किंवा कल्पना आणि प्रवास यांचा समावेश असलेल्या कोणत्याही कामात तुम्ही यशस्वी होता. पैशांच्या बाबतीत तुमचे नशीब अनेकदा चांगले असते. तुम्ही उदार आहात आणि मोकळ्या हाताने देऊ शकता, म्हणून पुढील काळासाठी थोडी बचत करा.</translation>
    </message>
    <message>
        <source>You need a partner who gives you freedom and shares your love of adventure. Your honesty and good humour make romance fun. You may delay marriage until you feel ready to settle. You will be a kind, encouraging parent who teaches your children high ideals. Friends and guests are always welcome in your home.</source>
        <translation>तुम्हाला स्वातंत्र्य देणारा आणि साहसाची आवड वाटून घेणारा जोडीदार हवा असतो. तुमचा प्रामाणिकपणा आणि विनोदबुद्धी यांमुळे प्रेमसंबंधांत मजा येते. स्थिरावण्याची तयारी होईपर्यंत तुम्ही विवाह लांबवू शकता. तुम्ही दयाळू, प्रोत्साहन देणारे पालक व्हाल आणि मुलांना उच्च आदर्श शिकवाल. मित्र आणि पाहुणे यांचे तुमच्या घरी नेहमीच स्वागत असते.</translation>
    </message>
    <message>
        <source>Your thighs, hips and liver are the areas to watch. You may suffer from sciatica, hip strain or liver trouble if you overeat. Regular exercise will keep you fit.</source>
        <translation>मांड्या, नितंब आणि यकृत यांकडे तुम्ही लक्ष द्यायला हवे. अति खाल्ल्यास तुम्हाला सायटिका, नितंबावर ताण किंवा यकृताचा त्रास होऊ शकतो. नियमित व्यायाम तुम्हाला तंदुरुस्त ठेवेल.</translation>
    </message>
    <message>
        <source>You are of average height with a lean, bony frame. Your face is serious, with sharp features and a thin nose.</source>
        <translation>तुमची उंची मध्यम असते आणि शरीर सडपातळ, हाडकुळे असते. तुमचा चेहरा गंभीर असतो, ठेवण तीक्ष्ण आणि नाक पातळ असते.</translation>
    </message>
    <message>
        <source>You are ambitious, disciplined and hard-working. Your ruling planet Saturn gives you patience, endurance and a strong sense of duty. As an earth sign, you are practical and realistic. You plan carefully and climb steadily toward your goals. You are reliable and keep your word. You respect tradition and those in authority. Your sense of responsibility is strong, even from a young age. Like the Crocodile of your sign, you can wait patiently for the right moment. You may seem cold or reserved to those who do not know you. You may also worry too much and expect the worst. Thrift comes naturally to you. You often grow happier and more relaxed as you get older. Your persistence will bring you lasting success.</source>
        <translation>तुम्ही महत्त्वाकांक्षी, शिस्तप्रिय आणि मेहनती आहात. तुमचा स्वामी ग्रह शनी तुम्हाला संयम, सहनशक्ती आणि कर्तव्याची तीव्र जाणीव देतो. पृथ्वी तत्त्वाची राशी असल्याने तुम्ही व्यवहारी आणि वास्तववादी आहात. तुम्ही काळजीपूर्वक नियोजन करता आणि तुमच्या ध्येयांकडे स्थिरपणे चढत जाता. तुम्ही विश्वासार्ह आहात आणि दिलेला शब्द पाळता. तुम्ही परंपरेचा आणि अधिकारपदावरील व्यक्तींचा आदर करता. लहान वयापासूनच तुमची जबाबदारीची जाणीव प्रबळ असते. तुमच्या राशीच्या मगरीप्रमाणे तुम्ही योग्य क्षणाची धीराने वाट पाहू शकता. तुम्हाला न ओळखणाऱ्यांना तुम्ही थंड किंवा अलिप्त वाटू शकता. तुम्ही फार काळजी करू शकता आणि वाईटाचीच अपेक्षा ठेवू शकता. काटकसर तुमच्या स्वभावातच असते. वय वाढेल तसे तुम्ही अनेकदा अधिक आनंदी आणि निवांत होता. तुमची चिकाटी तुम्हाला टिकाऊ यश मिळवून देईल.</translation>
    </message>
    <message>
        <source>You do well in business, government, administration, engineering, mining or construction. You handle money carefully and will build lasting wealth slowly but surely.</source>
        <translation>व्यवसाय, सरकार, प्रशासन, अभियांत्रिकी, खाणकाम किंवा बांधकाम यांत तुम्ही यशस्वी होता. तुम्ही पैसा काळजीपूर्वक हाताळता आणि हळूहळू पण निश्चितपणे टिकाऊ संपत्ती उभी कराल.</translation>
    </message>
    <message>
        <source>You may be cautious in love and slow to show your feelings. Your loyalty, once given, is deep and lasting. You often marry for stability and may choose a mature partner. You take your duties to your family seriously and will work hard to provide for them. Your home is orderly and secure. Warmth grows in your marriage as the years pass.</source>
        <translation>प्रेमात तुम्ही सावध असू शकता आणि भावना दाखवायला वेळ घेऊ शकता. एकदा दिलेली तुमची निष्ठा खोल आणि टिकाऊ असते. तुम्ही बहुधा स्थैर्यासाठी विवाह करता आणि प्रौढ जोडीदार निवडू शकता. कुटुंबाप्रतीची कर्तव्ये तुम्ही गांभीर्याने घेता आणि त्यांच्या गरजा भागवण्यासाठी कष्ट कराल. तुमचे घर व्यवस्थित आणि सुरक्षित असते. वर्षे जातील तसा तुमच्या वैवाहिक जीवनातील जिव्हाळा वाढत जातो.</translation>
    </message>
    <message>
        <source>Your knees, joints and bones need care. You may suffer from stiffness, rheumatism or dry skin.</source>
        <translation>तुमचे गुडघे, सांधे आणि हाडे यांची काळजी घ्यायला हवी. तुम्हाला आखडलेपणा, संधिवात किंवा कोरड्या त्वचेचा त्रास होऊ शकतो.</translation>
    </message>
    <message>
        <source>You are likely to be short to medium in height with a sturdy, well-formed build. Your face is pleasant and often attractive, with a clear complexion and a friendly expression. Quiet dignity marks the way you move.</source>
        <translation>तुमची उंची बहुधा कमी ते मध्यम असते आणि शरीर बळकट व सुघड असते. तुमचा चेहरा प्रसन्न आणि अनेकदा आकर्षक असतो, वर्ण नितळ आणि भाव मैत्रीपूर्ण असतात. तुमच्या हालचालींत शांत प्रतिष्ठा दिसते.</translation>
    </message>
    <message>
        <source>You are friendly, original and independent. Your ruling planet Saturn gives you patience and a serious mind. As an air sign, you love ideas and new ways of thinking. You care about humanity and wish to make the world better. You make friends easily with people from all walks of life. Your mind is inventive and often ahead of its time. Like the Water Carrier, you pour out your gifts for others. You may seem detached or aloof in personal matters. You may also be stubborn once your mind is made up. You value truth and freedom above comfort and tradition. Your vision of a better future will inspire many people.</source>
        <translation>तुम्ही मैत्रीपूर्ण, मौलिक आणि स्वतंत्र आहात. तुमचा स्वामी ग्रह शनी तुम्हाला संयम आणि गंभीर मन देतो. वायू तत्त्वाची राशी असल्याने तुम्हाला कल्पना आणि विचार करण्याच्या नव्या पद्धती आवडतात. तुम्हाला मानवतेची काळजी आहे आणि जग अधिक चांगले करण्याची तुमची इच्छा आहे. सर्व स्तरांतील लोकांशी तुम्ही सहज मैत्री करता. तुमचे मन कल्पक असते आणि अनेकदा काळाच्या पुढे असते. जलवाहकाप्रमाणे तुम्ही तुमच्या गुणांचा वर्षाव इतरांसाठी करता. वैयक्तिक बाबींमध्ये तुम्ही अलिप्त किंवा तटस्थ वाटू शकता. एकदा मन ठरले की तुम्ही हट्टीही होऊ शकता. सुखसोयी आणि परंपरा यांपेक्षा तुम्ही सत्य आणि स्वातंत्र्य यांना अधिक मोल देता. उत्तम भविष्याचे तुमचे स्वप्न अनेकांना प्रेरणा देईल.</translation>
    </message>
    <message>
        <source>You are suited to science, technology, research, social work, astrology or any work that serves a group or a cause. You earn steadily and may spend your money on friends or on helping others.</source>
        <translation>विज्ञान, तंत्रज्ञान, संशोधन, समाजकार्य, ज्योतिष किंवा एखाद्या समूहाची किंवा ध्येयाची सेवा करणारे कोणतेही काम तुम्हाला शोभते. तुमची कमाई स्थिर असते, आणि तुम्ही तुमचा पैसा मित्रांवर किंवा इतरांच्या मदतीसाठी खर्च करू शकता.</translation>
    </message>
    <message>
        <source>You value friendship in love and need a partner who respects your freedom. Your marriage works best as an equal partnership. You will be a fair, open-minded parent who listens.</source>
        <translation>प्रेमात तुम्ही मैत्रीला महत्त्व देता आणि तुमच्या स्वातंत्र्याचा आदर करणारा जोडीदार तुम्हाला हवा असतो. बरोबरीच्या भागीदारीत तुमचे वैवाहिक जीवन सर्वोत्तम फुलते. तुम्ही ऐकून घेणारे, न्यायी आणि मोकळ्या मनाचे पालक व्हाल.</translation>
    </message>
    <message>
        <source>Your calves, ankles and circulation need care. You may suffer from cramps, varicose veins or swollen ankles. You should keep active and not stand too long.</source>
        <translation>तुमच्या पोटऱ्या, घोटे आणि रक्ताभिसरण यांची काळजी घ्यायला हवी. तुम्हाला पेटके, व्हेरिकोज व्हेन्स किंवा सुजलेल्या घोट्यांचा त्रास होऊ शकतो. तुम्ही सक्रिय राहावे आणि फार वेळ उभे राहू नये.</translation>
    </message>
    <message>
        <source>You are likely to be short with a soft, fleshy build and small hands and feet. Your eyes are large and dreamy, and your complexion is pale and fair.</source>
        <translation>तुम्ही बहुधा बुटके असता, शरीर मऊ व मांसल असते आणि हात-पाय लहान असतात. तुमचे डोळे मोठे आणि स्वप्नाळू असतात, आणि वर्ण फिकट व गोरा असतो.</translation>
    </message>
    <message>
        <source>You are kind, gentle and deeply compassionate. Your ruling planet Jupiter gives you wisdom, faith and a generous heart. As a water sign, you are emotional and highly intuitive. You feel the pain of others and will help anyone in need. Your imagination is rich, and you may have artistic or musical talent. Spiritual life and quiet reflection draw you strongly. Like the Double Fish of your sign, you may swim in two directions at once. You may lack confidence or find it hard to make decisions. You may also escape into dreams when life is harsh. You are humble, patient and easy to please. You forgive easily and hate to hurt anyone. Your faith will guide you through every difficulty.</source>
        <translation>तुम्ही दयाळू, सौम्य आणि अतिशय करुणामय आहात. तुमचा स्वामी ग्रह गुरू तुम्हाला शहाणपण, श्रद्धा आणि उदार हृदय देतो. जल तत्त्वाची राशी असल्याने तुम्ही भावनाप्रधान आणि अत्यंत अंतर्ज्ञानी आहात. इतरांचे दुःख तुम्हाला जाणवते आणि गरजू कोणालाही तुम्ही मदत कराल. तुमची कल्पनाशक्ती समृद्ध आहे, आणि तुमच्यात कलात्मक किंवा सांगीतिक प्रतिभा असू शकते. आध्यात्मिक जीवन आणि शांत चिंतन तुम्हाला तीव्रतेने आकर्षित करतात. तुमच्या राशीच्या दोन माशांप्रमाणे तुम्ही एकाच वेळी दोन दिशांना पोहू शकता. तुमच्यात आत्मविश्वासाची कमतरता असू शकते किंवा निर्णय घेणे तुम्हाला कठीण जाऊ शकते. आयुष्य कठोर वाटते तेव्हा तुम्ही स्वप्नांत पळ काढू शकता. तुम्ही नम्र, सहनशील आहात आणि सहज संतुष्ट होता. तुम्ही सहज क्षमा करता आणि कुणालाही दुखवायला तुम्हाला आवडत नाही. तुमची श्रद्धा प्रत्येक अडचणीतून तुम्हाला मार्ग दाखवेल.</translation>
    </message>
    <message>
        <source>You do well in medicine, nursing, charity, religion, music, art, film or work near water and the sea. Your generosity is great, and you may lend or give money too freely. You will gain most when you work with a practical partner.</source>
        <translation>वैद्यकशास्त्र, परिचर्या, धर्मादाय, धर्म, संगीत, कला, चित्रपट किंवा पाणी व समुद्राजवळचे काम यांत तुम्ही यशस्वी होता. तुमची उदारता मोठी आहे, आणि तुम्ही फार मोकळेपणाने पैसे उसने देऊ किंवा देऊन टाकू शकता. व्यवहारी भागीदारासोबत काम केल्यास तुम्हाला सर्वाधिक लाभ होईल.</translation>
    </message>
    <message>
        <source>You are romantic, tender and devoted in love. Your partner will find you caring and understanding. You may idealise the one you love, so choose with care. You will be a gentle, loving parent and make your home a peaceful haven. In return, your family will cherish your kindness and gentle care.</source>
        <translation>प्रेमात तुम्ही रोमँटिक, कोमल आणि समर्पित असता. तुमच्या जोडीदाराला तुम्ही काळजी घेणारे आणि समजूतदार वाटाल. ज्याच्यावर प्रेम करता त्याला तुम्ही आदर्श मानू शकता, म्हणून जोडीदार काळजीपूर्वक निवडा. तुम्ही सौम्य, प्रेमळ पालक व्हाल आणि तुमचे घर शांत आश्रयस्थान बनवाल. त्या बदल्यात तुमचे कुटुंब तुमच्या दयाळूपणाची आणि प्रेमळ काळजीची कदर करेल.</translation>
    </message>
    <message>
        <source>Your feet are your weak point, and you may suffer from swollen feet, gout or corns. You should wear soft shoes and rest your feet.</source>
        <translation>पाय हा तुमचा दुर्बल भाग आहे, आणि तुम्हाला पायांवर सूज, संधिरोग किंवा घट्टे यांचा त्रास होऊ शकतो. तुम्ही मऊ पादत्राणे वापरावीत आणि पायांना विश्रांती द्यावी.</translation>
    </message>
    <message>
        <source>Mesha</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>मेष</translation>
    </message>
    <message>
        <source>Mars</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>मंगळ</translation>
    </message>
    <message>
        <source>Aries</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>एरीज</translation>
    </message>
    <message>
        <source>Fire</source>
        <extracomment>A value in a sign&apos;s profile, for Inborn Nature: the sign&apos;s element.</extracomment>
        <translation>अग्नी</translation>
    </message>
    <message>
        <source>The Ram</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>मेंढा</translation>
    </message>
    <message>
        <source>Red, Brown, Copper</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>लाल, तपकिरी, तांबूस</translation>
    </message>
    <message>
        <source>Movable</source>
        <extracomment>A value in a sign&apos;s profile, for Type Of Sign: movable, fixed or dual.</extracomment>
        <translation>चर</translation>
    </message>
    <message>
        <source>Male</source>
        <extracomment>A value in a sign&apos;s profile, for Gender: a male or female sign.</extracomment>
        <translation>पुरुष</translation>
    </message>
    <message>
        <source>Barren</source>
        <extracomment>A value in a sign&apos;s profile, for Barren / Fruitful: how fruitful the sign is.</extracomment>
        <translation>वांझ</translation>
    </message>
    <message>
        <source>Kshatriya</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Caste: the sign&apos;s varna.</extracomment>
        <translation>क्षत्रिय</translation>
    </message>
    <message>
        <source>Dwara</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Position: Dwara, Bahya or Garbha.</extracomment>
        <translation>द्वार</translation>
    </message>
    <message>
        <source>Mineral (Dhatu)</source>
        <extracomment>A value in a sign&apos;s profile, for Constituent Character: mineral, vegetable or animal.</extracomment>
        <translation>खनिज (धातू)</translation>
    </message>
    <message>
        <source>Head</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>डोके</translation>
    </message>
    <message>
        <source>Short</source>
        <extracomment>A value in a sign&apos;s profile, for Physique: the build of people born under the sign.</extracomment>
        <translation>कमी उंची</translation>
    </message>
    <message>
        <source>Leo, Sagittarius, Gemini, Aquarius, Libra</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>सिंह, धनु, मिथुन, कुंभ, तूळ</translation>
    </message>
    <message>
        <source>Scorpio, Pisces, Cancer</source>
        <extracomment>A value in a sign&apos;s profile, for Not Compatible With: signs&apos; names.</extracomment>
        <translation>वृश्चिक, मीन, कर्क</translation>
    </message>
    <message>
        <source>Monday, Tuesday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>सोमवार, मंगळवार</translation>
    </message>
    <message>
        <source>East</source>
        <extracomment>A value in a sign&apos;s profile, for Best Direction: a compass direction.</extracomment>
        <translation>पूर्व</translation>
    </message>
    <message>
        <source>Coral</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>पोवळे</translation>
    </message>
    <message>
        <source>Night</source>
        <extracomment>A value in a sign&apos;s profile, for Best Period Of Activity: a time of day.</extracomment>
        <translation>रात्र</translation>
    </message>
    <message>
        <source>Vrishabha</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>वृषभ</translation>
    </message>
    <message>
        <source>Venus</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>शुक्र</translation>
    </message>
    <message>
        <source>Taurus</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>टॉरस</translation>
    </message>
    <message>
        <source>Earth</source>
        <extracomment>A value in a sign&apos;s profile, for Inborn Nature: the sign&apos;s element.</extracomment>
        <translation>पृथ्वी</translation>
    </message>
    <message>
        <source>The Bull</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>बैल</translation>
    </message>
    <message>
        <source>White</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>पांढरा</translation>
    </message>
    <message>
        <source>Fixed</source>
        <extracomment>A value in a sign&apos;s profile, for Type Of Sign: movable, fixed or dual.</extracomment>
        <translation>स्थिर</translation>
    </message>
    <message>
        <source>Female</source>
        <extracomment>A value in a sign&apos;s profile, for Gender: a male or female sign.</extracomment>
        <translation>स्त्री</translation>
    </message>
    <message>
        <source>Semi-Fruitful</source>
        <extracomment>A value in a sign&apos;s profile, for Barren / Fruitful: how fruitful the sign is.</extracomment>
        <translation>अर्धफलदायी</translation>
    </message>
    <message>
        <source>Vaisya</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Caste: the sign&apos;s varna.</extracomment>
        <translation>वैश्य</translation>
    </message>
    <message>
        <source>Bahya</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Position: Dwara, Bahya or Garbha.</extracomment>
        <translation>बाह्य</translation>
    </message>
    <message>
        <source>Vegetable (Moola)</source>
        <extracomment>A value in a sign&apos;s profile, for Constituent Character: mineral, vegetable or animal.</extracomment>
        <translation>वनस्पती (मूल)</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>चेहरा</translation>
    </message>
    <message>
        <source>Cancer, Virgo, Scorpio, Capricorn, Pisces</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>कर्क, कन्या, वृश्चिक, मकर, मीन</translation>
    </message>
    <message>
        <source>Gemini, Aquarius, Libra</source>
        <extracomment>A value in a sign&apos;s profile, for Not Compatible With: signs&apos; names.</extracomment>
        <translation>मिथुन, कुंभ, तूळ</translation>
    </message>
    <message>
        <source>Thursday, Friday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>गुरुवार, शुक्रवार</translation>
    </message>
    <message>
        <source>South</source>
        <extracomment>A value in a sign&apos;s profile, for Best Direction: a compass direction.</extracomment>
        <translation>दक्षिण</translation>
    </message>
    <message>
        <source>Pink, Green</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>गुलाबी, हिरवा</translation>
    </message>
    <message>
        <source>Diamond</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>हिरा</translation>
    </message>
    <message>
        <source>Mithuna</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>मिथुन</translation>
    </message>
    <message>
        <source>Mercury</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>बुध</translation>
    </message>
    <message>
        <source>Gemini</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>जेमिनी</translation>
    </message>
    <message>
        <source>Air</source>
        <extracomment>A value in a sign&apos;s profile, for Inborn Nature: the sign&apos;s element.</extracomment>
        <translation>वायू</translation>
    </message>
    <message>
        <source>The Twins</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>जुळी भावंडे</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>हिरवा</translation>
    </message>
    <message>
        <source>Mixed</source>
        <extracomment>A value in a sign&apos;s profile, for Type Of Sign: movable, fixed or dual.</extracomment>
        <translation>द्विस्वभाव</translation>
    </message>
    <message>
        <source>Sudra</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Caste: the sign&apos;s varna.</extracomment>
        <translation>शूद्र</translation>
    </message>
    <message>
        <source>Garbha</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Position: Dwara, Bahya or Garbha.</extracomment>
        <translation>गर्भ</translation>
    </message>
    <message>
        <source>Animal (Jeeva)</source>
        <extracomment>A value in a sign&apos;s profile, for Constituent Character: mineral, vegetable or animal.</extracomment>
        <translation>प्राणी (जीव)</translation>
    </message>
    <message>
        <source>Shoulders</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>खांदे</translation>
    </message>
    <message>
        <source>Even</source>
        <extracomment>A value in a sign&apos;s profile, for Physique: the build of people born under the sign.</extracomment>
        <translation>मध्यम</translation>
    </message>
    <message>
        <source>Aries, Leo, Libra, Sagittarius, Aquarius</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>मेष, सिंह, तूळ, धनु, कुंभ</translation>
    </message>
    <message>
        <source>Taurus, Virgo, Capricorn</source>
        <extracomment>A value in a sign&apos;s profile, for Not Compatible With: signs&apos; names.</extracomment>
        <translation>वृषभ, कन्या, मकर</translation>
    </message>
    <message>
        <source>Monday, Wednesday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>सोमवार, बुधवार</translation>
    </message>
    <message>
        <source>West</source>
        <extracomment>A value in a sign&apos;s profile, for Best Direction: a compass direction.</extracomment>
        <translation>पश्चिम</translation>
    </message>
    <message>
        <source>Yellow, Purple, Blue</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>पिवळा, जांभळा, निळा</translation>
    </message>
    <message>
        <source>Emerald</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>पाचू</translation>
    </message>
    <message>
        <source>Kataka</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>कर्क</translation>
    </message>
    <message>
        <source>Moon</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>चंद्र</translation>
    </message>
    <message>
        <source>Cancer</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>कॅन्सर</translation>
    </message>
    <message>
        <source>Water</source>
        <extracomment>A value in a sign&apos;s profile, for Inborn Nature: the sign&apos;s element.</extracomment>
        <translation>जल</translation>
    </message>
    <message>
        <source>The Crab</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>खेकडा</translation>
    </message>
    <message>
        <source>Pink</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>गुलाबी</translation>
    </message>
    <message>
        <source>Fruitful</source>
        <extracomment>A value in a sign&apos;s profile, for Barren / Fruitful: how fruitful the sign is.</extracomment>
        <translation>फलदायी</translation>
    </message>
    <message>
        <source>Brahmana</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Caste: the sign&apos;s varna.</extracomment>
        <translation>ब्राह्मण</translation>
    </message>
    <message>
        <source>Chest</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>छाती</translation>
    </message>
    <message>
        <source>Virgo, Scorpio, Capricorn, Pisces, Taurus</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>कन्या, वृश्चिक, मकर, मीन, वृषभ</translation>
    </message>
    <message>
        <source>Aries, Leo, Sagittarius</source>
        <extracomment>A value in a sign&apos;s profile, for Not Compatible With: signs&apos; names.</extracomment>
        <translation>मेष, सिंह, धनु</translation>
    </message>
    <message>
        <source>Monday, Thursday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>सोमवार, गुरुवार</translation>
    </message>
    <message>
        <source>North</source>
        <extracomment>A value in a sign&apos;s profile, for Best Direction: a compass direction.</extracomment>
        <translation>उत्तर</translation>
    </message>
    <message>
        <source>White, Red, Yellow</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>पांढरा, लाल, पिवळा</translation>
    </message>
    <message>
        <source>Pearl</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>मोती</translation>
    </message>
    <message>
        <source>Simha</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>सिंह</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>सूर्य</translation>
    </message>
    <message>
        <source>Leo</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>लिओ</translation>
    </message>
    <message>
        <source>The Lion</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>सिंह</translation>
    </message>
    <message>
        <source>Heart &amp; Stomach</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>हृदय व पोट</translation>
    </message>
    <message>
        <source>Tall</source>
        <extracomment>A value in a sign&apos;s profile, for Physique: the build of people born under the sign.</extracomment>
        <translation>उंच</translation>
    </message>
    <message>
        <source>Libra, Sagittarius, Aquarius, Aries, Gemini</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>तूळ, धनु, कुंभ, मेष, मिथुन</translation>
    </message>
    <message>
        <source>Sunday, Monday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>रविवार, सोमवार</translation>
    </message>
    <message>
        <source>Orange, Red, Green</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>केशरी, लाल, हिरवा</translation>
    </message>
    <message>
        <source>Ruby</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>माणिक</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>A value in a sign&apos;s profile, for Best Period Of Activity: a time of day.</extracomment>
        <translation>दिवस</translation>
    </message>
    <message>
        <source>Kanya</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>कन्या</translation>
    </message>
    <message>
        <source>Virgo</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>व्हर्गो</translation>
    </message>
    <message>
        <source>The Virgin</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>कुमारिका</translation>
    </message>
    <message>
        <source>Multicolored</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>बहुरंगी</translation>
    </message>
    <message>
        <source>Abdomen</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>उदर</translation>
    </message>
    <message>
        <source>Scorpio, Capricorn, Pisces, Cancer</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>वृश्चिक, मकर, मीन, कर्क</translation>
    </message>
    <message>
        <source>Wednesday, Friday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>बुधवार, शुक्रवार</translation>
    </message>
    <message>
        <source>Thula</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>तुला</translation>
    </message>
    <message>
        <source>Libra</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>लिब्रा</translation>
    </message>
    <message>
        <source>The Balance</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>तराजू</translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>काळा</translation>
    </message>
    <message>
        <source>Lower Abdomen &amp; Groin</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>ओटीपोट व जांघ</translation>
    </message>
    <message>
        <source>Sagittarius, Aquarius, Aries, Gemini, Leo</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>धनु, कुंभ, मेष, मिथुन, सिंह</translation>
    </message>
    <message>
        <source>Friday, Wednesday, Thursday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>शुक्रवार, बुधवार, गुरुवार</translation>
    </message>
    <message>
        <source>White, Green, Yellow</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>पांढरा, हिरवा, पिवळा</translation>
    </message>
    <message>
        <source>Vrischika</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>वृश्चिक</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>स्कॉर्पिओ</translation>
    </message>
    <message>
        <source>The Scorpion</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>विंचू</translation>
    </message>
    <message>
        <source>Reddish Brown</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>लालसर तपकिरी</translation>
    </message>
    <message>
        <source>External Genitalia</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>बाह्य जननेंद्रिये</translation>
    </message>
    <message>
        <source>Capricorn, Pisces, Taurus, Cancer, Virgo</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>मकर, मीन, वृषभ, कर्क, कन्या</translation>
    </message>
    <message>
        <source>Monday, Tuesday, Thursday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>सोमवार, मंगळवार, गुरुवार</translation>
    </message>
    <message>
        <source>Brown, Red, Yellow, White</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>तपकिरी, लाल, पिवळा, पांढरा</translation>
    </message>
    <message>
        <source>Dhanus</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>धनु</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>गुरू</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>सॅजिटेरियस</translation>
    </message>
    <message>
        <source>The Archer</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>धनुर्धारी</translation>
    </message>
    <message>
        <source>Yellowish brown</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>पिवळसर तपकिरी</translation>
    </message>
    <message>
        <source>Thighs</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>मांड्या</translation>
    </message>
    <message>
        <source>Aquarius, Aries, Gemini, Leo, Libra</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>कुंभ, मेष, मिथुन, सिंह, तूळ</translation>
    </message>
    <message>
        <source>Sunday, Thursday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>रविवार, गुरुवार</translation>
    </message>
    <message>
        <source>Yellow, Gray, Brown</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>पिवळा, राखाडी, तपकिरी</translation>
    </message>
    <message>
        <source>Yellow Sapphire</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>पुष्कराज</translation>
    </message>
    <message>
        <source>Makara</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>मकर</translation>
    </message>
    <message>
        <source>Saturn</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>शनी</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>कॅप्रिकॉर्न</translation>
    </message>
    <message>
        <source>The Crocodile</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>मगर</translation>
    </message>
    <message>
        <source>Knees</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>गुडघे</translation>
    </message>
    <message>
        <source>Pisces, Taurus, Cancer, Virgo, Scorpio</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>मीन, वृषभ, कर्क, कन्या, वृश्चिक</translation>
    </message>
    <message>
        <source>Saturday, Wednesday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>शनिवार, बुधवार</translation>
    </message>
    <message>
        <source>Black, Blue</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>काळा, निळा</translation>
    </message>
    <message>
        <source>Blue Sapphire</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>नीलम</translation>
    </message>
    <message>
        <source>Kumbha</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>कुंभ</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>ॲक्वेरियस</translation>
    </message>
    <message>
        <source>The Water Carrier</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>जलवाहक</translation>
    </message>
    <message>
        <source>Deep Brown</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>गडद तपकिरी</translation>
    </message>
    <message>
        <source>Calves</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>पोटऱ्या</translation>
    </message>
    <message>
        <source>Aquarius, Libra, Gemini</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>कुंभ, तूळ, मिथुन</translation>
    </message>
    <message>
        <source>Thursday, Friday, Saturday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>गुरुवार, शुक्रवार, शनिवार</translation>
    </message>
    <message>
        <source>Blue, Black</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>निळा, काळा</translation>
    </message>
    <message>
        <source>Meena</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>मीन</translation>
    </message>
    <message>
        <source>Pisces</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>पायसीज</translation>
    </message>
    <message>
        <source>The Double Fish</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>दोन मासे</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>निळा</translation>
    </message>
    <message>
        <source>Feet</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>पाय</translation>
    </message>
    <message>
        <source>Taurus, Cancer, Virgo, Scorpio, Capricorn</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>वृषभ, कर्क, कन्या, वृश्चिक, मकर</translation>
    </message>
    <message>
        <source>Thursday, Monday, Tuesday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>गुरुवार, सोमवार, मंगळवार</translation>
    </message>
    <message>
        <source>Pink, Cream</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>गुलाबी, क्रीम</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>the window system &quot;%1&quot; is not installed</source>
        <extracomment>%1 is the name of a window system, such as xcb or wayland.</extracomment>
        <translation>विंडो प्रणाली &quot;%1&quot; स्थापित नाही</translation>
    </message>
    <message>
        <source>the window system &quot;%1&quot; named by %2 is not installed</source>
        <extracomment>%1 is the name of a window system, such as xcb or wayland; %2 is the option or variable that named it, -platform or QT_QPA_PLATFORM.</extracomment>
        <translation>%2 ने सांगितलेली विंडो प्रणाली &quot;%1&quot; स्थापित नाही</translation>
    </message>
    <message>
        <source>Application is already running</source>
        <extracomment>Said when the program is started while it already runs.</extracomment>
        <translation>हा प्रोग्राम आधीच चालू आहे</translation>
    </message>
    <message>
        <source>no display for the window; --reading or --file print a reading without one</source>
        <extracomment>Said on standard error when there is no screen to show the window on; --reading and --file are options and stay as they are.</extracomment>
        <translation>विंडोसाठी डिस्प्ले नाही; --reading किंवा --file डिस्प्लेशिवाय फलादेश दाखवतात</translation>
    </message>
    <message>
        <source>cannot make sure that only one Tavrin runs: %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason it cannot be used.</extracomment>
        <translation>फक्त एकच Tavrin चालेल याची खात्री करता येत नाही: %1: %2</translation>
    </message>
    <message>
        <source>The reading %1 could not be handed to the Tavrin already running: %2.</source>
        <extracomment>%1 is the reading file&apos;s path, %2 the reason, a clause such as &quot;it does not answer&quot; (HandOver).</extracomment>
        <translation>फलादेश %1 आधीच चालू असलेल्या Tavrin कडे सोपवता आला नाही: %2.</translation>
    </message>
</context>
<context>
    <name>TellAFriend</name>
    <message>
        <source>Your Name</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>तुमचे नाव</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>कृपया तुमचे नाव लिहा</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>तुमचा ईमेल पत्ता</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>कृपया तुमचा ईमेल लिहा</translation>
    </message>
    <message>
        <source>Your Message</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>तुमचा संदेश</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>कृपया तुमचा संदेश लिहा</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>मित्राचे नाव</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>कृपया तुमच्या मित्राचे नाव लिहा</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>मित्राचा ईमेल पत्ता</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>कृपया तुमच्या मित्राचा ईमेल लिहा</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>कृपया वेगवेगळे ईमेल पत्ते लिहा</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>कृपया योग्य ईमेल पत्ता लिहा</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <extracomment>Asked every two weeks at start; a yes opens the download page.</extracomment>
        <translation>या सॉफ्टवेअरचे अपडेट उपलब्ध असू शकते</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Tavrin calculates your ascendant based on the lines on your Mercury fingers. This method is based on Indian Palmistry or Hasta Rekha. This software gives you different attributes that represent your personality. ©&#xa0;%1. All rights reserved.</source>
        <extracomment>The about box&apos;s description. %1 is the maker&apos;s name, after the copyright sign.</extracomment>
        <translation>Tavrin तुमच्या बुधाच्या बोटांवरील रेषांवरून तुमची लग्नराशी काढते. ही पद्धत भारतीय हस्तरेषाशास्त्रावर आधारित आहे. हे सॉफ्टवेअर तुमचे व्यक्तिमत्त्व दर्शवणारे विविध गुणधर्म सांगते. ©&#xa0;%1. सर्व हक्क राखीव.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <extracomment>An offer in the about box, followed by a link to its details.</extracomment>
        <translation>घरबसल्या व्यवसायाची संधी. तुमचा स्वतःचा इंटरनेट व्यवसाय सुरू करा आणि ऑनलाइन पैसे कमवा. हे सॉफ्टवेअर पूर्णपणे तुमच्या वेबसाइटच्या ब्रँडसह मिळवा.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>A link; %1 is the maker&apos;s web address (http://www.velmora.example).</extracomment>
        <translation>क्लिक करून %1 ला भेट द्या</translation>
    </message>
    <message>
        <source>Opens the %1 home page</source>
        <extracomment>Read out for the link above; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>%1 चे मुखपृष्ठ उघडते</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <extracomment>A link after the offer: opens the offer&apos;s details in the web browser.</extracomment>
        <translation>अधिक माहितीसाठी येथे क्लिक करा.</translation>
    </message>
    <message>
        <source>Opens the offer of a fully branded copy</source>
        <extracomment>Read out for the link above.</extracomment>
        <translation>पूर्ण ब्रँड केलेल्या प्रतीची ऑफर उघडते</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the about box.</extracomment>
        <translation>ठीक आहे</translation>
    </message>
</context>
<context>
    <name>frmExitScreen</name>
    <message>
        <source>Programs like Tavrin can only be created and kept up to date with your support. The best way to support us is to visit the %1 site regularly and to join in its discussions and activities. Every single visit helps us go on.</source>
        <extracomment>A thank-you on the exit screen; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>Tavrin सारखे प्रोग्राम तुमच्या पाठिंब्यानेच तयार करता येतात आणि अद्ययावत ठेवता येतात. आम्हाला पाठिंबा देण्याचा सर्वोत्तम मार्ग म्हणजे %1 साइटला नियमित भेट देणे आणि तेथील चर्चा व उपक्रमांत सहभागी होणे. तुमची प्रत्येक भेट आम्हाला पुढे जायला मदत करते.</translation>
    </message>
    <message>
        <source>Please visit the %1 site regularly and take part in the discussions there. Without your regular visits we cannot go on supporting programs like this one, so drop by often and tell us what you think of them.</source>
        <extracomment>A thank-you on the exit screen; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>कृपया %1 साइटला नियमित भेट द्या आणि तेथील चर्चांमध्ये सहभागी व्हा. तुमच्या नियमित भेटींशिवाय आम्ही अशा प्रोग्रामना पाठिंबा देत राहू शकत नाही, म्हणून वारंवार या आणि त्यांच्याबद्दल तुम्हाला काय वाटते ते आम्हाला सांगा.</translation>
    </message>
    <message>
        <source>%1 is a free online discussion forum for all things mystic. Visit it regularly and you&apos;ll help us to develop and maintain this software and others like it.</source>
        <extracomment>A thank-you on the exit screen; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>%1 हा सर्व गूढ विषयांसाठीचा विनामूल्य ऑनलाइन चर्चा मंच आहे. त्याला नियमित भेट द्या, म्हणजे हे आणि यांसारखे इतर सॉफ्टवेअर विकसित करायला व सांभाळायला तुम्ही आम्हाला मदत कराल.</translation>
    </message>
    <message>
        <source>The %1 site needs your help! Visit it regularly and take part in the discussions there, and you will help us maintain this program and develop many more %1 programs for you all to enjoy.</source>
        <extracomment>A thank-you on the exit screen; %1 is the maker&apos;s name (Velmora), both times.</extracomment>
        <translation>%1 साइटला तुमच्या मदतीची गरज आहे! तिला नियमित भेट द्या आणि तेथील चर्चांमध्ये सहभागी व्हा, म्हणजे हा प्रोग्राम सांभाळायला आणि तुम्हा सर्वांच्या आनंदासाठी आणखी अनेक %1 प्रोग्राम विकसित करायला तुम्ही आम्हाला मदत कराल.</translation>
    </message>
    <message>
        <source>If you enjoyed Tavrin, you are sure to like the other %1 programs too. We make software on astrology, psychic readings, tarot, numerology and the occult, and every one of them is simple to use, fun and full of useful information.
Take a look at the whole %1 family of programs today, and if you like what you find, share them with your friends and family so that they can enjoy them as well. Most of our programs are free to download and try, and new titles join the collection regularly, so do come back often to see what is new.</source>
        <extracomment>Two paragraphs beside the exit screen&apos;s other texts; keep the line break between them. %1 is the maker&apos;s name (Velmora), both times.</extracomment>
        <translation>तुम्हाला Tavrin आवडला असेल, तर %1 चे इतर प्रोग्रामही तुम्हाला नक्की आवडतील. आम्ही ज्योतिष, अतींद्रिय फलादेश, टॅरो, अंकशास्त्र आणि गूढविद्या यांवर सॉफ्टवेअर बनवतो, आणि त्यांपैकी प्रत्येक वापरायला सोपा, मनोरंजक आणि उपयुक्त माहितीने भरलेला आहे.
आजच %1 च्या प्रोग्रामचे संपूर्ण कुटुंब पाहा, आणि तुम्हाला आवडले तर ते तुमच्या मित्रांना आणि कुटुंबीयांनाही सांगा, म्हणजे त्यांनाही त्यांचा आनंद घेता येईल. आमचे बहुतेक प्रोग्राम विनामूल्य डाउनलोड करून वापरून पाहता येतात, आणि संग्रहात नियमितपणे नवे प्रोग्राम येत असतात, म्हणून नवे काय आहे ते पाहण्यासाठी वारंवार या.</translation>
    </message>
    <message>
        <source>Take me to %1 now</source>
        <extracomment>A check box that opens the maker&apos;s site; %1 is its host (www.velmora.example).</extracomment>
        <translation>मला आत्ता %1 वर घेऊन चला</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>A button: ends the program.</extracomment>
        <translation>बाहेर पडा (&amp;x)</translation>
    </message>
    <message>
        <source>Download %1</source>
        <extracomment>A frame&apos;s caption: the maker&apos;s other programs to download; %1 is the maker&apos;s name.</extracomment>
        <translation>%1 डाउनलोड करा</translation>
    </message>
    <message>
        <source>Click Here To Visit %1</source>
        <extracomment>A link to the maker&apos;s programs; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>%1 ला भेट देण्यासाठी येथे क्लिक करा</translation>
    </message>
    <message>
        <source>Opens the page of the %1 programs</source>
        <extracomment>Read out for the link above; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>%1 प्रोग्रामचे पान उघडते</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <extracomment>A frame&apos;s caption: a form that tells a friend about the program.</extracomment>
        <translation>मित्राला सांगा</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>Read out for the box of one&apos;s own name.</extracomment>
        <translation>तुमचे नाव</translation>
    </message>
    <message>
        <source>Your e-mail address</source>
        <extracomment>Read out for the box of one&apos;s own e-mail address.</extracomment>
        <translation>तुमचा ईमेल पत्ता</translation>
    </message>
    <message>
        <source>Friend&apos;s name</source>
        <extracomment>Read out for the box of the friend&apos;s name.</extracomment>
        <translation>मित्राचे नाव</translation>
    </message>
    <message>
        <source>Friend&apos;s e-mail address</source>
        <extracomment>Read out for the box of the friend&apos;s e-mail address.</extracomment>
        <translation>मित्राचा ईमेल पत्ता</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <extracomment>A button: sends the form that tells a friend about the program.</extracomment>
        <translation>आत्ता मित्राला सांगा (&amp;N)</translation>
    </message>
    <message>
        <source>Your message</source>
        <extracomment>Read out for the box of the message sent to the friend.</extracomment>
        <translation>तुमचा संदेश</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>ईमेल पत्त्यात रिकामी जागा असू शकत नाही</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Please enter only letters</source>
        <extracomment>A message when a name box is given a key other than a letter or a blank.</extracomment>
        <translation>कृपया फक्त अक्षरे लिहा</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <extracomment>A message when a reading is asked for with an empty name box.</extracomment>
        <translation>कृपया तुमचे नाव लिहा</translation>
    </message>
    <message>
        <source>Talk palmistry with us! Join the free %1 discussion forum at %2</source>
        <extracomment>A link above the window&apos;s panels. %1 is the maker&apos;s name (Velmora), %2 the home site&apos;s host name (www.velmora.example).</extracomment>
        <translation>आमच्याशी हस्तरेषाशास्त्राविषयी बोला! %2 वरील विनामूल्य %1 चर्चा मंचात सामील व्हा</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details. Click Here for more info on co-branding.</source>
        <extracomment>A link at the foot of the window offering a copy that carries the reader&apos;s own site&apos;s name. The English keeps two doubled blanks; a translation needs none.</extracomment>
        <translation>तुमच्या साइटसाठी हे सॉफ्टवेअर को-ब्रँड करा. तुमच्या साइटविषयीची निष्ठा आणि ट्रॅफिक वाढवा. तुमच्या साइटचे नाव आणि लिंक येथे लावा. तपशिलासाठी &quot;मदत&quot; पाहा. को-ब्रँडिंगच्या अधिक माहितीसाठी येथे क्लिक करा.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <extracomment>A link at the foot of the window offering a copy branded for one&apos;s website.</extracomment>
        <translation>घरबसल्या व्यवसायाची संधी. तुमचा स्वतःचा इंटरनेट व्यवसाय सुरू करा आणि ऑनलाइन पैसे कमवा. हे सॉफ्टवेअर पूर्णपणे तुमच्या वेबसाइटच्या ब्रँडसह मिळवा. अधिक माहितीसाठी येथे क्लिक करा.</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>कृपया फाइल तपासा.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu bar&apos;s File menu.</extracomment>
        <translation>फाइल (&amp;F)</translation>
    </message>
    <message>
        <source>Get My &amp;Rasi Chart</source>
        <extracomment>A File menu item: works out the ascendant sign (rasi) from the name and count.</extracomment>
        <translation>माझी राशी कुंडली पाहा (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Print Reading...</source>
        <extracomment>A File menu item: prints the reading on screen.</extracomment>
        <translation>फलादेश छापा (&amp;P)...</translation>
    </message>
    <message>
        <source>Export Reading as P&amp;DF...</source>
        <extracomment>A File menu item: saves the reading on screen as a PDF file.</extracomment>
        <translation>फलादेश PDF म्हणून निर्यात करा (&amp;D)...</translation>
    </message>
    <message>
        <source>Reading for &amp;Two...</source>
        <extracomment>A File menu item: opens the dialog that reads two people&apos;s signs together.</extracomment>
        <translation>दोघांचा फलादेश (&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>A File menu item: closes the window (the program then says goodbye).</extracomment>
        <translation>बाहेर पडा (&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The menu bar&apos;s Language menu: chooses the language of the program&apos;s windows.</extracomment>
        <translation>भाषा (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <extracomment>A Language menu item: the program speaks the desktop&apos;s language, as it does unless a person chooses one; the items below it are the languages by their own names.</extracomment>
        <translation>प्रणालीची भाषा (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The menu bar&apos;s Help menu.</extracomment>
        <translation>मदत (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <extracomment>A Help menu item: opens the program&apos;s help pages in the web browser.</extracomment>
        <translation>ऑनलाइन मदत (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <extracomment>A Help menu item: opens the maker&apos;s home page in the web browser.</extracomment>
        <translation>आमच्या साइटला भेट द्या (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <extracomment>A Help menu item: opens the download page to look for a newer version.</extracomment>
        <translation>सॉफ्टवेअरचे अपडेट तपासा (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <extracomment>A Help menu item: shows the about box.</extracomment>
        <translation>सॉफ्टवेअरविषयी (&amp;A)</translation>
    </message>
    <message>
        <source>Donate</source>
        <extracomment>A menu bar item of its own (a verb): opens the page for giving money to the maker.</extracomment>
        <translation>देणगी द्या</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <extracomment>The title of the file dialog that opens a reading file.</extracomment>
        <translation>उघडायची फाइल निवडा</translation>
    </message>
    <message>
        <source>The reading could not be saved to
%1

%2</source>
        <extracomment>%1 is the file&apos;s full path, %2 the reason in the system&apos;s words.</extracomment>
        <translation>फलादेश येथे साठवता आला नाही:
%1

%2</translation>
    </message>
    <message>
        <source>The reading could not be printed.</source>
        <translation>फलादेश छापता आला नाही.</translation>
    </message>
    <message>
        <source>Export Reading as PDF</source>
        <extracomment>The title of the file dialog that saves a reading as a PDF file.</extracomment>
        <translation>फलादेश PDF म्हणून निर्यात करा</translation>
    </message>
    <message>
        <source>The reading could not be exported to
%1

%2</source>
        <extracomment>%1 is the file&apos;s full path, %2 the reason in the system&apos;s words.</extracomment>
        <translation>फलादेश येथे निर्यात करता आला नाही:
%1

%2</translation>
    </message>
</context>
</TS>
