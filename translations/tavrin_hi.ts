<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>--%1 needs --reading or --file</source>
        <extracomment>%1 is an option&apos;s name without its dashes (format, output, ...).</extracomment>
        <translation>--%1 के लिए --reading या --file ज़रूरी है</translation>
    </message>
    <message>
        <source>--reading and --file cannot go together</source>
        <translation>--reading और --file एक साथ नहीं दिए जा सकते</translation>
    </message>
    <message>
        <source>-%1 is an option of the window; it does not go with --%2</source>
        <extracomment>%1 is one of Qt&apos;s window options (style, platform, ...), %2 the reading option it was given with (reading or file); no dashes.</extracomment>
        <translation>-%1 विंडो का विकल्प है; यह --%2 के साथ नहीं दिया जा सकता</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; with --%2</source>
        <extracomment>%1 is the argument as typed, %2 the reading option (reading or file).</extracomment>
        <translation>--%2 के साथ अनपेक्षित तर्क &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--reading needs --lines</source>
        <translation>--reading के लिए --lines ज़रूरी है</translation>
    </message>
    <message>
        <source>the name is not UTF-8 text</source>
        <translation>नाम UTF-8 टेक्स्ट नहीं है</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>नाम खाली है</translation>
    </message>
    <message>
        <source>--lines takes a whole number from 0 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is the largest count (11), %2 the value as typed.</extracomment>
        <translation>--lines को 0 से %1 तक की पूर्ण संख्या चाहिए, &apos;%2&apos; नहीं</translation>
    </message>
    <message>
        <source>--with-file goes with --file, not --reading</source>
        <translation>--with-file को --file के साथ दें, --reading के साथ नहीं</translation>
    </message>
    <message>
        <source>--with-lines goes with --with</source>
        <translation>--with-lines को --with के साथ दें</translation>
    </message>
    <message>
        <source>--with needs --with-lines</source>
        <translation>--with के लिए --with-lines ज़रूरी है</translation>
    </message>
    <message>
        <source>the second name is not UTF-8 text</source>
        <translation>दूसरा नाम UTF-8 टेक्स्ट नहीं है</translation>
    </message>
    <message>
        <source>the second name is empty</source>
        <translation>दूसरा नाम खाली है</translation>
    </message>
    <message>
        <source>--with-lines takes a whole number from 0 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is the largest count (11), %2 the value as typed.</extracomment>
        <translation>--with-lines को 0 से %1 तक की पूर्ण संख्या चाहिए, &apos;%2&apos; नहीं</translation>
    </message>
    <message>
        <source>--lines goes with --reading, not --file</source>
        <translation>--lines को --reading के साथ दें, --file के साथ नहीं</translation>
    </message>
    <message>
        <source>--file needs a file name</source>
        <translation>--file के लिए फ़ाइल का नाम ज़रूरी है</translation>
    </message>
    <message>
        <source>--with and --with-lines go with --reading; beside --file, use --with-file</source>
        <translation>--with और --with-lines को --reading के साथ दें; --file के साथ --with-file दें</translation>
    </message>
    <message>
        <source>--with-file needs a file name</source>
        <translation>--with-file के लिए फ़ाइल का नाम ज़रूरी है</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos;: text, json or pdf</source>
        <extracomment>%1 is the format as typed; text, json and pdf are typed as they are.</extracomment>
        <translation>अज्ञात फ़ॉर्मेट &apos;%1&apos;: text, json या pdf</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output के लिए फ़ाइल का नाम ज़रूरी है</translation>
    </message>
    <message>
        <source>--format pdf needs --output</source>
        <translation>--format pdf के लिए --output ज़रूरी है</translation>
    </message>
    <message>
        <source>print the reading for NAME, with --lines, without a window</source>
        <extracomment>--help: what --reading NAME does; NAME is the person&apos;s name.</extracomment>
        <translation>NAME का फलादेश दिखाता है, --lines के साथ, बिना विंडो खोले</translation>
    </message>
    <message>
        <source>how many strong vertical lines, 0 to %1</source>
        <extracomment>--help: what --lines N means; %1 is the largest count (11).</extracomment>
        <translation>कितनी स्पष्ट खड़ी रेखाएँ हैं, 0 से %1 तक</translation>
    </message>
    <message>
        <source>print the reading saved in a reading file</source>
        <extracomment>--help: what --file READING.tvr does.</extracomment>
        <translation>फलादेश फ़ाइल में सहेजा गया फलादेश दिखाता है</translation>
    </message>
    <message>
        <source>with --reading, a reading for two: how the two ascendants&apos; profiles list each other</source>
        <extracomment>--help: what --with NAME2 does; NAME2 is the second person&apos;s name.</extracomment>
        <translation>--reading के साथ, दो लोगों का फलादेश: दोनों लग्नों के विवरणों की सूचियों में एक-दूसरे का स्थान</translation>
    </message>
    <message>
        <source>the second person&apos;s lines, 0 to %1</source>
        <extracomment>--help: what --with-lines M means; %1 is the largest count (11).</extracomment>
        <translation>दूसरे व्यक्ति की रेखाएँ, 0 से %1 तक</translation>
    </message>
    <message>
        <source>with --file, a reading for two from two files</source>
        <extracomment>--help: what --with-file READING2.tvr does.</extracomment>
        <translation>--file के साथ, दो फ़ाइलों से दो लोगों का फलादेश</translation>
    </message>
    <message>
        <source>text (the default), json or pdf; pdf needs --output</source>
        <extracomment>--help: the values of --format FORMAT; text, json and pdf are typed as they are.</extracomment>
        <translation>text (डिफ़ॉल्ट), json या pdf; pdf के लिए --output ज़रूरी</translation>
    </message>
    <message>
        <source>write to PATH instead of standard output; - is standard output; an old file stays as it was unless the new one is written whole</source>
        <extracomment>--help: what --output PATH does; &quot;-&quot; is typed as it is.</extracomment>
        <translation>मानक आउटपुट के बजाय PATH में लिखता है; - मानक आउटपुट है; पुरानी फ़ाइल तब तक जैसी थी वैसी ही रहती है जब तक नई फ़ाइल पूरी न लिखी जाए</translation>
    </message>
    <message>
        <source>display this help and exit</source>
        <extracomment>--help: what -h and --help do.</extracomment>
        <translation>यह सहायता दिखाकर बाहर निकलता है</translation>
    </message>
    <message>
        <source>output version information and exit</source>
        <extracomment>--help: what -v and --version do.</extracomment>
        <translation>संस्करण की जानकारी दिखाकर बाहर निकलता है</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>--help: heads the first way to start the program; a colon or what the language uses. The program lines the commands up after it.</extracomment>
        <translation>उपयोग:</translation>
    </message>
    <message>
        <source>or:</source>
        <extracomment>--help: heads each further way to start the program.</extracomment>
        <translation>या:</translation>
    </message>
    <message>
        <source>Find your Vedic ascendant from the lines on your little finger. With no option, open the window, and the reading file FILE.tvr if one is given.</source>
        <extracomment>--help: what the program does; FILE.tvr is the usage lines&apos; file and stays as it is.</extracomment>
        <translation>अपनी छोटी उंगली की रेखाओं से अपना वैदिक लग्न जानें। कोई विकल्प न हो, तो विंडो खुलती है, और FILE.tvr दिया हो तो वह फलादेश फ़ाइल भी।</translation>
    </message>
    <message>
        <source>The window also takes Qt&apos;s options, such as -style NAME.</source>
        <extracomment>--help: -style NAME is an option and stays as it is.</extracomment>
        <translation>विंडो Qt के विकल्प भी लेती है, जैसे -style NAME।</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a file could not be read or written, 2 wrong use.</source>
        <extracomment>--help: what the exit status numbers mean.</extracomment>
        <translation>निकास स्थिति: 0 पूरा हुआ, 1 फ़ाइल पढ़ी या लिखी नहीं जा सकी, 2 ग़लत उपयोग।</translation>
    </message>
    <message>
        <source>Report bugs to: %1</source>
        <extracomment>--help: %1 is the e-mail address for bug reports.</extracomment>
        <translation>बग की रिपोर्ट यहाँ भेजें: %1</translation>
    </message>
    <message>
        <source>%1 home page: &lt;%2&gt;</source>
        <extracomment>--help: %1 is the product&apos;s name (Tavrin), %2 its web address.</extracomment>
        <translation>%1 का होम पेज: &lt;%2&gt;</translation>
    </message>
    <message>
        <source>A PDF is on the paper LC_ALL names, else the one LC_PAPER names, else Letter where the locale measures in inches and A4 elsewhere.</source>
        <extracomment>--help: which paper a PDF is made on. LC_ALL, LC_PAPER, Letter and A4 stay as they are.</extracomment>
        <translation>PDF उस काग़ज़ पर बनता है जिसका नाम LC_ALL में है, वरना जिसका LC_PAPER में है; वरना जहाँ लोकेल इंचों में मापता है वहाँ Letter, और बाक़ी जगह A4।</translation>
    </message>
    <message>
        <source>the language of the reading and its messages instead of the desktop&apos;s: %1</source>
        <extracomment>--help: what --language CODE does; %1 is the codes it takes (en, es, hi), which stay as they are.</extracomment>
        <translation>डेस्कटॉप की भाषा के बजाय फलादेश और उसके संदेशों की भाषा: %1</translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos; for --language; choose one of: %2</source>
        <extracomment>%1 is the code as typed, %2 the codes the program takes (en, es, hi); --language and the codes stay as they are.</extracomment>
        <translation>--language के लिए अज्ञात भाषा &apos;%1&apos;; इनमें से एक चुनें: %2</translation>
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
        <translation>फलादेश फ़ाइल में नाम के ये अक्षर नहीं रखे जा सकते:
%1

नाम &quot;%2&quot; के रूप में सहेजा जाएगा।
क्या फिर भी फलादेश सहेजें?</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>it ended</source>
        <extracomment>A reason, said of the running Tavrin, completing &quot;could not be handed to the Tavrin already running: %2&quot; (Startup).</extracomment>
        <translation>वह बंद हो गया</translation>
    </message>
    <message>
        <source>it is not a file name</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is the file&apos;s path as handed over.</extracomment>
        <translation>यह फ़ाइल का नाम नहीं है</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>फ़ाइल का नाम बहुत लंबा है</translation>
    </message>
    <message>
        <source>there is no place to hand it over</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>इसे सौंपने की कोई जगह नहीं है</translation>
    </message>
    <message>
        <source>it does not answer</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>वह उत्तर नहीं देता</translation>
    </message>
    <message>
        <source>it does not listen for hand-overs</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>वह फ़ाइलें नहीं लेता</translation>
    </message>
    <message>
        <source>its socket belongs to another user</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>उसका सॉकेट किसी दूसरे उपयोगकर्ता का है</translation>
    </message>
    <message>
        <source>it could not take the file</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>वह फ़ाइल नहीं ले सका</translation>
    </message>
</context>
<context>
    <name>InputPanel</name>
    <message>
        <source>Tavrin calculates your ascendant based on the lines on your Mercury fingers. This method is based on Indian Palmistry or Hasta Rekha.</source>
        <extracomment>The introduction above the name box.</extracomment>
        <translation>Tavrin आपकी बुध की उंगलियों की रेखाओं के आधार पर आपका लग्न ज्ञात करता है। यह विधि भारतीय हस्तरेखा शास्त्र पर आधारित है।</translation>
    </message>
    <message>
        <source>Enter the Number of vertical lines on the second and third phalanges of Mercury Finger (little finger) (Only count the strong lines)</source>
        <extracomment>The caption of the list of line counts (0 to 11).</extracomment>
        <translation>बुध की उंगली (छोटी उंगली) के दूसरे और तीसरे पोर पर खड़ी रेखाओं की संख्या बताएँ (केवल स्पष्ट रेखाएँ गिनें)</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <extracomment>The caption of the frame holding the name and the count.</extracomment>
        <translation>व्यक्तिगत विवरण</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <extracomment>A button: opens a reading file saved before.</extracomment>
        <translation>पहले सहेजा गया फलादेश खोलें (&amp;O)</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The caption of the box for the person&apos;s name.</extracomment>
        <translation>नाम</translation>
    </message>
    <message>
        <source>&amp;Get My Palmistry Ascendant </source>
        <extracomment>A button: works out the ascendant sign (lagna) from the name and count.</extracomment>
        <translation>हस्तरेखा से मेरा लग्न जानें (&amp;G) </translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>On the command line; %1 is the option as typed, without its dashes.</extracomment>
        <translation>अज्ञात विकल्प &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>On the command line; %1 lists the options as typed, without their dashes.</extracomment>
        <translation>अज्ञात विकल्प: %1</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>On the command line; %1 is an option that needs a value, as typed.</extracomment>
        <translation>&apos;%1&apos; के बाद मान नहीं दिया गया</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>On the command line; %1 is an option that takes no value, as typed.</extracomment>
        <translation>&apos;%1&apos; के बाद अनपेक्षित मान</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>प्रिंट कार्य</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>प्रिंट कार्य का नियंत्रण</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>प्रिंट का समय:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>अभी प्रिंट करें</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>अनिश्चित काल तक रोककर रखें</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>दिन में (06:00 से 17:59 तक)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>रात में (18:00 से 05:59 तक)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>दूसरी पाली (16:00 से 23:59 तक)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>तीसरी पाली (00:00 से 07:59 तक)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>सप्ताहांत (शनिवार से रविवार तक)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>तय समय पर</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>बिल की जानकारी:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>प्रिंट कार्य की प्राथमिकता:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>बैनर पृष्ठ</translation>
    </message>
    <message>
        <source>Start:</source>
        <comment>Banner page at start</comment>
        <translation>शुरू में:</translation>
    </message>
    <message>
        <source>End:</source>
        <comment>Banner page at end</comment>
        <translation>अंत में:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>CUPS Banner page</comment>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>CUPS Banner page</comment>
        <translation>सामान्य</translation>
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
        <translation>अति गुप्त</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>यहाँ देखें:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>फ़ाइल का नाम (&amp;n):</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>फ़ाइल का प्रकार:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>खोलें (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>सहेजें (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>चुनें (&amp;C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>इस रूप में सहेजें</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>पीछे</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>पीछे जाएँ</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>आगे जाएँ</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>ऊपरी फ़ोल्डर</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>ऊपरी फ़ोल्डर में जाएँ</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>नया फ़ोल्डर बनाएँ</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>एक नया फ़ोल्डर बनाएँ</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>सूची दृश्य</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>सूची दृश्य में बदलें</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>विस्तृत दृश्य</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>विस्तृत दृश्य में बदलें</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>साइडबार</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>स्थानों और बुकमार्क की सूची</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>हाल के स्थान</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>नया फ़ोल्डर</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>नया फ़ोल्डर (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>नाम बदलें (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>हटाएँ (&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>छिपी हुई फ़ाइलें दिखाएँ (&amp;h)</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>फ़ोल्डर:</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>मेरा कंप्यूटर</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>सभी फ़ाइलें (*)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 पहले से मौजूद है।
क्या आप इसे बदलना चाहते हैं?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
फ़ाइल नहीं मिली।
कृपया जाँच लें कि फ़ाइल का सही नाम दिया गया है।</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
फ़ोल्डर नहीं मिला।
कृपया जाँच लें कि फ़ोल्डर का सही नाम दिया गया है।</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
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
        <translation>बदलाव की तारीख़</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>कंप्यूटर</translation>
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
        <translation>पूर्ववत करें (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>फिर से करें (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>काटें (&amp;t)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>कॉपी करें (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>चिपकाएँ (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सभी चुनें</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>काग़ज़</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>काग़ज़ का आकार:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>चौड़ाई:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>ऊँचाई:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>काग़ज़ का स्रोत:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>अपना आकार</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>दिशा</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>खड़ा</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>आड़ा</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>उलटा खड़ा</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>उलटा आड़ा</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>हाशिये</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>ऊपर का हाशिया</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>बायाँ हाशिया</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>दायाँ हाशिया</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>नीचे का हाशिया</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>पृष्ठों का विन्यास</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>प्रति शीट पृष्ठ:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>पृष्ठों का क्रम:</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>मिलीमीटर (mm)</translation>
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
        <translation>पाइका (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>डीडो (DD)</translation>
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
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>हाँ (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>नहीं (&amp;N)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>प्रिंट</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>प्रिंट करें (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>विकल्प (&amp;O) &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>विकल्प (&amp;O) &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>फ़ाइल में प्रिंट करें (PDF)</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>फ़ाइल में प्रिंट करें...</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>स्थानीय फ़ाइल</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>PDF फ़ाइल लिखें</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 पहले से मौजूद है।
क्या आप उसे बदलना चाहते हैं?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 एक फ़ोल्डर है।
कृपया फ़ाइल का कोई दूसरा नाम चुनें।</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>फ़ाइल %1 में लिखा नहीं जा सकता।
कृपया फ़ाइल का कोई दूसरा नाम चुनें।</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>&apos;प्रति शीट पृष्ठ&apos; और &apos;पृष्ठ समूह&apos; विकल्प एक साथ नहीं चुने जा सकते।
कृपया इनमें से एक को बंद करें।</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>सभी पृष्ठ</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>विषम पृष्ठ</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>सम पृष्ठ</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>अपने आप</translation>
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
        <translation>बाएँ से दाएँ, ऊपर से नीचे</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>बाएँ से दाएँ, नीचे से ऊपर</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>दाएँ से बाएँ, ऊपर से नीचे</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>दाएँ से बाएँ, नीचे से ऊपर</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>ऊपर से नीचे, बाएँ से दाएँ</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>ऊपर से नीचे, दाएँ से बाएँ</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>नीचे से ऊपर, बाएँ से दाएँ</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>नीचे से ऊपर, दाएँ से बाएँ</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>प्रिंटर के गुण</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>प्रिंट कार्य के विकल्प</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>पृष्ठ</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>उन्नत</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>कुछ विकल्प आपस में मेल नहीं खाते। कृपया उन्हें ठीक करें।</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>प्रतियाँ</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>प्रतियाँ:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>क्रम से लगाएँ</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>उलटे क्रम में</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>प्रिंट करने के पृष्ठ</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>सब प्रिंट करें</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>पृष्ठ</translation>
    </message>
    <message>
        <source>to</source>
        <translation>से</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>वर्तमान पृष्ठ</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>चुना हुआ भाग</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>विकल्प</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>आउटपुट की सेटिंग</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>रंग</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>रंगीन</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>ग्रेस्केल</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>पृष्ठ समूह:</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>काग़ज़ के दोनों ओर प्रिंट</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>लंबे किनारे पर जिल्द</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>छोटे किनारे पर जिल्द</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ये पृष्ठ</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>पृष्ठ या पृष्ठों की सीमाएँ अल्पविराम से अलग करके लिखें। सीमा में दो संख्याओं के बीच हाइफ़न लगाएँ। जैसे 3,5-7,9 लिखने पर पृष्ठ 3, 5, 6, 7 और 9 प्रिंट होते हैं।</translation>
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
        <translation>नाम (&amp;N):</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>गुण (&amp;R)</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>स्थान:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>प्रकार:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>आउटपुट फ़ाइल (&amp;F):</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>बाईं ओर खिसकाएँ</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>दाईं ओर खिसकाएँ</translation>
    </message>
</context>
<context>
    <name>ReadingCommand</name>
    <message>
        <source>%1 (see &apos;tavrin --help&apos;)</source>
        <extracomment>Ends a message about wrong use; %1 is what is wrong. &apos;tavrin --help&apos; is a command.</extracomment>
        <translation>%1 (&apos;tavrin --help&apos; देखें)</translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>Names standard output in messages where a file&apos;s name would stand.</extracomment>
        <translation>मानक आउटपुट</translation>
    </message>
    <message>
        <source>not a reading file (its name does not end in .tvr)</source>
        <translation>फलादेश फ़ाइल नहीं है (इसका नाम .tvr पर ख़त्म नहीं होता)</translation>
    </message>
    <message>
        <source>not a reading file</source>
        <translation>फलादेश फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>not a reading file: the name is empty</source>
        <translation>फलादेश फ़ाइल नहीं है: नाम खाली है</translation>
    </message>
    <message>
        <source>not a reading file: the line count &apos;%1&apos; is not a whole number from 0 to %2</source>
        <extracomment>%1 is the count as the file holds it, %2 the largest count (11).</extracomment>
        <translation>फलादेश फ़ाइल नहीं है: रेखाओं की संख्या &apos;%1&apos; 0 से %2 तक की पूर्ण संख्या नहीं है</translation>
    </message>
    <message>
        <source>a PDF is not written to a terminal</source>
        <translation>PDF टर्मिनल पर नहीं लिखा जाता</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>पृष्ठ नहीं बनाया जा सका</translation>
    </message>
    <message>
        <source>standard output is the reading file given to --%1</source>
        <extracomment>%1 is file or with-file: the option that gave the reading file.</extracomment>
        <translation>मानक आउटपुट वही फलादेश फ़ाइल है जो --%1 को दी गई है</translation>
    </message>
    <message>
        <source>--%1 and --output name the same file</source>
        <extracomment>%1 is file or with-file: the option that gave the reading file.</extracomment>
        <translation>--%1 और --output में एक ही फ़ाइल का नाम है</translation>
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
            <numerusform>%n रेखा के लिए कोई फलादेश नहीं है</numerusform>
            <numerusform>%n रेखाओं के लिए कोई फलादेश नहीं है</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadingForTwo</name>
    <message>
        <source>%1 names %2 in neither of its lists.</source>
        <extracomment>%1 and %2 are two signs&apos; names: %1&apos;s profile names %2 in neither of its two lists.</extracomment>
        <translation>%1 की किसी भी सूची में %2 का नाम नहीं है।</translation>
    </message>
    <message>
        <source>Compatible both ways: each sign lists the other.</source>
        <translation>दोनों ओर से अनुकूल: हर राशि दूसरी को अनुकूल मानती है।</translation>
    </message>
    <message>
        <source>Neither sign lists the other.</source>
        <translation>कोई भी राशि दूसरी का नाम नहीं लेती।</translation>
    </message>
    <message>
        <source>Not compatible both ways: each sign lists the other as not compatible.</source>
        <translation>दोनों ओर से प्रतिकूल: हर राशि दूसरी को प्रतिकूल मानती है।</translation>
    </message>
    <message>
        <source>Mixed: the two signs&apos; lists disagree.</source>
        <translation>मिला-जुला: दोनों राशियों की सूचियाँ मेल नहीं खातीं।</translation>
    </message>
    <message>
        <source>%1 reading for %2 and %3</source>
        <extracomment>A reading for two&apos;s title. %1 is the product&apos;s name (Tavrin), %2 and %3 the two people&apos;s names.</extracomment>
        <translation>%2 और %3 के लिए %1 फलादेश</translation>
    </message>
    <message>
        <source>Reading for Two</source>
        <extracomment>The dialog&apos;s heading: a reading of two people&apos;s signs together.</extracomment>
        <translation>दो लोगों का फलादेश</translation>
    </message>
    <message>
        <source>Two People</source>
        <extracomment>The caption of the frame holding the two people&apos;s names and counts.</extracomment>
        <translation>दो लोग</translation>
    </message>
    <message>
        <source>&amp;Read Both Signs</source>
        <extracomment>A button: finds both people&apos;s signs and shows how they regard each other.</extracomment>
        <translation>दोनों राशियाँ देखें (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <extracomment>A button: prints the reading for two.</extracomment>
        <translation>प्रिंट करें (&amp;P)...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <extracomment>A button: saves the reading for two as a PDF file.</extracomment>
        <translation>PDF में निर्यात करें (&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>A button: closes the dialog.</extracomment>
        <translation>बंद करें (&amp;C)</translation>
    </message>
    <message>
        <source>First person</source>
        <extracomment>A row&apos;s caption: the first of the two people.</extracomment>
        <translation>पहला व्यक्ति</translation>
    </message>
    <message>
        <source>Second person</source>
        <extracomment>A row&apos;s caption: the second of the two people.</extracomment>
        <translation>दूसरा व्यक्ति</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A caption before the box for a person&apos;s name.</extracomment>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Lines</source>
        <extracomment>A caption before the list of how many lines a person counted.</extracomment>
        <translation>रेखाएँ</translation>
    </message>
    <message>
        <source>%1 lists %2 as compatible.</source>
        <extracomment>%1 and %2 are two signs&apos; names: %1&apos;s profile names %2 among its compatible signs.</extracomment>
        <translation>%1 की सूची में %2 अनुकूल राशि है।</translation>
    </message>
    <message>
        <source>%1 lists %2 as not compatible.</source>
        <extracomment>%1 and %2 are two signs&apos; names: %1&apos;s profile names %2 among its incompatible signs.</extracomment>
        <translation>%1 की सूची में %2 प्रतिकूल राशि है।</translation>
    </message>
    <message>
        <source>Compatible one way only: one sign lists the other, which does not list it back.</source>
        <translation>केवल एक ओर से अनुकूल: एक राशि दूसरी को अनुकूल मानती है, पर दूसरी उसका नाम नहीं लेती।</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <extracomment>Heads one person&apos;s love text in a reading for two. %1 is the field&apos;s caption (&quot;Love And Domestic Life&quot;), %2 the person&apos;s name, %3 their sign.</extracomment>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>First person: Name</source>
        <extracomment>Read out for the first person&apos;s name box.</extracomment>
        <translation>पहला व्यक्ति: नाम</translation>
    </message>
    <message>
        <source>Second person: Name</source>
        <extracomment>Read out for the second person&apos;s name box.</extracomment>
        <translation>दूसरा व्यक्ति: नाम</translation>
    </message>
    <message>
        <source>First person: Lines</source>
        <extracomment>Read out for the first person&apos;s list of line counts.</extracomment>
        <translation>पहला व्यक्ति: रेखाएँ</translation>
    </message>
    <message>
        <source>Second person: Lines</source>
        <extracomment>Read out for the second person&apos;s list of line counts.</extracomment>
        <translation>दूसरा व्यक्ति: रेखाएँ</translation>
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
        <translation>लग्न</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>In a printed reading&apos;s footer: %1 is this page&apos;s number, %2 how many pages there are.</extracomment>
        <translation>पृष्ठ %1 / %2</translation>
    </message>
    <message>
        <source>READING FOR TWO</source>
        <extracomment>A small heading at the top of a printed reading for two people. Capitals where the script has them.</extracomment>
        <translation>दो लोगों का फलादेश</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>पृष्ठ नहीं बनाया जा सका।</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) counted on the Mercury (little) finger</source>
        <extracomment>Under the sign on a printed reading; %n is how many lines were counted (0 to 11).</extracomment>
        <translation>
            <numerusform>बुध की उंगली (छोटी उंगली) पर %n रेखा गिनी गई</numerusform>
            <numerusform>बुध की उंगली (छोटी उंगली) पर %n रेखाएँ गिनी गईं</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <extracomment>What a screen reader says for the sign&apos;s picture on a printed reading; %1 is the sign&apos;s name.</extracomment>
        <translation>%1 राशि का चित्र</translation>
    </message>
</context>
<context>
    <name>ReadingReport</name>
    <message>
        <source>%1 reading for %2</source>
        <extracomment>A reading&apos;s title. %1 is the product&apos;s name (Tavrin), %2 the person&apos;s name.</extracomment>
        <translation>%2 के लिए %1 फलादेश</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <extracomment>How many lines were counted on the little finger; %n is the count (0 to 11).</extracomment>
        <translation>
            <numerusform>%n रेखा</numerusform>
            <numerusform>%n रेखाएँ</numerusform>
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
        <translation>सॉफ़्टवेयर के बारे में</translation>
    </message>
    <message>
        <source>This signifies the attitude of the people under this sign.</source>
        <translation>यह इस राशि के लोगों के दृष्टिकोण को दर्शाता है।</translation>
    </message>
    <message>
        <source>The male rashis are more dynamic in nature while the female rashis are passive by nature.</source>
        <translation>पुरुष राशियाँ स्वभाव से अधिक गतिशील होती हैं, जबकि स्त्री राशियाँ स्वभाव से निष्क्रिय होती हैं।</translation>
    </message>
    <message>
        <source>This classifies the signs on basis of fertility.</source>
        <translation>यह उर्वरता के आधार पर राशियों का वर्गीकरण करता है।</translation>
    </message>
    <message>
        <source>This classifies the sign based on caste into Brahmana (the seeker and teacher of knowledge), Kshatriya (warriors, rulers), Vaisya (the industrialists, wealth creators) and the Sudras (the workers).</source>
        <translation>यह जाति के आधार पर राशि को ब्राह्मण (ज्ञान के साधक और शिक्षक), क्षत्रिय (योद्धा, शासक), वैश्य (उद्योगपति, धन के सृजक) और शूद्र (श्रमिक) में वर्गीकृत करता है।</translation>
    </message>
    <message>
        <source>This classifies the sign based on position into Dwara (Entrance), Bahya (Outside), Garbha (Inside).</source>
        <translation>यह स्थिति के आधार पर राशि को द्वार (प्रवेश), बाह्य (बाहर) और गर्भ (भीतर) में वर्गीकृत करता है।</translation>
    </message>
    <message>
        <source>This classifies the sign based on constituent making into Dhatu (Mineral), Moola (Vegetable) and Jeeva (Animal). </source>
        <translation>यह घटक स्वरूप के आधार पर राशि को धातु (खनिज), मूल (वनस्पति) और जीव (प्राणी) में वर्गीकृत करता है। </translation>
    </message>
    <message>
        <source>This shows the parts of the bodies that the different signs represent.</source>
        <translation>यह दर्शाता है कि अलग-अलग राशियाँ शरीर के किन अंगों का प्रतिनिधित्व करती हैं।</translation>
    </message>
    <message>
        <source>This signifies the general stature of people born under this sign. </source>
        <translation>यह इस राशि में जन्मे लोगों की सामान्य कद-काठी को दर्शाता है। </translation>
    </message>
    <message>
        <source>This signifies the physical appearance of people born under this sign.</source>
        <translation>यह इस राशि में जन्मे लोगों के शारीरिक रूप-रंग को दर्शाता है।</translation>
    </message>
    <message>
        <source>This signifies the human nature of people born under this sign. </source>
        <translation>यह इस राशि में जन्मे लोगों के मानवीय स्वभाव को दर्शाता है। </translation>
    </message>
    <message>
        <source>This shows their career interests and financial habits.</source>
        <translation>यह उनकी करियर संबंधी रुचियों और धन संबंधी आदतों को दर्शाता है।</translation>
    </message>
    <message>
        <source>This signifies born under this sign.</source>
        <translation>यह इस राशि में जन्मे लोगों के प्रेम और गृहस्थ जीवन को दर्शाता है।</translation>
    </message>
    <message>
        <source>This signifies the other rashis/ moon signs that are compatible with this sign.</source>
        <translation>यह उन अन्य राशियों/चंद्र राशियों को दर्शाता है जो इस राशि के अनुकूल हैं।</translation>
    </message>
    <message>
        <source>This signifies the other rashis/ moon signs that are not compatible with this sign.</source>
        <translation>यह उन अन्य राशियों/चंद्र राशियों को दर्शाता है जो इस राशि के प्रतिकूल हैं।</translation>
    </message>
    <message>
        <source>This signifies the health issues of people born under this rashi.</source>
        <translation>यह इस राशि में जन्मे लोगों की स्वास्थ्य संबंधी समस्याओं को दर्शाता है।</translation>
    </message>
    <message>
        <source>This signifies the lucky days for people born under this sign.</source>
        <translation>यह इस राशि में जन्मे लोगों के शुभ दिनों को दर्शाता है।</translation>
    </message>
    <message>
        <source>This signifies the lucky numbers for people born under this sign.</source>
        <translation>यह इस राशि में जन्मे लोगों के शुभ अंकों को दर्शाता है।</translation>
    </message>
    <message>
        <source>This signifies the lucky directions for people born under this sign.</source>
        <translation>यह इस राशि में जन्मे लोगों की शुभ दिशाओं को दर्शाता है।</translation>
    </message>
    <message>
        <source>This signifies the lucky colors for people born under this sign.</source>
        <translation>यह इस राशि में जन्मे लोगों के शुभ रंगों को दर्शाता है।</translation>
    </message>
    <message>
        <source>This signifies the lucky gemstones for people born under this sign.</source>
        <translation>यह इस राशि में जन्मे लोगों के शुभ रत्नों को दर्शाता है।</translation>
    </message>
    <message>
        <source>This shows the best period of the day when people of this sign are more active.</source>
        <translation>यह दिन के उस श्रेष्ठ समय को दर्शाता है जब इस राशि के लोग अधिक सक्रिय रहते हैं।</translation>
    </message>
    <message>
        <source>Tavrin Results</source>
        <extracomment>The caption of the frame that holds a reading&apos;s pages.</extracomment>
        <translation>Tavrin के परिणाम</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>A button: saves the reading on screen to a reading file.</extracomment>
        <translation>सहेजें (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>A button: leaves the reading and goes back to the name and count.</extracomment>
        <translation>वापस (&amp;B)</translation>
    </message>
    <message>
        <source>Aries, the ram</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>मेष, मेढ़ा</translation>
    </message>
    <message>
        <source>Taurus, the bull</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>वृषभ, बैल</translation>
    </message>
    <message>
        <source>Gemini, the twins</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>मिथुन, जुड़वाँ</translation>
    </message>
    <message>
        <source>Cancer, the crab</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>कर्क, केकड़ा</translation>
    </message>
    <message>
        <source>Leo, the lion</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>सिंह, शेर</translation>
    </message>
    <message>
        <source>Virgo, the virgin</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>कन्या, कुमारी</translation>
    </message>
    <message>
        <source>Libra, the balance</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>तुला, तराज़ू</translation>
    </message>
    <message>
        <source>Scorpio, the scorpion</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>वृश्चिक, बिच्छू</translation>
    </message>
    <message>
        <source>Sagittarius, the archer</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>धनु, धनुर्धर</translation>
    </message>
    <message>
        <source>Capricorn, the crocodile</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>मकर, मगरमच्छ</translation>
    </message>
    <message>
        <source>Aquarius, the water carrier</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>कुंभ, जलवाहक</translation>
    </message>
    <message>
        <source>Pisces, the double fish</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>मीन, दो मछलियाँ</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>The folder of this file does not exist.
Please choose another folder.</source>
        <translation>इस फ़ाइल का फ़ोल्डर मौजूद नहीं है।
कृपया कोई दूसरा फ़ोल्डर चुनें।</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>फ़ोल्डर मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>The folder is write-protected.</source>
        <translation>फ़ोल्डर लेखन-सुरक्षित है।</translation>
    </message>
    <message>
        <source>This file or its folder is write-protected.
Please choose another file.</source>
        <translation>यह फ़ाइल या इसका फ़ोल्डर लेखन-सुरक्षित है।
कृपया कोई दूसरी फ़ाइल चुनें।</translation>
    </message>
    <message>
        <source>The file is write-protected.</source>
        <translation>फ़ाइल लेखन-सुरक्षित है।</translation>
    </message>
    <message>
        <source>This name belongs to a folder, device, pipe or socket, not a file.
Please choose another name.</source>
        <translation>यह नाम किसी फ़ोल्डर, डिवाइस, पाइप या सॉकेट का है, फ़ाइल का नहीं।
कृपया कोई दूसरा नाम चुनें।</translation>
    </message>
    <message>
        <source>This is not an ordinary file but a folder, device, pipe or socket.</source>
        <translation>यह साधारण फ़ाइल नहीं, बल्कि फ़ोल्डर, डिवाइस, पाइप या सॉकेट है।</translation>
    </message>
</context>
<context>
    <name>SignFields</name>
    <message>
        <source>Vedic Name</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s name in Sanskrit (Makara).</extracomment>
        <translation>वैदिक नाम</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <extracomment>A field&apos;s caption on the profile pages: the planet that rules the sign (Saturn).</extracomment>
        <translation>स्वामी ग्रह</translation>
    </message>
    <message>
        <source>English Name</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s name in English (Capricorn).</extracomment>
        <translation>अंग्रेज़ी नाम</translation>
    </message>
    <message>
        <source>Inborn Nature</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s element (Earth).</extracomment>
        <translation>सहज प्रकृति</translation>
    </message>
    <message>
        <source>Symbol</source>
        <extracomment>A field&apos;s caption on the profile pages: what the sign is pictured as (Crocodile).</extracomment>
        <translation>प्रतीक</translation>
    </message>
    <message>
        <source>Sign Color</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s colour.</extracomment>
        <translation>राशि का रंग</translation>
    </message>
    <message>
        <source>Type Of Sign</source>
        <extracomment>A field&apos;s caption on the profile pages: movable, fixed or dual.</extracomment>
        <translation>राशि का प्रकार</translation>
    </message>
    <message>
        <source>Gender</source>
        <extracomment>A field&apos;s caption on the profile pages: male or female sign.</extracomment>
        <translation>लिंग</translation>
    </message>
    <message>
        <source>Barren / Fruitful</source>
        <extracomment>A field&apos;s caption on the profile pages: whether the sign is barren, fruitful or semi-fruitful.</extracomment>
        <translation>बंजर / फलदायी</translation>
    </message>
    <message>
        <source>Sign Caste</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s varna (Vaisya).</extracomment>
        <translation>राशि की जाति</translation>
    </message>
    <message>
        <source>Sign Position</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s position (Dwara, Bahya, Garbha).</extracomment>
        <translation>राशि की स्थिति</translation>
    </message>
    <message>
        <source>Constituent Character</source>
        <extracomment>A field&apos;s caption on the profile pages: Dhatu, Moola or Jeeva.</extracomment>
        <translation>घटक स्वरूप</translation>
    </message>
    <message>
        <source>Part Of The Body</source>
        <extracomment>A field&apos;s caption on the profile pages: the part of the body the sign governs.</extracomment>
        <translation>शरीर का अंग</translation>
    </message>
    <message>
        <source>Physique</source>
        <extracomment>A field&apos;s caption on the profile pages: the build of people born under the sign.</extracomment>
        <translation>कद-काठी</translation>
    </message>
    <message>
        <source>Looks</source>
        <extracomment>A field&apos;s caption on the profile pages: the appearance of people born under the sign.</extracomment>
        <translation>रूप-रंग</translation>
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
        <translation>करियर और धन</translation>
    </message>
    <message>
        <source>Love And Domestic Life</source>
        <extracomment>A field&apos;s caption on the profile pages: love, marriage and home.</extracomment>
        <translation>प्रेम और गृहस्थ जीवन</translation>
    </message>
    <message>
        <source>Compatible With</source>
        <extracomment>A field&apos;s caption on the profile pages: the signs that go well with this one.</extracomment>
        <translation>अनुकूल राशियाँ</translation>
    </message>
    <message>
        <source>Not Compatible With</source>
        <extracomment>A field&apos;s caption on the profile pages: the signs that do not go well with this one.</extracomment>
        <translation>प्रतिकूल राशियाँ</translation>
    </message>
    <message>
        <source>Health</source>
        <extracomment>A field&apos;s caption on the profile pages: health matters.
----------
The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>स्वास्थ्य</translation>
    </message>
    <message>
        <source>Lucky Days</source>
        <extracomment>A field&apos;s caption on the profile pages: days of the week.</extracomment>
        <translation>शुभ दिन</translation>
    </message>
    <message>
        <source>Lucky Numbers</source>
        <extracomment>A field&apos;s caption on the profile pages: numbers.</extracomment>
        <translation>शुभ अंक</translation>
    </message>
    <message>
        <source>Best Direction</source>
        <extracomment>A field&apos;s caption on the profile pages: a compass direction.</extracomment>
        <translation>श्रेष्ठ दिशा</translation>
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
        <translation>सक्रियता का श्रेष्ठ काल</translation>
    </message>
    <message>
        <source>Sign Characteristics</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>राशि की विशेषताएँ</translation>
    </message>
    <message>
        <source>Physique And Looks</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>कद-काठी और रूप-रंग</translation>
    </message>
    <message>
        <source>Human Nature</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>मानव स्वभाव</translation>
    </message>
    <message>
        <source>Love And Compatibility</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>प्रेम और अनुकूलता</translation>
    </message>
    <message>
        <source>Lucky Features</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>शुभ पहलू</translation>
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
        <translation>तुला</translation>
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
        <translation>संभवतः आपका कद छोटे से मध्यम के बीच है, और आपकी काया दुबली, गठीली और चंचल है। आपकी रंगत लालिमा लिए या ताँबई हो सकती है, और आपका सिर चौड़ा है, आँखें पैनी हैं और ठोड़ी दृढ़ है।</translation>
    </message>
    <message>
        <source>You are very independent and dynamic. Your ruling planet Mars fills you with courage, energy and a strong wish to lead. You like to be first, and you will often start projects that others only dream about. Your fiery nature makes you frank, direct and quick to act. You enjoy a challenge and rarely shrink from a contest. Your enthusiasm can lift the spirits of everyone around you. Like the Ram of your sign, you may charge ahead before you have weighed the risks. You may also lose interest once the thrill of a new venture fades. Your temper can flare up suddenly, but it usually cools just as fast, and you seldom hold a grudge. You are generous and loyal to your friends and will defend them. Honesty matters to you, and you dislike hidden motives. Patience does not come easily to you. Your greatest gift is the courage to begin, and with a little more persistence you will finish everything you start.</source>
        <translation>आप बहुत स्वतंत्र और गतिशील हैं। आपका स्वामी ग्रह मंगल आपको साहस, ऊर्जा और नेतृत्व करने की प्रबल इच्छा से भर देता है। आपको सबसे आगे रहना पसंद है, और आप अक्सर ऐसे काम शुरू कर देते हैं जिनके दूसरे लोग केवल सपने देखते हैं। आपका अग्निमय स्वभाव आपको स्पष्टवादी, सीधा और तुरंत कदम उठाने वाला बनाता है। आपको चुनौतियाँ अच्छी लगती हैं और आप मुकाबले से शायद ही कभी पीछे हटते हैं। आपका उत्साह आपके आसपास के सभी लोगों का मनोबल बढ़ा सकता है। अपनी राशि के मेढ़े की तरह, आप जोखिम तौलने से पहले ही आगे दौड़ पड़ सकते हैं। यह भी हो सकता है कि किसी नए काम का रोमांच फीका पड़ते ही आपकी रुचि ख़त्म हो जाए। आपका ग़ुस्सा अचानक भड़क सकता है, लेकिन आम तौर पर उतनी ही जल्दी शांत भी हो जाता है, और आप शायद ही कभी मन में बैर रखते हैं। आप अपने मित्रों के प्रति उदार और वफ़ादार हैं और उनकी रक्षा के लिए खड़े रहेंगे। ईमानदारी आपके लिए मायने रखती है, और आपको छिपे हुए इरादे पसंद नहीं हैं। धैर्य रखना आपके लिए आसान नहीं होता। आपकी सबसे बड़ी ख़ूबी शुरुआत करने का साहस है, और थोड़ी और लगन के साथ आप जो भी शुरू करेंगे, उसे पूरा कर लेंगे।</translation>
    </message>
    <message>
        <source>You do well in work that rewards initiative, such as the army, police, sport, surgery, engineering or a business of your own. Your money comes quickly, yet it may go just as fast.</source>
        <translation>आप ऐसे कामों में सफल रहते हैं जिनमें पहल करने का फल मिलता है, जैसे सेना, पुलिस, खेल, शल्य चिकित्सा, इंजीनियरिंग या आपका अपना व्यवसाय। आपके पास धन जल्दी आता है, फिर भी वह उतनी ही जल्दी चला भी जा सकता है।</translation>
    </message>
    <message>
        <source>You fall in love quickly and pursue the one you want with passion. Your partner must respect your freedom. You are a protective parent and bring energy to the home. Harmony grows when you listen as well as lead.</source>
        <translation>आपको जल्दी प्यार हो जाता है और आप जिसे चाहते हैं, उसे पूरे जोश से पाने का प्रयास करते हैं। आपके साथी के लिए आपकी स्वतंत्रता का सम्मान करना ज़रूरी है। आप अपने बच्चों की रक्षा करने वाले अभिभावक हैं और घर में ऊर्जा भर देते हैं। जब आप नेतृत्व करने के साथ-साथ दूसरों की बात भी सुनते हैं, तो सामंजस्य बढ़ता है।</translation>
    </message>
    <message>
        <source>Your head is your sensitive area, so headaches, fevers and cuts to the face may trouble you. You should rest when overworked.</source>
        <translation>आपका सिर आपका संवेदनशील अंग है, इसलिए सिरदर्द, बुख़ार और चेहरे पर लगे कट आपको परेशान कर सकते हैं। अधिक काम करने पर आपको आराम करना चाहिए।</translation>
    </message>
    <message>
        <source>You are likely to be short to medium in height with a sturdy, solid frame. Your neck is often thick and strong, your face full and pleasant, and your eyes large and gentle. Soft speech suits you.</source>
        <translation>संभवतः आपका कद छोटे से मध्यम के बीच है, और आपकी काया मज़बूत और ठोस है। आपकी गर्दन अक्सर मोटी और मज़बूत होती है, चेहरा भरा-भरा और सुखद, और आँखें बड़ी और कोमल। मृदु वाणी आप पर फबती है।</translation>
    </message>
    <message>
        <source>You are calm, patient and steady, like the Bull of your sign. Your ruling planet Venus gives you a love of beauty, comfort and the good things of life. As an earth sign, you are practical and reliable. You prefer security to risk and like to build things slowly and well. You are loyal to friends and family and keep your promises. Your senses are keen, and you enjoy good food and music. Your taste shows in your clothes and home. You are slow to anger, but once roused, you may be hard to calm. You may also turn stubborn when someone tries to hurry you. Change is not always welcome to you. You will reach your goals through patience, and your steady nature will earn the trust of others.</source>
        <translation>आप अपनी राशि के बैल की तरह शांत, धैर्यवान और स्थिर हैं। आपका स्वामी ग्रह शुक्र आपको सौंदर्य, सुख-सुविधा और जीवन की अच्छी चीज़ों का प्रेमी बनाता है। पृथ्वी तत्व की राशि होने के नाते, आप व्यावहारिक और भरोसेमंद हैं। आप जोखिम की बजाय सुरक्षा पसंद करते हैं और चीज़ों को धीरे-धीरे और अच्छी तरह खड़ा करना पसंद करते हैं। आप मित्रों और परिवार के प्रति वफ़ादार हैं और अपने वादे निभाते हैं। आपकी इंद्रियाँ तीक्ष्ण हैं, और आप अच्छे भोजन और संगीत का आनंद लेते हैं। आपकी सुरुचि आपके कपड़ों और घर में झलकती है। आपको क्रोध देर से आता है, लेकिन एक बार भड़क जाने पर आपको शांत करना कठिन हो सकता है। जब कोई आपसे जल्दबाज़ी करवाने की कोशिश करता है, तो आप ज़िद्दी भी हो सकते हैं। बदलाव आपको हमेशा अच्छा नहीं लगता। आप धैर्य के बल पर अपने लक्ष्य प्राप्त करेंगे, और आपका स्थिर स्वभाव दूसरों का विश्वास जीतेगा।</translation>
    </message>
    <message>
        <source>You are well suited to banking, finance, farming, real estate, fashion, music or the luxury trades. Your patience lets you succeed in fields that need steady effort over years. You are careful with money and like to invest in solid assets such as land or gold. Wealth tends to grow steadily for you.</source>
        <translation>आप बैंकिंग, वित्त, खेती, अचल संपत्ति, फ़ैशन, संगीत या विलासिता की वस्तुओं के व्यापार के लिए बहुत उपयुक्त हैं। आपका धैर्य आपको उन क्षेत्रों में सफल बनाता है जिनमें वर्षों तक निरंतर प्रयास की ज़रूरत होती है। आप धन के मामले में सावधान हैं और ज़मीन या सोने जैसी ठोस संपत्तियों में निवेश करना पसंद करते हैं। आपका धन प्रायः स्थिर गति से बढ़ता है।</translation>
    </message>
    <message>
        <source>You are a devoted, affectionate partner who values a stable marriage. Your home is comfortable and welcoming. Children and family meals bring you joy.</source>
        <translation>आप एक समर्पित, स्नेही साथी हैं जो स्थिर वैवाहिक जीवन को महत्व देते हैं। आपका घर आरामदायक होता है और उसमें सबका स्वागत होता है। बच्चों से और परिवार के साथ मिलकर भोजन करने से आपको आनंद मिलता है।</translation>
    </message>
    <message>
        <source>Your throat, neck and face are sensitive. You may suffer from sore throats or colds.</source>
        <translation>आपका गला, गर्दन और चेहरा संवेदनशील हैं। आपको गले में ख़राश या सर्दी-ज़ुकाम हो सकता है।</translation>
    </message>
    <message>
        <source>You are of average height with a slim, upright build and long arms. Your eyes are bright and alert, and your face is expressive.</source>
        <translation>आपका कद औसत है, आपकी काया छरहरी और सीधी है, और भुजाएँ लंबी हैं। आपकी आँखें चमकदार और सजग हैं, और आपका चेहरा भावपूर्ण है।</translation>
    </message>
    <message>
        <source>You are quick-witted, curious and talkative. Your ruling planet Mercury gives you a sharp mind and a gift for words. As an air sign, you live largely in the world of ideas. You learn fast and enjoy many subjects at once. Your charm and humour make you welcome company wherever you go. Like the Twins of your sign, you may show two sides, and your moods can change quickly. You may start many things and finish only a few. You may also worry or grow restless when your days lack variety. You adapt easily to new people and places. Your versatility is a real strength. You will do best when you learn to focus your bright mind on one goal at a time.</source>
        <translation>आप हाज़िरजवाब, जिज्ञासु और बातूनी हैं। आपका स्वामी ग्रह बुध आपको तेज़ बुद्धि और शब्दों की प्रतिभा देता है। वायु तत्व की राशि होने के नाते, आप अधिकतर विचारों की दुनिया में जीते हैं। आप जल्दी सीखते हैं और एक साथ कई विषयों का आनंद लेते हैं। अपने आकर्षण और हास्य-बोध के कारण आप जहाँ भी जाते हैं, लोग आपका साथ पसंद करते हैं। अपनी राशि के जुड़वाँ की तरह, आपके दो रूप दिख सकते हैं, और आपकी मनोदशा जल्दी बदल सकती है। आप कई काम शुरू करके उनमें से कुछ ही पूरे कर सकते हैं। जब आपके दिनों में विविधता न हो, तो आप चिंतित या बेचैन भी हो सकते हैं। आप नए लोगों और नई जगहों के साथ आसानी से ढल जाते हैं। आपकी बहुमुखी प्रतिभा आपकी सच्ची ताक़त है। आप तब सबसे अच्छा करेंगे जब अपनी प्रखर बुद्धि को एक समय में एक ही लक्ष्य पर केंद्रित करना सीख लेंगे।</translation>
    </message>
    <message>
        <source>You shine in careers that use your mind and your tongue, such as writing &amp; media, teaching, sales, travel, trade, broking or computing. Your income may come from more than one source. You earn well but may spend on impulse.</source>
        <translation>आप ऐसे पेशों में चमकते हैं जिनमें आपकी बुद्धि और आपकी वाणी का उपयोग होता है, जैसे लेखन और मीडिया, अध्यापन, बिक्री, यात्रा, व्यापार, दलाली या कंप्यूटर का काम। आपकी आय एक से अधिक स्रोतों से आ सकती है। आप अच्छा कमाते हैं, लेकिन आवेग में आकर ख़र्च कर सकते हैं।</translation>
    </message>
    <message>
        <source>You need a partner who shares your interests and keeps your mind busy. Your love of variety may make you slow to settle down. Once you do, you are a playful, witty spouse. You will enjoy lively talks with your children.</source>
        <translation>आपको ऐसे साथी की ज़रूरत है जो आपकी रुचियों में भागीदार हो और आपके मन को व्यस्त रखे। विविधता के प्रति आपका प्रेम आपको घर बसाने में देर करवा सकता है। एक बार घर बसा लेने पर, आप एक चुलबुले और विनोदी जीवनसाथी होते हैं। आपको अपने बच्चों के साथ जीवंत बातचीत में आनंद आएगा।</translation>
    </message>
    <message>
        <source>Your shoulders, arms and lungs need care. You may suffer from nervous tension, coughs or stiff shoulders.</source>
        <translation>आपके कंधों, भुजाओं और फेफड़ों को देखभाल की ज़रूरत है। आपको स्नायविक तनाव, खाँसी या कंधों में जकड़न हो सकती है।</translation>
    </message>
    <message>
        <source>You are of medium height with a rounded face and soft features. Your chest may be broad and your complexion pale, with gentle eyes.</source>
        <translation>आपका कद मध्यम है, चेहरा गोल है और नैन-नक्श कोमल हैं। आपकी छाती चौड़ी और रंगत हल्की हो सकती है, और आँखें सौम्य होती हैं।</translation>
    </message>
    <message>
        <source>You are sensitive, caring and deeply emotional. Your ruling planet, the Moon, makes your moods rise and fall like the tides. As a water sign, you feel things deeply. You are intuitive and can sense what others need. You are loyal and protective toward those you love. Your memory is strong, especially for feelings. Like the Crab, you may hide a soft heart behind a hard shell. You may also take criticism too personally. You may cling to the past and find it hard to let go. You are imaginative and have a fine sense of humour. Your care for others is your great gift. You will grow strong by trusting yourself.</source>
        <translation>आप संवेदनशील, परवाह करने वाले और बहुत भावुक हैं। आपका स्वामी ग्रह चंद्र आपकी मनोदशा को ज्वार-भाटे की तरह चढ़ाता-उतारता है। जल तत्व की राशि होने के नाते, आप चीज़ों को गहराई से महसूस करते हैं। आप अंतर्ज्ञानी हैं और भाँप लेते हैं कि दूसरों को क्या चाहिए। आप जिनसे प्रेम करते हैं, उनके प्रति वफ़ादार रहते हैं और उनकी रक्षा करते हैं। आपकी स्मृति तेज़ है, विशेषकर भावनाओं के मामले में। केकड़े की तरह, आप एक कठोर खोल के पीछे कोमल हृदय छिपाए रख सकते हैं। यह भी हो सकता है कि आप आलोचना को ज़रूरत से ज़्यादा दिल पर ले लें। आप अतीत से चिपके रह सकते हैं और उसे छोड़ना आपको कठिन लग सकता है। आप कल्पनाशील हैं और आपमें हास्य की अच्छी समझ है। दूसरों के प्रति आपकी परवाह आपका महान गुण है। स्वयं पर भरोसा करके आप मज़बूत बनेंगे।</translation>
    </message>
    <message>
        <source>You do well in nursing, catering, hotels, teaching, social work, real estate or any caring work. You are thrifty and like to save for a secure future, for your family and yourself.</source>
        <translation>आप नर्सिंग, खान-पान सेवा, होटल, अध्यापन, समाज सेवा, अचल संपत्ति या देखभाल से जुड़े किसी भी काम में सफल रहते हैं। आप मितव्ययी हैं और अपने परिवार के तथा अपने सुरक्षित भविष्य के लिए बचत करना पसंद करते हैं।</translation>
    </message>
    <message>
        <source>You are a tender, devoted partner who longs for a secure marriage. Your home is your refuge, and you love to make it warm. You will be a loving parent, and your children will feel safe. Family ties mean a great deal to you.</source>
        <translation>आप एक कोमल, समर्पित साथी हैं जो सुरक्षित वैवाहिक जीवन की कामना करते हैं। आपका घर आपका आश्रय है, और आपको उसे स्नेह से भरा रखना अच्छा लगता है। आप एक स्नेहमय अभिभावक होंगे, और आपके बच्चे सुरक्षित महसूस करेंगे। पारिवारिक संबंध आपके लिए बहुत मायने रखते हैं।</translation>
    </message>
    <message>
        <source>Your chest, breasts and lungs are sensitive areas. You may suffer from coughs, chest colds or digestive upsets when you are worried. Rest and calm will help you stay well.</source>
        <translation>आपकी छाती, स्तन और फेफड़े संवेदनशील अंग हैं। चिंता होने पर आपको खाँसी, छाती में सर्दी या पाचन संबंधी गड़बड़ी हो सकती है। आराम और शांति आपको स्वस्थ रहने में मदद करेंगे।</translation>
    </message>
    <message>
        <source>You are tall with a strong, well-built frame and a proud bearing. Your shoulders are broad, your eyes bright, and your hair may be thick.</source>
        <translation>आप लंबे हैं, आपकी काया मज़बूत और हृष्ट-पुष्ट है, और आपकी चाल-ढाल में गर्व झलकता है। आपके कंधे चौड़े हैं, आँखें चमकदार हैं, और आपके बाल घने हो सकते हैं।</translation>
    </message>
    <message>
        <source>You are proud, generous and full of warmth. Your ruling planet, the Sun, gives you confidence and a natural air of authority. As a fire sign, you have great energy and a zest for life. You like to lead, and others often look to you to take charge when times are hard. You are loyal and protective toward your friends and family. Your heart is big, and you will gladly help those in need. You have a strong sense of honour and keep your word. Like the Lion of your sign, you may expect respect and may be hurt when it is not given. You may be vain at times or dislike criticism. Praise and attention please you. Your creativity and flair for drama are strong. You will shine brightest when you use your gifts to serve others.</source>
        <translation>आप स्वाभिमानी, उदार और आत्मीयता से भरे हैं। आपका स्वामी ग्रह सूर्य आपको आत्मविश्वास और सहज अधिकार-भाव देता है। अग्नि तत्व की राशि होने के नाते, आपमें भरपूर ऊर्जा और जीवन के प्रति उमंग है। आपको नेतृत्व करना पसंद है, और कठिन समय में लोग अक्सर आपसे ही कमान सँभालने की आशा करते हैं। आप अपने मित्रों और परिवार के प्रति वफ़ादार हैं और उनकी रक्षा करते हैं। आपका दिल बड़ा है, और आप ज़रूरतमंदों की ख़ुशी-ख़ुशी मदद करेंगे। आपमें मान-मर्यादा की प्रबल भावना है और आप अपना वचन निभाते हैं। अपनी राशि के शेर की तरह, आप सम्मान की अपेक्षा कर सकते हैं और सम्मान न मिलने पर आहत हो सकते हैं। कभी-कभी आप आत्ममुग्ध हो सकते हैं या आपको आलोचना नापसंद हो सकती है। प्रशंसा और ध्यान आपको प्रसन्न करते हैं। आपकी रचनात्मकता और नाटकीयता की प्रतिभा प्रबल है। आप तब सबसे अधिक चमकेंगे जब अपनी प्रतिभाओं का उपयोग दूसरों की सेवा में करेंगे।</translation>
    </message>
    <message>
        <source>You are well suited to leadership roles in government, management, politics, the arts, theatre or entertainment, where you stand out. Your money comes through rank and status, and you may spend generously on gifts.</source>
        <translation>आप सरकार, प्रबंधन, राजनीति, कला, रंगमंच या मनोरंजन के क्षेत्र में नेतृत्व की भूमिकाओं के लिए बहुत उपयुक्त हैं, जहाँ आप सबसे अलग दिखते हैं। आपका धन पद और प्रतिष्ठा के माध्यम से आता है, और आप उपहारों पर दिल खोलकर ख़र्च कर सकते हैं।</translation>
    </message>
    <message>
        <source>You are a warm, romantic and loyal partner who loves to court in grand style. Your affection is open and generous, and you like to be adored in return. You will take pride in your marriage and your home. You love your children dearly and enjoy their success. Pride may cause quarrels, so humility will keep your family happy.</source>
        <translation>आप एक गर्मजोशी भरे, रोमानी और वफ़ादार साथी हैं, जिन्हें शानदार अंदाज़ में प्रेम-निवेदन करना अच्छा लगता है। आपका स्नेह खुला और उदार है, और आप चाहते हैं कि बदले में आपको भी भरपूर चाहा जाए। आपको अपने विवाह और अपने घर पर गर्व होगा। आप अपने बच्चों से बहुत प्यार करते हैं और उनकी सफलता से आनंदित होते हैं। अभिमान झगड़ों का कारण बन सकता है, इसलिए विनम्रता आपके परिवार को सुखी रखेगी।</translation>
    </message>
    <message>
        <source>Your heart and stomach need care. You may suffer from heart strain, acidity or back pain when you push yourself too hard.</source>
        <translation>आपके हृदय और पेट को देखभाल की ज़रूरत है। जब आप स्वयं पर बहुत अधिक ज़ोर डालते हैं, तो आपको हृदय पर दबाव, एसिडिटी या पीठ दर्द हो सकता है।</translation>
    </message>
    <message>
        <source>You are tall and slender with a neat, well-proportioned figure. Your features are delicate, and you may look younger than your age.</source>
        <translation>आप लंबे और छरहरे हैं, और आपकी काया सुघड़ और सुडौल है। आपके नैन-नक्श नाज़ुक हैं, और आप अपनी उम्र से कम दिख सकते हैं।</translation>
    </message>
    <message>
        <source>You are modest, intelligent and careful in all you do. Your ruling planet Mercury gives you a keen, analytical mind and a gift for detail. As an earth sign, you are practical and like to see useful results. You notice what others miss and can organise almost anything. You are hard-working and take your duties seriously. Your speech is clear, and you often express yourself well in writing. You like cleanliness, order and a healthy daily routine, and you care about diet and hygiene. You are helpful and will quietly serve others without seeking praise. Like the Virgin of your sign, you may be shy and reserved with strangers. You may also be too critical, of others and of yourself. Worry can creep in when things are not perfect. You may find it hard to relax and enjoy the moment. Your sharp mind and honest effort will bring you steady success and respect.</source>
        <translation>आप विनयशील, बुद्धिमान और अपने हर काम में सावधान हैं। आपका स्वामी ग्रह बुध आपको तीक्ष्ण, विश्लेषणात्मक बुद्धि और बारीकियों पर ध्यान देने की प्रतिभा देता है। पृथ्वी तत्व की राशि होने के नाते, आप व्यावहारिक हैं और उपयोगी परिणाम देखना पसंद करते हैं। जो बातें दूसरों से छूट जाती हैं, वे आप देख लेते हैं, और आप लगभग किसी भी चीज़ को व्यवस्थित कर सकते हैं। आप परिश्रमी हैं और अपने कर्तव्यों को गंभीरता से लेते हैं। आपकी वाणी स्पष्ट है, और आप अक्सर लिखकर अपनी बात अच्छी तरह व्यक्त करते हैं। आपको साफ़-सफ़ाई, व्यवस्था और स्वस्थ दिनचर्या पसंद है, और आप आहार और स्वच्छता का ध्यान रखते हैं। आप मददगार हैं और प्रशंसा की चाह के बिना चुपचाप दूसरों की सेवा करते हैं। अपनी राशि की कुमारी की तरह, आप अजनबियों के साथ शर्मीले और संकोची हो सकते हैं। आप दूसरों की और स्वयं की भी ज़रूरत से ज़्यादा आलोचना कर सकते हैं। जब चीज़ें पूर्ण न हों, तो चिंता मन में घर कर सकती है। आपको तनावमुक्त होकर पल का आनंद लेना कठिन लग सकता है। आपकी तीक्ष्ण बुद्धि और ईमानदार प्रयास आपको निरंतर सफलता और सम्मान दिलाएँगे।</translation>
    </message>
    <message>
        <source>You suit accounting, research, medicine, editing, teaching or careful analysis. You manage money wisely and watch every cost.</source>
        <translation>आप लेखा-कार्य, शोध, चिकित्सा, संपादन, अध्यापन या सूक्ष्म विश्लेषण के लिए उपयुक्त हैं। आप धन का प्रबंधन समझदारी से करते हैं और हर ख़र्च पर नज़र रखते हैं।</translation>
    </message>
    <message>
        <source>You may be shy in love, but you are loyal once committed. Your care shows in small, practical deeds. You keep a tidy, orderly and peaceful home.</source>
        <translation>प्रेम में आप शर्मीले हो सकते हैं, लेकिन एक बार प्रतिबद्ध होने के बाद आप वफ़ादार रहते हैं। आपकी परवाह छोटे-छोटे, व्यावहारिक कामों में दिखती है। आप अपना घर साफ़-सुथरा, व्यवस्थित और शांत रखते हैं।</translation>
    </message>
    <message>
        <source>Your abdomen and bowels are sensitive. You may suffer from indigestion or nerves.</source>
        <translation>आपका उदर और आँतें संवेदनशील हैं। आपको अपच या घबराहट की समस्या हो सकती है।</translation>
    </message>
    <message>
        <source>You are tall and graceful with a well-balanced figure. Your face is attractive and pleasant, and your smile is charming. You have a fine, clear complexion.</source>
        <translation>आप लंबे और लावण्यमय हैं, और आपकी काया संतुलित है। आपका चेहरा आकर्षक और सुखद है, और आपकी मुस्कान मनमोहक है। आपकी रंगत निखरी और साफ़ है।</translation>
    </message>
    <message>
        <source>You are charming, fair-minded and sociable. Your ruling planet Venus gives you grace, good manners and a love of art and beauty. As an air sign, you think clearly and enjoy sharing ideas. You seek harmony and dislike quarrels or crude behaviour. Like the Balance of your sign, you weigh every side before you decide. You have a strong sense of justice and will stand up for what is fair. Your tact makes you a natural peacemaker. Your words are pleasant, and you seldom give offence. Company pleases you, and you rarely like to be alone for long. You may find it hard to make up your mind, and chances can slip away while you hesitate. You may also try too hard to please others. Your refined taste shows in your dress and your home. You will find success when you trust your own judgment.</source>
        <translation>आप मनमोहक, न्यायप्रिय और मिलनसार हैं। आपका स्वामी ग्रह शुक्र आपको शालीनता और अच्छे शिष्टाचार देता है और कला व सौंदर्य का प्रेमी बनाता है। वायु तत्व की राशि होने के नाते, आप स्पष्ट सोचते हैं और विचार साझा करना पसंद करते हैं। आप सामंजस्य चाहते हैं और झगड़े या भद्दा व्यवहार आपको नापसंद है। अपनी राशि के तराज़ू की तरह, आप कोई भी निर्णय लेने से पहले हर पक्ष को तौलते हैं। आपमें न्याय की प्रबल भावना है, और जो उचित है, उसके पक्ष में आप डटकर खड़े होते हैं। आपकी व्यवहार-कुशलता आपको स्वाभाविक रूप से शांतिदूत बनाती है। आपके शब्द मधुर होते हैं, और आप शायद ही कभी किसी को ठेस पहुँचाते हैं। लोगों का साथ आपको प्रसन्न करता है, और लंबे समय तक अकेले रहना आपको शायद ही कभी अच्छा लगता है। आपको मन बनाने में कठिनाई हो सकती है, और आपके हिचकिचाते-हिचकिचाते अवसर हाथ से निकल सकते हैं। आप दूसरों को ख़ुश करने की ज़रूरत से ज़्यादा कोशिश भी कर सकते हैं। आपकी परिष्कृत रुचि आपके पहनावे और आपके घर में झलकती है। जब आप अपनी परख पर भरोसा करेंगे, तब आपको सफलता मिलेगी।</translation>
    </message>
    <message>
        <source>You do well in law, diplomacy, design, fashion, the arts, beauty or public relations. Your income can be good, but you may spend freely on beautiful things.</source>
        <translation>आप क़ानून, कूटनीति, डिज़ाइन, फ़ैशन, कला, सौंदर्य या जनसंपर्क के क्षेत्र में सफल रहते हैं। आपकी आय अच्छी हो सकती है, लेकिन आप सुंदर चीज़ों पर खुलकर ख़र्च कर सकते हैं।</translation>
    </message>
    <message>
        <source>You are romantic and happiest when married to a loving partner. Your home is elegant and peaceful. You will be a gentle, fair parent who avoids harsh words. Marriage brings out your best.</source>
        <translation>आप रोमानी हैं और किसी प्रेमपूर्ण साथी से विवाह होने पर सबसे अधिक सुखी रहते हैं। आपका घर सुरुचिपूर्ण और शांत होता है। आप एक सौम्य, निष्पक्ष अभिभावक होंगे जो कठोर शब्दों से बचते हैं। विवाह आपके सर्वश्रेष्ठ गुणों को सामने लाता है।</translation>
    </message>
    <message>
        <source>Your lower abdomen, groin and kidneys need care. You may have bladder trouble or lower back pain.</source>
        <translation>आपके पेड़ू, जाँघ के जोड़ और गुर्दों को देखभाल की ज़रूरत है। आपको मूत्राशय की परेशानी या पीठ के निचले हिस्से में दर्द हो सकता है।</translation>
    </message>
    <message>
        <source>You are tall with a strong, firm build. Your eyes are dark and piercing, and your gaze can be magnetic.</source>
        <translation>आप लंबे हैं और आपकी काया मज़बूत और सुदृढ़ है। आपकी आँखें गहरे रंग की और बेधक हैं, और आपकी दृष्टि में चुंबकीय आकर्षण हो सकता है।</translation>
    </message>
    <message>
        <source>You are intense, determined and strong-willed. Your ruling planet Mars gives you courage, stamina and a fighting spirit. As a water sign, you feel things deeply, though you rarely show it. You are secretive and keep your plans to yourself until the time is right. You have sharp insight and can read people easily. Your loyalty to those you trust is complete. Once you have set a goal, you never give up. Like the Scorpion of your sign, you may sting when you are hurt or betrayed. You may be jealous or possessive at times. You may also find it hard to forgive. Your interest in hidden things, such as research or the mysteries of life, runs deep. You have great powers of healing and renewal. You are brave in danger and calm when others panic. Your strength will carry you through any crisis.</source>
        <translation>आप तीव्र, दृढ़निश्चयी और प्रबल इच्छाशक्ति वाले हैं। आपका स्वामी ग्रह मंगल आपको साहस, दमख़म और जुझारू भावना देता है। जल तत्व की राशि होने के नाते, आप चीज़ों को गहराई से महसूस करते हैं, हालाँकि इसे शायद ही कभी प्रकट करते हैं। आप रहस्यप्रिय हैं और सही समय आने तक अपनी योजनाएँ अपने तक ही रखते हैं। आपकी अंतर्दृष्टि पैनी है और आप लोगों को आसानी से पढ़ लेते हैं। जिन पर आप भरोसा करते हैं, उनके प्रति आपकी वफ़ादारी संपूर्ण होती है। एक बार लक्ष्य तय कर लेने के बाद, आप कभी हार नहीं मानते। अपनी राशि के बिच्छू की तरह, आहत होने या धोखा मिलने पर आप डंक मार सकते हैं। कभी-कभी आप ईर्ष्यालु हो सकते हैं या अधिकार जता सकते हैं। आपको क्षमा करना भी कठिन लग सकता है। छिपी हुई बातों में, जैसे शोध या जीवन के रहस्यों में, आपकी रुचि गहरी है। आपमें उपचार और नवीनीकरण की महान शक्तियाँ हैं। आप ख़तरे में निडर रहते हैं और जब दूसरे घबरा जाते हैं, तब भी शांत रहते हैं। आपकी शक्ति आपको हर संकट से पार ले जाएगी।</translation>
    </message>
    <message>
        <source>You excel in research, medicine, surgery, detective or police work, insurance, mining and any field that deals with secrets or hidden resources. You are shrewd with money and may keep savings that others know nothing about. Finances tend to improve after mid-life.</source>
        <translation>आप शोध, चिकित्सा, शल्य चिकित्सा, जासूसी या पुलिस के काम, बीमा, खनन और ऐसे किसी भी क्षेत्र में उत्कृष्ट प्रदर्शन करते हैं जिसका संबंध रहस्यों या छिपे संसाधनों से हो। आप धन के मामले में चतुर हैं और ऐसी बचत रख सकते हैं जिसके बारे में दूसरों को कुछ पता न हो। मध्य आयु के बाद आपकी आर्थिक स्थिति प्रायः सुधरती है।</translation>
    </message>
    <message>
        <source>You love with great passion and expect total loyalty in return. Your feelings run deep, and you may be jealous if you feel neglected. You are a devoted spouse who guards the home and family fiercely. You will be a protective parent. Trust is the key to your happy marriage.</source>
        <translation>आप गहरे जुनून के साथ प्रेम करते हैं और बदले में पूर्ण वफ़ादारी की अपेक्षा रखते हैं। आपकी भावनाएँ गहरी हैं, और उपेक्षित महसूस करने पर आप ईर्ष्यालु हो सकते हैं। आप एक समर्पित जीवनसाथी हैं जो घर और परिवार की पूरी दृढ़ता से रक्षा करते हैं। आप अपने बच्चों की रक्षा करने वाले अभिभावक होंगे। विश्वास ही आपके सुखी वैवाहिक जीवन की कुंजी है।</translation>
    </message>
    <message>
        <source>Your reproductive and urinary organs are sensitive. You may suffer from infections or bladder complaints.</source>
        <translation>आपके प्रजनन और मूत्र अंग संवेदनशील हैं। आपको संक्रमण या मूत्राशय संबंधी शिकायतें हो सकती हैं।</translation>
    </message>
    <message>
        <source>You are of average height with a well-proportioned, athletic build and strong thighs. Your face is open and cheerful, with a high forehead and bright, honest eyes.</source>
        <translation>आपका कद औसत है, आपकी काया सुडौल और खिलाड़ियों जैसी है, और जाँघें मज़बूत हैं। आपका चेहरा खुला और प्रसन्न है, माथा ऊँचा है और आँखें चमकदार और ईमानदार हैं।</translation>
    </message>
    <message>
        <source>You are cheerful, honest and optimistic. Your ruling planet Jupiter gives you wisdom and faith. As a fire sign, you are lively and bold. You love freedom, open spaces and travel to distant lands. You enjoy learning about religion, law and philosophy. Your sense of justice is strong. Like the Archer of your sign, you aim high and far. You may speak too bluntly. You may also promise more than you can give. You are generous and kind, and you enjoy helping others grow. Your good luck will grow with your wisdom.</source>
        <translation>आप प्रसन्नचित्त, ईमानदार और आशावादी हैं। आपका स्वामी ग्रह बृहस्पति आपको विवेक और आस्था देता है। अग्नि तत्व की राशि होने के नाते, आप जीवंत और साहसी हैं। आपको स्वतंत्रता, खुले स्थान और दूर देशों की यात्रा प्रिय है। आपको धर्म, क़ानून और दर्शन के बारे में जानना अच्छा लगता है। आपमें न्याय की प्रबल भावना है। अपनी राशि के धनुर्धर की तरह, आपका निशाना ऊँचा और दूर होता है। आप ज़रूरत से ज़्यादा दो-टूक बोल सकते हैं। आप जितना दे सकते हैं, उससे ज़्यादा का वादा भी कर सकते हैं। आप उदार और दयालु हैं, और दूसरों को आगे बढ़ने में मदद करना आपको अच्छा लगता है। आपका सौभाग्य आपके विवेक के साथ बढ़ता जाएगा।</translation>
    </message>
    <message>
        <source>You do well as a teacher, lawyer, priest, professor, publisher, travel agent or sports coach, or in any work that involves ideas and travel. Your luck with money is often good. You are generous and may give freely, so save some for later.</source>
        <translation>आप शिक्षक, वकील, पुरोहित, प्राध्यापक, प्रकाशक, यात्रा एजेंट या खेल प्रशिक्षक के रूप में, या ऐसे किसी भी काम में सफल रहते हैं जिसमें विचार और यात्रा शामिल हों। धन के मामले में आपका भाग्य अक्सर अच्छा रहता है। आप उदार हैं और खुले हाथ से दे सकते हैं, इसलिए कुछ धन आगे के लिए बचाकर रखें।</translation>
    </message>
    <message>
        <source>You need a partner who gives you freedom and shares your love of adventure. Your honesty and good humour make romance fun. You may delay marriage until you feel ready to settle. You will be a kind, encouraging parent who teaches your children high ideals. Friends and guests are always welcome in your home.</source>
        <translation>आपको ऐसे साथी की ज़रूरत है जो आपको स्वतंत्रता दे और रोमांच के प्रति आपके प्रेम में भागीदार हो। आपकी ईमानदारी और विनोदी स्वभाव प्रेम-संबंधों को आनंदमय बनाते हैं। जब तक आप घर बसाने के लिए तैयार महसूस न करें, तब तक आप विवाह टाल सकते हैं। आप एक दयालु, प्रोत्साहित करने वाले अभिभावक होंगे जो अपने बच्चों को ऊँचे आदर्श सिखाते हैं। आपके घर में मित्रों और मेहमानों का सदा स्वागत होता है।</translation>
    </message>
    <message>
        <source>Your thighs, hips and liver are the areas to watch. You may suffer from sciatica, hip strain or liver trouble if you overeat. Regular exercise will keep you fit.</source>
        <translation>आपकी जाँघें, कूल्हे और यकृत ऐसे अंग हैं जिन पर ध्यान रखना चाहिए। ज़रूरत से ज़्यादा खाने पर आपको साइटिका, कूल्हे में खिंचाव या यकृत की परेशानी हो सकती है। नियमित व्यायाम आपको स्वस्थ रखेगा।</translation>
    </message>
    <message>
        <source>You are of average height with a lean, bony frame. Your face is serious, with sharp features and a thin nose.</source>
        <translation>आपका कद औसत है और आपकी काया दुबली और हड्डीदार है। आपका चेहरा गंभीर है, नैन-नक्श तीखे हैं और नाक पतली है।</translation>
    </message>
    <message>
        <source>You are ambitious, disciplined and hard-working. Your ruling planet Saturn gives you patience, endurance and a strong sense of duty. As an earth sign, you are practical and realistic. You plan carefully and climb steadily toward your goals. You are reliable and keep your word. You respect tradition and those in authority. Your sense of responsibility is strong, even from a young age. Like the Crocodile of your sign, you can wait patiently for the right moment. You may seem cold or reserved to those who do not know you. You may also worry too much and expect the worst. Thrift comes naturally to you. You often grow happier and more relaxed as you get older. Your persistence will bring you lasting success.</source>
        <translation>आप महत्वाकांक्षी, अनुशासित और परिश्रमी हैं। आपका स्वामी ग्रह शनि आपको धैर्य, सहनशक्ति और कर्तव्य की प्रबल भावना देता है। पृथ्वी तत्व की राशि होने के नाते, आप व्यावहारिक और यथार्थवादी हैं। आप सावधानी से योजना बनाते हैं और अपने लक्ष्यों की ओर लगातार आगे बढ़ते जाते हैं। आप भरोसेमंद हैं और अपना वचन निभाते हैं। आप परंपरा का और अधिकार के पदों पर बैठे लोगों का सम्मान करते हैं। कम उम्र से ही आपमें ज़िम्मेदारी की भावना प्रबल होती है। अपनी राशि के मगरमच्छ की तरह, आप सही क्षण की धैर्यपूर्वक प्रतीक्षा कर सकते हैं। जो लोग आपको नहीं जानते, उन्हें आप रूखे या संकोची लग सकते हैं। आप ज़रूरत से ज़्यादा चिंता भी कर सकते हैं और सबसे बुरे की आशंका रख सकते हैं। मितव्ययिता आपमें स्वाभाविक रूप से होती है। उम्र बढ़ने के साथ आप अक्सर अधिक सुखी और तनावमुक्त होते जाते हैं। आपकी लगन आपको स्थायी सफलता दिलाएगी।</translation>
    </message>
    <message>
        <source>You do well in business, government, administration, engineering, mining or construction. You handle money carefully and will build lasting wealth slowly but surely.</source>
        <translation>आप व्यवसाय, सरकार, प्रशासन, इंजीनियरिंग, खनन या निर्माण के क्षेत्र में सफल रहते हैं। आप धन को सावधानी से सँभालते हैं और धीरे-धीरे लेकिन निश्चित रूप से स्थायी संपत्ति बनाएँगे।</translation>
    </message>
    <message>
        <source>You may be cautious in love and slow to show your feelings. Your loyalty, once given, is deep and lasting. You often marry for stability and may choose a mature partner. You take your duties to your family seriously and will work hard to provide for them. Your home is orderly and secure. Warmth grows in your marriage as the years pass.</source>
        <translation>प्रेम में आप सतर्क रह सकते हैं और अपनी भावनाएँ प्रकट करने में देर कर सकते हैं। एक बार दी गई आपकी वफ़ादारी गहरी और स्थायी होती है। आप अक्सर स्थिरता के लिए विवाह करते हैं और किसी परिपक्व साथी को चुन सकते हैं। आप परिवार के प्रति अपने कर्तव्यों को गंभीरता से लेते हैं और उनकी ज़रूरतें पूरी करने के लिए कड़ी मेहनत करेंगे। आपका घर व्यवस्थित और सुरक्षित होता है। वर्ष बीतने के साथ आपके वैवाहिक जीवन में आत्मीयता बढ़ती जाती है।</translation>
    </message>
    <message>
        <source>Your knees, joints and bones need care. You may suffer from stiffness, rheumatism or dry skin.</source>
        <translation>आपके घुटनों, जोड़ों और हड्डियों को देखभाल की ज़रूरत है। आपको जकड़न, गठिया या रूखी त्वचा की समस्या हो सकती है।</translation>
    </message>
    <message>
        <source>You are likely to be short to medium in height with a sturdy, well-formed build. Your face is pleasant and often attractive, with a clear complexion and a friendly expression. Quiet dignity marks the way you move.</source>
        <translation>संभवतः आपका कद छोटे से मध्यम के बीच है, और आपकी काया मज़बूत और सुगठित है। आपका चेहरा सुखद और अक्सर आकर्षक होता है, रंगत साफ़ होती है और भाव मैत्रीपूर्ण। आपकी चाल-ढाल में एक शांत गरिमा झलकती है।</translation>
    </message>
    <message>
        <source>You are friendly, original and independent. Your ruling planet Saturn gives you patience and a serious mind. As an air sign, you love ideas and new ways of thinking. You care about humanity and wish to make the world better. You make friends easily with people from all walks of life. Your mind is inventive and often ahead of its time. Like the Water Carrier, you pour out your gifts for others. You may seem detached or aloof in personal matters. You may also be stubborn once your mind is made up. You value truth and freedom above comfort and tradition. Your vision of a better future will inspire many people.</source>
        <translation>आप मैत्रीपूर्ण, मौलिक और स्वतंत्र हैं। आपका स्वामी ग्रह शनि आपको धैर्य और गंभीर मन देता है। वायु तत्व की राशि होने के नाते, आपको विचार और सोचने के नए तरीक़े प्रिय हैं। आपको मानवता की परवाह है और आप दुनिया को बेहतर बनाना चाहते हैं। आप जीवन के हर क्षेत्र के लोगों से आसानी से मित्रता कर लेते हैं। आपका मन आविष्कारशील है और अक्सर अपने समय से आगे रहता है। जलवाहक की तरह, आप अपनी प्रतिभाएँ दूसरों के लिए उँडेल देते हैं। निजी मामलों में आप निर्लिप्त या अलग-थलग लग सकते हैं। एक बार मन बना लेने के बाद आप ज़िद्दी भी हो सकते हैं। आप सुख-सुविधा और परंपरा से ऊपर सत्य और स्वतंत्रता को महत्व देते हैं। बेहतर भविष्य की आपकी परिकल्पना बहुत से लोगों को प्रेरित करेगी।</translation>
    </message>
    <message>
        <source>You are suited to science, technology, research, social work, astrology or any work that serves a group or a cause. You earn steadily and may spend your money on friends or on helping others.</source>
        <translation>आप विज्ञान, प्रौद्योगिकी, शोध, समाज सेवा, ज्योतिष या ऐसे किसी भी काम के लिए उपयुक्त हैं जो किसी समूह या उद्देश्य की सेवा करता हो। आप नियमित रूप से कमाते हैं और अपना धन मित्रों पर या दूसरों की मदद करने में ख़र्च कर सकते हैं।</translation>
    </message>
    <message>
        <source>You value friendship in love and need a partner who respects your freedom. Your marriage works best as an equal partnership. You will be a fair, open-minded parent who listens.</source>
        <translation>प्रेम में आप मित्रता को महत्व देते हैं और आपको ऐसे साथी की ज़रूरत है जो आपकी स्वतंत्रता का सम्मान करे। आपका विवाह बराबरी की साझेदारी के रूप में सबसे अच्छा चलता है। आप एक निष्पक्ष, खुले विचारों वाले अभिभावक होंगे जो बात सुनते हैं।</translation>
    </message>
    <message>
        <source>Your calves, ankles and circulation need care. You may suffer from cramps, varicose veins or swollen ankles. You should keep active and not stand too long.</source>
        <translation>आपकी पिंडलियों, टखनों और रक्त-संचार को देखभाल की ज़रूरत है। आपको ऐंठन, वैरिकोज़ नसें या टखनों में सूजन हो सकती है। आपको सक्रिय रहना चाहिए और बहुत देर तक खड़े नहीं रहना चाहिए।</translation>
    </message>
    <message>
        <source>You are likely to be short with a soft, fleshy build and small hands and feet. Your eyes are large and dreamy, and your complexion is pale and fair.</source>
        <translation>संभवतः आपका कद छोटा है, आपकी काया कोमल और भरी-भरी है, और हाथ-पैर छोटे हैं। आपकी आँखें बड़ी और स्वप्निल हैं, और आपकी रंगत हल्की और गोरी है।</translation>
    </message>
    <message>
        <source>You are kind, gentle and deeply compassionate. Your ruling planet Jupiter gives you wisdom, faith and a generous heart. As a water sign, you are emotional and highly intuitive. You feel the pain of others and will help anyone in need. Your imagination is rich, and you may have artistic or musical talent. Spiritual life and quiet reflection draw you strongly. Like the Double Fish of your sign, you may swim in two directions at once. You may lack confidence or find it hard to make decisions. You may also escape into dreams when life is harsh. You are humble, patient and easy to please. You forgive easily and hate to hurt anyone. Your faith will guide you through every difficulty.</source>
        <translation>आप दयालु, सौम्य और अत्यंत करुणामय हैं। आपका स्वामी ग्रह बृहस्पति आपको विवेक, आस्था और उदार हृदय देता है। जल तत्व की राशि होने के नाते, आप भावुक और अत्यधिक अंतर्ज्ञानी हैं। आप दूसरों का दर्द महसूस करते हैं और किसी भी ज़रूरतमंद की मदद करेंगे। आपकी कल्पनाशक्ति समृद्ध है, और आपमें कला या संगीत की प्रतिभा हो सकती है। आध्यात्मिक जीवन और शांत चिंतन आपको प्रबल रूप से आकर्षित करते हैं। अपनी राशि की दो मछलियों की तरह, आप एक साथ दो दिशाओं में तैर सकते हैं। आपमें आत्मविश्वास की कमी हो सकती है या आपको निर्णय लेना कठिन लग सकता है। जब जीवन कठोर हो, तो आप सपनों की दुनिया में पलायन भी कर सकते हैं। आप विनम्र और धैर्यवान हैं और आसानी से संतुष्ट हो जाते हैं। आप आसानी से क्षमा कर देते हैं और किसी को ठेस पहुँचाना आपको बिल्कुल पसंद नहीं। आपकी आस्था हर कठिनाई में आपका मार्गदर्शन करेगी।</translation>
    </message>
    <message>
        <source>You do well in medicine, nursing, charity, religion, music, art, film or work near water and the sea. Your generosity is great, and you may lend or give money too freely. You will gain most when you work with a practical partner.</source>
        <translation>आप चिकित्सा, नर्सिंग, परोपकार, धर्म, संगीत, कला, फ़िल्म या जल और समुद्र के निकट के काम में सफल रहते हैं। आपकी उदारता बहुत बड़ी है, और आप ज़रूरत से ज़्यादा खुले हाथ से धन उधार या दान में दे सकते हैं। किसी व्यावहारिक साझेदार के साथ काम करने पर आपको सबसे अधिक लाभ होगा।</translation>
    </message>
    <message>
        <source>You are romantic, tender and devoted in love. Your partner will find you caring and understanding. You may idealise the one you love, so choose with care. You will be a gentle, loving parent and make your home a peaceful haven. In return, your family will cherish your kindness and gentle care.</source>
        <translation>प्रेम में आप रोमानी, कोमल और समर्पित हैं। आपके साथी को आप परवाह करने वाले और समझदार लगेंगे। आप जिससे प्रेम करते हैं, उसे आदर्श मान सकते हैं, इसलिए सोच-समझकर चुनें। आप एक सौम्य, स्नेहमय अभिभावक होंगे और अपने घर को शांति का आश्रय बनाएँगे। बदले में, आपका परिवार आपकी दयालुता और सौम्य देखभाल को संजोकर रखेगा।</translation>
    </message>
    <message>
        <source>Your feet are your weak point, and you may suffer from swollen feet, gout or corns. You should wear soft shoes and rest your feet.</source>
        <translation>आपके पैर आपका कमज़ोर अंग हैं, और आपको पैरों में सूजन, गाउट या घट्टे हो सकते हैं। आपको मुलायम जूते पहनने चाहिए और अपने पैरों को आराम देना चाहिए।</translation>
    </message>
    <message>
        <source>Mesha</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>मेष</translation>
    </message>
    <message>
        <source>Mars</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>मंगल</translation>
    </message>
    <message>
        <source>Aries</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>एरीज़</translation>
    </message>
    <message>
        <source>Fire</source>
        <extracomment>A value in a sign&apos;s profile, for Inborn Nature: the sign&apos;s element.</extracomment>
        <translation>अग्नि</translation>
    </message>
    <message>
        <source>The Ram</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>मेढ़ा</translation>
    </message>
    <message>
        <source>Red, Brown, Copper</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>लाल, भूरा, ताँबई</translation>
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
        <translation>बंजर</translation>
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
        <translation>खनिज (धातु)</translation>
    </message>
    <message>
        <source>Head</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>सिर</translation>
    </message>
    <message>
        <source>Short</source>
        <extracomment>A value in a sign&apos;s profile, for Physique: the build of people born under the sign.</extracomment>
        <translation>छोटा</translation>
    </message>
    <message>
        <source>Leo, Sagittarius, Gemini, Aquarius, Libra</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>सिंह, धनु, मिथुन, कुंभ, तुला</translation>
    </message>
    <message>
        <source>Scorpio, Pisces, Cancer</source>
        <extracomment>A value in a sign&apos;s profile, for Not Compatible With: signs&apos; names.</extracomment>
        <translation>वृश्चिक, मीन, कर्क</translation>
    </message>
    <message>
        <source>Monday, Tuesday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>सोमवार, मंगलवार</translation>
    </message>
    <message>
        <source>East</source>
        <extracomment>A value in a sign&apos;s profile, for Best Direction: a compass direction.</extracomment>
        <translation>पूर्व</translation>
    </message>
    <message>
        <source>Coral</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>मूँगा</translation>
    </message>
    <message>
        <source>Night</source>
        <extracomment>A value in a sign&apos;s profile, for Best Period Of Activity: a time of day.</extracomment>
        <translation>रात</translation>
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
        <translation>सफ़ेद</translation>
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
        <translation>अर्ध-फलदायी</translation>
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
        <translation>वनस्पति (मूल)</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>मुख</translation>
    </message>
    <message>
        <source>Cancer, Virgo, Scorpio, Capricorn, Pisces</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>कर्क, कन्या, वृश्चिक, मकर, मीन</translation>
    </message>
    <message>
        <source>Gemini, Aquarius, Libra</source>
        <extracomment>A value in a sign&apos;s profile, for Not Compatible With: signs&apos; names.</extracomment>
        <translation>मिथुन, कुंभ, तुला</translation>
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
        <translation>गुलाबी, हरा</translation>
    </message>
    <message>
        <source>Diamond</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>हीरा</translation>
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
        <translation>वायु</translation>
    </message>
    <message>
        <source>The Twins</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>जुड़वाँ</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>हरा</translation>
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
        <translation>कंधे</translation>
    </message>
    <message>
        <source>Even</source>
        <extracomment>A value in a sign&apos;s profile, for Physique: the build of people born under the sign.</extracomment>
        <translation>मध्यम</translation>
    </message>
    <message>
        <source>Aries, Leo, Libra, Sagittarius, Aquarius</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>मेष, सिंह, तुला, धनु, कुंभ</translation>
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
        <translation>पीला, बैंगनी, नीला</translation>
    </message>
    <message>
        <source>Emerald</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>पन्ना</translation>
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
        <translation>कैंसर</translation>
    </message>
    <message>
        <source>Water</source>
        <extracomment>A value in a sign&apos;s profile, for Inborn Nature: the sign&apos;s element.</extracomment>
        <translation>जल</translation>
    </message>
    <message>
        <source>The Crab</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>केकड़ा</translation>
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
        <translation>सफ़ेद, लाल, पीला</translation>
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
        <translation>लियो</translation>
    </message>
    <message>
        <source>The Lion</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>शेर</translation>
    </message>
    <message>
        <source>Heart &amp; Stomach</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>हृदय व पेट</translation>
    </message>
    <message>
        <source>Tall</source>
        <extracomment>A value in a sign&apos;s profile, for Physique: the build of people born under the sign.</extracomment>
        <translation>लंबा</translation>
    </message>
    <message>
        <source>Libra, Sagittarius, Aquarius, Aries, Gemini</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>तुला, धनु, कुंभ, मेष, मिथुन</translation>
    </message>
    <message>
        <source>Sunday, Monday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>रविवार, सोमवार</translation>
    </message>
    <message>
        <source>Orange, Red, Green</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>नारंगी, लाल, हरा</translation>
    </message>
    <message>
        <source>Ruby</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>माणिक</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>A value in a sign&apos;s profile, for Best Period Of Activity: a time of day.</extracomment>
        <translation>दिन</translation>
    </message>
    <message>
        <source>Kanya</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>कन्या</translation>
    </message>
    <message>
        <source>Virgo</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>वर्गो</translation>
    </message>
    <message>
        <source>The Virgin</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>कुमारी</translation>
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
        <translation>तराज़ू</translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>काला</translation>
    </message>
    <message>
        <source>Lower Abdomen &amp; Groin</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>पेड़ू व जाँघ का जोड़</translation>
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
        <translation>सफ़ेद, हरा, पीला</translation>
    </message>
    <message>
        <source>Vrischika</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>वृश्चिक</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>स्कॉर्पियो</translation>
    </message>
    <message>
        <source>The Scorpion</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>बिच्छू</translation>
    </message>
    <message>
        <source>Reddish Brown</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>लाल-भूरा</translation>
    </message>
    <message>
        <source>External Genitalia</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>बाह्य जननांग</translation>
    </message>
    <message>
        <source>Capricorn, Pisces, Taurus, Cancer, Virgo</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>मकर, मीन, वृषभ, कर्क, कन्या</translation>
    </message>
    <message>
        <source>Monday, Tuesday, Thursday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>सोमवार, मंगलवार, गुरुवार</translation>
    </message>
    <message>
        <source>Brown, Red, Yellow, White</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>भूरा, लाल, पीला, सफ़ेद</translation>
    </message>
    <message>
        <source>Dhanus</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>धनु</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>बृहस्पति</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>सैजिटेरियस</translation>
    </message>
    <message>
        <source>The Archer</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>धनुर्धर</translation>
    </message>
    <message>
        <source>Yellowish brown</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>पीला-भूरा</translation>
    </message>
    <message>
        <source>Thighs</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>जाँघें</translation>
    </message>
    <message>
        <source>Aquarius, Aries, Gemini, Leo, Libra</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>कुंभ, मेष, मिथुन, सिंह, तुला</translation>
    </message>
    <message>
        <source>Sunday, Thursday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>रविवार, गुरुवार</translation>
    </message>
    <message>
        <source>Yellow, Gray, Brown</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>पीला, स्लेटी, भूरा</translation>
    </message>
    <message>
        <source>Yellow Sapphire</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>पुखराज</translation>
    </message>
    <message>
        <source>Makara</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>मकर</translation>
    </message>
    <message>
        <source>Saturn</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>शनि</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>कैप्रिकॉर्न</translation>
    </message>
    <message>
        <source>The Crocodile</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>मगरमच्छ</translation>
    </message>
    <message>
        <source>Knees</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>घुटने</translation>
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
        <translation>काला, नीला</translation>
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
        <translation>एक्वेरियस</translation>
    </message>
    <message>
        <source>The Water Carrier</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>जलवाहक</translation>
    </message>
    <message>
        <source>Deep Brown</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>गहरा भूरा</translation>
    </message>
    <message>
        <source>Calves</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>पिंडलियाँ</translation>
    </message>
    <message>
        <source>Aquarius, Libra, Gemini</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>कुंभ, तुला, मिथुन</translation>
    </message>
    <message>
        <source>Thursday, Friday, Saturday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>गुरुवार, शुक्रवार, शनिवार</translation>
    </message>
    <message>
        <source>Blue, Black</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>नीला, काला</translation>
    </message>
    <message>
        <source>Meena</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>मीन</translation>
    </message>
    <message>
        <source>Pisces</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>पाइसीज़</translation>
    </message>
    <message>
        <source>The Double Fish</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>दो मछलियाँ</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>नीला</translation>
    </message>
    <message>
        <source>Feet</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>पैर</translation>
    </message>
    <message>
        <source>Taurus, Cancer, Virgo, Scorpio, Capricorn</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>वृषभ, कर्क, कन्या, वृश्चिक, मकर</translation>
    </message>
    <message>
        <source>Thursday, Monday, Tuesday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>गुरुवार, सोमवार, मंगलवार</translation>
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
        <source>Application is already running</source>
        <extracomment>Said when the program is started while it already runs.</extracomment>
        <translation>ऐप्लिकेशन पहले से चल रहा है</translation>
    </message>
    <message>
        <source>no display for the window; --reading or --file print a reading without one</source>
        <extracomment>Said on standard error when there is no screen to show the window on; --reading and --file are options and stay as they are.</extracomment>
        <translation>विंडो के लिए कोई डिस्प्ले नहीं है; --reading या --file बिना डिस्प्ले के फलादेश दिखाते हैं</translation>
    </message>
    <message>
        <source>The reading %1 could not be handed to the Tavrin already running: %2.</source>
        <extracomment>%1 is the reading file&apos;s path, %2 the reason, a clause such as &quot;it does not answer&quot; (HandOver).</extracomment>
        <translation>फलादेश %1 पहले से चल रहे Tavrin को नहीं सौंपा जा सका: %2।</translation>
    </message>
    <message>
        <source>the window system &quot;%1&quot; is not installed</source>
        <extracomment>%1 is the name of a window system, such as xcb or wayland.</extracomment>
        <translation>विंडो सिस्टम &quot;%1&quot; इंस्टॉल नहीं है</translation>
    </message>
    <message>
        <source>the window system &quot;%1&quot; named by %2 is not installed</source>
        <extracomment>%1 is the name of a window system, such as xcb or wayland; %2 is the option or variable that named it, -platform or QT_QPA_PLATFORM.</extracomment>
        <translation>%2 द्वारा बताया गया विंडो सिस्टम &quot;%1&quot; इंस्टॉल नहीं है</translation>
    </message>
    <message>
        <source>cannot make sure that only one Tavrin runs: %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason it cannot be used.</extracomment>
        <translation>यह पक्का नहीं किया जा सकता कि केवल एक ही Tavrin चले: %1: %2</translation>
    </message>
</context>
<context>
    <name>TellAFriend</name>
    <message>
        <source>Your Name</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>आपका नाम</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>कृपया अपना नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>आपका ईमेल पता</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>कृपया अपना ईमेल दर्ज करें</translation>
    </message>
    <message>
        <source>Your Message</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>आपका संदेश</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>कृपया अपना संदेश दर्ज करें</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>मित्र का नाम</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>कृपया अपने मित्र का नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>मित्र का ईमेल पता</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>कृपया अपने मित्र का ईमेल दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>कृपया अलग-अलग ईमेल पते दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>कृपया सही ईमेल पता दर्ज करें</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <extracomment>Asked every two weeks at start; a yes opens the download page.</extracomment>
        <translation>इस सॉफ़्टवेयर का अपडेट उपलब्ध हो सकता है।<byte value="xd"/>क्या आप देखना चाहेंगे कि कोई अपडेट आया है?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Tavrin calculates your ascendant based on the lines on your Mercury fingers. This method is based on Indian Palmistry or Hasta Rekha. This software gives you different attributes that represent your personality. ©&#xa0;%1. All rights reserved.</source>
        <extracomment>The about box&apos;s description. %1 is the maker&apos;s name, after the copyright sign.</extracomment>
        <translation>Tavrin आपकी बुध की उंगलियों की रेखाओं के आधार पर आपका लग्न ज्ञात करता है। यह विधि भारतीय हस्तरेखा शास्त्र पर आधारित है। यह सॉफ़्टवेयर आपके व्यक्तित्व को दर्शाने वाले अलग-अलग गुण बताता है। ©&#xa0;%1। सर्वाधिकार सुरक्षित।</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <extracomment>An offer in the about box, followed by a link to its details.</extracomment>
        <translation>घर बैठे व्यवसाय का अवसर। अपना इंटरनेट व्यवसाय शुरू करें और ऑनलाइन पैसे कमाएँ। इस सॉफ़्टवेयर को पूरी तरह अपनी वेबसाइट के ब्रांड के साथ पाएँ।</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>A link; %1 is the maker&apos;s web address (http://www.velmora.example).</extracomment>
        <translation>यहाँ क्लिक करके %1 पर जाएँ</translation>
    </message>
    <message>
        <source>Opens the %1 home page</source>
        <extracomment>Read out for the link above; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>%1 का होम पेज खोलता है</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <extracomment>A link after the offer: opens the offer&apos;s details in the web browser.</extracomment>
        <translation>अधिक विवरण के लिए यहाँ क्लिक करें।</translation>
    </message>
    <message>
        <source>Opens the offer of a fully branded copy</source>
        <extracomment>Read out for the link above.</extracomment>
        <translation>पूरी तरह आपके ब्रांड वाली प्रति का प्रस्ताव खोलता है</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the about box.</extracomment>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>frmExitScreen</name>
    <message>
        <source>Programs like Tavrin can only be created and kept up to date with your support. The best way to support us is to visit the %1 site regularly and to join in its discussions and activities. Every single visit helps us go on.</source>
        <extracomment>A thank-you on the exit screen; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>Tavrin जैसे प्रोग्राम आपके सहयोग से ही बनाए और अद्यतन रखे जा सकते हैं। हमें सहयोग देने का सबसे अच्छा तरीका है कि आप नियमित रूप से %1 साइट पर आएँ और वहाँ की चर्चाओं और गतिविधियों में भाग लें। आप जब भी आते हैं, उससे हमें आगे बढ़ते रहने में मदद मिलती है।</translation>
    </message>
    <message>
        <source>Please visit the %1 site regularly and take part in the discussions there. Without your regular visits we cannot go on supporting programs like this one, so drop by often and tell us what you think of them.</source>
        <extracomment>A thank-you on the exit screen; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>कृपया नियमित रूप से %1 साइट पर आएँ और वहाँ की चर्चाओं में भाग लें। आपके नियमित रूप से आए बिना हम इस जैसे प्रोग्रामों को आगे जारी नहीं रख पाएँगे, इसलिए अक्सर आते रहें और हमें बताएँ कि आपको ये कैसे लगे।</translation>
    </message>
    <message>
        <source>%1 is a free online discussion forum for all things mystic. Visit it regularly and you&apos;ll help us to develop and maintain this software and others like it.</source>
        <extracomment>A thank-you on the exit screen; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>%1 रहस्य-विद्याओं से जुड़े सभी विषयों पर एक निःशुल्क ऑनलाइन चर्चा मंच है। इस पर नियमित रूप से आएँ, इससे आप इस सॉफ़्टवेयर और इसके जैसे अन्य सॉफ़्टवेयर को विकसित करने और बनाए रखने में हमारी मदद करेंगे।</translation>
    </message>
    <message>
        <source>The %1 site needs your help! Visit it regularly and take part in the discussions there, and you will help us maintain this program and develop many more %1 programs for you all to enjoy.</source>
        <extracomment>A thank-you on the exit screen; %1 is the maker&apos;s name (Velmora), both times.</extracomment>
        <translation>%1 साइट को आपकी मदद चाहिए! इस पर नियमित रूप से आएँ और चर्चाओं में भाग लें, इससे आप इस प्रोग्राम को बनाए रखने और आप सबके आनंद के लिए %1 के और भी कई प्रोग्राम बनाने में हमारी मदद करेंगे।</translation>
    </message>
    <message>
        <source>Take me to %1 now</source>
        <extracomment>A check box that opens the maker&apos;s site; %1 is its host (www.velmora.example).</extracomment>
        <translation>मुझे अभी %1 पर ले चलें</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>A button: ends the program.</extracomment>
        <translation>बाहर निकलें (&amp;x)</translation>
    </message>
    <message>
        <source>Download %1</source>
        <extracomment>A frame&apos;s caption: the maker&apos;s other programs to download; %1 is the maker&apos;s name.</extracomment>
        <translation>%1 डाउनलोड करें</translation>
    </message>
    <message>
        <source>Click Here To Visit %1</source>
        <extracomment>A link to the maker&apos;s programs; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>%1 पर जाने के लिए यहाँ क्लिक करें</translation>
    </message>
    <message>
        <source>Opens the page of the %1 programs</source>
        <extracomment>Read out for the link above; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>%1 के प्रोग्रामों का पेज खोलता है</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <extracomment>A frame&apos;s caption: a form that tells a friend about the program.</extracomment>
        <translation>मित्र को सुझाएँ</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>Read out for the box of one&apos;s own name.</extracomment>
        <translation>आपका नाम</translation>
    </message>
    <message>
        <source>Your e-mail address</source>
        <extracomment>Read out for the box of one&apos;s own e-mail address.</extracomment>
        <translation>आपका ईमेल पता</translation>
    </message>
    <message>
        <source>Friend&apos;s name</source>
        <extracomment>Read out for the box of the friend&apos;s name.</extracomment>
        <translation>मित्र का नाम</translation>
    </message>
    <message>
        <source>Friend&apos;s e-mail address</source>
        <extracomment>Read out for the box of the friend&apos;s e-mail address.</extracomment>
        <translation>मित्र का ईमेल पता</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <extracomment>A button: sends the form that tells a friend about the program.</extracomment>
        <translation>अभी मित्र को सुझाएँ (&amp;N)</translation>
    </message>
    <message>
        <source>Your message</source>
        <extracomment>Read out for the box of the message sent to the friend.</extracomment>
        <translation>आपका संदेश</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>ईमेल पते में रिक्त स्थान नहीं हो सकता</translation>
    </message>
    <message>
        <source>If you enjoyed Tavrin, you are sure to like the other %1 programs too. We make software on astrology, psychic readings, tarot, numerology and the occult, and every one of them is simple to use, fun and full of useful information.
Take a look at the whole %1 family of programs today, and if you like what you find, share them with your friends and family so that they can enjoy them as well. Most of our programs are free to download and try, and new titles join the collection regularly, so do come back often to see what is new.</source>
        <extracomment>Two paragraphs beside the exit screen&apos;s other texts; keep the line break between them. %1 is the maker&apos;s name (Velmora), both times.</extracomment>
        <translation>यदि आपको Tavrin पसंद आया, तो %1 के अन्य प्रोग्राम भी आपको ज़रूर पसंद आएँगे। हम ज्योतिष, अतींद्रिय फलादेश, टैरो, अंक ज्योतिष और गूढ़ विद्याओं पर सॉफ़्टवेयर बनाते हैं, और हमारा हर सॉफ़्टवेयर उपयोग में आसान, मनोरंजक और उपयोगी जानकारी से भरपूर है।
आज ही %1 के प्रोग्रामों का पूरा परिवार देखें, और यदि आपको पसंद आए, तो इन्हें अपने मित्रों और परिवार के साथ साझा करें, ताकि वे भी इनका आनंद ले सकें। हमारे अधिकांश प्रोग्राम डाउनलोड करने और आज़माने के लिए निःशुल्क हैं, और संग्रह में नियमित रूप से नए प्रोग्राम जुड़ते रहते हैं, इसलिए नया क्या है, यह देखने के लिए अक्सर आते रहें।</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Talk palmistry with us! Join the free %1 discussion forum at %2</source>
        <extracomment>A link above the window&apos;s panels. %1 is the maker&apos;s name (Velmora), %2 the home site&apos;s host name (www.velmora.example).</extracomment>
        <translation>हमारे साथ हस्तरेखा पर बात करें! मुफ़्त %1 चर्चा फ़ोरम से जुड़ें: %2</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details. Click Here for more info on co-branding.</source>
        <extracomment>A link at the foot of the window offering a copy that carries the reader&apos;s own site&apos;s name. The English keeps two doubled blanks; a translation needs none.</extracomment>
        <translation>इस सॉफ़्टवेयर को अपनी साइट के लिए को-ब्रांड करें। अपनी साइट के प्रति लोगों का जुड़ाव और ट्रैफ़िक बढ़ाएँ। अपनी साइट का नाम और लिंक यहाँ लगाएँ। विवरण के लिए &quot;सहायता&quot; देखें। को-ब्रांडिंग की अधिक जानकारी के लिए यहाँ क्लिक करें।</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <extracomment>A link at the foot of the window offering a copy branded for one&apos;s website.</extracomment>
        <translation>घर बैठे व्यवसाय का अवसर। अपना इंटरनेट व्यवसाय शुरू करें और ऑनलाइन पैसे कमाएँ। इस सॉफ़्टवेयर को पूरी तरह अपनी वेबसाइट के ब्रांड के साथ पाएँ। अधिक विवरण के लिए यहाँ क्लिक करें।</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>कृपया फ़ाइल जाँचें।</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu bar&apos;s File menu.</extracomment>
        <translation>फ़ाइल (&amp;F)</translation>
    </message>
    <message>
        <source>Get My &amp;Rasi Chart</source>
        <extracomment>A File menu item: works out the ascendant sign (rasi) from the name and count.</extracomment>
        <translation>मेरी राशि कुंडली देखें (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Print Reading...</source>
        <extracomment>A File menu item: prints the reading on screen.</extracomment>
        <translation>फलादेश प्रिंट करें (&amp;P)...</translation>
    </message>
    <message>
        <source>Export Reading as P&amp;DF...</source>
        <extracomment>A File menu item: saves the reading on screen as a PDF file.</extracomment>
        <translation>फलादेश PDF के रूप में निर्यात करें (&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>A File menu item: closes the window (the program then says goodbye).</extracomment>
        <translation>बाहर निकलें (&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The menu bar&apos;s Help menu.</extracomment>
        <translation>सहायता (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <extracomment>A Help menu item: opens the program&apos;s help pages in the web browser.</extracomment>
        <translation>ऑनलाइन सहायता (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <extracomment>A Help menu item: opens the maker&apos;s home page in the web browser.</extracomment>
        <translation>हमारी वेबसाइट पर आएँ (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <extracomment>A Help menu item: opens the download page to look for a newer version.</extracomment>
        <translation>सॉफ़्टवेयर अपडेट जाँचें (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <extracomment>A Help menu item: shows the about box.</extracomment>
        <translation>सॉफ़्टवेयर के बारे में (&amp;A)</translation>
    </message>
    <message>
        <source>Donate</source>
        <extracomment>A menu bar item of its own (a verb): opens the page for giving money to the maker.</extracomment>
        <translation>दान करें</translation>
    </message>
    <message>
        <source>Please enter only letters</source>
        <extracomment>A message when a name box is given a key other than a letter or a blank.</extracomment>
        <translation>कृपया केवल अंग्रेज़ी अक्षर (A से Z) और रिक्त स्थान दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <extracomment>A message when a reading is asked for with an empty name box.</extracomment>
        <translation>कृपया अपना नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <extracomment>The title of the file dialog that opens a reading file.</extracomment>
        <translation>स्रोत फ़ाइल चुनें</translation>
    </message>
    <message>
        <source>The reading could not be saved to
%1

%2</source>
        <extracomment>%1 is the file&apos;s full path, %2 the reason in the system&apos;s words.</extracomment>
        <translation>फलादेश यहाँ सहेजा नहीं जा सका:
%1

%2</translation>
    </message>
    <message>
        <source>The reading could not be printed.</source>
        <translation>फलादेश प्रिंट नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>Export Reading as PDF</source>
        <extracomment>The title of the file dialog that saves a reading as a PDF file.</extracomment>
        <translation>फलादेश PDF के रूप में निर्यात करें</translation>
    </message>
    <message>
        <source>The reading could not be exported to
%1

%2</source>
        <extracomment>%1 is the file&apos;s full path, %2 the reason in the system&apos;s words.</extracomment>
        <translation>फलादेश यहाँ निर्यात नहीं किया जा सका:
%1

%2</translation>
    </message>
    <message>
        <source>Reading for &amp;Two...</source>
        <extracomment>A File menu item: opens the dialog that reads two people&apos;s signs together.</extracomment>
        <translation>दो लोगों का फलादेश (&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The menu bar&apos;s Language menu: chooses the language of the program&apos;s windows.</extracomment>
        <translation>भाषा (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <extracomment>A Language menu item: the program speaks the desktop&apos;s language, as it does unless a person chooses one; the items below it are the languages by their own names.</extracomment>
        <translation>सिस्टम की भाषा (&amp;S)</translation>
    </message>
</context>
</TS>
