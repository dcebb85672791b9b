<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ta">
<context>
    <name>CommandLine</name>
    <message>
        <source>--%1 needs --reading or --file</source>
        <extracomment>%1 is an option&apos;s name without its dashes (format, output, ...).</extracomment>
        <translation>--%1 க்கு --reading அல்லது --file தேவை</translation>
    </message>
    <message>
        <source>--reading and --file cannot go together</source>
        <translation>--reading, --file இரண்டையும் சேர்த்துத் தர முடியாது</translation>
    </message>
    <message>
        <source>-%1 is an option of the window; it does not go with --%2</source>
        <extracomment>%1 is one of Qt&apos;s window options (style, platform, ...), %2 the reading option it was given with (reading or file); no dashes.</extracomment>
        <translation>-%1 சாளரத்தின் விருப்பம்; அதை --%2 உடன் தர முடியாது</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; with --%2</source>
        <extracomment>%1 is the argument as typed, %2 the reading option (reading or file).</extracomment>
        <translation>--%2 உடன் எதிர்பாராத உள்ளீடு &apos;%1&apos;</translation>
    </message>
    <message>
        <source>print the reading for NAME, with --lines, without a window</source>
        <extracomment>--help: what --reading NAME does; NAME is the person&apos;s name.</extracomment>
        <translation>NAME க்கான பலன்களை, --lines உடன், சாளரம் இல்லாமல் அச்சிடும்</translation>
    </message>
    <message>
        <source>how many strong vertical lines, 0 to %1</source>
        <extracomment>--help: what --lines N means; %1 is the largest count (11).</extracomment>
        <translation>எத்தனை தெளிவான செங்குத்து ரேகைகள், 0 முதல் %1 வரை</translation>
    </message>
    <message>
        <source>print the reading saved in a reading file</source>
        <extracomment>--help: what --file READING.tvr does.</extracomment>
        <translation>பலன் கோப்பில் சேமித்த பலன்களை அச்சிடும்</translation>
    </message>
    <message>
        <source>with --reading, a reading for two: how the two ascendants&apos; profiles list each other</source>
        <extracomment>--help: what --with NAME2 does; NAME2 is the second person&apos;s name.</extracomment>
        <translation>--reading உடன், இருவருக்கான பலன்கள்: ஒவ்வொருவரின் லக்னம் பற்றிய விவரமும் மற்றவரின் லக்னத்தை எப்படிப் பட்டியலிடுகிறது</translation>
    </message>
    <message>
        <source>the second person&apos;s lines, 0 to %1</source>
        <extracomment>--help: what --with-lines M means; %1 is the largest count (11).</extracomment>
        <translation>இரண்டாம் நபரின் ரேகைகள், 0 முதல் %1 வரை</translation>
    </message>
    <message>
        <source>with --file, a reading for two from two files</source>
        <extracomment>--help: what --with-file READING2.tvr does.</extracomment>
        <translation>--file உடன், இரண்டு கோப்புகளிலிருந்து இருவருக்கான பலன்கள்</translation>
    </message>
    <message>
        <source>text (the default), json or pdf; pdf needs --output</source>
        <extracomment>--help: the values of --format FORMAT; text, json and pdf are typed as they are.</extracomment>
        <translation>text (இயல்பிருப்பு), json அல்லது pdf; pdf க்கு --output தேவை</translation>
    </message>
    <message>
        <source>write to PATH instead of standard output; - is standard output; an old file stays as it was unless the new one is written whole</source>
        <extracomment>--help: what --output PATH does; &quot;-&quot; is typed as it is.</extracomment>
        <translation>நிலையான வெளியீட்டுக்குப் பதிலாக PATH இல் எழுதும்; - என்பது நிலையான வெளியீடு; புதிய கோப்பு முழுமையாக எழுதப்படும் வரை பழைய கோப்பு அப்படியே இருக்கும்</translation>
    </message>
    <message>
        <source>the language of the reading and its messages instead of the desktop&apos;s: %1</source>
        <extracomment>--help: what --language CODE does; %1 is the codes it takes (en, es, hi), which stay as they are.</extracomment>
        <translation>டெஸ்க்டாப்பின் மொழிக்குப் பதிலாகப் பலன்கள், செய்திகளின் மொழி: %1</translation>
    </message>
    <message>
        <source>display this help and exit</source>
        <extracomment>--help: what -h and --help do.</extracomment>
        <translation>இந்த உதவியைக் காட்டி வெளியேறும்</translation>
    </message>
    <message>
        <source>output version information and exit</source>
        <extracomment>--help: what -v and --version do.</extracomment>
        <translation>பதிப்புத் தகவலைக் காட்டி வெளியேறும்</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>--help: heads the first way to start the program; a colon or what the language uses. The program lines the commands up after it.</extracomment>
        <translation>பயன்பாடு:</translation>
    </message>
    <message>
        <source>or:</source>
        <extracomment>--help: heads each further way to start the program.</extracomment>
        <translation>அல்லது:</translation>
    </message>
    <message>
        <source>Find your Vedic ascendant from the lines on your little finger. With no option, open the window, and the reading file FILE.tvr if one is given.</source>
        <extracomment>--help: what the program does; FILE.tvr is the usage lines&apos; file and stays as it is.</extracomment>
        <translation>உங்கள் சுண்டுவிரல் ரேகைகளைக் கொண்டு உங்கள் வேத லக்னம் எது என்று அறியுங்கள். விருப்பம் எதுவும் இல்லையெனில் சாளரம் திறக்கும்; FILE.tvr தரப்பட்டால் அந்தப் பலன் கோப்பும் திறக்கும்.</translation>
    </message>
    <message>
        <source>The window also takes Qt&apos;s options, such as -style NAME.</source>
        <extracomment>--help: -style NAME is an option and stays as it is.</extracomment>
        <translation>சாளரம் Qt இன் விருப்பங்களையும் ஏற்கும், எடுத்துக்காட்டாக -style NAME.</translation>
    </message>
    <message>
        <source>A PDF is on the paper LC_ALL names, else the one LC_PAPER names, else Letter where the locale measures in inches and A4 elsewhere.</source>
        <extracomment>--help: which paper a PDF is made on. LC_ALL, LC_PAPER, Letter and A4 stay as they are.</extracomment>
        <translation>PDF ஆனது LC_ALL குறிப்பிடும் தாளில் உருவாகும்; இல்லையெனில் LC_PAPER குறிப்பிடும் தாளில்; அதுவும் இல்லையெனில், அங்குலங்களில் அளக்கும் மொழிச்சூழலில் Letter, மற்ற இடங்களில் A4.</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a file could not be read or written, 2 wrong use.</source>
        <extracomment>--help: what the exit status numbers mean.</extracomment>
        <translation>வெளியேறும் நிலை: 0 முடிந்தது, 1 ஒரு கோப்பைப் படிக்கவோ எழுதவோ இயலவில்லை, 2 தவறான பயன்பாடு.</translation>
    </message>
    <message>
        <source>Report bugs to: %1</source>
        <extracomment>--help: %1 is the e-mail address for bug reports.</extracomment>
        <translation>பிழைகளை இங்கே தெரிவியுங்கள்: %1</translation>
    </message>
    <message>
        <source>%1 home page: &lt;%2&gt;</source>
        <extracomment>--help: %1 is the product&apos;s name (Tavrin), %2 its web address.</extracomment>
        <translation>%1 முகப்புப் பக்கம்: &lt;%2&gt;</translation>
    </message>
    <message>
        <source>--with needs --with-lines</source>
        <translation>--with க்கு --with-lines தேவை</translation>
    </message>
    <message>
        <source>the second name is not UTF-8 text</source>
        <translation>இரண்டாம் பெயர் UTF-8 உரை அல்ல</translation>
    </message>
    <message>
        <source>the second name is empty</source>
        <translation>இரண்டாம் பெயர் காலியாக உள்ளது</translation>
    </message>
    <message>
        <source>--with-lines takes a whole number from 0 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is the largest count (11), %2 the value as typed.</extracomment>
        <translation>--with-lines க்கு 0 முதல் %1 வரையிலான முழு எண் தேவை, &apos;%2&apos; அல்ல</translation>
    </message>
    <message>
        <source>--with-file needs a file name</source>
        <translation>--with-file க்கு ஒரு கோப்புப் பெயர் தேவை</translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos; for --language; choose one of: %2</source>
        <extracomment>%1 is the code as typed, %2 the codes the program takes (en, es, hi); --language and the codes stay as they are.</extracomment>
        <translation>--language க்கு அறியாத மொழி &apos;%1&apos;; இவற்றில் ஒன்றைத் தேர்ந்தெடுங்கள்: %2</translation>
    </message>
    <message>
        <source>--reading needs --lines</source>
        <translation>--reading க்கு --lines தேவை</translation>
    </message>
    <message>
        <source>the name is not UTF-8 text</source>
        <translation>பெயர் UTF-8 உரை அல்ல</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>பெயர் காலியாக உள்ளது</translation>
    </message>
    <message>
        <source>--lines takes a whole number from 0 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is the largest count (11), %2 the value as typed.</extracomment>
        <translation>--lines க்கு 0 முதல் %1 வரையிலான முழு எண் தேவை, &apos;%2&apos; அல்ல</translation>
    </message>
    <message>
        <source>--with-file goes with --file, not --reading</source>
        <translation>--with-file ஐ --file உடன் தாருங்கள், --reading உடன் அல்ல</translation>
    </message>
    <message>
        <source>--with-lines goes with --with</source>
        <translation>--with-lines ஐ --with உடன் தாருங்கள்</translation>
    </message>
    <message>
        <source>--lines goes with --reading, not --file</source>
        <translation>--lines ஐ --reading உடன் தாருங்கள், --file உடன் அல்ல</translation>
    </message>
    <message>
        <source>--file needs a file name</source>
        <translation>--file க்கு ஒரு கோப்புப் பெயர் தேவை</translation>
    </message>
    <message>
        <source>--with and --with-lines go with --reading; beside --file, use --with-file</source>
        <translation>--with, --with-lines இரண்டையும் --reading உடன் தாருங்கள்; --file உடன் --with-file ஐப் பயன்படுத்துங்கள்</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos;: text, json or pdf</source>
        <extracomment>%1 is the format as typed; text, json and pdf are typed as they are.</extracomment>
        <translation>அறியாத வடிவம் &apos;%1&apos;: text, json அல்லது pdf</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output க்கு ஒரு கோப்புப் பெயர் தேவை</translation>
    </message>
    <message>
        <source>--format pdf needs --output</source>
        <translation>--format pdf க்கு --output தேவை</translation>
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
        <translation>பலன் கோப்பில் பெயரின் இந்த எழுத்துகளை வைக்க முடியாது:
%1

பெயர் &quot;%2&quot; எனச் சேமிக்கப்படும்.
இருந்தாலும் பலன்களைச் சேமிக்கவா?</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>it ended</source>
        <extracomment>A reason, said of the running Tavrin, completing &quot;could not be handed to the Tavrin already running: %2&quot; (Startup).</extracomment>
        <translation>அது மூடப்பட்டுவிட்டது</translation>
    </message>
    <message>
        <source>it is not a file name</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is the file&apos;s path as handed over.</extracomment>
        <translation>இது கோப்புப் பெயர் அல்ல</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>கோப்புப் பெயர் மிக நீளமாக உள்ளது</translation>
    </message>
    <message>
        <source>there is no place to hand it over</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>அதை ஒப்படைக்க இடம் எதுவும் இல்லை</translation>
    </message>
    <message>
        <source>it does not answer</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>அது பதிலளிக்கவில்லை</translation>
    </message>
    <message>
        <source>it does not listen for hand-overs</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>அது ஒப்படைப்புகளை ஏற்பதில்லை</translation>
    </message>
    <message>
        <source>its socket belongs to another user</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>அதன் சாக்கெட் வேறொரு பயனருக்குச் சொந்தமானது</translation>
    </message>
    <message>
        <source>it could not take the file</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>அதனால் கோப்பை ஏற்க இயலவில்லை</translation>
    </message>
</context>
<context>
    <name>InputPanel</name>
    <message>
        <source>Tavrin calculates your ascendant based on the lines on your Mercury fingers. This method is based on Indian Palmistry or Hasta Rekha.</source>
        <extracomment>The introduction above the name box.</extracomment>
        <translation>Tavrin உங்கள் புதன் விரல் ரேகைகளால் லக்னம் கணிக்கிறது; இது இந்தியக் கைரேகை (ஹஸ்த ரேகை) முறை.</translation>
    </message>
    <message>
        <source>Enter the Number of vertical lines on the second and third phalanges of Mercury Finger (little finger) (Only count the strong lines)</source>
        <extracomment>The caption of the list of line counts (0 to 11).</extracomment>
        <translation>சுண்டுவிரல் (புதன்) 2, 3ஆம் பகுதிகளில் தெளிவான செங்குத்து ரேகைகள் எத்தனை?</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <extracomment>The caption of the frame holding the name and the count.</extracomment>
        <translation>தனிப்பட்ட விவரங்கள்</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <extracomment>A button: opens a reading file saved before.</extracomment>
        <translation>முன்பு சேமித்த பலன்களைத் திற (&amp;O)</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The caption of the box for the person&apos;s name.</extracomment>
        <translation>பெயர்</translation>
    </message>
    <message>
        <source>&amp;Get My Palmistry Ascendant </source>
        <extracomment>A button: works out the ascendant sign (lagna) from the name and count.</extracomment>
        <translation>கைரேகைப்படி என் லக்னம் காண் (&amp;G) </translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>On the command line; %1 is the option as typed, without its dashes.</extracomment>
        <translation>அறியாத விருப்பம் &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>On the command line; %1 lists the options as typed, without their dashes.</extracomment>
        <translation>அறியாத விருப்பங்கள்: %1</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>On the command line; %1 is an option that needs a value, as typed.</extracomment>
        <translation>&apos;%1&apos; க்குப் பின் மதிப்பு இல்லை</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>On the command line; %1 is an option that takes no value, as typed.</extracomment>
        <translation>&apos;%1&apos; க்குப் பின் எதிர்பாராத மதிப்பு</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>அச்சுப் பணி</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>அச்சுப் பணிக் கட்டுப்பாடு</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>அச்சிடும் நேரம்:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>உடனே அச்சிடு</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>காலவரையின்றி நிறுத்திவை</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>பகல் (06:00 முதல் 17:59 வரை)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>இரவு (18:00 முதல் 05:59 வரை)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>இரண்டாம் ஷிஃப்ட் (16:00 முதல் 23:59 வரை)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>மூன்றாம் ஷிஃப்ட் (00:00 முதல் 07:59 வரை)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>வார இறுதி (சனி முதல் ஞாயிறு வரை)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>குறிப்பிட்ட நேரம்</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>கட்டணத் தகவல்:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>பணி முன்னுரிமை:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>பதாகைப் பக்கங்கள்</translation>
    </message>
    <message>
        <source>Start:</source>
        <comment>Banner page at start</comment>
        <translation>தொடக்கம்:</translation>
    </message>
    <message>
        <source>End:</source>
        <comment>Banner page at end</comment>
        <translation>முடிவு:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>CUPS Banner page</comment>
        <translation>ஏதுமில்லை</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>CUPS Banner page</comment>
        <translation>இயல்பானது</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>CUPS Banner page</comment>
        <translation>வகைப்படுத்தப்படாதது</translation>
    </message>
    <message>
        <source>Confidential</source>
        <comment>CUPS Banner page</comment>
        <translation>அந்தரங்கமானது</translation>
    </message>
    <message>
        <source>Classified</source>
        <comment>CUPS Banner page</comment>
        <translation>வகைப்படுத்தப்பட்டது</translation>
    </message>
    <message>
        <source>Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>இரகசியம்</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>அதி இரகசியம்</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ஏற்கெனவே உள்ளது.
அதை மாற்றீடு செய்ய விரும்புகிறீர்களா?</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>இதில் பார்:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>கோப்புப் பெயர் (&amp;n):</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>கோப்பு வகை:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>திற (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>சேமி (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>தேர்ந்தெடு (&amp;C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>திற</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>இவ்வாறு சேமி</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>பின்</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>பின்னே செல்</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>முன்</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>முன்னே செல்</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>மேல் அடைவு</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>மேல் அடைவுக்குச் செல்</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>புதிய அடைவை உருவாக்கு</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>ஒரு புதிய அடைவை உருவாக்கு</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>பட்டியல் காட்சி</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>பட்டியல் காட்சிக்கு மாறு</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>விவரக் காட்சி</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>விவரக் காட்சிக்கு மாறு</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>பக்கப்பட்டி</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>இடங்கள், புத்தகக்குறிகளின் பட்டியல்</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>சமீபத்திய இடங்கள்</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>புதிய அடைவு</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>புதிய அடைவு (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>மறுபெயரிடு (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>நீக்கு (&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>மறைந்த கோப்புகளைக் காட்டு (&amp;h)</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>அடைவு:</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>என் கணினி</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>அனைத்துக் கோப்புகளும் (*)</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
கோப்பு கிடைக்கவில்லை.
சரியான கோப்புப் பெயர் தரப்பட்டுள்ளதா எனச் சரிபாருங்கள்.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
அடைவு கிடைக்கவில்லை.
சரியான அடைவுப் பெயர் தரப்பட்டுள்ளதா எனச் சரிபாருங்கள்.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>பெயர்</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>அளவு</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>வகை</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>வகை</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>மாற்றிய தேதி</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>கணினி</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 பைட்டுகள்</translation>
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
        <translation>செயல்தவிர் (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>மீண்டும் செய் (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>வெட்டு (&amp;t)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>நகலெடு (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ஒட்டு (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>நீக்கு</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>அனைத்தையும் தேர்ந்தெடு</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>தாள்</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>தாள் அளவு:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>அகலம்:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>உயரம்:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>தாள் மூலம்:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>தனிப்பயன்</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>திசையமைவு</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>நீளவாக்கு</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>அகலவாக்கு</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>தலைகீழ் நீளவாக்கு</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>தலைகீழ் அகலவாக்கு</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>ஓரங்கள்</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>மேல் ஓரம்</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>இடது ஓரம்</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>வலது ஓரம்</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>கீழ் ஓரம்</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>பக்க அமைப்பு</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>ஒரு தாளில் பக்கங்கள்:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>பக்க வரிசை:</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>மில்லிமீட்டர் (mm)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>புள்ளிகள் (pt)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>அங்குலம் (in)</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>பைக்கா (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>டிடோ (DD)</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>சிசரோ (CC)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>சரி</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>ஆம் (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>இல்லை (&amp;N)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>சேமி</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>திற</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>மூடு</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>அச்சிடு</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>அச்சிடு (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>விருப்பங்கள் (&amp;O) &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>விருப்பங்கள் (&amp;O) &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>கோப்பில் அச்சிடு (PDF)</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>கோப்பில் அச்சிடு ...</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>உள்ளகக் கோப்பு</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>PDF கோப்பை எழுது</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 ஏற்கெனவே உள்ளது.
அதை மேலெழுத விரும்புகிறீர்களா?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 ஓர் அடைவு.
வேறொரு கோப்புப் பெயரைத் தேர்ந்தெடுங்கள்.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>%1 கோப்பில் எழுத முடியாது.
வேறொரு கோப்புப் பெயரைத் தேர்ந்தெடுங்கள்.</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>&apos;ஒரு தாளில் பக்கங்கள்&apos;, &apos;பக்கத் தொகுப்பு&apos; ஆகிய விருப்பங்களைச் சேர்த்துப் பயன்படுத்த முடியாது.
அவற்றில் ஒன்றை அணையுங்கள்.</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>அனைத்துப் பக்கங்களும்</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>ஒற்றைப்படைப் பக்கங்கள்</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>இரட்டைப்படைப் பக்கங்கள்</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>தானியங்கு</translation>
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
        <translation>இடமிருந்து வலம், மேலிருந்து கீழ்</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>இடமிருந்து வலம், கீழிருந்து மேல்</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>வலமிருந்து இடம், மேலிருந்து கீழ்</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>வலமிருந்து இடம், கீழிருந்து மேல்</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>மேலிருந்து கீழ், இடமிருந்து வலம்</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>மேலிருந்து கீழ், வலமிருந்து இடம்</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>கீழிருந்து மேல், இடமிருந்து வலம்</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>கீழிருந்து மேல், வலமிருந்து இடம்</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>அச்சுப்பொறிப் பண்புகள்</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>பணி விருப்பங்கள்</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>பக்கம்</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>மேம்பட்டவை</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>சில விருப்பங்கள் ஒன்றோடொன்று முரண்படுகின்றன. அவற்றைச் சரிசெய்யுங்கள்.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>நகல்கள்</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>நகல்கள்:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>வரிசைப்படுத்து</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>தலைகீழ் வரிசை</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>அச்சு வரம்பு</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>அனைத்தையும் அச்சிடு</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>பக்கங்கள்</translation>
    </message>
    <message>
        <source>to</source>
        <translation>முதல்</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>தற்போதைய பக்கம்</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>தேர்ந்தெடுத்தவை</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>விருப்பங்கள்</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>வெளியீட்டு அமைப்புகள்</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>வண்ணப் பயன்முறை</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>வண்ணம்</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>சாம்பல்நிறம்</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>பக்கத் தொகுப்பு:</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>இருபக்க அச்சு</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>இல்லை</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>நீண்ட ஓரத்தில் கட்டு</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>குறுகிய ஓரத்தில் கட்டு</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>பக்கங்கள்</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>பக்கங்களையோ வரம்புகளையோ காற்புள்ளியால் பிரித்துக் குறிப்பிடுங்கள். வரம்பு என்பது இடையில் சிறுகோடு இட்ட இரண்டு எண்கள். எ.கா: 3,5-7,9 என்பது 3, 5, 6, 7, 9 ஆகிய பக்கங்களை அச்சிடும்.</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>அச்சுப்பொறி</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>பெயர் (&amp;N):</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>பண்புகள் (&amp;r)</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>இடம்:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>வகை:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>வெளியீட்டுக் கோப்பு (&amp;f):</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>இடப்புறம் உருட்டு</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>வலப்புறம் உருட்டு</translation>
    </message>
</context>
<context>
    <name>ReadingCommand</name>
    <message>
        <source>%1 (see &apos;tavrin --help&apos;)</source>
        <extracomment>Ends a message about wrong use; %1 is what is wrong. &apos;tavrin --help&apos; is a command.</extracomment>
        <translation>%1 (&apos;tavrin --help&apos; ஐப் பாருங்கள்)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A message about a file: %1 is the file&apos;s name, %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>Names standard output in messages where a file&apos;s name would stand.</extracomment>
        <translation>நிலையான வெளியீடு</translation>
    </message>
    <message>
        <source>not a reading file (its name does not end in .tvr)</source>
        <translation>பலன் கோப்பு அல்ல (இதன் பெயர் .tvr இல் முடியவில்லை)</translation>
    </message>
    <message>
        <source>not a reading file</source>
        <translation>பலன் கோப்பு அல்ல</translation>
    </message>
    <message>
        <source>not a reading file: the name is empty</source>
        <translation>பலன் கோப்பு அல்ல: பெயர் காலியாக உள்ளது</translation>
    </message>
    <message>
        <source>not a reading file: the line count &apos;%1&apos; is not a whole number from 0 to %2</source>
        <extracomment>%1 is the count as the file holds it, %2 the largest count (11).</extracomment>
        <translation>பலன் கோப்பு அல்ல: ரேகை எண்ணிக்கை &apos;%1&apos; என்பது 0 முதல் %2 வரையிலான முழு எண் அல்ல</translation>
    </message>
    <message>
        <source>--%1 and --output name the same file</source>
        <extracomment>%1 is file or with-file: the option that gave the reading file.</extracomment>
        <translation>--%1, --output இரண்டும் ஒரே கோப்பைக் குறிக்கின்றன</translation>
    </message>
    <message>
        <source>standard output is the reading file given to --%1</source>
        <extracomment>%1 is file or with-file: the option that gave the reading file.</extracomment>
        <translation>நிலையான வெளியீடே --%1 க்குத் தரப்பட்ட பலன் கோப்பு</translation>
    </message>
    <message>
        <source>a PDF is not written to a terminal</source>
        <translation>PDF ஐ முனையத்தில் எழுத முடியாது</translation>
    </message>
    <message numerus="yes">
        <source>no reading for %n line(s)</source>
        <extracomment>%n is a count of lines no reading exists for (above 11).</extracomment>
        <translation>
            <numerusform>%n ரேகைக்குப் பலன் எதுவும் இல்லை</numerusform>
            <numerusform>%n ரேகைகளுக்குப் பலன் எதுவும் இல்லை</numerusform>
        </translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>பக்கத்தை வரைய இயலவில்லை</translation>
    </message>
</context>
<context>
    <name>ReadingForTwo</name>
    <message>
        <source>%1 lists %2 as compatible.</source>
        <extracomment>%1 and %2 are two signs&apos; names: %1&apos;s profile names %2 among its compatible signs.</extracomment>
        <translation>%1 ராசியின் பட்டியலில் %2 பொருந்தும் ராசியாக உள்ளது.</translation>
    </message>
    <message>
        <source>%1 lists %2 as not compatible.</source>
        <extracomment>%1 and %2 are two signs&apos; names: %1&apos;s profile names %2 among its incompatible signs.</extracomment>
        <translation>%1 ராசியின் பட்டியலில் %2 பொருந்தாத ராசியாக உள்ளது.</translation>
    </message>
    <message>
        <source>%1 names %2 in neither of its lists.</source>
        <extracomment>%1 and %2 are two signs&apos; names: %1&apos;s profile names %2 in neither of its two lists.</extracomment>
        <translation>%1 ராசி தன் இரு பட்டியல்களிலும் %2 ராசியைக் குறிப்பிடவில்லை.</translation>
    </message>
    <message>
        <source>Compatible both ways: each sign lists the other.</source>
        <translation>இரு வழியிலும் பொருந்தும்: ஒவ்வொரு ராசியும் மற்றதைப் பட்டியலிடுகிறது.</translation>
    </message>
    <message>
        <source>Compatible one way only: one sign lists the other, which does not list it back.</source>
        <translation>ஒரு வழியில் மட்டும் பொருந்தும்: ஒரு ராசி மற்றதைப் பட்டியலிடுகிறது, ஆனால் அது இதைப் பட்டியலிடவில்லை.</translation>
    </message>
    <message>
        <source>Neither sign lists the other.</source>
        <translation>எந்த ராசியும் மற்றதைப் பட்டியலிடவில்லை.</translation>
    </message>
    <message>
        <source>Not compatible both ways: each sign lists the other as not compatible.</source>
        <translation>இரு வழியிலும் பொருந்தாதவை: ஒவ்வொரு ராசியும் மற்றதைப் பொருந்தாத ராசியாகப் பட்டியலிடுகிறது.</translation>
    </message>
    <message>
        <source>Mixed: the two signs&apos; lists disagree.</source>
        <translation>கலவையானது: இரு ராசிகளின் பட்டியல்களும் முரண்படுகின்றன.</translation>
    </message>
    <message>
        <source>%1 reading for %2 and %3</source>
        <extracomment>A reading for two&apos;s title. %1 is the product&apos;s name (Tavrin), %2 and %3 the two people&apos;s names.</extracomment>
        <translation>%2, %3 இருவருக்கான %1 பலன்கள்</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <extracomment>Heads one person&apos;s love text in a reading for two. %1 is the field&apos;s caption (&quot;Love And Domestic Life&quot;), %2 the person&apos;s name, %3 their sign.</extracomment>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>Reading for Two</source>
        <extracomment>The dialog&apos;s heading: a reading of two people&apos;s signs together.</extracomment>
        <translation>இருவருக்கான பலன்கள்</translation>
    </message>
    <message>
        <source>Two People</source>
        <extracomment>The caption of the frame holding the two people&apos;s names and counts.</extracomment>
        <translation>இருவர்</translation>
    </message>
    <message>
        <source>&amp;Read Both Signs</source>
        <extracomment>A button: finds both people&apos;s signs and shows how they regard each other.</extracomment>
        <translation>ராசிகள் காண் (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <extracomment>A button: prints the reading for two.</extracomment>
        <translation>அச்சிடு (&amp;P)...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <extracomment>A button: saves the reading for two as a PDF file.</extracomment>
        <translation>PDF ஏற்றுமதி (&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>A button: closes the dialog.</extracomment>
        <translation>மூடு (&amp;C)</translation>
    </message>
    <message>
        <source>First person</source>
        <extracomment>A row&apos;s caption: the first of the two people.</extracomment>
        <translation>முதல் நபர்</translation>
    </message>
    <message>
        <source>Second person</source>
        <extracomment>A row&apos;s caption: the second of the two people.</extracomment>
        <translation>இரண்டாம் நபர்</translation>
    </message>
    <message>
        <source>First person: Name</source>
        <extracomment>Read out for the first person&apos;s name box.</extracomment>
        <translation>முதல் நபர்: பெயர்</translation>
    </message>
    <message>
        <source>Second person: Name</source>
        <extracomment>Read out for the second person&apos;s name box.</extracomment>
        <translation>இரண்டாம் நபர்: பெயர்</translation>
    </message>
    <message>
        <source>First person: Lines</source>
        <extracomment>Read out for the first person&apos;s list of line counts.</extracomment>
        <translation>முதல் நபர்: ரேகைகள்</translation>
    </message>
    <message>
        <source>Second person: Lines</source>
        <extracomment>Read out for the second person&apos;s list of line counts.</extracomment>
        <translation>இரண்டாம் நபர்: ரேகைகள்</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A caption before the box for a person&apos;s name.</extracomment>
        <translation>பெயர்</translation>
    </message>
    <message>
        <source>Lines</source>
        <extracomment>A caption before the list of how many lines a person counted.</extracomment>
        <translation>ரேகை</translation>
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
        <translation>இருவருக்கான பலன்கள்</translation>
    </message>
    <message>
        <source>ASCENDANT</source>
        <extracomment>A small heading above the sign&apos;s name on a printed reading: the sign is the person&apos;s ascendant (lagna). Capitals where the script has them.</extracomment>
        <translation>லக்னம்</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) counted on the Mercury (little) finger</source>
        <extracomment>Under the sign on a printed reading; %n is how many lines were counted (0 to 11).</extracomment>
        <translation>
            <numerusform>புதன் (சுண்டு) விரலில் %n ரேகை எண்ணப்பட்டது</numerusform>
            <numerusform>புதன் (சுண்டு) விரலில் %n ரேகைகள் எண்ணப்பட்டன</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <extracomment>What a screen reader says for the sign&apos;s picture on a printed reading; %1 is the sign&apos;s name.</extracomment>
        <translation>%1 ராசியின் படம்</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>In a printed reading&apos;s footer: %1 is this page&apos;s number, %2 how many pages there are.</extracomment>
        <translation>பக்கம் %1 / %2</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>பக்கத்தை வரைய இயலவில்லை.</translation>
    </message>
</context>
<context>
    <name>ReadingReport</name>
    <message>
        <source>%1 reading for %2</source>
        <extracomment>A reading&apos;s title. %1 is the product&apos;s name (Tavrin), %2 the person&apos;s name.</extracomment>
        <translation>%2 க்கான %1 பலன்கள்</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <extracomment>How many lines were counted on the little finger; %n is the count (0 to 11).</extracomment>
        <translation>
            <numerusform>%n ரேகை</numerusform>
            <numerusform>%n ரேகைகள்</numerusform>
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
        <translation>மென்பொருள் பற்றி</translation>
    </message>
    <message>
        <source>This signifies the attitude of the people under this sign.</source>
        <translation>இந்த ராசிக்காரர்களின் மனப்பான்மையை இது குறிக்கிறது.</translation>
    </message>
    <message>
        <source>The male rashis are more dynamic in nature while the female rashis are passive by nature.</source>
        <translation>ஆண் ராசிகள் இயல்பிலேயே அதிகச் செயல்துடிப்பு மிக்கவை; பெண் ராசிகள் இயல்பிலேயே அமைதியானவை.</translation>
    </message>
    <message>
        <source>This classifies the signs on basis of fertility.</source>
        <translation>இது ராசிகளை வளமையின் அடிப்படையில் வகைப்படுத்துகிறது.</translation>
    </message>
    <message>
        <source>This classifies the sign based on caste into Brahmana (the seeker and teacher of knowledge), Kshatriya (warriors, rulers), Vaisya (the industrialists, wealth creators) and the Sudras (the workers).</source>
        <translation>இது ராசியை வர்ணத்தின் அடிப்படையில் பிராமணர் (அறிவைத் தேடுபவர், கற்பிப்பவர்), க்ஷத்திரியர் (வீரர்கள், ஆட்சியாளர்கள்), வைசியர் (தொழிலதிபர்கள், செல்வம் படைப்பவர்கள்), சூத்திரர் (உழைப்பாளர்கள்) என வகைப்படுத்துகிறது.</translation>
    </message>
    <message>
        <source>This classifies the sign based on position into Dwara (Entrance), Bahya (Outside), Garbha (Inside).</source>
        <translation>இது ராசியை நிலையின் அடிப்படையில் துவாரம் (நுழைவாயில்), பாஹ்யம் (வெளியே), கர்ப்பம் (உள்ளே) என வகைப்படுத்துகிறது.</translation>
    </message>
    <message>
        <source>This classifies the sign based on constituent making into Dhatu (Mineral), Moola (Vegetable) and Jeeva (Animal). </source>
        <translation>இது ராசியை அதன் உள்ளமைவின் அடிப்படையில் தாது (கனிமம்), மூலம் (தாவரம்), ஜீவம் (விலங்கு) என வகைப்படுத்துகிறது. </translation>
    </message>
    <message>
        <source>This shows the parts of the bodies that the different signs represent.</source>
        <translation>ஒவ்வொரு ராசியும் உடலின் எந்தப் பகுதியைக் குறிக்கிறது என்பதை இது காட்டுகிறது.</translation>
    </message>
    <message>
        <source>This signifies the general stature of people born under this sign. </source>
        <translation>இந்த ராசியில் பிறந்தவர்களின் பொதுவான உடல்வாகை இது குறிக்கிறது. </translation>
    </message>
    <message>
        <source>This signifies the physical appearance of people born under this sign.</source>
        <translation>இந்த ராசியில் பிறந்தவர்களின் தோற்றத்தை இது குறிக்கிறது.</translation>
    </message>
    <message>
        <source>This signifies the human nature of people born under this sign. </source>
        <translation>இந்த ராசியில் பிறந்தவர்களின் மனித இயல்பை இது குறிக்கிறது. </translation>
    </message>
    <message>
        <source>This shows their career interests and financial habits.</source>
        <translation>அவர்களின் தொழில் ஆர்வங்களையும் பணப் பழக்கங்களையும் இது காட்டுகிறது.</translation>
    </message>
    <message>
        <source>This signifies born under this sign.</source>
        <translation>இந்த ராசியில் பிறந்தவர்களின் காதலையும் இல்லற வாழ்வையும் இது குறிக்கிறது.</translation>
    </message>
    <message>
        <source>This signifies the other rashis/ moon signs that are compatible with this sign.</source>
        <translation>இந்த ராசிக்குப் பொருந்தும் மற்ற ராசிகளை / சந்திர ராசிகளை இது குறிக்கிறது.</translation>
    </message>
    <message>
        <source>This signifies the other rashis/ moon signs that are not compatible with this sign.</source>
        <translation>இந்த ராசிக்குப் பொருந்தாத மற்ற ராசிகளை / சந்திர ராசிகளை இது குறிக்கிறது.</translation>
    </message>
    <message>
        <source>This signifies the health issues of people born under this rashi.</source>
        <translation>இந்த ராசியில் பிறந்தவர்களின் உடல்நலப் பிரச்சினைகளை இது குறிக்கிறது.</translation>
    </message>
    <message>
        <source>This signifies the lucky days for people born under this sign.</source>
        <translation>இந்த ராசியில் பிறந்தவர்களுக்கான அதிர்ஷ்ட நாட்களை இது குறிக்கிறது.</translation>
    </message>
    <message>
        <source>This signifies the lucky numbers for people born under this sign.</source>
        <translation>இந்த ராசியில் பிறந்தவர்களுக்கான அதிர்ஷ்ட எண்களை இது குறிக்கிறது.</translation>
    </message>
    <message>
        <source>This signifies the lucky directions for people born under this sign.</source>
        <translation>இந்த ராசியில் பிறந்தவர்களுக்கான அதிர்ஷ்டத் திசைகளை இது குறிக்கிறது.</translation>
    </message>
    <message>
        <source>This signifies the lucky colors for people born under this sign.</source>
        <translation>இந்த ராசியில் பிறந்தவர்களுக்கான அதிர்ஷ்ட நிறங்களை இது குறிக்கிறது.</translation>
    </message>
    <message>
        <source>This signifies the lucky gemstones for people born under this sign.</source>
        <translation>இந்த ராசியில் பிறந்தவர்களுக்கான அதிர்ஷ்ட ரத்தினம் எது என்பதை இது குறிக்கிறது.</translation>
    </message>
    <message>
        <source>This shows the best period of the day when people of this sign are more active.</source>
        <translation>நாளின் எந்த நேரத்தில் இந்த ராசிக்காரர்கள் அதிகச் சுறுசுறுப்பாக இருப்பார்கள் என்பதை இது காட்டுகிறது.</translation>
    </message>
    <message>
        <source>Aries, the ram</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>மேஷம், ஆட்டுக்கடா</translation>
    </message>
    <message>
        <source>Taurus, the bull</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>ரிஷபம், காளை</translation>
    </message>
    <message>
        <source>Gemini, the twins</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>மிதுனம், இரட்டையர்</translation>
    </message>
    <message>
        <source>Cancer, the crab</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>கடகம், நண்டு</translation>
    </message>
    <message>
        <source>Leo, the lion</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>சிம்மம், சிங்கம்</translation>
    </message>
    <message>
        <source>Virgo, the virgin</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>கன்னி, கன்னிப் பெண்</translation>
    </message>
    <message>
        <source>Libra, the balance</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>துலாம், தராசு</translation>
    </message>
    <message>
        <source>Scorpio, the scorpion</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>விருச்சிகம், தேள்</translation>
    </message>
    <message>
        <source>Sagittarius, the archer</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>தனுசு, வில்லாளி</translation>
    </message>
    <message>
        <source>Capricorn, the crocodile</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>மகரம், முதலை</translation>
    </message>
    <message>
        <source>Aquarius, the water carrier</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>கும்பம், நீர் சுமப்பவர்</translation>
    </message>
    <message>
        <source>Pisces, the double fish</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>மீனம், இரட்டை மீன்கள்</translation>
    </message>
    <message>
        <source>Tavrin Results</source>
        <extracomment>The caption of the frame that holds a reading&apos;s pages.</extracomment>
        <translation>Tavrin முடிவுகள்</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>A button: saves the reading on screen to a reading file.</extracomment>
        <translation>சேமி (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>A button: leaves the reading and goes back to the name and count.</extracomment>
        <translation>பின் (&amp;B)</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>The folder of this file does not exist.
Please choose another folder.</source>
        <translation>இந்தக் கோப்பின் அடைவு இல்லை.
வேறோர் அடைவைத் தேர்ந்தெடுங்கள்.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>அடைவு இல்லை.</translation>
    </message>
    <message>
        <source>The folder is write-protected.</source>
        <translation>அடைவு எழுதுவதிலிருந்து பாதுகாக்கப்பட்டுள்ளது.</translation>
    </message>
    <message>
        <source>This file or its folder is write-protected.
Please choose another file.</source>
        <translation>இந்தக் கோப்போ அதன் அடைவோ எழுதுவதிலிருந்து பாதுகாக்கப்பட்டுள்ளது.
வேறொரு கோப்பைத் தேர்ந்தெடுங்கள்.</translation>
    </message>
    <message>
        <source>The file is write-protected.</source>
        <translation>கோப்பு எழுதுவதிலிருந்து பாதுகாக்கப்பட்டுள்ளது.</translation>
    </message>
    <message>
        <source>This name belongs to a folder, device, pipe or socket, not a file.
Please choose another name.</source>
        <translation>இந்தப் பெயர் ஓர் அடைவு, சாதனம், குழாய் அல்லது சாக்கெட்டுக்கு உரியது, கோப்புக்கு அல்ல.
வேறொரு பெயரைத் தேர்ந்தெடுங்கள்.</translation>
    </message>
    <message>
        <source>This is not an ordinary file but a folder, device, pipe or socket.</source>
        <translation>இது சாதாரணக் கோப்பு அல்ல; ஓர் அடைவு, சாதனம், குழாய் அல்லது சாக்கெட்.</translation>
    </message>
</context>
<context>
    <name>SignFields</name>
    <message>
        <source>Vedic Name</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s name in Sanskrit (Makara).</extracomment>
        <translation>வேதப் பெயர்</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <extracomment>A field&apos;s caption on the profile pages: the planet that rules the sign (Saturn).</extracomment>
        <translation>அதிபதி கிரகம்</translation>
    </message>
    <message>
        <source>English Name</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s name in English (Capricorn).</extracomment>
        <translation>ஆங்கிலப் பெயர்</translation>
    </message>
    <message>
        <source>Inborn Nature</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s element (Earth).</extracomment>
        <translation>பிறவி இயல்பு</translation>
    </message>
    <message>
        <source>Symbol</source>
        <extracomment>A field&apos;s caption on the profile pages: what the sign is pictured as (Crocodile).</extracomment>
        <translation>சின்னம்</translation>
    </message>
    <message>
        <source>Sign Color</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s colour.</extracomment>
        <translation>ராசி நிறம்</translation>
    </message>
    <message>
        <source>Type Of Sign</source>
        <extracomment>A field&apos;s caption on the profile pages: movable, fixed or dual.</extracomment>
        <translation>ராசி வகை</translation>
    </message>
    <message>
        <source>Gender</source>
        <extracomment>A field&apos;s caption on the profile pages: male or female sign.</extracomment>
        <translation>பாலினம்</translation>
    </message>
    <message>
        <source>Barren / Fruitful</source>
        <extracomment>A field&apos;s caption on the profile pages: whether the sign is barren, fruitful or semi-fruitful.</extracomment>
        <translation>மலடு / வளமை</translation>
    </message>
    <message>
        <source>Sign Caste</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s varna (Vaisya).</extracomment>
        <translation>ராசி வர்ணம்</translation>
    </message>
    <message>
        <source>Sign Position</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s position (Dwara, Bahya, Garbha).</extracomment>
        <translation>ராசி நிலை</translation>
    </message>
    <message>
        <source>Constituent Character</source>
        <extracomment>A field&apos;s caption on the profile pages: Dhatu, Moola or Jeeva.</extracomment>
        <translation>உள்ளமைவு இயல்பு</translation>
    </message>
    <message>
        <source>Part Of The Body</source>
        <extracomment>A field&apos;s caption on the profile pages: the part of the body the sign governs.</extracomment>
        <translation>உடல் உறுப்பு</translation>
    </message>
    <message>
        <source>Physique</source>
        <extracomment>A field&apos;s caption on the profile pages: the build of people born under the sign.</extracomment>
        <translation>உடல்வாகு</translation>
    </message>
    <message>
        <source>Looks</source>
        <extracomment>A field&apos;s caption on the profile pages: the appearance of people born under the sign.</extracomment>
        <translation>தோற்றம்</translation>
    </message>
    <message>
        <source>Nature</source>
        <extracomment>A field&apos;s caption on the profile pages: the character of people born under the sign.</extracomment>
        <translation>இயல்பு</translation>
    </message>
    <message>
        <source>Career And Finance</source>
        <extracomment>A field&apos;s caption on the profile pages: work and money.
----------
The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>தொழிலும் பணமும்</translation>
    </message>
    <message>
        <source>Love And Domestic Life</source>
        <extracomment>A field&apos;s caption on the profile pages: love, marriage and home.</extracomment>
        <translation>காதலும் இல்லறமும்</translation>
    </message>
    <message>
        <source>Compatible With</source>
        <extracomment>A field&apos;s caption on the profile pages: the signs that go well with this one.</extracomment>
        <translation>பொருந்தும் ராசிகள்</translation>
    </message>
    <message>
        <source>Not Compatible With</source>
        <extracomment>A field&apos;s caption on the profile pages: the signs that do not go well with this one.</extracomment>
        <translation>பொருந்தாத ராசிகள்</translation>
    </message>
    <message>
        <source>Health</source>
        <extracomment>A field&apos;s caption on the profile pages: health matters.
----------
The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>உடல்நலம்</translation>
    </message>
    <message>
        <source>Lucky Days</source>
        <extracomment>A field&apos;s caption on the profile pages: days of the week.</extracomment>
        <translation>அதிர்ஷ்ட நாட்கள்</translation>
    </message>
    <message>
        <source>Lucky Numbers</source>
        <extracomment>A field&apos;s caption on the profile pages: numbers.</extracomment>
        <translation>அதிர்ஷ்ட எண்கள்</translation>
    </message>
    <message>
        <source>Best Direction</source>
        <extracomment>A field&apos;s caption on the profile pages: a compass direction.</extracomment>
        <translation>சிறந்த திசை</translation>
    </message>
    <message>
        <source>Lucky Colors</source>
        <extracomment>A field&apos;s caption on the profile pages: colours.</extracomment>
        <translation>அதிர்ஷ்ட நிறங்கள்</translation>
    </message>
    <message>
        <source>Lucky Gemstone</source>
        <extracomment>A field&apos;s caption on the profile pages: a gemstone.</extracomment>
        <translation>அதிர்ஷ்ட ரத்தினம்</translation>
    </message>
    <message>
        <source>Best Period Of Activity</source>
        <extracomment>A field&apos;s caption on the profile pages: a time of day.</extracomment>
        <translation>சிறந்த செயல் நேரம்</translation>
    </message>
    <message>
        <source>Sign Characteristics</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>ராசியின் பண்புகள்</translation>
    </message>
    <message>
        <source>Physique And Looks</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>உடல்வாகும் தோற்றமும்</translation>
    </message>
    <message>
        <source>Human Nature</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>மனித இயல்பு</translation>
    </message>
    <message>
        <source>Love And Compatibility</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>காதலும் பொருத்தமும்</translation>
    </message>
    <message>
        <source>Lucky Features</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>அதிர்ஷ்ட அம்சங்கள்</translation>
    </message>
</context>
<context>
    <name>SignNames</name>
    <message>
        <source>Aries</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>மேஷம்</translation>
    </message>
    <message>
        <source>Taurus</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>ரிஷபம்</translation>
    </message>
    <message>
        <source>Gemini</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>மிதுனம்</translation>
    </message>
    <message>
        <source>Cancer</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>கடகம்</translation>
    </message>
    <message>
        <source>Leo</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>சிம்மம்</translation>
    </message>
    <message>
        <source>Virgo</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>கன்னி</translation>
    </message>
    <message>
        <source>Libra</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>துலாம்</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>விருச்சிகம்</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>தனுசு</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>மகரம்</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>கும்பம்</translation>
    </message>
    <message>
        <source>Pisces</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>மீனம்</translation>
    </message>
</context>
<context>
    <name>SignProfile</name>
    <message>
        <source>You are likely to be short to medium in height, with a lean, muscular and restless frame. Your complexion may be ruddy or copper-toned, and your head is broad with sharp eyes and a firm chin.</source>
        <translation>குட்டை முதல் நடுத்தர உயரமும், ஒல்லியான, கட்டுமஸ்தான, ஓய்வற்ற உடலும், சிவந்த அல்லது செம்பு நிறமும் இருக்கலாம். அகன்ற தலை, கூர்மையான கண்கள், உறுதியான முகவாய்.</translation>
    </message>
    <message>
        <source>You are very independent and dynamic. Your ruling planet Mars fills you with courage, energy and a strong wish to lead. You like to be first, and you will often start projects that others only dream about. Your fiery nature makes you frank, direct and quick to act. You enjoy a challenge and rarely shrink from a contest. Your enthusiasm can lift the spirits of everyone around you. Like the Ram of your sign, you may charge ahead before you have weighed the risks. You may also lose interest once the thrill of a new venture fades. Your temper can flare up suddenly, but it usually cools just as fast, and you seldom hold a grudge. You are generous and loyal to your friends and will defend them. Honesty matters to you, and you dislike hidden motives. Patience does not come easily to you. Your greatest gift is the courage to begin, and with a little more persistence you will finish everything you start.</source>
        <translation>மிகுந்த சுதந்திரமும் துடிப்பும் உள்ளவர். அதிபதி செவ்வாய் துணிவும் ஆற்றலும் தலைமை வேட்கையும் தருகிறது. முதலிடம் பிடிக்கும்; பிறர் கனவு மட்டும் காண்பதை அடிக்கடி தொடங்குவீர்கள். நெருப்பு இயல்பால் நேரடியாகப் பேசி விரைந்து செயல்படுவீர்கள். சவாலை ரசிப்பீர்கள்; போட்டிக்கு அஞ்சுவது அரிது. உற்சாகத்தால் சுற்றியுள்ளோரை ஊக்குவிப்பீர்கள். ராசியின் ஆட்டுக்கடா போல இடர் எடைபோடாமலே பாயலாம்; புதுமை மங்கினால் ஆர்வம் குறையலாம். கோபம் சட்டெனப் பொங்கி உடனே தணியும்; பகை அரிது. நண்பரிடம் தாராளம், விசுவாசம்; அவர்களைக் காப்பீர்கள். நேர்மை முக்கியம்; மறைமுக நோக்கம் பிடிக்காது. பொறுமை உங்களுக்கு அரிது. தொடங்கும் துணிவே பெரும் வரம்; சற்று விடாமுயற்சி இருந்தால் அனைத்தையும் முடிப்பீர்கள்.</translation>
    </message>
    <message>
        <source>You do well in work that rewards initiative, such as the army, police, sport, surgery, engineering or a business of your own. Your money comes quickly, yet it may go just as fast.</source>
        <translation>முன்முயற்சிக்குப் பலன் தரும் பணிகள் உங்களுக்கு ஏற்றவை: இராணுவம், காவல்துறை, விளையாட்டு, அறுவை மருத்துவம், பொறியியல் அல்லது சொந்தத் தொழில். பணம் விரைவாக வரும்; அதே வேகத்தில் போகவும் கூடும்.</translation>
    </message>
    <message>
        <source>You fall in love quickly and pursue the one you want with passion. Your partner must respect your freedom. You are a protective parent and bring energy to the home. Harmony grows when you listen as well as lead.</source>
        <translation>நீங்கள் விரைவில் காதலில் விழுவீர்கள்; விரும்பியவரை ஆர்வத்துடன் நாடுவீர்கள். உங்கள் துணை உங்கள் சுதந்திரத்தை மதிக்க வேண்டும். நீங்கள் பிள்ளைகளைக் காக்கும் பெற்றோர்; வீட்டுக்கு உற்சாகம் சேர்ப்பீர்கள். தலைமை ஏற்பதோடு மற்றவர் சொல்வதையும் கேட்கும்போது இணக்கம் வளரும்.</translation>
    </message>
    <message>
        <source>Your head is your sensitive area, so headaches, fevers and cuts to the face may trouble you. You should rest when overworked.</source>
        <translation>தலையே உணர்திறன் மிக்க பகுதி; எனவே தலைவலி, காய்ச்சல், முகத்தில் வெட்டுக்காயம் தொல்லை தரலாம். அதிக உழைப்பில் ஓய்வெடுங்கள்.</translation>
    </message>
    <message>
        <source>You are likely to be short to medium in height with a sturdy, solid frame. Your neck is often thick and strong, your face full and pleasant, and your eyes large and gentle. Soft speech suits you.</source>
        <translation>குட்டை முதல் நடுத்தர உயரமும் திடமான உடலும் இருக்கலாம். கழுத்து பெரும்பாலும் தடித்து வலுவானது; முகம் நிறைவும் இனிமையும், கண்கள் பெரிதும் மென்மையும். மென்பேச்சு ஏற்றது.</translation>
    </message>
    <message>
        <source>You are calm, patient and steady, like the Bull of your sign. Your ruling planet Venus gives you a love of beauty, comfort and the good things of life. As an earth sign, you are practical and reliable. You prefer security to risk and like to build things slowly and well. You are loyal to friends and family and keep your promises. Your senses are keen, and you enjoy good food and music. Your taste shows in your clothes and home. You are slow to anger, but once roused, you may be hard to calm. You may also turn stubborn when someone tries to hurry you. Change is not always welcome to you. You will reach your goals through patience, and your steady nature will earn the trust of others.</source>
        <translation>காளை போல அமைதியும் பொறுமையும் நிலைத்தன்மையும் கொண்டவர். அதிபதி சுக்கிரன் அழகு, சுகம், வாழ்வின் நல்லவை மீது நாட்டம் தருகிறது. நில ராசியாதலால் நடைமுறை அறிவும் நம்பகத்தன்மையும் உண்டு. இடரைவிடப் பாதுகாப்பை விரும்புவீர்கள்; எதையும் மெதுவாக, நன்றாகக் கட்ட விரும்புவீர்கள். நண்பர்களிடமும் குடும்பத்திடமும் விசுவாசமும் வாக்கில் உறுதியும் உண்டு. புலன்கள் கூர்மையானவை; நல்ல உணவையும் இசையையும் ரசிப்பீர்கள். உங்கள் ரசனை உடையிலும் வீட்டிலும் தெரியும். கோபம் எளிதில் வராது; வந்தால் தணிப்பது கடினம். அவசரப்படுத்தினால் பிடிவாதம் கொள்ளலாம். மாற்றம் எப்போதும் பிடிப்பதில்லை. பொறுமையால் இலக்குகளை அடைவீர்கள்; நிலையான இயல்பு பிறரின் நம்பிக்கையைப் பெற்றுத்தரும்.</translation>
    </message>
    <message>
        <source>You are well suited to banking, finance, farming, real estate, fashion, music or the luxury trades. Your patience lets you succeed in fields that need steady effort over years. You are careful with money and like to invest in solid assets such as land or gold. Wealth tends to grow steadily for you.</source>
        <translation>வங்கி, நிதி, வேளாண்மை, ஃபேஷன், இசை, மனை, ஆடம்பர வணிகம் ஏற்றவை. பல்லாண்டு உழைப்பு வேண்டும் துறையில் பொறுமையால் வெல்வீர்கள். பணத்தில் கவனம்; நிலம், தங்கம் போன்ற திடச் சொத்தில் முதலீடு விருப்பம். செல்வம் சீராக வளரும்.</translation>
    </message>
    <message>
        <source>You are a devoted, affectionate partner who values a stable marriage. Your home is comfortable and welcoming. Children and family meals bring you joy.</source>
        <translation>நீங்கள் அர்ப்பணிப்பும் அன்பும் நிறைந்த துணை; நிலையான மண வாழ்க்கையை மதிப்பவர். உங்கள் வீடு வசதியானது, அனைவரையும் வரவேற்பது. பிள்ளைகளும் குடும்பத்தோடு சேர்ந்து உண்ணும் உணவும் உங்களுக்கு மகிழ்ச்சி தரும்.</translation>
    </message>
    <message>
        <source>Your throat, neck and face are sensitive. You may suffer from sore throats or colds.</source>
        <translation>உங்கள் தொண்டை, கழுத்து, முகம் ஆகியவை உணர்திறன் மிக்கவை. தொண்டைப் புண் அல்லது சளித் தொல்லை உங்களுக்கு வரக்கூடும்.</translation>
    </message>
    <message>
        <source>You are of average height with a slim, upright build and long arms. Your eyes are bright and alert, and your face is expressive.</source>
        <translation>நீங்கள் சராசரி உயரமும், ஒல்லியான, நிமிர்ந்த உடல்வாகும், நீண்ட கைகளும் கொண்டவர். உங்கள் கண்கள் ஒளிமிக்கவை, விழிப்பானவை; உங்கள் முகம் உணர்வுகளை வெளிப்படுத்துவது.</translation>
    </message>
    <message>
        <source>You are quick-witted, curious and talkative. Your ruling planet Mercury gives you a sharp mind and a gift for words. As an air sign, you live largely in the world of ideas. You learn fast and enjoy many subjects at once. Your charm and humour make you welcome company wherever you go. Like the Twins of your sign, you may show two sides, and your moods can change quickly. You may start many things and finish only a few. You may also worry or grow restless when your days lack variety. You adapt easily to new people and places. Your versatility is a real strength. You will do best when you learn to focus your bright mind on one goal at a time.</source>
        <translation>சமயோசித அறிவும் ஆர்வமும் பேச்சுத் திறனும் கொண்டவர். அதிபதி புதன் கூர்மையான அறிவையும் சொல்வன்மையையும் தருகிறது. காற்று ராசியாதலால் பெரும்பாலும் எண்ணங்களின் உலகில் வாழ்வீர்கள். விரைவாகக் கற்று, பல துறைகளை ஒருசேர ரசிப்பீர்கள். உங்கள் வசீகரமும் நகைச்சுவையும் எங்கும் உங்களை விரும்பத்தக்க துணையாக்கும். ராசியின் இரட்டையர் போல இரு முகம் காட்டலாம்; மனநிலை விரைவில் மாறலாம். பலவற்றைத் தொடங்கிச் சிலவற்றையே முடிக்கலாம். நாட்களில் பன்முகம் இல்லையெனில் கவலையோ அமைதியின்மையோ வரலாம். புதிய மனிதர்களுக்கும் இடங்களுக்கும் எளிதில் பழகுவீர்கள். உங்கள் பல்திறமை உண்மையான பலம். ஒளிமிக்க அறிவை ஒரு நேரத்தில் ஓர் இலக்கில் குவிக்கக் கற்றால் சிறந்து விளங்குவீர்கள்.</translation>
    </message>
    <message>
        <source>You shine in careers that use your mind and your tongue, such as writing &amp; media, teaching, sales, travel, trade, broking or computing. Your income may come from more than one source. You earn well but may spend on impulse.</source>
        <translation>அறிவும் பேச்சும் பயன்படும் தொழில்களில் ஜொலிப்பீர்கள்: எழுத்து, ஊடகம், கற்பித்தல், விற்பனை, பயணம், வணிகம், தரகு, கணினி. வருமானம் ஒன்றுக்கு மேற்பட்ட வழிகளில் வரலாம். நன்கு சம்பாதித்தாலும் திடீர் ஆசையில் செலவழிக்கலாம்.</translation>
    </message>
    <message>
        <source>You need a partner who shares your interests and keeps your mind busy. Your love of variety may make you slow to settle down. Once you do, you are a playful, witty spouse. You will enjoy lively talks with your children.</source>
        <translation>உங்கள் ஆர்வங்களைப் பகிர்ந்து, மனத்தைச் சுறுசுறுப்பாக்கும் துணை தேவை. பன்முக நாட்டத்தால் வாழ்வில் நிலைகொள்ளத் தாமதமாகலாம். நிலைகொண்டபின் விளையாட்டும் நகைச்சுவையும் நிறைந்த வாழ்க்கைத் துணையாவீர்கள். பிள்ளைகளுடன் கலகலப்பாகப் பேச ரசிப்பீர்கள்.</translation>
    </message>
    <message>
        <source>Your shoulders, arms and lungs need care. You may suffer from nervous tension, coughs or stiff shoulders.</source>
        <translation>உங்கள் தோள்கள், கைகள், நுரையீரல்கள் ஆகியவற்றுக்குக் கவனிப்பு தேவை. நரம்பு இறுக்கம், இருமல் அல்லது தோள் பிடிப்பு உங்களுக்கு வரக்கூடும்.</translation>
    </message>
    <message>
        <source>You are of medium height with a rounded face and soft features. Your chest may be broad and your complexion pale, with gentle eyes.</source>
        <translation>நீங்கள் நடுத்தர உயரமும், வட்டமான முகமும், மென்மையான முக அம்சங்களும் கொண்டவர். உங்கள் மார்பு அகன்றிருக்கலாம்; நிறம் வெளிறியும், கண்கள் மென்மையாகவும் இருக்கலாம்.</translation>
    </message>
    <message>
        <source>You are sensitive, caring and deeply emotional. Your ruling planet, the Moon, makes your moods rise and fall like the tides. As a water sign, you feel things deeply. You are intuitive and can sense what others need. You are loyal and protective toward those you love. Your memory is strong, especially for feelings. Like the Crab, you may hide a soft heart behind a hard shell. You may also take criticism too personally. You may cling to the past and find it hard to let go. You are imaginative and have a fine sense of humour. Your care for others is your great gift. You will grow strong by trusting yourself.</source>
        <translation>உணர்திறனும் அக்கறையும் ஆழ்ந்த உணர்ச்சிகளும் கொண்டவர். அதிபதி சந்திரன் உங்கள் மனநிலையைக் கடல் அலை போல ஏறி இறங்கச் செய்கிறது. நீர் ராசியாதலால் எதையும் ஆழமாக உணர்வீர்கள். உள்ளுணர்வால் பிறரின் தேவையை அறிவீர்கள். நேசிப்பவர்களிடம் விசுவாசமாக இருந்து அவர்களைக் காப்பீர்கள். நினைவாற்றல் வலுவானது, குறிப்பாக உணர்வுகளில். ராசியின் நண்டு போல, கடின ஓட்டுக்குள் மென்மையான இதயத்தை மறைக்கலாம். விமர்சனத்தை மிகத் தனிப்பட்டதாக எடுக்கலாம். கடந்த காலத்தைப் பற்றிக்கொண்டு விட முடியாமல் தவிக்கலாம். கற்பனை வளமும் நுட்பமான நகைச்சுவையும் உண்டு. பிறர் மீதான அக்கறையே உங்கள் பெரிய வரம். உங்களை நம்பும்போது வலிமை பெறுவீர்கள்.</translation>
    </message>
    <message>
        <source>You do well in nursing, catering, hotels, teaching, social work, real estate or any caring work. You are thrifty and like to save for a secure future, for your family and yourself.</source>
        <translation>செவிலியர் பணி, உணவு வழங்கல், விடுதிகள், கற்பித்தல், சமூகப் பணி, மனை வணிகம் அல்லது பிறரைப் பேணும் எப்பணியிலும் சிறப்பீர்கள். சிக்கனமானவர்; குடும்பத்துக்கும் உங்களுக்கும் பாதுகாப்பான எதிர்காலத்துக்காகச் சேமிக்க விரும்புவீர்கள்.</translation>
    </message>
    <message>
        <source>You are a tender, devoted partner who longs for a secure marriage. Your home is your refuge, and you love to make it warm. You will be a loving parent, and your children will feel safe. Family ties mean a great deal to you.</source>
        <translation>பாசமும் அர்ப்பணிப்பும் கொண்ட துணை; பாதுகாப்பான மண வாழ்க்கைக்கு ஏங்குவீர்கள். வீடே உங்கள் அடைக்கலம்; அதை இதமாக்க விரும்புவீர்கள். அன்பான பெற்றோராக இருப்பீர்கள்; பிள்ளைகள் பாதுகாப்பாக உணர்வார்கள். குடும்பப் பிணைப்பு உங்களுக்கு மிக முக்கியம்.</translation>
    </message>
    <message>
        <source>Your chest, breasts and lungs are sensitive areas. You may suffer from coughs, chest colds or digestive upsets when you are worried. Rest and calm will help you stay well.</source>
        <translation>மார்பு, மார்பகங்கள், நுரையீரல்கள் உணர்திறன் மிக்கவை. கவலையில் இருமல், நெஞ்சுச் சளி அல்லது செரிமானக் கோளாறு வரலாம். ஓய்வும் அமைதியும் நலம் தரும்.</translation>
    </message>
    <message>
        <source>You are tall with a strong, well-built frame and a proud bearing. Your shoulders are broad, your eyes bright, and your hair may be thick.</source>
        <translation>உயரமானவர்; வலுவான, நன்கு அமைந்த உடலும் பெருமிதத் தோரணையும் உண்டு. தோள்கள் அகன்றவை, கண்கள் ஒளிமிக்கவை; முடி அடர்த்தியாக இருக்கலாம்.</translation>
    </message>
    <message>
        <source>You are proud, generous and full of warmth. Your ruling planet, the Sun, gives you confidence and a natural air of authority. As a fire sign, you have great energy and a zest for life. You like to lead, and others often look to you to take charge when times are hard. You are loyal and protective toward your friends and family. Your heart is big, and you will gladly help those in need. You have a strong sense of honour and keep your word. Like the Lion of your sign, you may expect respect and may be hurt when it is not given. You may be vain at times or dislike criticism. Praise and attention please you. Your creativity and flair for drama are strong. You will shine brightest when you use your gifts to serve others.</source>
        <translation>பெருமிதமும் தாராள மனமும் கனிவும் நிறைந்தவர். அதிபதி சூரியன் தன்னம்பிக்கையும் இயல்பான அதிகாரக் களையும் தருகிறது. நெருப்பு ராசியாதலால் பேராற்றலும் வாழ்க்கை ஆர்வமும் உண்டு. தலைமை ஏற்க விரும்புவீர்கள்; நெருக்கடியில் பிறர் உங்களை நாடுவர். நண்பர், குடும்பத்தை விசுவாசத்துடன் காப்பீர்கள். பெரிய இதயத்துடன் தேவையுள்ளோருக்கு மனமுவந்து உதவுவீர்கள். மானமே பெரிது; வாக்கைக் காப்பீர்கள். சிங்கம் போல மரியாதை எதிர்பார்த்து, கிடைக்காவிடில் புண்படலாம். சில நேரம் தற்பெருமையோ விமர்சன வெறுப்போ காட்டலாம். பாராட்டும் கவனமும் மகிழ்விக்கும். படைப்பாற்றலும் நாடகத் திறனும் வலுவானவை. திறமையைப் பிறர் சேவைக்குத் தந்தால் மிகவும் ஜொலிப்பீர்கள்.</translation>
    </message>
    <message>
        <source>You are well suited to leadership roles in government, management, politics, the arts, theatre or entertainment, where you stand out. Your money comes through rank and status, and you may spend generously on gifts.</source>
        <translation>அரசு, நிர்வாகம், அரசியல், கலைகள், நாடகம், பொழுதுபோக்கு ஆகியவற்றில் தனித்துத் தெரியும் தலைமைப் பணிகள் பொருந்தும். பதவி, அந்தஸ்து வழியே பணம் வரும்; பரிசுகளுக்குத் தாராளமாகச் செலவழிக்கலாம்.</translation>
    </message>
    <message>
        <source>You are a warm, romantic and loyal partner who loves to court in grand style. Your affection is open and generous, and you like to be adored in return. You will take pride in your marriage and your home. You love your children dearly and enjoy their success. Pride may cause quarrels, so humility will keep your family happy.</source>
        <translation>கனிவும் காதல் உணர்வும் விசுவாசமும் கொண்ட துணை; ஆடம்பரமாகக் காதலிப்பீர்கள். அன்பு வெளிப்படை, தாராளம்; பதிலுக்கு ஆராதனை விரும்புவீர்கள். மண வாழ்வும் வீடும் பெருமை தரும். பிள்ளைகளை உயிராக நேசித்து, அவர் வெற்றியில் மகிழ்வீர்கள். கர்வம் சண்டை தரலாம்; பணிவே குடும்ப மகிழ்ச்சி.</translation>
    </message>
    <message>
        <source>Your heart and stomach need care. You may suffer from heart strain, acidity or back pain when you push yourself too hard.</source>
        <translation>உங்கள் இதயத்துக்கும் வயிற்றுக்கும் கவனிப்பு தேவை. உங்களை அளவுக்கு மீறி வருத்திக்கொண்டால் இதயச் சுமை, அமிலத்தன்மை அல்லது முதுகுவலி வரக்கூடும்.</translation>
    </message>
    <message>
        <source>You are tall and slender with a neat, well-proportioned figure. Your features are delicate, and you may look younger than your age.</source>
        <translation>உயரமும் மெலிவும், நேர்த்தியான, சரியான விகித உடலமைப்பும் கொண்டவர். முக அம்சங்கள் நளினமானவை; வயதைவிட இளமையாகத் தோன்றலாம்.</translation>
    </message>
    <message>
        <source>You are modest, intelligent and careful in all you do. Your ruling planet Mercury gives you a keen, analytical mind and a gift for detail. As an earth sign, you are practical and like to see useful results. You notice what others miss and can organise almost anything. You are hard-working and take your duties seriously. Your speech is clear, and you often express yourself well in writing. You like cleanliness, order and a healthy daily routine, and you care about diet and hygiene. You are helpful and will quietly serve others without seeking praise. Like the Virgin of your sign, you may be shy and reserved with strangers. You may also be too critical, of others and of yourself. Worry can creep in when things are not perfect. You may find it hard to relax and enjoy the moment. Your sharp mind and honest effort will bring you steady success and respect.</source>
        <translation>அடக்கமும் அறிவும் கொண்டவர்; எதிலும் கவனம். அதிபதி புதன் கூரிய பகுப்பாய்வும் நுணுக்கத் திறனும் தருகிறது. நில ராசியாதலால் நடைமுறையாளர்; பயனை நாடுவீர்கள். பிறர் தவறவிடுவதைக் கண்டு, கிட்டத்தட்ட எதையும் ஒழுங்குபடுத்துவீர்கள். கடமை உணர்ந்த கடின உழைப்பாளி; பேச்சு தெளிவு, பெரும்பாலும் எழுத்தாற்றலும் உண்டு. தூய்மை, ஒழுங்கு, ஆரோக்கிய அன்றாடம் பிடிக்கும்; உணவு, சுகாதாரத்தில் அக்கறை. புகழ் நாடாமல் அமைதியாக உதவுவீர்கள். கன்னிப் பெண் போல், புதியவரிடம் கூச்சமும் ஒதுக்கமும் காட்டலாம். பிறரையும் உங்களையும் அதிகம் விமர்சிக்கலாம். குறை கண்டால் கவலை எழலாம்; ஓய்ந்து கணத்தை ரசிப்பது கடினமாகலாம். கூர்மதியும் நேர்மையான உழைப்பும் நிலையான வெற்றியும் மதிப்பும் தரும்.</translation>
    </message>
    <message>
        <source>You suit accounting, research, medicine, editing, teaching or careful analysis. You manage money wisely and watch every cost.</source>
        <translation>கணக்கியல், ஆய்வு, மருத்துவம், பதிப்பாசிரியர் பணி, கற்பித்தல் அல்லது நுணுக்கமான பகுப்பாய்வு உங்களுக்குப் பொருந்தும். பணத்தை விவேகத்துடன் நிர்வகிப்பீர்கள்; ஒவ்வொரு செலவையும் கவனிப்பீர்கள்.</translation>
    </message>
    <message>
        <source>You may be shy in love, but you are loyal once committed. Your care shows in small, practical deeds. You keep a tidy, orderly and peaceful home.</source>
        <translation>காதலில் நீங்கள் கூச்சமுடையவராக இருக்கலாம், ஆனால் ஒருமுறை உறுதியளித்த பின் விசுவாசமாக இருப்பீர்கள். உங்கள் அக்கறை சிறிய, நடைமுறைச் செயல்களில் வெளிப்படும். உங்கள் வீட்டைத் துப்புரவாகவும் ஒழுங்காகவும் அமைதியாகவும் வைத்திருப்பீர்கள்.</translation>
    </message>
    <message>
        <source>Your abdomen and bowels are sensitive. You may suffer from indigestion or nerves.</source>
        <translation>உங்கள் வயிறும் குடல்களும் உணர்திறன் மிக்கவை. அஜீரணம் அல்லது மனப் பதற்றம் உங்களுக்கு வரக்கூடும்.</translation>
    </message>
    <message>
        <source>You are tall and graceful with a well-balanced figure. Your face is attractive and pleasant, and your smile is charming. You have a fine, clear complexion.</source>
        <translation>நீங்கள் உயரமும் நளினமும், சமச்சீரான உடலமைப்பும் கொண்டவர். உங்கள் முகம் கவர்ச்சியானது, இனிமையானது; உங்கள் புன்னகை வசீகரமானது. உங்கள் நிறம் நேர்த்தியானது, தெளிவானது.</translation>
    </message>
    <message>
        <source>You are charming, fair-minded and sociable. Your ruling planet Venus gives you grace, good manners and a love of art and beauty. As an air sign, you think clearly and enjoy sharing ideas. You seek harmony and dislike quarrels or crude behaviour. Like the Balance of your sign, you weigh every side before you decide. You have a strong sense of justice and will stand up for what is fair. Your tact makes you a natural peacemaker. Your words are pleasant, and you seldom give offence. Company pleases you, and you rarely like to be alone for long. You may find it hard to make up your mind, and chances can slip away while you hesitate. You may also try too hard to please others. Your refined taste shows in your dress and your home. You will find success when you trust your own judgment.</source>
        <translation>வசீகரமும் நடுநிலையும் கொண்டவர்; பழகப் பிடிக்கும். அதிபதி சுக்கிரன் நளினம், நற்பண்பு, கலை, அழகு மீது நாட்டம் தருகிறது. காற்று ராசியாதலால் தெளிவாகச் சிந்தித்து எண்ணங்களைப் பகிர ரசிப்பீர்கள். இணக்கம் நாடுவீர்கள்; சண்டையும் முரட்டுத்தனமும் பிடிக்காது. தராசு போல, முடிவுக்கு முன் எல்லாப் பக்கமும் எடைபோடுவீர்கள். வலுவான நீதி உணர்வால் நியாயத்துக்காக நிற்பீர்கள். சாதுர்யம் உங்களை இயல்பான சமாதானத் தூதராக்கும். இனிய சொல்லால் அரிதாகவே புண்படுத்துவீர்கள். பிறர் துணை மகிழ்விக்கும்; நீண்ட தனிமை அரிதாகவே பிடிக்கும். முடிவெடுக்கத் தடுமாறலாம்; தயக்கத்தில் வாய்ப்புகள் நழுவலாம். பிறரை மகிழ்விக்க அதிகம் முயலலாம். நுட்பமான ரசனை உடையிலும் வீட்டிலும் தெரியும். சொந்த மதிப்பீட்டை நம்பினால் வெற்றி.</translation>
    </message>
    <message>
        <source>You do well in law, diplomacy, design, fashion, the arts, beauty or public relations. Your income can be good, but you may spend freely on beautiful things.</source>
        <translation>சட்டம், தூதரகப் பணி, வடிவமைப்பு, ஃபேஷன், கலைகள், அழகுக்கலை, மக்கள் தொடர்பு ஆகியவற்றில் சிறப்பீர்கள். வருமானம் நன்றாக இருக்கலாம்; ஆனால் அழகான பொருட்களுக்குத் தாராளமாகச் செலவழிக்கலாம்.</translation>
    </message>
    <message>
        <source>You are romantic and happiest when married to a loving partner. Your home is elegant and peaceful. You will be a gentle, fair parent who avoids harsh words. Marriage brings out your best.</source>
        <translation>நீங்கள் காதல் உணர்வு மிக்கவர்; அன்பான துணையுடன் மணம் புரிந்திருக்கும்போது மிக மகிழ்ச்சியாக இருப்பீர்கள். உங்கள் வீடு நேர்த்தியானது, அமைதியானது. கடுஞ்சொல் தவிர்க்கும் மென்மையான, நியாயமான பெற்றோராக இருப்பீர்கள். திருமணம் உங்களிடமுள்ள சிறந்தவற்றை வெளிக்கொணரும்.</translation>
    </message>
    <message>
        <source>Your lower abdomen, groin and kidneys need care. You may have bladder trouble or lower back pain.</source>
        <translation>உங்கள் அடிவயிறு, தொடையிடுக்கு, சிறுநீரகங்கள் ஆகியவற்றுக்குக் கவனிப்பு தேவை. சிறுநீர்ப்பைக் கோளாறு அல்லது கீழ்முதுகு வலி வரக்கூடும்.</translation>
    </message>
    <message>
        <source>You are tall with a strong, firm build. Your eyes are dark and piercing, and your gaze can be magnetic.</source>
        <translation>நீங்கள் உயரமும் வலுவான, உறுதியான உடல்வாகும் கொண்டவர். உங்கள் கண்கள் கருமையானவை, ஊடுருவுபவை; உங்கள் பார்வை காந்தம் போல் ஈர்க்கக்கூடியது.</translation>
    </message>
    <message>
        <source>You are intense, determined and strong-willed. Your ruling planet Mars gives you courage, stamina and a fighting spirit. As a water sign, you feel things deeply, though you rarely show it. You are secretive and keep your plans to yourself until the time is right. You have sharp insight and can read people easily. Your loyalty to those you trust is complete. Once you have set a goal, you never give up. Like the Scorpion of your sign, you may sting when you are hurt or betrayed. You may be jealous or possessive at times. You may also find it hard to forgive. Your interest in hidden things, such as research or the mysteries of life, runs deep. You have great powers of healing and renewal. You are brave in danger and calm when others panic. Your strength will carry you through any crisis.</source>
        <translation>தீவிரமும் மன உறுதியும் கொண்டவர். அதிபதி செவ்வாய் துணிவு, தாங்குதிறன், போராட்ட குணம் தருகிறது. நீர் ராசியாதலால் ஆழ்ந்து உணர்ந்தும் அரிதாகவே காட்டுவீர்கள். ரகசியம் காப்பவர்; நேரம் வரும்வரை திட்டங்களை மறைப்பீர்கள். கூர்நோக்கால் மனிதரை எளிதில் அறிவீர்கள். நம்புவோரிடம் முழு விசுவாசம். இலக்கைக் கைவிடவே மாட்டீர்கள். தேள் போல, காயப்பட்டாலோ ஏமாற்றப்பட்டாலோ கொட்டலாம். சில நேரம் பொறாமை, உடைமை உணர்வு காட்டலாம்; மன்னிப்பது கடினமாகலாம். ஆய்வு, வாழ்வின் புதிர்கள் போன்ற மறைபொருளில் ஆழ்ந்த ஆர்வம். குணமாக்கும், புத்துயிர் பெறும் ஆற்றல் மிகுதி. ஆபத்தில் துணிவும், பிறர் பதறுகையில் அமைதியும் உண்டு. உங்கள் வலிமை எந்த நெருக்கடியையும் கடக்கும்.</translation>
    </message>
    <message>
        <source>You excel in research, medicine, surgery, detective or police work, insurance, mining and any field that deals with secrets or hidden resources. You are shrewd with money and may keep savings that others know nothing about. Finances tend to improve after mid-life.</source>
        <translation>ஆய்வு, மருத்துவம், அறுவை மருத்துவம், துப்பறிதல், காவல், காப்பீடு, சுரங்கம், ரகசியம் அல்லது மறைந்த வளம் சார்ந்த எத்துறையிலும் சிறப்பீர்கள். பணத்தில் சாமர்த்தியசாலி; பிறர் அறியாச் சேமிப்பு இருக்கலாம். நடுவயதுக்குப் பின் நிதி மேம்படும்.</translation>
    </message>
    <message>
        <source>You love with great passion and expect total loyalty in return. Your feelings run deep, and you may be jealous if you feel neglected. You are a devoted spouse who guards the home and family fiercely. You will be a protective parent. Trust is the key to your happy marriage.</source>
        <translation>பெரும் தீவிரத்துடன் காதலித்து முழு விசுவாசம் எதிர்பார்ப்பீர்கள். உணர்வுகள் ஆழமானவை; புறக்கணிப்பில் பொறாமை கொள்ளலாம். வீடு, குடும்பத்தைத் தீவிரமாகக் காக்கும் அர்ப்பணிப்புள்ள துணை; பிள்ளைகளைக் காக்கும் பெற்றோர். நம்பிக்கையே மகிழ்ச்சியான மண வாழ்வின் திறவுகோல்.</translation>
    </message>
    <message>
        <source>Your reproductive and urinary organs are sensitive. You may suffer from infections or bladder complaints.</source>
        <translation>உங்கள் இனப்பெருக்க உறுப்புகளும் சிறுநீர் உறுப்புகளும் உணர்திறன் மிக்கவை. தொற்றுகள் அல்லது சிறுநீர்ப்பைக் கோளாறுகள் வரக்கூடும்.</translation>
    </message>
    <message>
        <source>You are of average height with a well-proportioned, athletic build and strong thighs. Your face is open and cheerful, with a high forehead and bright, honest eyes.</source>
        <translation>சராசரி உயரம், சரியான விகிதத்தில் விளையாட்டு வீரர் உடல், வலுவான தொடைகள் கொண்டவர். மலர்ந்த, திறந்த முகம்; உயர்ந்த நெற்றி; ஒளிமிக்க, நேர்மையான கண்கள்.</translation>
    </message>
    <message>
        <source>You are cheerful, honest and optimistic. Your ruling planet Jupiter gives you wisdom and faith. As a fire sign, you are lively and bold. You love freedom, open spaces and travel to distant lands. You enjoy learning about religion, law and philosophy. Your sense of justice is strong. Like the Archer of your sign, you aim high and far. You may speak too bluntly. You may also promise more than you can give. You are generous and kind, and you enjoy helping others grow. Your good luck will grow with your wisdom.</source>
        <translation>நீங்கள் உற்சாகமும் நேர்மையும் நம்பிக்கையும் கொண்டவர். உங்கள் அதிபதி கிரகமான குரு உங்களுக்கு ஞானத்தையும் நம்பிக்கையையும் தருகிறது. நெருப்பு ராசி என்பதால் நீங்கள் துடிப்பும் துணிவும் கொண்டவர். சுதந்திரம், திறந்த வெளிகள், தொலைதூர நாடுகளுக்குப் பயணம் ஆகியவற்றை விரும்புவீர்கள். சமயம், சட்டம், தத்துவம் பற்றிக் கற்பதை ரசிப்பீர்கள். உங்கள் நீதி உணர்வு வலுவானது. உங்கள் ராசியின் வில்லாளியைப் போல, உயரமாகவும் தொலைவாகவும் குறிவைப்பீர்கள். மிகவும் வெளிப்படையாகப் பேசிவிடலாம். உங்களால் தர முடிவதைவிட அதிகமாக வாக்களிக்கவும் கூடும். நீங்கள் தாராளமும் கருணையும் உள்ளவர்; மற்றவர்கள் வளர உதவுவதை ரசிப்பீர்கள். உங்கள் ஞானத்தோடு உங்கள் நல்லதிர்ஷ்டமும் வளரும்.</translation>
    </message>
    <message>
        <source>You do well as a teacher, lawyer, priest, professor, publisher, travel agent or sports coach, or in any work that involves ideas and travel. Your luck with money is often good. You are generous and may give freely, so save some for later.</source>
        <translation>ஆசிரியர், வழக்கறிஞர், அர்ச்சகர், பேராசிரியர், பதிப்பாளர், பயண முகவர், விளையாட்டுப் பயிற்சியாளர், எண்ணமோ பயணமோ சார்ந்த எப்பணியும் பொருந்தும். பணத்தில் பெரும்பாலும் யோகம்; தாராளமாகக் கொடுப்பதால் பின்னாளுக்குச் சேமியுங்கள்.</translation>
    </message>
    <message>
        <source>You need a partner who gives you freedom and shares your love of adventure. Your honesty and good humour make romance fun. You may delay marriage until you feel ready to settle. You will be a kind, encouraging parent who teaches your children high ideals. Friends and guests are always welcome in your home.</source>
        <translation>சுதந்திரம் தந்து சாகச ஆர்வம் பகிரும் துணை தேவை. நேர்மையும் நகைச்சுவையும் காதலை இனிதாக்கும். நிலைகொள்ளத் தயாராகும் வரை மணத்தைத் தள்ளிப்போடலாம். பிள்ளைகளுக்கு உயர் இலட்சியம் கற்பிக்கும் கனிவான, ஊக்கமூட்டும் பெற்றோர். நண்பர்களும் விருந்தினரும் வீட்டில் எப்போதும் வரவேற்பு பெறுவர்.</translation>
    </message>
    <message>
        <source>Your thighs, hips and liver are the areas to watch. You may suffer from sciatica, hip strain or liver trouble if you overeat. Regular exercise will keep you fit.</source>
        <translation>தொடைகள், இடுப்பு, கல்லீரலில் கவனம் தேவை. அளவுக்கு மீறி உண்டால் சியாட்டிகா, இடுப்புப் பிடிப்பு அல்லது கல்லீரல் கோளாறு வரலாம். முறையான உடற்பயிற்சி உடலைச் சீராக வைக்கும்.</translation>
    </message>
    <message>
        <source>You are of average height with a lean, bony frame. Your face is serious, with sharp features and a thin nose.</source>
        <translation>நீங்கள் சராசரி உயரமும், ஒல்லியான, எலும்பு தெரியும் உடல்வாகும் கொண்டவர். உங்கள் முகம் தீவிரமானது; கூர்மையான முக அம்சங்களும் மெல்லிய மூக்கும் கொண்டது.</translation>
    </message>
    <message>
        <source>You are ambitious, disciplined and hard-working. Your ruling planet Saturn gives you patience, endurance and a strong sense of duty. As an earth sign, you are practical and realistic. You plan carefully and climb steadily toward your goals. You are reliable and keep your word. You respect tradition and those in authority. Your sense of responsibility is strong, even from a young age. Like the Crocodile of your sign, you can wait patiently for the right moment. You may seem cold or reserved to those who do not know you. You may also worry too much and expect the worst. Thrift comes naturally to you. You often grow happier and more relaxed as you get older. Your persistence will bring you lasting success.</source>
        <translation>லட்சியமும் ஒழுக்கமும் கடின உழைப்பும் கொண்டவர். அதிபதி சனி பொறுமை, சகிப்புத்தன்மை, வலுவான கடமை உணர்வு தருகிறது. நில ராசியாதலால் நடைமுறையாளர், யதார்த்தவாதி. கவனமாகத் திட்டமிட்டு இலக்கை நோக்கிச் சீராக ஏறுவீர்கள். நம்பகமானவர்; சொன்ன சொல்லைக் காப்பீர்கள். மரபையும் அதிகாரத்தில் உள்ளோரையும் மதிப்பீர்கள். சிறு வயதிலிருந்தே பொறுப்புணர்வு வலுவானது. முதலை போல, சரியான தருணத்துக்குப் பொறுமையாகக் காத்திருப்பீர்கள். அறியாதோருக்கு உணர்ச்சியற்றவராகவோ ஒதுங்கியவராகவோ தோன்றலாம். அதிகம் கவலைப்பட்டு மோசமானதை எதிர்பார்க்கலாம். சிக்கனம் இயல்பாக வரும். வயதாக ஆகப் பெரும்பாலும் மகிழ்ச்சியும் நிம்மதியும் கூடும். விடாமுயற்சி நீடித்த வெற்றி தரும்.</translation>
    </message>
    <message>
        <source>You do well in business, government, administration, engineering, mining or construction. You handle money carefully and will build lasting wealth slowly but surely.</source>
        <translation>வணிகம், அரசுப் பணி, நிர்வாகம், பொறியியல், சுரங்கம் அல்லது கட்டுமானத் துறையில் சிறப்பாகச் செயல்படுவீர்கள். பணத்தைக் கவனமாகக் கையாள்வீர்கள்; மெதுவாக, ஆனால் உறுதியாக நீடித்த செல்வத்தைச் சேர்ப்பீர்கள்.</translation>
    </message>
    <message>
        <source>You may be cautious in love and slow to show your feelings. Your loyalty, once given, is deep and lasting. You often marry for stability and may choose a mature partner. You take your duties to your family seriously and will work hard to provide for them. Your home is orderly and secure. Warmth grows in your marriage as the years pass.</source>
        <translation>காதலில் எச்சரிக்கையானவர்; உணர்வைக் காட்டத் தாமதிப்பீர்கள். தந்த விசுவாசம் ஆழமானது, நீடித்தது. பெரும்பாலும் நிலைப்புக்காக மணந்து, முதிர்ந்த துணையைத் தேரலாம். குடும்பக் கடமைக்காகக் கடுமையாக உழைப்பீர்கள். வீடு ஒழுங்கானது, பாதுகாப்பானது. ஆண்டுகள் செல்லக் கனிவு பெருகும்.</translation>
    </message>
    <message>
        <source>Your knees, joints and bones need care. You may suffer from stiffness, rheumatism or dry skin.</source>
        <translation>உங்கள் முழங்கால்கள், மூட்டுகள், எலும்புகள் ஆகியவற்றுக்குக் கவனிப்பு தேவை. உடல் விறைப்பு, மூட்டுவாதம் அல்லது வறண்ட சருமம் உங்களுக்கு வரக்கூடும்.</translation>
    </message>
    <message>
        <source>You are likely to be short to medium in height with a sturdy, well-formed build. Your face is pleasant and often attractive, with a clear complexion and a friendly expression. Quiet dignity marks the way you move.</source>
        <translation>குட்டை முதல் நடுத்தர உயரமும் உறுதியான, நன்கமைந்த உடலும் இருக்கலாம். முகம் இனிமையானது, பெரும்பாலும் கவர்ச்சியானது; தெளிவான நிறம், நட்பான பாவம். நடையில் அமைதியான கம்பீரம்.</translation>
    </message>
    <message>
        <source>You are friendly, original and independent. Your ruling planet Saturn gives you patience and a serious mind. As an air sign, you love ideas and new ways of thinking. You care about humanity and wish to make the world better. You make friends easily with people from all walks of life. Your mind is inventive and often ahead of its time. Like the Water Carrier, you pour out your gifts for others. You may seem detached or aloof in personal matters. You may also be stubborn once your mind is made up. You value truth and freedom above comfort and tradition. Your vision of a better future will inspire many people.</source>
        <translation>நட்பும் தனித்தன்மையும் சுதந்திரமும் கொண்டவர். அதிபதி சனி பொறுமையையும் தீவிர சிந்தனையையும் தருகிறது. காற்று ராசியாதலால் எண்ணங்களும் புதிய சிந்தனை வழிகளும் பிடிக்கும். மனித குல அக்கறையுடன் உலகை மேம்படுத்த விரும்புவீர்கள். எல்லாத் தரப்பினருடனும் எளிதில் நட்புக் கொள்வீர்கள். உங்கள் மனம் புதியன படைக்கும், பெரும்பாலும் காலத்தை முந்திச் சிந்திக்கும். நீர் சுமப்பவர் போல, திறமைகளைப் பிறருக்காக வாரி வழங்குவீர்கள். தனிப்பட்ட விஷயங்களில் பற்றற்றவராகவோ ஒதுங்கியவராகவோ தோன்றலாம். முடிவு செய்துவிட்டால் பிடிவாதமும் காட்டலாம். வசதி, மரபைவிட உண்மையையும் சுதந்திரத்தையும் மதிப்பீர்கள். சிறந்த எதிர்காலம் பற்றிய உங்கள் தொலைநோக்கு பலருக்கு ஊக்கம் தரும்.</translation>
    </message>
    <message>
        <source>You are suited to science, technology, research, social work, astrology or any work that serves a group or a cause. You earn steadily and may spend your money on friends or on helping others.</source>
        <translation>அறிவியல், தொழில்நுட்பம், ஆய்வு, சமூகப் பணி, ஜோதிடம் அல்லது ஒரு குழுவுக்கோ நோக்கத்துக்கோ சேவை செய்யும் எப்பணியும் பொருந்தும். சீராகச் சம்பாதித்து, நண்பர்களுக்கோ பிறருக்கு உதவவோ செலவழிக்கலாம்.</translation>
    </message>
    <message>
        <source>You value friendship in love and need a partner who respects your freedom. Your marriage works best as an equal partnership. You will be a fair, open-minded parent who listens.</source>
        <translation>காதலில் நட்பை மதிப்பீர்கள்; உங்கள் சுதந்திரத்தை மதிக்கும் துணை உங்களுக்குத் தேவை. சமமான கூட்டாண்மையாக இருக்கும்போது உங்கள் மண வாழ்க்கை மிகச் சிறப்பாக அமையும். பிள்ளைகள் சொல்வதைக் கேட்கும், நியாயமான, திறந்த மனம் கொண்ட பெற்றோராக இருப்பீர்கள்.</translation>
    </message>
    <message>
        <source>Your calves, ankles and circulation need care. You may suffer from cramps, varicose veins or swollen ankles. You should keep active and not stand too long.</source>
        <translation>கெண்டைக்கால், கணுக்கால், இரத்த ஓட்டத்தில் கவனம் தேவை. தசைப்பிடிப்பு, வெரிகோஸ் நரம்பு அல்லது கணுக்கால் வீக்கம் வரலாம். சுறுசுறுப்பாக இருங்கள்; நெடுநேரம் நிற்காதீர்கள்.</translation>
    </message>
    <message>
        <source>You are likely to be short with a soft, fleshy build and small hands and feet. Your eyes are large and dreamy, and your complexion is pale and fair.</source>
        <translation>குட்டையாக, மென்மையான, சதைப்பற்றுள்ள உடலும் சிறிய கைகளும் பாதங்களும் இருக்கலாம். கண்கள் பெரியவை, கனவு மிதப்பவை; நிறம் வெளிறியது, வெண்மையானது.</translation>
    </message>
    <message>
        <source>You are kind, gentle and deeply compassionate. Your ruling planet Jupiter gives you wisdom, faith and a generous heart. As a water sign, you are emotional and highly intuitive. You feel the pain of others and will help anyone in need. Your imagination is rich, and you may have artistic or musical talent. Spiritual life and quiet reflection draw you strongly. Like the Double Fish of your sign, you may swim in two directions at once. You may lack confidence or find it hard to make decisions. You may also escape into dreams when life is harsh. You are humble, patient and easy to please. You forgive easily and hate to hurt anyone. Your faith will guide you through every difficulty.</source>
        <translation>அன்பும் மென்மையும் ஆழ்ந்த கருணையும் கொண்டவர். அதிபதி குரு ஞானம், நம்பிக்கை, தாராள இதயம் தருகிறது. நீர் ராசியாதலால் உணர்ச்சியும் மிகுந்த உள்ளுணர்வும் உண்டு. பிறர் வலியை உணர்ந்து, தேவைப்படும் எவருக்கும் உதவுவீர்கள். கற்பனை வளமானது; கலை அல்லது இசைத் திறமை இருக்கலாம். ஆன்மிகமும் அமைதியான சிந்தனையும் வலுவாக ஈர்க்கும். இரட்டை மீன்கள் போல, ஒரே நேரத்தில் இரு திசையில் நீந்தலாம். தன்னம்பிக்கை குறையலாம்; முடிவெடுப்பது கடினமாகலாம். வாழ்க்கை கடுமையானால் கனவுகளுக்குள் தப்பலாம். பணிவும் பொறுமையும் கொண்டவர்; எளிதில் மகிழ்வீர்கள். எளிதில் மன்னிப்பீர்கள்; யாரையும் புண்படுத்த விரும்ப மாட்டீர்கள். உங்கள் நம்பிக்கை ஒவ்வொரு இன்னலிலும் வழிகாட்டும்.</translation>
    </message>
    <message>
        <source>You do well in medicine, nursing, charity, religion, music, art, film or work near water and the sea. Your generosity is great, and you may lend or give money too freely. You will gain most when you work with a practical partner.</source>
        <translation>மருத்துவம், செவிலியர் பணி, அறப்பணி, சமயம், இசை, கலை, திரைப்படம் அல்லது நீர், கடல் சார் பணிகளில் சிறப்பீர்கள். பெருந்தன்மையால் பணத்தை மிகையாகக் கடனோ கொடையோ தரலாம். நடைமுறையாளருடன் இணைந்தால் மிகுந்த லாபம்.</translation>
    </message>
    <message>
        <source>You are romantic, tender and devoted in love. Your partner will find you caring and understanding. You may idealise the one you love, so choose with care. You will be a gentle, loving parent and make your home a peaceful haven. In return, your family will cherish your kindness and gentle care.</source>
        <translation>மென்மையும் அர்ப்பணிப்பும் காதல் உணர்வும் கொண்டவர். துணைக்கு நீங்கள் அக்கறையும் புரிதலும் உள்ளவர். நேசிப்பவரை இலட்சியமாகக் கருதலாம்; கவனமாகத் தேருங்கள். மென்மையான, அன்பான பெற்றோராக வீட்டை அமைதிப் புகலிடமாக்குவீர்கள். பதிலுக்குக் குடும்பம் உங்கள் கனிவையும் பரிவையும் போற்றும்.</translation>
    </message>
    <message>
        <source>Your feet are your weak point, and you may suffer from swollen feet, gout or corns. You should wear soft shoes and rest your feet.</source>
        <translation>பாதங்களே பலவீனமான பகுதி; பாத வீக்கம், கீல்வாதம் (கௌட்) அல்லது கால் ஆணி வரலாம். மென்மையான காலணி அணிந்து பாதங்களுக்கு ஓய்வு தாருங்கள்.</translation>
    </message>
    <message>
        <source>Mesha</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>மேஷ</translation>
    </message>
    <message>
        <source>Mars</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>செவ்வாய்</translation>
    </message>
    <message>
        <source>Aries</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>ஏரீஸ்</translation>
    </message>
    <message>
        <source>Fire</source>
        <extracomment>A value in a sign&apos;s profile, for Inborn Nature: the sign&apos;s element.</extracomment>
        <translation>நெருப்பு</translation>
    </message>
    <message>
        <source>The Ram</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>ஆட்டுக்கடா</translation>
    </message>
    <message>
        <source>Red, Brown, Copper</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>சிவப்பு, பழுப்பு, செம்பு</translation>
    </message>
    <message>
        <source>Movable</source>
        <extracomment>A value in a sign&apos;s profile, for Type Of Sign: movable, fixed or dual.</extracomment>
        <translation>சரம்</translation>
    </message>
    <message>
        <source>Male</source>
        <extracomment>A value in a sign&apos;s profile, for Gender: a male or female sign.</extracomment>
        <translation>ஆண்</translation>
    </message>
    <message>
        <source>Barren</source>
        <extracomment>A value in a sign&apos;s profile, for Barren / Fruitful: how fruitful the sign is.</extracomment>
        <translation>மலடு</translation>
    </message>
    <message>
        <source>Kshatriya</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Caste: the sign&apos;s varna.</extracomment>
        <translation>க்ஷத்திரியர்</translation>
    </message>
    <message>
        <source>Dwara</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Position: Dwara, Bahya or Garbha.</extracomment>
        <translation>துவாரம்</translation>
    </message>
    <message>
        <source>Mineral (Dhatu)</source>
        <extracomment>A value in a sign&apos;s profile, for Constituent Character: mineral, vegetable or animal.</extracomment>
        <translation>கனிமம் (தாது)</translation>
    </message>
    <message>
        <source>Head</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>தலை</translation>
    </message>
    <message>
        <source>Short</source>
        <extracomment>A value in a sign&apos;s profile, for Physique: the build of people born under the sign.</extracomment>
        <translation>குட்டை</translation>
    </message>
    <message>
        <source>Leo, Sagittarius, Gemini, Aquarius, Libra</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>சிம்மம், தனுசு, மிதுனம், கும்பம், துலாம்</translation>
    </message>
    <message>
        <source>Scorpio, Pisces, Cancer</source>
        <extracomment>A value in a sign&apos;s profile, for Not Compatible With: signs&apos; names.</extracomment>
        <translation>விருச்சிகம், மீனம், கடகம்</translation>
    </message>
    <message>
        <source>Monday, Tuesday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>திங்கள், செவ்வாய்</translation>
    </message>
    <message>
        <source>East</source>
        <extracomment>A value in a sign&apos;s profile, for Best Direction: a compass direction.</extracomment>
        <translation>கிழக்கு</translation>
    </message>
    <message>
        <source>Coral</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>பவளம்</translation>
    </message>
    <message>
        <source>Night</source>
        <extracomment>A value in a sign&apos;s profile, for Best Period Of Activity: a time of day.</extracomment>
        <translation>இரவு</translation>
    </message>
    <message>
        <source>Vrishabha</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>விருஷப</translation>
    </message>
    <message>
        <source>Venus</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>சுக்கிரன்</translation>
    </message>
    <message>
        <source>Taurus</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>டாரஸ்</translation>
    </message>
    <message>
        <source>Earth</source>
        <extracomment>A value in a sign&apos;s profile, for Inborn Nature: the sign&apos;s element.</extracomment>
        <translation>நிலம்</translation>
    </message>
    <message>
        <source>The Bull</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>காளை</translation>
    </message>
    <message>
        <source>White</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>வெள்ளை</translation>
    </message>
    <message>
        <source>Fixed</source>
        <extracomment>A value in a sign&apos;s profile, for Type Of Sign: movable, fixed or dual.</extracomment>
        <translation>ஸ்திரம்</translation>
    </message>
    <message>
        <source>Female</source>
        <extracomment>A value in a sign&apos;s profile, for Gender: a male or female sign.</extracomment>
        <translation>பெண்</translation>
    </message>
    <message>
        <source>Semi-Fruitful</source>
        <extracomment>A value in a sign&apos;s profile, for Barren / Fruitful: how fruitful the sign is.</extracomment>
        <translation>அரை வளமை</translation>
    </message>
    <message>
        <source>Vaisya</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Caste: the sign&apos;s varna.</extracomment>
        <translation>வைசியர்</translation>
    </message>
    <message>
        <source>Bahya</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Position: Dwara, Bahya or Garbha.</extracomment>
        <translation>பாஹ்யம்</translation>
    </message>
    <message>
        <source>Vegetable (Moola)</source>
        <extracomment>A value in a sign&apos;s profile, for Constituent Character: mineral, vegetable or animal.</extracomment>
        <translation>தாவரம் (மூலம்)</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>முகம்</translation>
    </message>
    <message>
        <source>Cancer, Virgo, Scorpio, Capricorn, Pisces</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>கடகம், கன்னி, விருச்சிகம், மகரம், மீனம்</translation>
    </message>
    <message>
        <source>Gemini, Aquarius, Libra</source>
        <extracomment>A value in a sign&apos;s profile, for Not Compatible With: signs&apos; names.</extracomment>
        <translation>மிதுனம், கும்பம், துலாம்</translation>
    </message>
    <message>
        <source>Thursday, Friday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>வியாழன், வெள்ளி</translation>
    </message>
    <message>
        <source>South</source>
        <extracomment>A value in a sign&apos;s profile, for Best Direction: a compass direction.</extracomment>
        <translation>தெற்கு</translation>
    </message>
    <message>
        <source>Pink, Green</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>இளஞ்சிவப்பு, பச்சை</translation>
    </message>
    <message>
        <source>Diamond</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>வைரம்</translation>
    </message>
    <message>
        <source>Mithuna</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>மிதுன</translation>
    </message>
    <message>
        <source>Mercury</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>புதன்</translation>
    </message>
    <message>
        <source>Gemini</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>ஜெமினி</translation>
    </message>
    <message>
        <source>Air</source>
        <extracomment>A value in a sign&apos;s profile, for Inborn Nature: the sign&apos;s element.</extracomment>
        <translation>காற்று</translation>
    </message>
    <message>
        <source>The Twins</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>இரட்டையர்</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>பச்சை</translation>
    </message>
    <message>
        <source>Mixed</source>
        <extracomment>A value in a sign&apos;s profile, for Type Of Sign: movable, fixed or dual.</extracomment>
        <translation>உபயம்</translation>
    </message>
    <message>
        <source>Sudra</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Caste: the sign&apos;s varna.</extracomment>
        <translation>சூத்திரர்</translation>
    </message>
    <message>
        <source>Garbha</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Position: Dwara, Bahya or Garbha.</extracomment>
        <translation>கர்ப்பம்</translation>
    </message>
    <message>
        <source>Animal (Jeeva)</source>
        <extracomment>A value in a sign&apos;s profile, for Constituent Character: mineral, vegetable or animal.</extracomment>
        <translation>விலங்கு (ஜீவம்)</translation>
    </message>
    <message>
        <source>Shoulders</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>தோள்கள்</translation>
    </message>
    <message>
        <source>Even</source>
        <extracomment>A value in a sign&apos;s profile, for Physique: the build of people born under the sign.</extracomment>
        <translation>சீரானது</translation>
    </message>
    <message>
        <source>Aries, Leo, Libra, Sagittarius, Aquarius</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>மேஷம், சிம்மம், துலாம், தனுசு, கும்பம்</translation>
    </message>
    <message>
        <source>Taurus, Virgo, Capricorn</source>
        <extracomment>A value in a sign&apos;s profile, for Not Compatible With: signs&apos; names.</extracomment>
        <translation>ரிஷபம், கன்னி, மகரம்</translation>
    </message>
    <message>
        <source>Monday, Wednesday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>திங்கள், புதன்</translation>
    </message>
    <message>
        <source>West</source>
        <extracomment>A value in a sign&apos;s profile, for Best Direction: a compass direction.</extracomment>
        <translation>மேற்கு</translation>
    </message>
    <message>
        <source>Yellow, Purple, Blue</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>மஞ்சள், ஊதா, நீலம்</translation>
    </message>
    <message>
        <source>Emerald</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>மரகதம்</translation>
    </message>
    <message>
        <source>Kataka</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>கடக</translation>
    </message>
    <message>
        <source>Moon</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>சந்திரன்</translation>
    </message>
    <message>
        <source>Cancer</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>கேன்சர்</translation>
    </message>
    <message>
        <source>Water</source>
        <extracomment>A value in a sign&apos;s profile, for Inborn Nature: the sign&apos;s element.</extracomment>
        <translation>நீர்</translation>
    </message>
    <message>
        <source>The Crab</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>நண்டு</translation>
    </message>
    <message>
        <source>Pink</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>இளஞ்சிவப்பு</translation>
    </message>
    <message>
        <source>Fruitful</source>
        <extracomment>A value in a sign&apos;s profile, for Barren / Fruitful: how fruitful the sign is.</extracomment>
        <translation>வளமை</translation>
    </message>
    <message>
        <source>Brahmana</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Caste: the sign&apos;s varna.</extracomment>
        <translation>பிராமணர்</translation>
    </message>
    <message>
        <source>Chest</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>மார்பு</translation>
    </message>
    <message>
        <source>Virgo, Scorpio, Capricorn, Pisces, Taurus</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>கன்னி, விருச்சிகம், மகரம், மீனம், ரிஷபம்</translation>
    </message>
    <message>
        <source>Aries, Leo, Sagittarius</source>
        <extracomment>A value in a sign&apos;s profile, for Not Compatible With: signs&apos; names.</extracomment>
        <translation>மேஷம், சிம்மம், தனுசு</translation>
    </message>
    <message>
        <source>Monday, Thursday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>திங்கள், வியாழன்</translation>
    </message>
    <message>
        <source>North</source>
        <extracomment>A value in a sign&apos;s profile, for Best Direction: a compass direction.</extracomment>
        <translation>வடக்கு</translation>
    </message>
    <message>
        <source>White, Red, Yellow</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>வெள்ளை, சிவப்பு, மஞ்சள்</translation>
    </message>
    <message>
        <source>Pearl</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>முத்து</translation>
    </message>
    <message>
        <source>Simha</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>சிம்ம</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>சூரியன்</translation>
    </message>
    <message>
        <source>Leo</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>லியோ</translation>
    </message>
    <message>
        <source>The Lion</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>சிங்கம்</translation>
    </message>
    <message>
        <source>Heart &amp; Stomach</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>இதயம், வயிறு</translation>
    </message>
    <message>
        <source>Tall</source>
        <extracomment>A value in a sign&apos;s profile, for Physique: the build of people born under the sign.</extracomment>
        <translation>உயரமானது</translation>
    </message>
    <message>
        <source>Libra, Sagittarius, Aquarius, Aries, Gemini</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>துலாம், தனுசு, கும்பம், மேஷம், மிதுனம்</translation>
    </message>
    <message>
        <source>Sunday, Monday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>ஞாயிறு, திங்கள்</translation>
    </message>
    <message>
        <source>Orange, Red, Green</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>ஆரஞ்சு, சிவப்பு, பச்சை</translation>
    </message>
    <message>
        <source>Ruby</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>மாணிக்கம்</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>A value in a sign&apos;s profile, for Best Period Of Activity: a time of day.</extracomment>
        <translation>பகல்</translation>
    </message>
    <message>
        <source>Kanya</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>கன்யா</translation>
    </message>
    <message>
        <source>Virgo</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>விர்கோ</translation>
    </message>
    <message>
        <source>The Virgin</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>கன்னிப் பெண்</translation>
    </message>
    <message>
        <source>Multicolored</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>பல வண்ணம்</translation>
    </message>
    <message>
        <source>Abdomen</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>வயிறு</translation>
    </message>
    <message>
        <source>Scorpio, Capricorn, Pisces, Cancer</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>விருச்சிகம், மகரம், மீனம், கடகம்</translation>
    </message>
    <message>
        <source>Wednesday, Friday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>புதன், வெள்ளி</translation>
    </message>
    <message>
        <source>Thula</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>துலா</translation>
    </message>
    <message>
        <source>Libra</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>லிப்ரா</translation>
    </message>
    <message>
        <source>The Balance</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>தராசு</translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>கருப்பு</translation>
    </message>
    <message>
        <source>Lower Abdomen &amp; Groin</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>அடிவயிறு, தொடையிடுக்கு</translation>
    </message>
    <message>
        <source>Sagittarius, Aquarius, Aries, Gemini, Leo</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>தனுசு, கும்பம், மேஷம், மிதுனம், சிம்மம்</translation>
    </message>
    <message>
        <source>Friday, Wednesday, Thursday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>வெள்ளி, புதன், வியாழன்</translation>
    </message>
    <message>
        <source>White, Green, Yellow</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>வெள்ளை, பச்சை, மஞ்சள்</translation>
    </message>
    <message>
        <source>Vrischika</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>விருச்சிக</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>ஸ்கார்பியோ</translation>
    </message>
    <message>
        <source>The Scorpion</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>தேள்</translation>
    </message>
    <message>
        <source>Reddish Brown</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>செம்பழுப்பு</translation>
    </message>
    <message>
        <source>External Genitalia</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>வெளிப் பிறப்புறுப்புகள்</translation>
    </message>
    <message>
        <source>Capricorn, Pisces, Taurus, Cancer, Virgo</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>மகரம், மீனம், ரிஷபம், கடகம், கன்னி</translation>
    </message>
    <message>
        <source>Monday, Tuesday, Thursday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>திங்கள், செவ்வாய், வியாழன்</translation>
    </message>
    <message>
        <source>Brown, Red, Yellow, White</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>பழுப்பு, சிவப்பு, மஞ்சள், வெள்ளை</translation>
    </message>
    <message>
        <source>Dhanus</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>தனுஸ்</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>குரு</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>சஜிட்டேரியஸ்</translation>
    </message>
    <message>
        <source>The Archer</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>வில்லாளி</translation>
    </message>
    <message>
        <source>Yellowish brown</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>மஞ்சள் கலந்த பழுப்பு</translation>
    </message>
    <message>
        <source>Thighs</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>தொடைகள்</translation>
    </message>
    <message>
        <source>Aquarius, Aries, Gemini, Leo, Libra</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>கும்பம், மேஷம், மிதுனம், சிம்மம், துலாம்</translation>
    </message>
    <message>
        <source>Sunday, Thursday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>ஞாயிறு, வியாழன்</translation>
    </message>
    <message>
        <source>Yellow, Gray, Brown</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>மஞ்சள், சாம்பல், பழுப்பு</translation>
    </message>
    <message>
        <source>Yellow Sapphire</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>புஷ்பராகம்</translation>
    </message>
    <message>
        <source>Makara</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>மகர</translation>
    </message>
    <message>
        <source>Saturn</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>சனி</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>கேப்ரிகார்ன்</translation>
    </message>
    <message>
        <source>The Crocodile</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>முதலை</translation>
    </message>
    <message>
        <source>Knees</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>முழங்கால்கள்</translation>
    </message>
    <message>
        <source>Pisces, Taurus, Cancer, Virgo, Scorpio</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>மீனம், ரிஷபம், கடகம், கன்னி, விருச்சிகம்</translation>
    </message>
    <message>
        <source>Saturday, Wednesday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>சனி, புதன்</translation>
    </message>
    <message>
        <source>Black, Blue</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>கருப்பு, நீலம்</translation>
    </message>
    <message>
        <source>Blue Sapphire</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>நீலக்கல்</translation>
    </message>
    <message>
        <source>Kumbha</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>கும்ப</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>அக்வேரியஸ்</translation>
    </message>
    <message>
        <source>The Water Carrier</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>நீர் சுமப்பவர்</translation>
    </message>
    <message>
        <source>Deep Brown</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>அடர் பழுப்பு</translation>
    </message>
    <message>
        <source>Calves</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>கெண்டைக்கால்கள்</translation>
    </message>
    <message>
        <source>Aquarius, Libra, Gemini</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>கும்பம், துலாம், மிதுனம்</translation>
    </message>
    <message>
        <source>Thursday, Friday, Saturday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>வியாழன், வெள்ளி, சனி</translation>
    </message>
    <message>
        <source>Blue, Black</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>நீலம், கருப்பு</translation>
    </message>
    <message>
        <source>Meena</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>மீன</translation>
    </message>
    <message>
        <source>Pisces</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>பைசீஸ்</translation>
    </message>
    <message>
        <source>The Double Fish</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>இரட்டை மீன்கள்</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>நீலம்</translation>
    </message>
    <message>
        <source>Feet</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>பாதங்கள்</translation>
    </message>
    <message>
        <source>Taurus, Cancer, Virgo, Scorpio, Capricorn</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>ரிஷபம், கடகம், கன்னி, விருச்சிகம், மகரம்</translation>
    </message>
    <message>
        <source>Thursday, Monday, Tuesday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>வியாழன், திங்கள், செவ்வாய்</translation>
    </message>
    <message>
        <source>Pink, Cream</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>இளஞ்சிவப்பு, கிரீம்</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>the window system &quot;%1&quot; is not installed</source>
        <extracomment>%1 is the name of a window system, such as xcb or wayland.</extracomment>
        <translation>சாளர அமைப்பு &quot;%1&quot; நிறுவப்படவில்லை</translation>
    </message>
    <message>
        <source>the window system &quot;%1&quot; named by %2 is not installed</source>
        <extracomment>%1 is the name of a window system, such as xcb or wayland; %2 is the option or variable that named it, -platform or QT_QPA_PLATFORM.</extracomment>
        <translation>%2 குறிப்பிடும் சாளர அமைப்பு &quot;%1&quot; நிறுவப்படவில்லை</translation>
    </message>
    <message>
        <source>Application is already running</source>
        <extracomment>Said when the program is started while it already runs.</extracomment>
        <translation>நிரல் ஏற்கெனவே இயங்குகிறது</translation>
    </message>
    <message>
        <source>no display for the window; --reading or --file print a reading without one</source>
        <extracomment>Said on standard error when there is no screen to show the window on; --reading and --file are options and stay as they are.</extracomment>
        <translation>சாளரத்தைக் காட்டத் திரை இல்லை; --reading அல்லது --file திரை இல்லாமலே பலன்களை அச்சிடும்</translation>
    </message>
    <message>
        <source>cannot make sure that only one Tavrin runs: %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason it cannot be used.</extracomment>
        <translation>ஒரே ஒரு Tavrin மட்டும் இயங்குவதை உறுதிசெய்ய முடியவில்லை: %1: %2</translation>
    </message>
    <message>
        <source>The reading %1 could not be handed to the Tavrin already running: %2.</source>
        <extracomment>%1 is the reading file&apos;s path, %2 the reason, a clause such as &quot;it does not answer&quot; (HandOver).</extracomment>
        <translation>பலன் கோப்பு %1 ஐ ஏற்கெனவே இயங்கும் Tavrin இடம் ஒப்படைக்க முடியவில்லை: %2.</translation>
    </message>
</context>
<context>
    <name>TellAFriend</name>
    <message>
        <source>Your Name</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>உங்கள் பெயர்</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>உங்கள் பெயரை உள்ளிடுங்கள்</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>உங்கள் மின்னஞ்சல் முகவரி</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>உங்கள் மின்னஞ்சலை உள்ளிடுங்கள்</translation>
    </message>
    <message>
        <source>Your Message</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>உங்கள் செய்தி</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>உங்கள் செய்தியை உள்ளிடுங்கள்</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>நண்பரின் பெயர்</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>உங்கள் நண்பரின் பெயரை உள்ளிடுங்கள்</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>நண்பரின் மின்னஞ்சல் முகவரி</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>உங்கள் நண்பரின் மின்னஞ்சலை உள்ளிடுங்கள்</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>வெவ்வேறு மின்னஞ்சல் முகவரிகளை உள்ளிடுங்கள்</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>சரியான மின்னஞ்சல் முகவரியை உள்ளிடுங்கள்</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <extracomment>Asked every two weeks at start; a yes opens the download page.</extracomment>
        <translation>இந்த மென்பொருளுக்குப் புதுப்பிப்பு கிடைக்கக்கூடும்</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Tavrin calculates your ascendant based on the lines on your Mercury fingers. This method is based on Indian Palmistry or Hasta Rekha. This software gives you different attributes that represent your personality. ©&#xa0;%1. All rights reserved.</source>
        <extracomment>The about box&apos;s description. %1 is the maker&apos;s name, after the copyright sign.</extracomment>
        <translation>Tavrin புதன் விரல் ரேகைகளால் லக்னம் கணிக்கிறது; இந்தியக் கைரேகை (ஹஸ்த ரேகை) முறை. உங்கள் பல ஆளுமைப் பண்புகளைத் தரும். ©&#xa0;%1. அனைத்து உரிமைகளும் பாதுகாக்கப்பட்டவை.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <extracomment>An offer in the about box, followed by a link to its details.</extracomment>
        <translation>வீட்டிலிருந்தே இணையத் தொழில் தொடங்கிச் சம்பாதியுங்கள்: இம்மென்பொருளை முழுமையாக உங்கள் தளப் பெயரில் பெறுங்கள்.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>A link; %1 is the maker&apos;s web address (http://www.velmora.example).</extracomment>
        <translation>%1 பாருங்கள்</translation>
    </message>
    <message>
        <source>Opens the %1 home page</source>
        <extracomment>Read out for the link above; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>%1 முகப்புப் பக்கத்தைத் திறக்கும்</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <extracomment>A link after the offer: opens the offer&apos;s details in the web browser.</extracomment>
        <translation>மேலும் விவரங்கள் இங்கே.</translation>
    </message>
    <message>
        <source>Opens the offer of a fully branded copy</source>
        <extracomment>Read out for the link above.</extracomment>
        <translation>முழுமையாக உங்கள் பெயரிலான நகலுக்கான சலுகையைத் திறக்கும்</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the about box.</extracomment>
        <translation>சரி</translation>
    </message>
</context>
<context>
    <name>frmExitScreen</name>
    <message>
        <source>Programs like Tavrin can only be created and kept up to date with your support. The best way to support us is to visit the %1 site regularly and to join in its discussions and activities. Every single visit helps us go on.</source>
        <extracomment>A thank-you on the exit screen; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>Tavrin போன்ற நிரல்களின் உருவாக்கமும் புதுப்பிப்பும் உங்கள் ஆதரவால் மட்டுமே. %1 தளத்தைத் தவறாமல் பார்வையிட்டு விவாதங்கள், செயல்பாடுகளில் பங்கேற்பதே சிறந்த ஆதரவு. ஒவ்வொரு வருகையும் எமக்கு உதவும்.</translation>
    </message>
    <message>
        <source>Please visit the %1 site regularly and take part in the discussions there. Without your regular visits we cannot go on supporting programs like this one, so drop by often and tell us what you think of them.</source>
        <extracomment>A thank-you on the exit screen; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>%1 தளத்துக்குத் தவறாமல் வந்து விவாதங்களில் பங்கேற்குங்கள். உங்கள் தொடர் வருகைகள் இன்றி இத்தகைய நிரல்களைத் தொடர்ந்து ஆதரிக்க இயலாது; அடிக்கடி வந்து அவை பற்றிய கருத்தைச் சொல்லுங்கள்.</translation>
    </message>
    <message>
        <source>%1 is a free online discussion forum for all things mystic. Visit it regularly and you&apos;ll help us to develop and maintain this software and others like it.</source>
        <extracomment>A thank-you on the exit screen; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>%1 மறைஞானம் சார்ந்த அனைத்துக்குமான இலவச இணைய விவாத மன்றம். தவறாமல் பார்வையிட்டால் இம்மென்பொருளையும் இதுபோன்றவற்றையும் உருவாக்கிப் பராமரிக்க உதவுவீர்கள்.</translation>
    </message>
    <message>
        <source>The %1 site needs your help! Visit it regularly and take part in the discussions there, and you will help us maintain this program and develop many more %1 programs for you all to enjoy.</source>
        <extracomment>A thank-you on the exit screen; %1 is the maker&apos;s name (Velmora), both times.</extracomment>
        <translation>%1 தளத்துக்கு உங்கள் உதவி தேவை! தவறாமல் வந்து விவாதங்களில் பங்கேற்றால், இந்நிரலைப் பராமரிக்கவும், நீங்கள் அனைவரும் ரசிக்க மேலும் பல %1 நிரல்களை உருவாக்கவும் உதவுவீர்கள்.</translation>
    </message>
    <message>
        <source>If you enjoyed Tavrin, you are sure to like the other %1 programs too. We make software on astrology, psychic readings, tarot, numerology and the occult, and every one of them is simple to use, fun and full of useful information.
Take a look at the whole %1 family of programs today, and if you like what you find, share them with your friends and family so that they can enjoy them as well. Most of our programs are free to download and try, and new titles join the collection regularly, so do come back often to see what is new.</source>
        <extracomment>Two paragraphs beside the exit screen&apos;s other texts; keep the line break between them. %1 is the maker&apos;s name (Velmora), both times.</extracomment>
        <translation>Tavrin பிடித்திருந்தால் மற்ற %1 நிரல்களும் நிச்சயம் பிடிக்கும். ஜோதிடம், அமானுஷ்யப் பலன்கள், டாரட், எண் கணிதம், மறைஞானம் பற்றிய எங்கள் மென்பொருட்கள் அனைத்தும் எளியவை, சுவாரசியமானவை, பயனுள்ள தகவல் நிறைந்தவை.
முழு %1 நிரல் குடும்பத்தையும் இன்றே பாருங்கள்; பிடித்தால் நண்பர், குடும்பத்தினரும் ரசிக்கப் பகிருங்கள். பெரும்பாலானவற்றை இலவசமாகப் பதிவிறக்கி முயலலாம்; புதியவை தொடர்ந்து சேர்வதால் அடிக்கடி வாருங்கள்.</translation>
    </message>
    <message>
        <source>Take me to %1 now</source>
        <extracomment>A check box that opens the maker&apos;s site; %1 is its host (www.velmora.example).</extracomment>
        <translation>இப்போதே %1 க்குச் செல்</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>A button: ends the program.</extracomment>
        <translation>மூடு (&amp;x)</translation>
    </message>
    <message>
        <source>Download %1</source>
        <extracomment>A frame&apos;s caption: the maker&apos;s other programs to download; %1 is the maker&apos;s name.</extracomment>
        <translation>%1 பதிவிறக்கங்கள்</translation>
    </message>
    <message>
        <source>Click Here To Visit %1</source>
        <extracomment>A link to the maker&apos;s programs; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>%1 தளத்தைப் பாருங்கள்</translation>
    </message>
    <message>
        <source>Opens the page of the %1 programs</source>
        <extracomment>Read out for the link above; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>%1 நிரல்களின் பக்கத்தைத் திறக்கும்</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <extracomment>A frame&apos;s caption: a form that tells a friend about the program.</extracomment>
        <translation>நண்பருக்குப் பரிந்துரையுங்கள்</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>Read out for the box of one&apos;s own name.</extracomment>
        <translation>உங்கள் பெயர்</translation>
    </message>
    <message>
        <source>Your e-mail address</source>
        <extracomment>Read out for the box of one&apos;s own e-mail address.</extracomment>
        <translation>உங்கள் மின்னஞ்சல் முகவரி</translation>
    </message>
    <message>
        <source>Friend&apos;s name</source>
        <extracomment>Read out for the box of the friend&apos;s name.</extracomment>
        <translation>நண்பரின் பெயர்</translation>
    </message>
    <message>
        <source>Friend&apos;s e-mail address</source>
        <extracomment>Read out for the box of the friend&apos;s e-mail address.</extracomment>
        <translation>நண்பரின் மின்னஞ்சல் முகவரி</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <extracomment>A button: sends the form that tells a friend about the program.</extracomment>
        <translation>இப்போதே பரிந்துரை (&amp;N)</translation>
    </message>
    <message>
        <source>Your message</source>
        <extracomment>Read out for the box of the message sent to the friend.</extracomment>
        <translation>உங்கள் செய்தி</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>மின்னஞ்சல் முகவரியில் இடைவெளி இருக்கக்கூடாது</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Please enter only letters</source>
        <extracomment>A message when a name box is given a key other than a letter or a blank.</extracomment>
        <translation>எழுத்துகளை மட்டும் உள்ளிடுங்கள்</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <extracomment>A message when a reading is asked for with an empty name box.</extracomment>
        <translation>உங்கள் பெயரை உள்ளிடுங்கள்</translation>
    </message>
    <message>
        <source>Talk palmistry with us! Join the free %1 discussion forum at %2</source>
        <extracomment>A link above the window&apos;s panels. %1 is the maker&apos;s name (Velmora), %2 the home site&apos;s host name (www.velmora.example).</extracomment>
        <translation>கைரேகை பேச, %2 இல் இலவச %1 மன்றத்தில் சேருங்கள்!</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details. Click Here for more info on co-branding.</source>
        <extracomment>A link at the foot of the window offering a copy that carries the reader&apos;s own site&apos;s name. The English keeps two doubled blanks; a translation needs none.</extracomment>
        <translation>இம்மென்பொருளில் உங்கள் தளப் பெயர் &amp;&amp; இணைப்பை இட்டு இணை-முத்திரையிடுங்கள்; தளத்தின் பற்றும் வருகையும் பெருகும். விவரம் &quot;உதவி&quot;யில். மேலும் அறியச் சொடுக்கவும்.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <extracomment>A link at the foot of the window offering a copy branded for one&apos;s website.</extracomment>
        <translation>வீட்டிலிருந்தே இணையத் தொழில் தொடங்கிச் சம்பாதியுங்கள்: இம்மென்பொருளை முழுமையாக உங்கள் தளப் பெயரில் பெறுங்கள். விவரங்களுக்குச் சொடுக்கவும்.</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>கோப்பைச் சரிபாருங்கள்.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu bar&apos;s File menu.</extracomment>
        <translation>கோப்பு (&amp;F)</translation>
    </message>
    <message>
        <source>Get My &amp;Rasi Chart</source>
        <extracomment>A File menu item: works out the ascendant sign (rasi) from the name and count.</extracomment>
        <translation>என் ராசிக் கட்டம் காண் (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Print Reading...</source>
        <extracomment>A File menu item: prints the reading on screen.</extracomment>
        <translation>பலன்களை அச்சிடு (&amp;P)...</translation>
    </message>
    <message>
        <source>Export Reading as P&amp;DF...</source>
        <extracomment>A File menu item: saves the reading on screen as a PDF file.</extracomment>
        <translation>பலன்களை PDF ஆக ஏற்றுமதிசெய் (&amp;D)...</translation>
    </message>
    <message>
        <source>Reading for &amp;Two...</source>
        <extracomment>A File menu item: opens the dialog that reads two people&apos;s signs together.</extracomment>
        <translation>இருவருக்கான பலன்கள் (&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>A File menu item: closes the window (the program then says goodbye).</extracomment>
        <translation>வெளியேறு (&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The menu bar&apos;s Language menu: chooses the language of the program&apos;s windows.</extracomment>
        <translation>மொழி (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <extracomment>A Language menu item: the program speaks the desktop&apos;s language, as it does unless a person chooses one; the items below it are the languages by their own names.</extracomment>
        <translation>கணினி மொழி (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The menu bar&apos;s Help menu.</extracomment>
        <translation>உதவி (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <extracomment>A Help menu item: opens the program&apos;s help pages in the web browser.</extracomment>
        <translation>இணைய உதவி (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <extracomment>A Help menu item: opens the maker&apos;s home page in the web browser.</extracomment>
        <translation>எங்கள் இணையதளம் (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <extracomment>A Help menu item: opens the download page to look for a newer version.</extracomment>
        <translation>மென்பொருள் புதுப்பிப்பைத் தேடு (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <extracomment>A Help menu item: shows the about box.</extracomment>
        <translation>மென்பொருள் பற்றி (&amp;A)</translation>
    </message>
    <message>
        <source>Donate</source>
        <extracomment>A menu bar item of its own (a verb): opens the page for giving money to the maker.</extracomment>
        <translation>நன்கொடை அளியுங்கள்</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <extracomment>The title of the file dialog that opens a reading file.</extracomment>
        <translation>மூலக் கோப்பைத் தேர்ந்தெடுங்கள்</translation>
    </message>
    <message>
        <source>The reading could not be saved to
%1

%2</source>
        <extracomment>%1 is the file&apos;s full path, %2 the reason in the system&apos;s words.</extracomment>
        <translation>பலன்களை இங்கே சேமிக்க முடியவில்லை:
%1

%2</translation>
    </message>
    <message>
        <source>The reading could not be printed.</source>
        <translation>பலன்களை அச்சிட முடியவில்லை.</translation>
    </message>
    <message>
        <source>Export Reading as PDF</source>
        <extracomment>The title of the file dialog that saves a reading as a PDF file.</extracomment>
        <translation>பலன்களை PDF ஆக ஏற்றுமதிசெய்</translation>
    </message>
    <message>
        <source>The reading could not be exported to
%1

%2</source>
        <extracomment>%1 is the file&apos;s full path, %2 the reason in the system&apos;s words.</extracomment>
        <translation>பலன்களை இங்கே ஏற்றுமதிசெய்ய முடியவில்லை:
%1

%2</translation>
    </message>
</context>
</TS>
