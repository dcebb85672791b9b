<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>CommandLine</name>
    <message>
        <source>--%1 needs --reading or --file</source>
        <extracomment>%1 is an option&apos;s name without its dashes (format, output, ...).</extracomment>
        <translation>--%1-এর জন্য --reading বা --file দরকার</translation>
    </message>
    <message>
        <source>--reading and --file cannot go together</source>
        <translation>--reading ও --file একসঙ্গে দেওয়া যায় না</translation>
    </message>
    <message>
        <source>-%1 is an option of the window; it does not go with --%2</source>
        <extracomment>%1 is one of Qt&apos;s window options (style, platform, ...), %2 the reading option it was given with (reading or file); no dashes.</extracomment>
        <translation>-%1 উইন্ডোর বিকল্প; এটি --%2-এর সঙ্গে চলে না</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; with --%2</source>
        <extracomment>%1 is the argument as typed, %2 the reading option (reading or file).</extracomment>
        <translation>--%2-এর সঙ্গে অপ্রত্যাশিত আর্গুমেন্ট &apos;%1&apos;</translation>
    </message>
    <message>
        <source>print the reading for NAME, with --lines, without a window</source>
        <extracomment>--help: what --reading NAME does; NAME is the person&apos;s name.</extracomment>
        <translation>--lines সহ, উইন্ডো ছাড়াই NAME-এর ফলাদেশ দেখায়</translation>
    </message>
    <message>
        <source>how many strong vertical lines, 0 to %1</source>
        <extracomment>--help: what --lines N means; %1 is the largest count (11).</extracomment>
        <translation>কতগুলি স্পষ্ট খাড়া রেখা, 0 থেকে %1</translation>
    </message>
    <message>
        <source>print the reading saved in a reading file</source>
        <extracomment>--help: what --file READING.tvr does.</extracomment>
        <translation>ফলাদেশ ফাইলে সংরক্ষিত ফলাদেশ দেখায়</translation>
    </message>
    <message>
        <source>with --reading, a reading for two: how the two ascendants&apos; profiles list each other</source>
        <extracomment>--help: what --with NAME2 does; NAME2 is the second person&apos;s name.</extracomment>
        <translation>--reading-এর সঙ্গে, দুজনের ফলাদেশ: দুই লগ্নের বিবরণের তালিকায় একে অপরের স্থান</translation>
    </message>
    <message>
        <source>the second person&apos;s lines, 0 to %1</source>
        <extracomment>--help: what --with-lines M means; %1 is the largest count (11).</extracomment>
        <translation>দ্বিতীয় জনের রেখা, 0 থেকে %1</translation>
    </message>
    <message>
        <source>with --file, a reading for two from two files</source>
        <extracomment>--help: what --with-file READING2.tvr does.</extracomment>
        <translation>--file-এর সঙ্গে, দুটি ফাইল থেকে দুজনের ফলাদেশ</translation>
    </message>
    <message>
        <source>text (the default), json or pdf; pdf needs --output</source>
        <extracomment>--help: the values of --format FORMAT; text, json and pdf are typed as they are.</extracomment>
        <translation>text (ডিফল্ট), json বা pdf; pdf-এর জন্য --output দরকার</translation>
    </message>
    <message>
        <source>write to PATH instead of standard output; - is standard output; an old file stays as it was unless the new one is written whole</source>
        <extracomment>--help: what --output PATH does; &quot;-&quot; is typed as it is.</extracomment>
        <translation>স্ট্যান্ডার্ড আউটপুটের বদলে PATH-এ লেখে; - মানে স্ট্যান্ডার্ড আউটপুট; নতুন ফাইল পুরোটা লেখা না হলে পুরোনো ফাইল যেমন ছিল তেমনই থাকে</translation>
    </message>
    <message>
        <source>the language of the reading and its messages instead of the desktop&apos;s: %1</source>
        <extracomment>--help: what --language CODE does; %1 is the codes it takes (en, es, hi), which stay as they are.</extracomment>
        <translation>ডেস্কটপের ভাষার বদলে ফলাদেশ ও তার বার্তাগুলির ভাষা: %1</translation>
    </message>
    <message>
        <source>display this help and exit</source>
        <extracomment>--help: what -h and --help do.</extracomment>
        <translation>এই সাহায্য দেখিয়ে প্রস্থান করে</translation>
    </message>
    <message>
        <source>output version information and exit</source>
        <extracomment>--help: what -v and --version do.</extracomment>
        <translation>সংস্করণের তথ্য দেখিয়ে প্রস্থান করে</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>--help: heads the first way to start the program; a colon or what the language uses. The program lines the commands up after it.</extracomment>
        <translation>ব্যবহার:</translation>
    </message>
    <message>
        <source>or:</source>
        <extracomment>--help: heads each further way to start the program.</extracomment>
        <translation>অথবা:</translation>
    </message>
    <message>
        <source>Find your Vedic ascendant from the lines on your little finger. With no option, open the window, and the reading file FILE.tvr if one is given.</source>
        <extracomment>--help: what the program does; FILE.tvr is the usage lines&apos; file and stays as it is.</extracomment>
        <translation>আপনার কড়ে আঙুলের রেখা থেকে আপনার বৈদিক লগ্ন জানুন। কোনো বিকল্প না দিলে উইন্ডো খোলে, আর FILE.tvr দেওয়া থাকলে সেই ফলাদেশ ফাইলটিও খোলে।</translation>
    </message>
    <message>
        <source>The window also takes Qt&apos;s options, such as -style NAME.</source>
        <extracomment>--help: -style NAME is an option and stays as it is.</extracomment>
        <translation>উইন্ডো Qt-এর বিকল্পও নেয়, যেমন -style NAME।</translation>
    </message>
    <message>
        <source>A PDF is on the paper LC_ALL names, else the one LC_PAPER names, else Letter where the locale measures in inches and A4 elsewhere.</source>
        <extracomment>--help: which paper a PDF is made on. LC_ALL, LC_PAPER, Letter and A4 stay as they are.</extracomment>
        <translation>PDF তৈরি হয় LC_ALL যে কাগজের নাম দেয় তাতে, নইলে LC_PAPER যেটির নাম দেয় তাতে, নইলে যে লোকেলে মাপ ইঞ্চিতে সেখানে Letter আর অন্য সব জায়গায় A4 কাগজে।</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a file could not be read or written, 2 wrong use.</source>
        <extracomment>--help: what the exit status numbers mean.</extracomment>
        <translation>প্রস্থান অবস্থা: 0 সম্পন্ন, 1 কোনো ফাইল পড়া বা লেখা যায়নি, 2 ভুল ব্যবহার।</translation>
    </message>
    <message>
        <source>Report bugs to: %1</source>
        <extracomment>--help: %1 is the e-mail address for bug reports.</extracomment>
        <translation>ত্রুটির খবর পাঠান: %1</translation>
    </message>
    <message>
        <source>%1 home page: &lt;%2&gt;</source>
        <extracomment>--help: %1 is the product&apos;s name (Tavrin), %2 its web address.</extracomment>
        <translation>%1 হোম পেজ: &lt;%2&gt;</translation>
    </message>
    <message>
        <source>--with needs --with-lines</source>
        <translation>--with-এর জন্য --with-lines দরকার</translation>
    </message>
    <message>
        <source>the second name is not UTF-8 text</source>
        <translation>দ্বিতীয় নামটি UTF-8 টেক্সট নয়</translation>
    </message>
    <message>
        <source>the second name is empty</source>
        <translation>দ্বিতীয় নামটি খালি</translation>
    </message>
    <message>
        <source>--with-lines takes a whole number from 0 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is the largest count (11), %2 the value as typed.</extracomment>
        <translation>--with-lines 0 থেকে %1 পর্যন্ত একটি পূর্ণসংখ্যা নেয়, &apos;%2&apos; নয়</translation>
    </message>
    <message>
        <source>--with-file needs a file name</source>
        <translation>--with-file-এর জন্য একটি ফাইলের নাম দরকার</translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos; for --language; choose one of: %2</source>
        <extracomment>%1 is the code as typed, %2 the codes the program takes (en, es, hi); --language and the codes stay as they are.</extracomment>
        <translation>--language-এর জন্য অজানা ভাষা &apos;%1&apos;; এগুলির একটি বেছে নিন: %2</translation>
    </message>
    <message>
        <source>--reading needs --lines</source>
        <translation>--reading-এর জন্য --lines দরকার</translation>
    </message>
    <message>
        <source>the name is not UTF-8 text</source>
        <translation>নামটি UTF-8 টেক্সট নয়</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>নামটি খালি</translation>
    </message>
    <message>
        <source>--lines takes a whole number from 0 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is the largest count (11), %2 the value as typed.</extracomment>
        <translation>--lines 0 থেকে %1 পর্যন্ত একটি পূর্ণসংখ্যা নেয়, &apos;%2&apos; নয়</translation>
    </message>
    <message>
        <source>--with-file goes with --file, not --reading</source>
        <translation>--with-file চলে --file-এর সঙ্গে, --reading-এর সঙ্গে নয়</translation>
    </message>
    <message>
        <source>--with-lines goes with --with</source>
        <translation>--with-lines চলে --with-এর সঙ্গে</translation>
    </message>
    <message>
        <source>--lines goes with --reading, not --file</source>
        <translation>--lines চলে --reading-এর সঙ্গে, --file-এর সঙ্গে নয়</translation>
    </message>
    <message>
        <source>--file needs a file name</source>
        <translation>--file-এর জন্য একটি ফাইলের নাম দরকার</translation>
    </message>
    <message>
        <source>--with and --with-lines go with --reading; beside --file, use --with-file</source>
        <translation>--with ও --with-lines চলে --reading-এর সঙ্গে; --file-এর সঙ্গে --with-file দিন</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos;: text, json or pdf</source>
        <extracomment>%1 is the format as typed; text, json and pdf are typed as they are.</extracomment>
        <translation>অজানা ফরম্যাট &apos;%1&apos;: text, json বা pdf</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output-এর জন্য একটি ফাইলের নাম দরকার</translation>
    </message>
    <message>
        <source>--format pdf needs --output</source>
        <translation>--format pdf-এর জন্য --output দরকার</translation>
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
        <translation>ফলাদেশ ফাইলে নামের এই অক্ষরগুলি রাখা যায় না:
%1

নামটি &quot;%2&quot; হিসেবে সংরক্ষিত হবে।
তবুও ফলাদেশটি সংরক্ষণ করবেন?</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>it ended</source>
        <extracomment>A reason, said of the running Tavrin, completing &quot;could not be handed to the Tavrin already running: %2&quot; (Startup).</extracomment>
        <translation>সেটি বন্ধ হয়ে গেছে</translation>
    </message>
    <message>
        <source>it is not a file name</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is the file&apos;s path as handed over.</extracomment>
        <translation>এটি কোনো ফাইলের নাম নয়</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>ফাইলের নাম খুব দীর্ঘ</translation>
    </message>
    <message>
        <source>there is no place to hand it over</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>এটি তুলে দেওয়ার কোনো জায়গা নেই</translation>
    </message>
    <message>
        <source>it does not answer</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>সেটি সাড়া দিচ্ছে না</translation>
    </message>
    <message>
        <source>it does not listen for hand-overs</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>সেটি ফাইল নেওয়ার জন্য অপেক্ষা করছে না</translation>
    </message>
    <message>
        <source>its socket belongs to another user</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>সেটির সকেট অন্য ব্যবহারকারীর</translation>
    </message>
    <message>
        <source>it could not take the file</source>
        <extracomment>Why the hand-over failed, a clause completing &quot;...could not be handed to the Tavrin already running: %2&quot; (Startup); &quot;it&quot; is that running Tavrin.</extracomment>
        <translation>সেটি ফাইলটি নিতে পারেনি</translation>
    </message>
</context>
<context>
    <name>InputPanel</name>
    <message>
        <source>Tavrin calculates your ascendant based on the lines on your Mercury fingers. This method is based on Indian Palmistry or Hasta Rekha.</source>
        <extracomment>The introduction above the name box.</extracomment>
        <translation>Tavrin আপনার বুধের আঙুলের রেখার ভিত্তিতে আপনার লগ্ন নির্ণয় করে। এই পদ্ধতির ভিত্তি ভারতীয় হস্তরেখা শাস্ত্র।</translation>
    </message>
    <message>
        <source>Enter the Number of vertical lines on the second and third phalanges of Mercury Finger (little finger) (Only count the strong lines)</source>
        <extracomment>The caption of the list of line counts (0 to 11).</extracomment>
        <translation>বুধের আঙুলের (কড়ে আঙুলের) দ্বিতীয় ও তৃতীয় পর্বে খাড়া রেখার সংখ্যা দিন (শুধু স্পষ্ট রেখাগুলি গুনুন)</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <extracomment>The caption of the frame holding the name and the count.</extracomment>
        <translation>ব্যক্তিগত তথ্য</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <extracomment>A button: opens a reading file saved before.</extracomment>
        <translation>আগে সংরক্ষিত ফলাদেশ খুলুন (&amp;O)</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The caption of the box for the person&apos;s name.</extracomment>
        <translation>নাম</translation>
    </message>
    <message>
        <source>&amp;Get My Palmistry Ascendant </source>
        <extracomment>A button: works out the ascendant sign (lagna) from the name and count.</extracomment>
        <translation>হস্তরেখা থেকে আমার লগ্ন জানুন (&amp;G) </translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>On the command line; %1 is the option as typed, without its dashes.</extracomment>
        <translation>অজানা বিকল্প &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>On the command line; %1 lists the options as typed, without their dashes.</extracomment>
        <translation>অজানা বিকল্পসমূহ: %1</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>On the command line; %1 is an option that needs a value, as typed.</extracomment>
        <translation>&apos;%1&apos;-এর পরে কোনো মান নেই</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>On the command line; %1 is an option that takes no value, as typed.</extracomment>
        <translation>&apos;%1&apos;-এর পরে অপ্রত্যাশিত মান</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>মুদ্রণ কাজ</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>মুদ্রণ কাজের নিয়ন্ত্রণ</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>নির্ধারিত মুদ্রণ:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>এখনই মুদ্রণ করুন</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>অনির্দিষ্টকাল আটকে রাখুন</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>দিনে (06:00 থেকে 17:59)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>রাতে (18:00 থেকে 05:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>দ্বিতীয় শিফট (16:00 থেকে 23:59)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>তৃতীয় শিফট (00:00 থেকে 07:59)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>সপ্তাহান্তে (শনিবার থেকে রবিবার)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>নির্দিষ্ট সময়ে</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>বিলের তথ্য:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>কাজের অগ্রাধিকার:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>ব্যানার পৃষ্ঠা</translation>
    </message>
    <message>
        <source>Start:</source>
        <comment>Banner page at start</comment>
        <translation>শুরু:</translation>
    </message>
    <message>
        <source>End:</source>
        <comment>Banner page at end</comment>
        <translation>শেষ:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>CUPS Banner page</comment>
        <translation>কোনোটি নয়</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>CUPS Banner page</comment>
        <translation>সাধারণ</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>CUPS Banner page</comment>
        <translation>অশ্রেণিভুক্ত</translation>
    </message>
    <message>
        <source>Confidential</source>
        <comment>CUPS Banner page</comment>
        <translation>গোপনীয়</translation>
    </message>
    <message>
        <source>Classified</source>
        <comment>CUPS Banner page</comment>
        <translation>শ্রেণিভুক্ত</translation>
    </message>
    <message>
        <source>Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>গোপন</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>অতি গোপন</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 আগে থেকেই আছে।
আপনি কি এটি প্রতিস্থাপন করতে চান?</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>এখানে দেখুন:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ফাইলের নাম (&amp;n):</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ফাইলের ধরন:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>খুলুন (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>সংরক্ষণ করুন (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>বেছে নিন (&amp;C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>খুলুন</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>ভিন্ন নামে সংরক্ষণ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>পিছনে</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>পিছনে যান</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>সামনে</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>সামনে যান</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>উপরের ফোল্ডার</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>উপরের ফোল্ডারে যান</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>নতুন ফোল্ডার তৈরি করুন</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>একটি নতুন ফোল্ডার তৈরি করুন</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>তালিকা দৃশ্য</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>তালিকা দৃশ্যে বদলান</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>বিস্তারিত দৃশ্য</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>বিস্তারিত দৃশ্যে বদলান</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>সাইডবার</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>স্থান ও বুকমার্কের তালিকা</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>সাম্প্রতিক স্থান</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>নতুন ফোল্ডার</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>নতুন ফোল্ডার (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>নাম বদলান (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>মুছে ফেলুন (&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>লুকানো ফাইল দেখান (&amp;h)</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>ফোল্ডার:</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>আমার কম্পিউটার</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>সব ফাইল (*)</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
ফাইল পাওয়া যায়নি।
সঠিক ফাইলের নাম দেওয়া হয়েছে কি না, অনুগ্রহ করে যাচাই করুন।</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
ফোল্ডার পাওয়া যায়নি।
সঠিক ফোল্ডারের নাম দেওয়া হয়েছে কি না, অনুগ্রহ করে যাচাই করুন।</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>আকার</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ধরন</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>প্রকার</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>পরিবর্তনের তারিখ</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>কম্পিউটার</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 বাইট</translation>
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
        <translation>পূর্বাবস্থায় ফেরান (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>পুনরায় করুন (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>কাটুন (&amp;t)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>কপি করুন (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>পেস্ট করুন (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছে ফেলুন</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>সব নির্বাচন করুন</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>কাগজ</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>কাগজের আকার:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>প্রস্থ:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>উচ্চতা:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>কাগজের উৎস:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>নিজস্ব</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>অভিমুখ</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>লম্বালম্বি</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>আড়াআড়ি</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>উল্টো লম্বালম্বি</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>উল্টো আড়াআড়ি</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>মার্জিন</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>উপরের মার্জিন</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>বাঁ মার্জিন</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>ডান মার্জিন</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>নিচের মার্জিন</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>পৃষ্ঠার বিন্যাস</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>প্রতি শিটে পৃষ্ঠা:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>পৃষ্ঠার ক্রম:</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>মিলিমিটার (mm)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>পয়েন্ট (pt)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>ইঞ্চি (in)</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>পাইকা (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>ডিডো (DD)</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>সিসেরো (CC)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>হ্যাঁ (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>না (&amp;N)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>খুলুন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>মুদ্রণ</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>মুদ্রণ করুন (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>বিকল্প (&amp;O) &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>বিকল্প (&amp;O) &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>ফাইলে মুদ্রণ (PDF)</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>ফাইলে মুদ্রণ ...</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>স্থানীয় ফাইল</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>PDF ফাইল লিখুন</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 আগে থেকেই আছে।
আপনি কি এর ওপর নতুন করে লিখতে চান?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 একটি ফোল্ডার।
অনুগ্রহ করে অন্য কোনো ফাইলের নাম বেছে নিন।</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>%1 ফাইলে লেখা যায় না।
অনুগ্রহ করে অন্য কোনো ফাইলের নাম বেছে নিন।</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>&apos;প্রতি শিটে পৃষ্ঠা&apos; ও &apos;পৃষ্ঠা সেট&apos; বিকল্প দুটি একসঙ্গে ব্যবহার করা যায় না।
অনুগ্রহ করে এর একটি বন্ধ করুন।</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>সব পৃষ্ঠা</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>বিজোড় পৃষ্ঠা</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>জোড় পৃষ্ঠা</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>স্বয়ংক্রিয়</translation>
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
        <translation>বাঁ থেকে ডানে, ওপর থেকে নিচে</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>বাঁ থেকে ডানে, নিচ থেকে ওপরে</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>ডান থেকে বাঁয়ে, ওপর থেকে নিচে</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>ডান থেকে বাঁয়ে, নিচ থেকে ওপরে</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>ওপর থেকে নিচে, বাঁ থেকে ডানে</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>ওপর থেকে নিচে, ডান থেকে বাঁয়ে</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>নিচ থেকে ওপরে, বাঁ থেকে ডানে</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>নিচ থেকে ওপরে, ডান থেকে বাঁয়ে</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>প্রিন্টারের বৈশিষ্ট্য</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>মুদ্রণ কাজের বিকল্প</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>পৃষ্ঠা</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>উন্নত</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>কিছু বিকল্পের মধ্যে বিরোধ আছে। অনুগ্রহ করে সেগুলি ঠিক করুন।</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>অনুলিপি</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>অনুলিপি:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>ক্রমানুসারে সাজান</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>উল্টো ক্রমে</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>মুদ্রণের পরিসর</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>সব মুদ্রণ করুন</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>পৃষ্ঠা</translation>
    </message>
    <message>
        <source>to</source>
        <translation>থেকে</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>বর্তমান পৃষ্ঠা</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>নির্বাচিত অংশ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>বিকল্প</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>আউটপুটের সেটিং</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>রঙের ধরন</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>রঙিন</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>গ্রেস্কেল</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>পৃষ্ঠা সেট:</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>কাগজের দুই পিঠে মুদ্রণ</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>বন্ধ</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>লম্বা দিকে বাঁধাই</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>ছোট দিকে বাঁধাই</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>এই পৃষ্ঠাগুলি</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>পৃষ্ঠা বা পৃষ্ঠার পরিসর কমা দিয়ে আলাদা করে লিখুন। পরিসর লিখতে দুটি সংখ্যার মাঝে হাইফেন দিন। যেমন: 3,5-7,9 লিখলে 3, 5, 6, 7 ও 9 নম্বর পৃষ্ঠা মুদ্রিত হয়।</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>প্রিন্টার</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>নাম (&amp;N):</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>বৈশিষ্ট্য (&amp;r)</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>অবস্থান:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>ধরন:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>আউটপুট ফাইল (&amp;f):</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>বাঁ দিকে সরান</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>ডান দিকে সরান</translation>
    </message>
</context>
<context>
    <name>ReadingCommand</name>
    <message>
        <source>%1 (see &apos;tavrin --help&apos;)</source>
        <extracomment>Ends a message about wrong use; %1 is what is wrong. &apos;tavrin --help&apos; is a command.</extracomment>
        <translation>%1 (&apos;tavrin --help&apos; দেখুন)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A message about a file: %1 is the file&apos;s name, %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>Names standard output in messages where a file&apos;s name would stand.</extracomment>
        <translation>স্ট্যান্ডার্ড আউটপুট</translation>
    </message>
    <message>
        <source>not a reading file (its name does not end in .tvr)</source>
        <translation>ফলাদেশ ফাইল নয় (এর নাম .tvr দিয়ে শেষ হয়নি)</translation>
    </message>
    <message>
        <source>not a reading file</source>
        <translation>ফলাদেশ ফাইল নয়</translation>
    </message>
    <message>
        <source>not a reading file: the name is empty</source>
        <translation>ফলাদেশ ফাইল নয়: নাম খালি</translation>
    </message>
    <message>
        <source>not a reading file: the line count &apos;%1&apos; is not a whole number from 0 to %2</source>
        <extracomment>%1 is the count as the file holds it, %2 the largest count (11).</extracomment>
        <translation>ফলাদেশ ফাইল নয়: রেখার সংখ্যা &apos;%1&apos; 0 থেকে %2 পর্যন্ত কোনো পূর্ণসংখ্যা নয়</translation>
    </message>
    <message>
        <source>--%1 and --output name the same file</source>
        <extracomment>%1 is file or with-file: the option that gave the reading file.</extracomment>
        <translation>--%1 ও --output একই ফাইলের নাম দিচ্ছে</translation>
    </message>
    <message>
        <source>standard output is the reading file given to --%1</source>
        <extracomment>%1 is file or with-file: the option that gave the reading file.</extracomment>
        <translation>স্ট্যান্ডার্ড আউটপুটই --%1-কে দেওয়া ফলাদেশ ফাইল</translation>
    </message>
    <message>
        <source>a PDF is not written to a terminal</source>
        <translation>PDF টার্মিনালে লেখা হয় না</translation>
    </message>
    <message numerus="yes">
        <source>no reading for %n line(s)</source>
        <extracomment>%n is a count of lines no reading exists for (above 11).</extracomment>
        <translation>
            <numerusform>%nটি রেখার জন্য কোনো ফলাদেশ নেই</numerusform>
            <numerusform>%nটি রেখার জন্য কোনো ফলাদেশ নেই</numerusform>
        </translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>পৃষ্ঠাটি আঁকা যায়নি</translation>
    </message>
</context>
<context>
    <name>ReadingForTwo</name>
    <message>
        <source>%1 lists %2 as compatible.</source>
        <extracomment>%1 and %2 are two signs&apos; names: %1&apos;s profile names %2 among its compatible signs.</extracomment>
        <translation>%1 রাশির তালিকায় %2 অনুকূল।</translation>
    </message>
    <message>
        <source>%1 lists %2 as not compatible.</source>
        <extracomment>%1 and %2 are two signs&apos; names: %1&apos;s profile names %2 among its incompatible signs.</extracomment>
        <translation>%1 রাশির তালিকায় %2 প্রতিকূল।</translation>
    </message>
    <message>
        <source>%1 names %2 in neither of its lists.</source>
        <extracomment>%1 and %2 are two signs&apos; names: %1&apos;s profile names %2 in neither of its two lists.</extracomment>
        <translation>%1 রাশির কোনো তালিকাতেই %2 নেই।</translation>
    </message>
    <message>
        <source>Compatible both ways: each sign lists the other.</source>
        <translation>দুই দিক থেকেই অনুকূল: প্রতিটি রাশির তালিকায় অন্যটি আছে।</translation>
    </message>
    <message>
        <source>Compatible one way only: one sign lists the other, which does not list it back.</source>
        <translation>কেবল এক দিক থেকে অনুকূল: একটি রাশির তালিকায় অন্যটি আছে, কিন্তু অন্যটির তালিকায় সেটি নেই।</translation>
    </message>
    <message>
        <source>Neither sign lists the other.</source>
        <translation>কোনো রাশির তালিকাতেই অন্যটি নেই।</translation>
    </message>
    <message>
        <source>Not compatible both ways: each sign lists the other as not compatible.</source>
        <translation>দুই দিক থেকেই প্রতিকূল: প্রতিটি রাশি অন্যটিকে প্রতিকূল বলে তালিকায় রেখেছে।</translation>
    </message>
    <message>
        <source>Mixed: the two signs&apos; lists disagree.</source>
        <translation>মিশ্র: দুই রাশির তালিকা মেলে না।</translation>
    </message>
    <message>
        <source>%1 reading for %2 and %3</source>
        <extracomment>A reading for two&apos;s title. %1 is the product&apos;s name (Tavrin), %2 and %3 the two people&apos;s names.</extracomment>
        <translation>%2 ও %3-এর %1 ফলাদেশ</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <extracomment>Heads one person&apos;s love text in a reading for two. %1 is the field&apos;s caption (&quot;Love And Domestic Life&quot;), %2 the person&apos;s name, %3 their sign.</extracomment>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>Reading for Two</source>
        <extracomment>The dialog&apos;s heading: a reading of two people&apos;s signs together.</extracomment>
        <translation>দুজনের ফলাদেশ</translation>
    </message>
    <message>
        <source>Two People</source>
        <extracomment>The caption of the frame holding the two people&apos;s names and counts.</extracomment>
        <translation>দুজন</translation>
    </message>
    <message>
        <source>&amp;Read Both Signs</source>
        <extracomment>A button: finds both people&apos;s signs and shows how they regard each other.</extracomment>
        <translation>দুটি রাশিই দেখুন (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <extracomment>A button: prints the reading for two.</extracomment>
        <translation>মুদ্রণ করুন (&amp;P)...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <extracomment>A button: saves the reading for two as a PDF file.</extracomment>
        <translation>PDF হিসেবে রপ্তানি (&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>A button: closes the dialog.</extracomment>
        <translation>বন্ধ করুন (&amp;C)</translation>
    </message>
    <message>
        <source>First person</source>
        <extracomment>A row&apos;s caption: the first of the two people.</extracomment>
        <translation>প্রথম জন</translation>
    </message>
    <message>
        <source>Second person</source>
        <extracomment>A row&apos;s caption: the second of the two people.</extracomment>
        <translation>দ্বিতীয় জন</translation>
    </message>
    <message>
        <source>First person: Name</source>
        <extracomment>Read out for the first person&apos;s name box.</extracomment>
        <translation>প্রথম জন: নাম</translation>
    </message>
    <message>
        <source>Second person: Name</source>
        <extracomment>Read out for the second person&apos;s name box.</extracomment>
        <translation>দ্বিতীয় জন: নাম</translation>
    </message>
    <message>
        <source>First person: Lines</source>
        <extracomment>Read out for the first person&apos;s list of line counts.</extracomment>
        <translation>প্রথম জন: রেখা</translation>
    </message>
    <message>
        <source>Second person: Lines</source>
        <extracomment>Read out for the second person&apos;s list of line counts.</extracomment>
        <translation>দ্বিতীয় জন: রেখা</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A caption before the box for a person&apos;s name.</extracomment>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Lines</source>
        <extracomment>A caption before the list of how many lines a person counted.</extracomment>
        <translation>রেখা</translation>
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
        <translation>দুজনের ফলাদেশ</translation>
    </message>
    <message>
        <source>ASCENDANT</source>
        <extracomment>A small heading above the sign&apos;s name on a printed reading: the sign is the person&apos;s ascendant (lagna). Capitals where the script has them.</extracomment>
        <translation>লগ্ন</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) counted on the Mercury (little) finger</source>
        <extracomment>Under the sign on a printed reading; %n is how many lines were counted (0 to 11).</extracomment>
        <translation>
            <numerusform>বুধের আঙুলে (কড়ে আঙুলে) %nটি রেখা গোনা হয়েছে</numerusform>
            <numerusform>বুধের আঙুলে (কড়ে আঙুলে) %nটি রেখা গোনা হয়েছে</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <extracomment>What a screen reader says for the sign&apos;s picture on a printed reading; %1 is the sign&apos;s name.</extracomment>
        <translation>%1 রাশির ছবি</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>In a printed reading&apos;s footer: %1 is this page&apos;s number, %2 how many pages there are.</extracomment>
        <translation>পৃষ্ঠা %1 / %2</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>পৃষ্ঠাটি আঁকা যায়নি।</translation>
    </message>
</context>
<context>
    <name>ReadingReport</name>
    <message>
        <source>%1 reading for %2</source>
        <extracomment>A reading&apos;s title. %1 is the product&apos;s name (Tavrin), %2 the person&apos;s name.</extracomment>
        <translation>%2-এর %1 ফলাদেশ</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <extracomment>How many lines were counted on the little finger; %n is the count (0 to 11).</extracomment>
        <translation>
            <numerusform>%nটি রেখা</numerusform>
            <numerusform>%nটি রেখা</numerusform>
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
        <translation>সফটওয়্যার সম্পর্কে</translation>
    </message>
    <message>
        <source>This signifies the attitude of the people under this sign.</source>
        <translation>এটি এই রাশির মানুষের মনোভাব প্রকাশ করে।</translation>
    </message>
    <message>
        <source>The male rashis are more dynamic in nature while the female rashis are passive by nature.</source>
        <translation>পুরুষ রাশিগুলি স্বভাবে বেশি সক্রিয়, আর স্ত্রী রাশিগুলি স্বভাবে নিষ্ক্রিয়।</translation>
    </message>
    <message>
        <source>This classifies the signs on basis of fertility.</source>
        <translation>এটি উর্বরতার ভিত্তিতে রাশিগুলির শ্রেণিবিভাগ করে।</translation>
    </message>
    <message>
        <source>This classifies the sign based on caste into Brahmana (the seeker and teacher of knowledge), Kshatriya (warriors, rulers), Vaisya (the industrialists, wealth creators) and the Sudras (the workers).</source>
        <translation>এটি বর্ণের ভিত্তিতে রাশিকে ব্রাহ্মণ (জ্ঞানের সাধক ও শিক্ষক), ক্ষত্রিয় (যোদ্ধা, শাসক), বৈশ্য (শিল্পপতি, সম্পদ সৃষ্টিকারী) ও শূদ্র (শ্রমিক) এই চার ভাগে ভাগ করে।</translation>
    </message>
    <message>
        <source>This classifies the sign based on position into Dwara (Entrance), Bahya (Outside), Garbha (Inside).</source>
        <translation>এটি অবস্থানের ভিত্তিতে রাশিকে দ্বার (প্রবেশপথ), বাহ্য (বাইরে) ও গর্ভ (ভিতরে) এই তিন ভাগে ভাগ করে।</translation>
    </message>
    <message>
        <source>This classifies the sign based on constituent making into Dhatu (Mineral), Moola (Vegetable) and Jeeva (Animal). </source>
        <translation>এটি গঠন-উপাদানের ভিত্তিতে রাশিকে ধাতু (খনিজ), মূল (উদ্ভিজ্জ) ও জীব (প্রাণী) এই তিন ভাগে ভাগ করে। </translation>
    </message>
    <message>
        <source>This shows the parts of the bodies that the different signs represent.</source>
        <translation>এটি দেখায় বিভিন্ন রাশি শরীরের কোন কোন অঙ্গের প্রতিনিধিত্ব করে।</translation>
    </message>
    <message>
        <source>This signifies the general stature of people born under this sign. </source>
        <translation>এটি এই রাশিতে জন্মানো মানুষের সাধারণ গড়ন বোঝায়। </translation>
    </message>
    <message>
        <source>This signifies the physical appearance of people born under this sign.</source>
        <translation>এটি এই রাশিতে জন্মানো মানুষের শারীরিক চেহারা বোঝায়।</translation>
    </message>
    <message>
        <source>This signifies the human nature of people born under this sign. </source>
        <translation>এটি এই রাশিতে জন্মানো মানুষের মানবিক স্বভাব বোঝায়। </translation>
    </message>
    <message>
        <source>This shows their career interests and financial habits.</source>
        <translation>এটি তাঁদের কর্মজীবনের আগ্রহ ও অর্থ-সংক্রান্ত অভ্যাস দেখায়।</translation>
    </message>
    <message>
        <source>This signifies born under this sign.</source>
        <translation>এটি এই রাশিতে জন্মানো মানুষের প্রেম ও গার্হস্থ্য জীবন বোঝায়।</translation>
    </message>
    <message>
        <source>This signifies the other rashis/ moon signs that are compatible with this sign.</source>
        <translation>এটি সেই অন্য রাশি/চন্দ্র রাশিগুলি বোঝায়, যেগুলি এই রাশির অনুকূল।</translation>
    </message>
    <message>
        <source>This signifies the other rashis/ moon signs that are not compatible with this sign.</source>
        <translation>এটি সেই অন্য রাশি/চন্দ্র রাশিগুলি বোঝায়, যেগুলি এই রাশির প্রতিকূল।</translation>
    </message>
    <message>
        <source>This signifies the health issues of people born under this rashi.</source>
        <translation>এটি এই রাশিতে জন্মানো মানুষের স্বাস্থ্য-সমস্যা বোঝায়।</translation>
    </message>
    <message>
        <source>This signifies the lucky days for people born under this sign.</source>
        <translation>এটি এই রাশিতে জন্মানো মানুষের শুভ দিনগুলি বোঝায়।</translation>
    </message>
    <message>
        <source>This signifies the lucky numbers for people born under this sign.</source>
        <translation>এটি এই রাশিতে জন্মানো মানুষের শুভ সংখ্যাগুলি বোঝায়।</translation>
    </message>
    <message>
        <source>This signifies the lucky directions for people born under this sign.</source>
        <translation>এটি এই রাশিতে জন্মানো মানুষের শুভ দিকগুলি বোঝায়।</translation>
    </message>
    <message>
        <source>This signifies the lucky colors for people born under this sign.</source>
        <translation>এটি এই রাশিতে জন্মানো মানুষের শুভ রংগুলি বোঝায়।</translation>
    </message>
    <message>
        <source>This signifies the lucky gemstones for people born under this sign.</source>
        <translation>এটি এই রাশিতে জন্মানো মানুষের শুভ রত্নগুলি বোঝায়।</translation>
    </message>
    <message>
        <source>This shows the best period of the day when people of this sign are more active.</source>
        <translation>এটি দিনের সেই সেরা সময় দেখায়, যখন এই রাশির মানুষ বেশি সক্রিয় থাকেন।</translation>
    </message>
    <message>
        <source>Aries, the ram</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>মেষ রাশি, ভেড়া</translation>
    </message>
    <message>
        <source>Taurus, the bull</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>বৃষ রাশি, ষাঁড়</translation>
    </message>
    <message>
        <source>Gemini, the twins</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>মিথুন রাশি, যমজ</translation>
    </message>
    <message>
        <source>Cancer, the crab</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>কর্কট রাশি, কাঁকড়া</translation>
    </message>
    <message>
        <source>Leo, the lion</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>সিংহ রাশি, সিংহ</translation>
    </message>
    <message>
        <source>Virgo, the virgin</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>কন্যা রাশি, কুমারী</translation>
    </message>
    <message>
        <source>Libra, the balance</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>তুলা রাশি, দাঁড়িপাল্লা</translation>
    </message>
    <message>
        <source>Scorpio, the scorpion</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>বৃশ্চিক রাশি, কাঁকড়াবিছে</translation>
    </message>
    <message>
        <source>Sagittarius, the archer</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>ধনু রাশি, ধনুর্ধর</translation>
    </message>
    <message>
        <source>Capricorn, the crocodile</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>মকর রাশি, কুমির</translation>
    </message>
    <message>
        <source>Aquarius, the water carrier</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>কুম্ভ রাশি, জলবাহক</translation>
    </message>
    <message>
        <source>Pisces, the double fish</source>
        <extracomment>Read out for the sign&apos;s picture: the sign&apos;s name, then what the picture shows.</extracomment>
        <translation>মীন রাশি, জোড়া মাছ</translation>
    </message>
    <message>
        <source>Tavrin Results</source>
        <extracomment>The caption of the frame that holds a reading&apos;s pages.</extracomment>
        <translation>Tavrin-এর ফলাফল</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>A button: saves the reading on screen to a reading file.</extracomment>
        <translation>সেভ (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>A button: leaves the reading and goes back to the name and count.</extracomment>
        <translation>ফিরুন (&amp;B)</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>The folder of this file does not exist.
Please choose another folder.</source>
        <translation>এই ফাইলের ফোল্ডারটি নেই।
অনুগ্রহ করে অন্য একটি ফোল্ডার বেছে নিন।</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>ফোল্ডারটি নেই।</translation>
    </message>
    <message>
        <source>The folder is write-protected.</source>
        <translation>ফোল্ডারটি লেখা-সুরক্ষিত।</translation>
    </message>
    <message>
        <source>This file or its folder is write-protected.
Please choose another file.</source>
        <translation>এই ফাইল বা এর ফোল্ডারটি লেখা-সুরক্ষিত।
অনুগ্রহ করে অন্য একটি ফাইল বেছে নিন।</translation>
    </message>
    <message>
        <source>The file is write-protected.</source>
        <translation>ফাইলটি লেখা-সুরক্ষিত।</translation>
    </message>
    <message>
        <source>This name belongs to a folder, device, pipe or socket, not a file.
Please choose another name.</source>
        <translation>এই নামটি কোনো ফোল্ডার, ডিভাইস, পাইপ বা সকেটের, ফাইলের নয়।
অনুগ্রহ করে অন্য একটি নাম বেছে নিন।</translation>
    </message>
    <message>
        <source>This is not an ordinary file but a folder, device, pipe or socket.</source>
        <translation>এটি সাধারণ ফাইল নয়, বরং একটি ফোল্ডার, ডিভাইস, পাইপ বা সকেট।</translation>
    </message>
</context>
<context>
    <name>SignFields</name>
    <message>
        <source>Vedic Name</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s name in Sanskrit (Makara).</extracomment>
        <translation>বৈদিক নাম</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <extracomment>A field&apos;s caption on the profile pages: the planet that rules the sign (Saturn).</extracomment>
        <translation>অধিপতি গ্রহ</translation>
    </message>
    <message>
        <source>English Name</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s name in English (Capricorn).</extracomment>
        <translation>ইংরেজি নাম</translation>
    </message>
    <message>
        <source>Inborn Nature</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s element (Earth).</extracomment>
        <translation>সহজাত প্রকৃতি</translation>
    </message>
    <message>
        <source>Symbol</source>
        <extracomment>A field&apos;s caption on the profile pages: what the sign is pictured as (Crocodile).</extracomment>
        <translation>প্রতীক</translation>
    </message>
    <message>
        <source>Sign Color</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s colour.</extracomment>
        <translation>রাশির রং</translation>
    </message>
    <message>
        <source>Type Of Sign</source>
        <extracomment>A field&apos;s caption on the profile pages: movable, fixed or dual.</extracomment>
        <translation>রাশির ধরন</translation>
    </message>
    <message>
        <source>Gender</source>
        <extracomment>A field&apos;s caption on the profile pages: male or female sign.</extracomment>
        <translation>লিঙ্গ</translation>
    </message>
    <message>
        <source>Barren / Fruitful</source>
        <extracomment>A field&apos;s caption on the profile pages: whether the sign is barren, fruitful or semi-fruitful.</extracomment>
        <translation>বন্ধ্যা / ফলপ্রদ</translation>
    </message>
    <message>
        <source>Sign Caste</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s varna (Vaisya).</extracomment>
        <translation>রাশির বর্ণ</translation>
    </message>
    <message>
        <source>Sign Position</source>
        <extracomment>A field&apos;s caption on the profile pages: the sign&apos;s position (Dwara, Bahya, Garbha).</extracomment>
        <translation>রাশির অবস্থান</translation>
    </message>
    <message>
        <source>Constituent Character</source>
        <extracomment>A field&apos;s caption on the profile pages: Dhatu, Moola or Jeeva.</extracomment>
        <translation>গঠন-প্রকৃতি</translation>
    </message>
    <message>
        <source>Part Of The Body</source>
        <extracomment>A field&apos;s caption on the profile pages: the part of the body the sign governs.</extracomment>
        <translation>শরীরের অঙ্গ</translation>
    </message>
    <message>
        <source>Physique</source>
        <extracomment>A field&apos;s caption on the profile pages: the build of people born under the sign.</extracomment>
        <translation>গড়ন</translation>
    </message>
    <message>
        <source>Looks</source>
        <extracomment>A field&apos;s caption on the profile pages: the appearance of people born under the sign.</extracomment>
        <translation>চেহারা</translation>
    </message>
    <message>
        <source>Nature</source>
        <extracomment>A field&apos;s caption on the profile pages: the character of people born under the sign.</extracomment>
        <translation>স্বভাব</translation>
    </message>
    <message>
        <source>Career And Finance</source>
        <extracomment>A field&apos;s caption on the profile pages: work and money.
----------
The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>কর্মজীবন ও অর্থ</translation>
    </message>
    <message>
        <source>Love And Domestic Life</source>
        <extracomment>A field&apos;s caption on the profile pages: love, marriage and home.</extracomment>
        <translation>প্রেম ও গার্হস্থ্য জীবন</translation>
    </message>
    <message>
        <source>Compatible With</source>
        <extracomment>A field&apos;s caption on the profile pages: the signs that go well with this one.</extracomment>
        <translation>অনুকূল রাশি</translation>
    </message>
    <message>
        <source>Not Compatible With</source>
        <extracomment>A field&apos;s caption on the profile pages: the signs that do not go well with this one.</extracomment>
        <translation>প্রতিকূল রাশি</translation>
    </message>
    <message>
        <source>Health</source>
        <extracomment>A field&apos;s caption on the profile pages: health matters.
----------
The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>স্বাস্থ্য</translation>
    </message>
    <message>
        <source>Lucky Days</source>
        <extracomment>A field&apos;s caption on the profile pages: days of the week.</extracomment>
        <translation>শুভ দিন</translation>
    </message>
    <message>
        <source>Lucky Numbers</source>
        <extracomment>A field&apos;s caption on the profile pages: numbers.</extracomment>
        <translation>শুভ সংখ্যা</translation>
    </message>
    <message>
        <source>Best Direction</source>
        <extracomment>A field&apos;s caption on the profile pages: a compass direction.</extracomment>
        <translation>সেরা দিক</translation>
    </message>
    <message>
        <source>Lucky Colors</source>
        <extracomment>A field&apos;s caption on the profile pages: colours.</extracomment>
        <translation>শুভ রং</translation>
    </message>
    <message>
        <source>Lucky Gemstone</source>
        <extracomment>A field&apos;s caption on the profile pages: a gemstone.</extracomment>
        <translation>শুভ রত্ন</translation>
    </message>
    <message>
        <source>Best Period Of Activity</source>
        <extracomment>A field&apos;s caption on the profile pages: a time of day.</extracomment>
        <translation>সক্রিয়তার সেরা সময়</translation>
    </message>
    <message>
        <source>Sign Characteristics</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>রাশির বৈশিষ্ট্য</translation>
    </message>
    <message>
        <source>Physique And Looks</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>গড়ন ও চেহারা</translation>
    </message>
    <message>
        <source>Human Nature</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>মানব স্বভাব</translation>
    </message>
    <message>
        <source>Love And Compatibility</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>প্রেম ও মিল</translation>
    </message>
    <message>
        <source>Lucky Features</source>
        <extracomment>The title of a page (and its tab) of the sign&apos;s profile.</extracomment>
        <translation>শুভ বিষয়</translation>
    </message>
</context>
<context>
    <name>SignNames</name>
    <message>
        <source>Aries</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>মেষ</translation>
    </message>
    <message>
        <source>Taurus</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>বৃষ</translation>
    </message>
    <message>
        <source>Gemini</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>মিথুন</translation>
    </message>
    <message>
        <source>Cancer</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>কর্কট</translation>
    </message>
    <message>
        <source>Leo</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>সিংহ</translation>
    </message>
    <message>
        <source>Virgo</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>কন্যা</translation>
    </message>
    <message>
        <source>Libra</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>তুলা</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>বৃশ্চিক</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>ধনু</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>মকর</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>কুম্ভ</translation>
    </message>
    <message>
        <source>Pisces</source>
        <extracomment>A zodiac sign&apos;s name, as readers of the language call the sign.</extracomment>
        <translation>মীন</translation>
    </message>
</context>
<context>
    <name>SignProfile</name>
    <message>
        <source>You are likely to be short to medium in height, with a lean, muscular and restless frame. Your complexion may be ruddy or copper-toned, and your head is broad with sharp eyes and a firm chin.</source>
        <translation>সম্ভবত আপনার উচ্চতা খাটো থেকে মাঝারি, আর আপনার গড়ন রোগা, পেশিবহুল ও চঞ্চল। আপনার গায়ের রং লালচে বা তামাটে হতে পারে, আর আপনার মাথা চওড়া, চোখ তীক্ষ্ণ ও চিবুক দৃঢ়।</translation>
    </message>
    <message>
        <source>You are very independent and dynamic. Your ruling planet Mars fills you with courage, energy and a strong wish to lead. You like to be first, and you will often start projects that others only dream about. Your fiery nature makes you frank, direct and quick to act. You enjoy a challenge and rarely shrink from a contest. Your enthusiasm can lift the spirits of everyone around you. Like the Ram of your sign, you may charge ahead before you have weighed the risks. You may also lose interest once the thrill of a new venture fades. Your temper can flare up suddenly, but it usually cools just as fast, and you seldom hold a grudge. You are generous and loyal to your friends and will defend them. Honesty matters to you, and you dislike hidden motives. Patience does not come easily to you. Your greatest gift is the courage to begin, and with a little more persistence you will finish everything you start.</source>
        <translation>আপনি খুবই স্বাধীনচেতা ও প্রাণবন্ত। আপনার অধিপতি গ্রহ মঙ্গল আপনাকে সাহস, উদ্যম আর নেতৃত্বের প্রবল ইচ্ছায় ভরিয়ে দেয়। আপনি প্রথম হতে ভালোবাসেন, আর অন্যরা যার শুধু স্বপ্ন দেখে, আপনি প্রায়ই সেই কাজ শুরু করেন। অগ্নিময় স্বভাবের জন্য আপনি খোলামেলা, স্পষ্টবাদী ও দ্রুত কাজে নামেন। আপনি চ্যালেঞ্জ উপভোগ করেন, প্রতিযোগিতা থেকে কদাচিৎ পিছু হটেন। আপনার উৎসাহ চারপাশের সবার মন চাঙ্গা করতে পারে। আপনার রাশির মেষের মতো ঝুঁকি বিচারের আগেই আপনি ছুটে যেতে পারেন। নতুন কাজের রোমাঞ্চ ফিকে হলে আগ্রহও হারাতে পারেন। আপনার রাগ হঠাৎ জ্বলে উঠতে পারে, তবে সাধারণত ততই দ্রুত নিভে যায়, আর আপনি কদাচিৎ ক্ষোভ পুষে রাখেন। বন্ধুদের প্রতি আপনি উদার ও বিশ্বস্ত, এবং তাঁদের রক্ষা করবেন। সততা আপনার কাছে গুরুত্বপূর্ণ, আর গোপন উদ্দেশ্য আপনার অপছন্দ। ধৈর্য আপনার সহজে আসে না। আপনার সবচেয়ে বড় গুণ শুরু করার সাহস; আরেকটু অধ্যবসায় থাকলে যা শুরু করবেন, তার সবই শেষ করবেন।</translation>
    </message>
    <message>
        <source>You do well in work that rewards initiative, such as the army, police, sport, surgery, engineering or a business of your own. Your money comes quickly, yet it may go just as fast.</source>
        <translation>যে কাজে উদ্যোগের মূল্য মেলে, যেমন সেনাবাহিনী, পুলিশ, খেলাধুলা, শল্যচিকিৎসা, প্রকৌশল বা নিজের ব্যবসা, সেখানে আপনি ভালো করেন। আপনার হাতে টাকা দ্রুত আসে, তবে ততটাই দ্রুত চলেও যেতে পারে।</translation>
    </message>
    <message>
        <source>You fall in love quickly and pursue the one you want with passion. Your partner must respect your freedom. You are a protective parent and bring energy to the home. Harmony grows when you listen as well as lead.</source>
        <translation>আপনি দ্রুত প্রেমে পড়েন এবং যাঁকে চান তাঁকে আবেগ দিয়ে পেতে চেষ্টা করেন। আপনার সঙ্গীকে আপনার স্বাধীনতাকে সম্মান করতে হবে। আপনি সন্তানদের আগলে রাখা অভিভাবক এবং ঘরে প্রাণশক্তি নিয়ে আসেন। নেতৃত্ব দেওয়ার পাশাপাশি আপনি যখন অন্যের কথাও শোনেন, তখন সংসারে সম্প্রীতি বাড়ে।</translation>
    </message>
    <message>
        <source>Your head is your sensitive area, so headaches, fevers and cuts to the face may trouble you. You should rest when overworked.</source>
        <translation>মাথা আপনার সংবেদনশীল অঙ্গ, তাই মাথাব্যথা, জ্বর আর মুখে কাটাছেঁড়া আপনাকে ভোগাতে পারে। অতিরিক্ত খাটুনির পর আপনার বিশ্রাম নেওয়া উচিত।</translation>
    </message>
    <message>
        <source>You are likely to be short to medium in height with a sturdy, solid frame. Your neck is often thick and strong, your face full and pleasant, and your eyes large and gentle. Soft speech suits you.</source>
        <translation>সম্ভবত আপনার উচ্চতা খাটো থেকে মাঝারি, আর আপনার গড়ন মজবুত ও দৃঢ়। আপনার ঘাড় প্রায়ই মোটা ও শক্ত, মুখ ভরাট ও মিষ্টি, আর চোখ বড় ও কোমল। নরম কথাবার্তা আপনাকে মানায়।</translation>
    </message>
    <message>
        <source>You are calm, patient and steady, like the Bull of your sign. Your ruling planet Venus gives you a love of beauty, comfort and the good things of life. As an earth sign, you are practical and reliable. You prefer security to risk and like to build things slowly and well. You are loyal to friends and family and keep your promises. Your senses are keen, and you enjoy good food and music. Your taste shows in your clothes and home. You are slow to anger, but once roused, you may be hard to calm. You may also turn stubborn when someone tries to hurry you. Change is not always welcome to you. You will reach your goals through patience, and your steady nature will earn the trust of others.</source>
        <translation>আপনার রাশির ষাঁড়ের মতো আপনি শান্ত, ধৈর্যশীল ও স্থির। আপনার অধিপতি গ্রহ শুক্র আপনাকে সৌন্দর্য, আরাম আর জীবনের ভালো জিনিসের প্রতি ভালোবাসা দেয়। পৃথ্বী তত্ত্বের রাশি হিসেবে আপনি বাস্তববাদী ও নির্ভরযোগ্য। আপনি ঝুঁকির চেয়ে নিরাপত্তা পছন্দ করেন এবং ধীরে ধীরে, যত্ন নিয়ে কিছু গড়ে তুলতে ভালোবাসেন। আপনি বন্ধু ও পরিবারের প্রতি বিশ্বস্ত এবং কথা রাখেন। আপনার ইন্দ্রিয় তীক্ষ্ণ, আর আপনি ভালো খাবার ও গান উপভোগ করেন। আপনার রুচি আপনার পোশাক আর ঘরে ফুটে ওঠে। আপনার রাগ দেরিতে আসে, কিন্তু একবার রেগে গেলে আপনাকে শান্ত করা কঠিন হতে পারে। কেউ আপনাকে তাড়া দিলে আপনি জেদিও হয়ে উঠতে পারেন। পরিবর্তন আপনার কাছে সবসময় স্বাগত নয়। ধৈর্যের জোরে আপনি লক্ষ্যে পৌঁছাবেন, আর আপনার স্থির স্বভাব অন্যদের আস্থা অর্জন করবে।</translation>
    </message>
    <message>
        <source>You are well suited to banking, finance, farming, real estate, fashion, music or the luxury trades. Your patience lets you succeed in fields that need steady effort over years. You are careful with money and like to invest in solid assets such as land or gold. Wealth tends to grow steadily for you.</source>
        <translation>ব্যাংকিং, অর্থসংস্থান, কৃষি, জমিজমা ও আবাসন, ফ্যাশন, সংগীত বা বিলাসদ্রব্যের ব্যবসা আপনার খুবই উপযুক্ত। ধৈর্যের গুণে আপনি সেসব ক্ষেত্রে সফল হন, যেখানে বছরের পর বছর স্থির পরিশ্রম লাগে। টাকাপয়সায় আপনি সাবধানী, জমি বা সোনার মতো মজবুত সম্পদে বিনিয়োগ পছন্দ করেন। আপনার সম্পদ সাধারণত স্থিরভাবে বাড়ে।</translation>
    </message>
    <message>
        <source>You are a devoted, affectionate partner who values a stable marriage. Your home is comfortable and welcoming. Children and family meals bring you joy.</source>
        <translation>আপনি নিবেদিত, স্নেহময় সঙ্গী, যিনি স্থিতিশীল দাম্পত্যকে মূল্য দেন। আপনার ঘর আরামদায়ক, আর সেখানে সবার সাদর অভ্যর্থনা। সন্তান আর পরিবারের সঙ্গে একসাথে খাওয়া আপনাকে আনন্দ দেয়।</translation>
    </message>
    <message>
        <source>Your throat, neck and face are sensitive. You may suffer from sore throats or colds.</source>
        <translation>আপনার গলা, ঘাড় ও মুখ সংবেদনশীল। আপনার গলাব্যথা বা সর্দিকাশি হতে পারে।</translation>
    </message>
    <message>
        <source>You are of average height with a slim, upright build and long arms. Your eyes are bright and alert, and your face is expressive.</source>
        <translation>আপনার উচ্চতা মাঝারি, গড়ন ছিপছিপে ও সোজা, আর হাত লম্বা। আপনার চোখ উজ্জ্বল ও সজাগ, আর মুখ অভিব্যক্তিময়।</translation>
    </message>
    <message>
        <source>You are quick-witted, curious and talkative. Your ruling planet Mercury gives you a sharp mind and a gift for words. As an air sign, you live largely in the world of ideas. You learn fast and enjoy many subjects at once. Your charm and humour make you welcome company wherever you go. Like the Twins of your sign, you may show two sides, and your moods can change quickly. You may start many things and finish only a few. You may also worry or grow restless when your days lack variety. You adapt easily to new people and places. Your versatility is a real strength. You will do best when you learn to focus your bright mind on one goal at a time.</source>
        <translation>আপনি উপস্থিতবুদ্ধিসম্পন্ন, কৌতূহলী ও কথাপ্রিয়। আপনার অধিপতি গ্রহ বুধ আপনাকে তীক্ষ্ণ বুদ্ধি আর কথার দক্ষতা দেয়। বায়ু তত্ত্বের রাশি হিসেবে আপনি অনেকটাই ভাবনার জগতে বাস করেন। আপনি দ্রুত শেখেন এবং একসঙ্গে অনেক বিষয় উপভোগ করেন। আপনার আকর্ষণ আর রসবোধের জন্য আপনি যেখানেই যান, সবাই আপনার সঙ্গ পছন্দ করে। আপনার রাশির যমজের মতো আপনার দুটি দিক দেখা যেতে পারে, আর আপনার মেজাজ দ্রুত বদলাতে পারে। আপনি অনেক কাজ শুরু করে তার অল্প কয়েকটিই শেষ করতে পারেন। দিনগুলিতে বৈচিত্র্য না থাকলে আপনি দুশ্চিন্তায় পড়তে বা অস্থির হয়ে উঠতে পারেন। নতুন মানুষ ও নতুন জায়গার সঙ্গে আপনি সহজেই মানিয়ে নেন। আপনার বহুমুখিতা সত্যিকারের শক্তি। নিজের উজ্জ্বল বুদ্ধিকে একবারে একটি লক্ষ্যে কেন্দ্রীভূত করতে শিখলে আপনি সবচেয়ে ভালো করবেন।</translation>
    </message>
    <message>
        <source>You shine in careers that use your mind and your tongue, such as writing &amp; media, teaching, sales, travel, trade, broking or computing. Your income may come from more than one source. You earn well but may spend on impulse.</source>
        <translation>যে পেশায় আপনার বুদ্ধি আর কথা বলার ক্ষমতা কাজে লাগে, যেমন লেখালেখি ও সংবাদমাধ্যম, শিক্ষকতা, বিক্রি, ভ্রমণ, ব্যবসা, দালালি বা কম্পিউটারের কাজ, সেখানে আপনি উজ্জ্বল হয়ে ওঠেন। আপনার আয় একাধিক উৎস থেকে আসতে পারে। আপনি ভালো উপার্জন করেন, তবে ঝোঁকের মাথায় খরচ করে ফেলতে পারেন।</translation>
    </message>
    <message>
        <source>You need a partner who shares your interests and keeps your mind busy. Your love of variety may make you slow to settle down. Once you do, you are a playful, witty spouse. You will enjoy lively talks with your children.</source>
        <translation>আপনার এমন সঙ্গী দরকার, যিনি আপনার আগ্রহের শরিক হন এবং আপনার মনকে ব্যস্ত রাখেন। বৈচিত্র্যের প্রতি ভালোবাসার কারণে থিতু হতে আপনার দেরি হতে পারে। একবার থিতু হলে আপনি হয়ে ওঠেন রসিক, কৌতুকপ্রিয় জীবনসঙ্গী। সন্তানদের সঙ্গে প্রাণবন্ত আলাপ আপনি উপভোগ করবেন।</translation>
    </message>
    <message>
        <source>Your shoulders, arms and lungs need care. You may suffer from nervous tension, coughs or stiff shoulders.</source>
        <translation>আপনার কাঁধ, বাহু ও ফুসফুসের যত্ন দরকার। আপনার স্নায়ুর চাপ, কাশি বা কাঁধ আড়ষ্ট হয়ে যাওয়ার সমস্যা হতে পারে।</translation>
    </message>
    <message>
        <source>You are of medium height with a rounded face and soft features. Your chest may be broad and your complexion pale, with gentle eyes.</source>
        <translation>আপনার উচ্চতা মাঝারি, মুখ গোলগাল ও মুখশ্রী কোমল। আপনার বুক চওড়া ও গায়ের রং ফ্যাকাশে হতে পারে, আর চোখে নম্র দৃষ্টি।</translation>
    </message>
    <message>
        <source>You are sensitive, caring and deeply emotional. Your ruling planet, the Moon, makes your moods rise and fall like the tides. As a water sign, you feel things deeply. You are intuitive and can sense what others need. You are loyal and protective toward those you love. Your memory is strong, especially for feelings. Like the Crab, you may hide a soft heart behind a hard shell. You may also take criticism too personally. You may cling to the past and find it hard to let go. You are imaginative and have a fine sense of humour. Your care for others is your great gift. You will grow strong by trusting yourself.</source>
        <translation>আপনি সংবেদনশীল, যত্নশীল ও গভীরভাবে আবেগপ্রবণ। আপনার অধিপতি গ্রহ চন্দ্র জোয়ার-ভাটার মতো আপনার মেজাজকে ওঠায়-নামায়। জল তত্ত্বের রাশি হিসেবে আপনি সবকিছু গভীরভাবে অনুভব করেন। আপনার অন্তর্দৃষ্টি প্রখর, আর অন্যদের কী দরকার তা আপনি টের পান। যাঁদের ভালোবাসেন, তাঁদের প্রতি আপনি বিশ্বস্ত এবং তাঁদের আগলে রাখেন। আপনার স্মৃতিশক্তি প্রবল, বিশেষ করে অনুভূতির ব্যাপারে। কাঁকড়ার মতো আপনি শক্ত খোলসের আড়ালে নরম মন লুকিয়ে রাখতে পারেন। সমালোচনাকেও আপনি বেশি ব্যক্তিগতভাবে নিয়ে ফেলতে পারেন। আপনি অতীত আঁকড়ে থাকতে পারেন এবং তা ছেড়ে দেওয়া আপনার কাছে কঠিন মনে হতে পারে। আপনি কল্পনাপ্রবণ এবং আপনার রসবোধ চমৎকার। অন্যদের প্রতি আপনার যত্নই আপনার মহৎ গুণ। নিজের ওপর আস্থা রেখে আপনি শক্তিশালী হয়ে উঠবেন।</translation>
    </message>
    <message>
        <source>You do well in nursing, catering, hotels, teaching, social work, real estate or any caring work. You are thrifty and like to save for a secure future, for your family and yourself.</source>
        <translation>নার্সিং, খাদ্য পরিবেশন, হোটেল, শিক্ষকতা, সমাজসেবা, জমিজমা ও আবাসন বা যেকোনো সেবামূলক কাজে আপনি ভালো করেন। আপনি মিতব্যয়ী, আর নিজের ও পরিবারের নিরাপদ ভবিষ্যতের জন্য সঞ্চয় করতে ভালোবাসেন।</translation>
    </message>
    <message>
        <source>You are a tender, devoted partner who longs for a secure marriage. Your home is your refuge, and you love to make it warm. You will be a loving parent, and your children will feel safe. Family ties mean a great deal to you.</source>
        <translation>আপনি কোমল, নিবেদিত সঙ্গী, যিনি নিরাপদ দাম্পত্যের আকাঙ্ক্ষা করেন। আপনার ঘর আপনার আশ্রয়, আর তাকে উষ্ণ করে তুলতে আপনি ভালোবাসেন। আপনি হবেন স্নেহময় অভিভাবক, আর আপনার সন্তানেরা নিজেদের নিরাপদ মনে করবে। পারিবারিক বন্ধন আপনার কাছে অনেক বড় ব্যাপার।</translation>
    </message>
    <message>
        <source>Your chest, breasts and lungs are sensitive areas. You may suffer from coughs, chest colds or digestive upsets when you are worried. Rest and calm will help you stay well.</source>
        <translation>আপনার বুক, স্তন ও ফুসফুস সংবেদনশীল অঙ্গ। দুশ্চিন্তায় থাকলে আপনার কাশি, বুকে সর্দি বসা বা হজমের গোলমাল হতে পারে। বিশ্রাম আর শান্ত মন আপনাকে সুস্থ থাকতে সাহায্য করবে।</translation>
    </message>
    <message>
        <source>You are tall with a strong, well-built frame and a proud bearing. Your shoulders are broad, your eyes bright, and your hair may be thick.</source>
        <translation>আপনি লম্বা, আপনার গড়ন মজবুত ও সুঠাম, আর চালচলনে গর্বিত ভাব। আপনার কাঁধ চওড়া, চোখ উজ্জ্বল, আর চুল ঘন হতে পারে।</translation>
    </message>
    <message>
        <source>You are proud, generous and full of warmth. Your ruling planet, the Sun, gives you confidence and a natural air of authority. As a fire sign, you have great energy and a zest for life. You like to lead, and others often look to you to take charge when times are hard. You are loyal and protective toward your friends and family. Your heart is big, and you will gladly help those in need. You have a strong sense of honour and keep your word. Like the Lion of your sign, you may expect respect and may be hurt when it is not given. You may be vain at times or dislike criticism. Praise and attention please you. Your creativity and flair for drama are strong. You will shine brightest when you use your gifts to serve others.</source>
        <translation>আপনি আত্মমর্যাদাসম্পন্ন, উদার ও উষ্ণ হৃদয়ের মানুষ। আপনার অধিপতি গ্রহ সূর্য আপনাকে আত্মবিশ্বাস আর সহজাত কর্তৃত্বের ভাব দেয়। অগ্নি তত্ত্বের রাশি হিসেবে আপনার আছে প্রচুর উদ্যম আর জীবনের প্রতি উচ্ছ্বাস। আপনি নেতৃত্ব দিতে ভালোবাসেন, আর কঠিন সময়ে অন্যরা প্রায়ই আশা করে আপনিই হাল ধরবেন। আপনি বন্ধু ও পরিবারের প্রতি বিশ্বস্ত এবং তাঁদের আগলে রাখেন। আপনার মন বড়, আর বিপদে পড়া মানুষকে আপনি সানন্দে সাহায্য করবেন। আপনার সম্মানবোধ প্রবল এবং আপনি কথা রাখেন। আপনার রাশির সিংহের মতো আপনি সম্মান প্রত্যাশা করতে পারেন এবং তা না পেলে আঘাত পেতে পারেন। কখনো কখনো আপনি অহংকারী হতে পারেন বা সমালোচনা অপছন্দ করতে পারেন। প্রশংসা আর মনোযোগ আপনাকে খুশি করে। আপনার সৃজনশীলতা আর নাটকীয়তার প্রতিভা প্রবল। নিজের গুণগুলি অন্যদের সেবায় লাগালে আপনি সবচেয়ে উজ্জ্বল হয়ে উঠবেন।</translation>
    </message>
    <message>
        <source>You are well suited to leadership roles in government, management, politics, the arts, theatre or entertainment, where you stand out. Your money comes through rank and status, and you may spend generously on gifts.</source>
        <translation>সরকার, ব্যবস্থাপনা, রাজনীতি, শিল্পকলা, নাট্যজগৎ বা বিনোদনের ক্ষেত্রে নেতৃত্বের ভূমিকা আপনার পক্ষে খুবই উপযুক্ত, যেখানে আপনি সবার মধ্যে আলাদা হয়ে ওঠেন। আপনার অর্থ আসে পদমর্যাদা ও প্রতিষ্ঠার মাধ্যমে, আর উপহারে আপনি দরাজ হাতে খরচ করতে পারেন।</translation>
    </message>
    <message>
        <source>You are a warm, romantic and loyal partner who loves to court in grand style. Your affection is open and generous, and you like to be adored in return. You will take pride in your marriage and your home. You love your children dearly and enjoy their success. Pride may cause quarrels, so humility will keep your family happy.</source>
        <translation>আপনি উষ্ণ, রোমান্টিক ও বিশ্বস্ত সঙ্গী, যিনি জাঁকজমকের সঙ্গে প্রেম নিবেদন করতে ভালোবাসেন। আপনার স্নেহ খোলামেলা ও উদার, আর বিনিময়ে আপনিও গভীর ভালোবাসা পেতে চান। নিজের দাম্পত্য আর ঘর নিয়ে আপনি গর্ববোধ করবেন। আপনি সন্তানদের গভীরভাবে ভালোবাসেন এবং তাদের সাফল্যে আনন্দ পান। অহংকার ঝগড়ার কারণ হতে পারে, তাই বিনয় আপনার পরিবারকে সুখী রাখবে।</translation>
    </message>
    <message>
        <source>Your heart and stomach need care. You may suffer from heart strain, acidity or back pain when you push yourself too hard.</source>
        <translation>আপনার হৃদয় ও পাকস্থলীর যত্ন দরকার। নিজের ওপর বেশি চাপ দিলে আপনার হৃৎপিণ্ডে চাপ, অম্বল বা পিঠে ব্যথা হতে পারে।</translation>
    </message>
    <message>
        <source>You are tall and slender with a neat, well-proportioned figure. Your features are delicate, and you may look younger than your age.</source>
        <translation>আপনি লম্বা ও ছিপছিপে, আপনার দেহ পরিপাটি ও সুগঠিত। আপনার মুখশ্রী সূক্ষ্ম, আর আপনাকে বয়সের চেয়ে কম বয়সী দেখাতে পারে।</translation>
    </message>
    <message>
        <source>You are modest, intelligent and careful in all you do. Your ruling planet Mercury gives you a keen, analytical mind and a gift for detail. As an earth sign, you are practical and like to see useful results. You notice what others miss and can organise almost anything. You are hard-working and take your duties seriously. Your speech is clear, and you often express yourself well in writing. You like cleanliness, order and a healthy daily routine, and you care about diet and hygiene. You are helpful and will quietly serve others without seeking praise. Like the Virgin of your sign, you may be shy and reserved with strangers. You may also be too critical, of others and of yourself. Worry can creep in when things are not perfect. You may find it hard to relax and enjoy the moment. Your sharp mind and honest effort will bring you steady success and respect.</source>
        <translation>আপনি বিনয়ী, বুদ্ধিমান এবং সব কাজে সতর্ক। আপনার অধিপতি গ্রহ বুধ আপনাকে তীক্ষ্ণ, বিশ্লেষণী মন আর খুঁটিনাটিতে নজর দেওয়ার ক্ষমতা দেয়। পৃথ্বী তত্ত্বের রাশি হিসেবে আপনি বাস্তববাদী, কাজের ফল দেখতে ভালোবাসেন। অন্যদের চোখ যা এড়িয়ে যায়, আপনি তা লক্ষ করেন, আর প্রায় সবকিছুই গুছিয়ে ফেলতে পারেন। আপনি পরিশ্রমী এবং দায়িত্বকে গুরুত্ব দেন। আপনার কথা স্পষ্ট, আর লেখায় প্রায়ই নিজেকে ভালোভাবে প্রকাশ করেন। আপনি পরিচ্ছন্নতা, শৃঙ্খলা আর স্বাস্থ্যকর দিনযাপন পছন্দ করেন, খাদ্যাভ্যাস ও স্বাস্থ্যবিধিতে খেয়াল রাখেন। আপনি উপকারী, প্রশংসার আশা না করে নীরবে অন্যদের সেবা করেন। আপনার রাশির কুমারীর মতো অপরিচিতদের সঙ্গে আপনি লাজুক ও চাপা হতে পারেন। অন্যদের ও নিজের প্রতি বেশি সমালোচনাপ্রবণও হতে পারেন। সবকিছু নিখুঁত না হলে দুশ্চিন্তা ঢুকে পড়তে পারে। নিশ্চিন্তে মুহূর্তটা উপভোগ করা আপনার পক্ষে কঠিন হতে পারে। আপনার তীক্ষ্ণ বুদ্ধি আর সৎ প্রচেষ্টা আপনাকে স্থায়ী সাফল্য ও সম্মান এনে দেবে।</translation>
    </message>
    <message>
        <source>You suit accounting, research, medicine, editing, teaching or careful analysis. You manage money wisely and watch every cost.</source>
        <translation>হিসাবরক্ষণ, গবেষণা, চিকিৎসা, সম্পাদনা, শিক্ষকতা বা সূক্ষ্ম বিশ্লেষণের কাজ আপনার উপযুক্ত। আপনি বুদ্ধি খাটিয়ে অর্থ সামলান এবং প্রতিটি খরচের দিকে নজর রাখেন।</translation>
    </message>
    <message>
        <source>You may be shy in love, but you are loyal once committed. Your care shows in small, practical deeds. You keep a tidy, orderly and peaceful home.</source>
        <translation>প্রেমে আপনি লাজুক হতে পারেন, তবে একবার কথা দিলে বিশ্বস্ত থাকেন। আপনার যত্ন ফুটে ওঠে ছোট ছোট, কাজের কাজে। আপনি ঘর পরিপাটি, গোছানো ও শান্ত রাখেন।</translation>
    </message>
    <message>
        <source>Your abdomen and bowels are sensitive. You may suffer from indigestion or nerves.</source>
        <translation>আপনার পেট ও অন্ত্র সংবেদনশীল। আপনার বদহজম বা স্নায়বিক অস্থিরতা হতে পারে।</translation>
    </message>
    <message>
        <source>You are tall and graceful with a well-balanced figure. Your face is attractive and pleasant, and your smile is charming. You have a fine, clear complexion.</source>
        <translation>আপনি লম্বা ও লাবণ্যময়, আপনার গড়ন সুষম। আপনার মুখ আকর্ষণীয় ও মিষ্টি, আর হাসি মনোমুগ্ধকর। আপনার গায়ের রং সুন্দর ও উজ্জ্বল।</translation>
    </message>
    <message>
        <source>You are charming, fair-minded and sociable. Your ruling planet Venus gives you grace, good manners and a love of art and beauty. As an air sign, you think clearly and enjoy sharing ideas. You seek harmony and dislike quarrels or crude behaviour. Like the Balance of your sign, you weigh every side before you decide. You have a strong sense of justice and will stand up for what is fair. Your tact makes you a natural peacemaker. Your words are pleasant, and you seldom give offence. Company pleases you, and you rarely like to be alone for long. You may find it hard to make up your mind, and chances can slip away while you hesitate. You may also try too hard to please others. Your refined taste shows in your dress and your home. You will find success when you trust your own judgment.</source>
        <translation>আপনি মনোমুগ্ধকর, ন্যায়পরায়ণ ও মিশুক। আপনার অধিপতি গ্রহ শুক্র আপনাকে লাবণ্য, ভদ্র আচরণ আর শিল্প ও সৌন্দর্যের প্রতি ভালোবাসা দেয়। বায়ু তত্ত্বের রাশি হিসেবে আপনি স্পষ্টভাবে ভাবেন এবং চিন্তা ভাগ করে নিতে ভালোবাসেন। আপনি সম্প্রীতি চান, আর ঝগড়া বা রুক্ষ আচরণ অপছন্দ করেন। আপনার রাশির দাঁড়িপাল্লার মতো সিদ্ধান্ত নেওয়ার আগে আপনি প্রতিটি দিক ওজন করে দেখেন। আপনার ন্যায়বোধ প্রবল, আর যা ন্যায্য তার পক্ষে আপনি রুখে দাঁড়াবেন। আপনার কৌশলী ব্যবহার আপনাকে স্বভাবতই শান্তি স্থাপনকারী করে তোলে। আপনার কথা মধুর, আর আপনি কদাচিৎ কাউকে আঘাত দেন। মানুষের সঙ্গ আপনাকে আনন্দ দেয়, আর বেশিক্ষণ একা থাকতে আপনার কদাচিৎ ভালো লাগে। মনস্থির করা আপনার কাছে কঠিন হতে পারে, আর আপনার দ্বিধার মধ্যেই সুযোগ হাতছাড়া হয়ে যেতে পারে। অন্যদের খুশি করতে আপনি অতিরিক্ত চেষ্টাও করতে পারেন। আপনার পরিশীলিত রুচি আপনার পোশাক আর ঘরে ফুটে ওঠে। নিজের বিচারবুদ্ধির ওপর আস্থা রাখলে আপনি সাফল্য পাবেন।</translation>
    </message>
    <message>
        <source>You do well in law, diplomacy, design, fashion, the arts, beauty or public relations. Your income can be good, but you may spend freely on beautiful things.</source>
        <translation>আইন, কূটনীতি, নকশা, ফ্যাশন, শিল্পকলা, রূপচর্চা বা জনসংযোগে আপনি ভালো করেন। আপনার আয় ভালো হতে পারে, তবে সুন্দর জিনিসের পেছনে আপনি অকাতরে খরচ করতে পারেন।</translation>
    </message>
    <message>
        <source>You are romantic and happiest when married to a loving partner. Your home is elegant and peaceful. You will be a gentle, fair parent who avoids harsh words. Marriage brings out your best.</source>
        <translation>আপনি রোমান্টিক, আর ভালোবাসার সঙ্গীর সঙ্গে বিবাহিত জীবনেই সবচেয়ে সুখী। আপনার ঘর রুচিশীল ও শান্ত। আপনি হবেন নম্র, ন্যায়পরায়ণ অভিভাবক, যিনি কড়া কথা এড়িয়ে চলেন। বিয়ে আপনার সেরা গুণগুলিকে বের করে আনে।</translation>
    </message>
    <message>
        <source>Your lower abdomen, groin and kidneys need care. You may have bladder trouble or lower back pain.</source>
        <translation>আপনার তলপেট, কুঁচকি ও কিডনির যত্ন দরকার। আপনার মূত্রাশয়ের সমস্যা বা কোমরের নিচের দিকে ব্যথা হতে পারে।</translation>
    </message>
    <message>
        <source>You are tall with a strong, firm build. Your eyes are dark and piercing, and your gaze can be magnetic.</source>
        <translation>আপনি লম্বা, আপনার গড়ন মজবুত ও দৃঢ়। আপনার চোখ কালো ও অন্তর্ভেদী, আর আপনার দৃষ্টিতে চুম্বকের মতো আকর্ষণ থাকতে পারে।</translation>
    </message>
    <message>
        <source>You are intense, determined and strong-willed. Your ruling planet Mars gives you courage, stamina and a fighting spirit. As a water sign, you feel things deeply, though you rarely show it. You are secretive and keep your plans to yourself until the time is right. You have sharp insight and can read people easily. Your loyalty to those you trust is complete. Once you have set a goal, you never give up. Like the Scorpion of your sign, you may sting when you are hurt or betrayed. You may be jealous or possessive at times. You may also find it hard to forgive. Your interest in hidden things, such as research or the mysteries of life, runs deep. You have great powers of healing and renewal. You are brave in danger and calm when others panic. Your strength will carry you through any crisis.</source>
        <translation>আপনি তীব্র, দৃঢ়প্রতিজ্ঞ ও প্রবল ইচ্ছাশক্তির অধিকারী। আপনার অধিপতি গ্রহ মঙ্গল আপনাকে সাহস, সহ্যশক্তি আর লড়াকু মনোভাব দেয়। জল তত্ত্বের রাশি হিসেবে আপনি সবকিছু গভীরভাবে অনুভব করেন, যদিও তা কদাচিৎ প্রকাশ করেন। আপনি রহস্যপ্রিয়, আর সঠিক সময় না আসা পর্যন্ত পরিকল্পনা নিজের মধ্যেই রাখেন। আপনার অন্তর্দৃষ্টি তীক্ষ্ণ, আর মানুষকে আপনি সহজেই বুঝে ফেলেন। যাঁদের আপনি বিশ্বাস করেন, তাঁদের প্রতি আপনার আনুগত্য সম্পূর্ণ। একবার লক্ষ্য স্থির করলে আপনি কখনো হাল ছাড়েন না। আপনার রাশির কাঁকড়াবিছের মতো আঘাত পেলে বা প্রতারিত হলে আপনি হুল ফোটাতে পারেন। কখনো কখনো আপনি ঈর্ষাপরায়ণ বা অধিকারপ্রবণ হতে পারেন। ক্ষমা করাও আপনার কাছে কঠিন মনে হতে পারে। গবেষণা বা জীবনের রহস্যের মতো গোপন বিষয়ে আপনার আগ্রহ গভীর। আপনার মধ্যে নিরাময় ও নবজীবনের বিপুল শক্তি আছে। বিপদে আপনি নির্ভীক, আর অন্যরা আতঙ্কিত হলেও আপনি শান্ত থাকেন। আপনার শক্তি আপনাকে যেকোনো সংকট পার করিয়ে দেবে।</translation>
    </message>
    <message>
        <source>You excel in research, medicine, surgery, detective or police work, insurance, mining and any field that deals with secrets or hidden resources. You are shrewd with money and may keep savings that others know nothing about. Finances tend to improve after mid-life.</source>
        <translation>গবেষণা, চিকিৎসা, শল্যচিকিৎসা, গোয়েন্দা বা পুলিশের কাজ, বিমা, খনি এবং গোপন বিষয় বা লুকানো সম্পদ নিয়ে কাজ হয় এমন যেকোনো ক্ষেত্রে আপনি দারুণ সফল হন। টাকাপয়সার ব্যাপারে আপনি চতুর, আর এমন সঞ্চয় রাখতে পারেন যার কথা অন্যরা কিছুই জানে না। মধ্যবয়সের পর সাধারণত আপনার আর্থিক অবস্থার উন্নতি হয়।</translation>
    </message>
    <message>
        <source>You love with great passion and expect total loyalty in return. Your feelings run deep, and you may be jealous if you feel neglected. You are a devoted spouse who guards the home and family fiercely. You will be a protective parent. Trust is the key to your happy marriage.</source>
        <translation>আপনি গভীর আবেগ দিয়ে ভালোবাসেন এবং বিনিময়ে পূর্ণ আনুগত্য আশা করেন। আপনার অনুভূতি গভীর, আর অবহেলিত বোধ করলে আপনি ঈর্ষান্বিত হতে পারেন। আপনি নিবেদিতপ্রাণ জীবনসঙ্গী, যিনি ঘর ও পরিবারকে প্রাণপণে রক্ষা করেন। আপনি হবেন সন্তানদের আগলে রাখা অভিভাবক। বিশ্বাসই আপনার সুখী দাম্পত্যের চাবিকাঠি।</translation>
    </message>
    <message>
        <source>Your reproductive and urinary organs are sensitive. You may suffer from infections or bladder complaints.</source>
        <translation>আপনার প্রজনন ও মূত্রতন্ত্রের অঙ্গ সংবেদনশীল। আপনার সংক্রমণ বা মূত্রাশয়ের সমস্যা হতে পারে।</translation>
    </message>
    <message>
        <source>You are of average height with a well-proportioned, athletic build and strong thighs. Your face is open and cheerful, with a high forehead and bright, honest eyes.</source>
        <translation>আপনার উচ্চতা মাঝারি, গড়ন সুঠাম ও খেলোয়াড়সুলভ, আর ঊরু মজবুত। আপনার মুখ খোলামেলা ও হাসিখুশি, কপাল উঁচু, আর চোখ উজ্জ্বল ও সরল।</translation>
    </message>
    <message>
        <source>You are cheerful, honest and optimistic. Your ruling planet Jupiter gives you wisdom and faith. As a fire sign, you are lively and bold. You love freedom, open spaces and travel to distant lands. You enjoy learning about religion, law and philosophy. Your sense of justice is strong. Like the Archer of your sign, you aim high and far. You may speak too bluntly. You may also promise more than you can give. You are generous and kind, and you enjoy helping others grow. Your good luck will grow with your wisdom.</source>
        <translation>আপনি হাসিখুশি, সৎ ও আশাবাদী। আপনার অধিপতি গ্রহ বৃহস্পতি আপনাকে প্রজ্ঞা ও বিশ্বাস দেয়। অগ্নি তত্ত্বের রাশি হিসেবে আপনি প্রাণবন্ত ও সাহসী। আপনি স্বাধীনতা, খোলা জায়গা আর দূর দেশে ভ্রমণ ভালোবাসেন। ধর্ম, আইন ও দর্শন সম্পর্কে জানতে আপনার ভালো লাগে। আপনার ন্যায়বোধ প্রবল। আপনার রাশির ধনুর্ধরের মতো আপনি উঁচুতে ও দূরে লক্ষ্য স্থির করেন। আপনি বড্ড স্পষ্ট কথা বলে ফেলতে পারেন। যতটা দিতে পারেন, তার চেয়ে বেশি প্রতিশ্রুতিও দিয়ে ফেলতে পারেন। আপনি উদার ও দয়ালু, আর অন্যদের বেড়ে উঠতে সাহায্য করতে ভালোবাসেন। আপনার প্রজ্ঞার সঙ্গে সঙ্গে আপনার সৌভাগ্যও বাড়বে।</translation>
    </message>
    <message>
        <source>You do well as a teacher, lawyer, priest, professor, publisher, travel agent or sports coach, or in any work that involves ideas and travel. Your luck with money is often good. You are generous and may give freely, so save some for later.</source>
        <translation>শিক্ষক, আইনজীবী, পুরোহিত, অধ্যাপক, প্রকাশক, ভ্রমণ এজেন্ট বা ক্রীড়া প্রশিক্ষক হিসেবে, কিংবা ভাবনা ও ভ্রমণ জড়িত যেকোনো কাজে আপনি ভালো করেন। টাকাপয়সার ব্যাপারে আপনার ভাগ্য প্রায়ই ভালো থাকে। আপনি উদার এবং মুক্তহস্তে দান করতে পারেন, তাই কিছু ভবিষ্যতের জন্য জমিয়ে রাখুন।</translation>
    </message>
    <message>
        <source>You need a partner who gives you freedom and shares your love of adventure. Your honesty and good humour make romance fun. You may delay marriage until you feel ready to settle. You will be a kind, encouraging parent who teaches your children high ideals. Friends and guests are always welcome in your home.</source>
        <translation>আপনার এমন সঙ্গী দরকার, যিনি আপনাকে স্বাধীনতা দেন এবং অ্যাডভেঞ্চারের প্রতি আপনার ভালোবাসার শরিক হন। আপনার সততা আর রসবোধ প্রেমকে আনন্দময় করে তোলে। থিতু হওয়ার জন্য প্রস্তুত মনে না হওয়া পর্যন্ত আপনি বিয়ে পিছিয়ে দিতে পারেন। আপনি হবেন দয়ালু, উৎসাহদাতা অভিভাবক, যিনি সন্তানদের উঁচু আদর্শ শেখান। আপনার ঘরে বন্ধু ও অতিথিদের সবসময় স্বাগত।</translation>
    </message>
    <message>
        <source>Your thighs, hips and liver are the areas to watch. You may suffer from sciatica, hip strain or liver trouble if you overeat. Regular exercise will keep you fit.</source>
        <translation>আপনার ঊরু, নিতম্ব ও যকৃতের দিকে নজর রাখা দরকার। অতিরিক্ত খেলে আপনার সায়াটিকা, নিতম্বে টান বা যকৃতের সমস্যা হতে পারে। নিয়মিত ব্যায়াম আপনাকে সুস্থ রাখবে।</translation>
    </message>
    <message>
        <source>You are of average height with a lean, bony frame. Your face is serious, with sharp features and a thin nose.</source>
        <translation>আপনার উচ্চতা মাঝারি, গড়ন রোগা ও হাড়ের কাঠামো স্পষ্ট। আপনার মুখ গম্ভীর, মুখশ্রী তীক্ষ্ণ আর নাক সরু।</translation>
    </message>
    <message>
        <source>You are ambitious, disciplined and hard-working. Your ruling planet Saturn gives you patience, endurance and a strong sense of duty. As an earth sign, you are practical and realistic. You plan carefully and climb steadily toward your goals. You are reliable and keep your word. You respect tradition and those in authority. Your sense of responsibility is strong, even from a young age. Like the Crocodile of your sign, you can wait patiently for the right moment. You may seem cold or reserved to those who do not know you. You may also worry too much and expect the worst. Thrift comes naturally to you. You often grow happier and more relaxed as you get older. Your persistence will bring you lasting success.</source>
        <translation>আপনি উচ্চাকাঙ্ক্ষী, শৃঙ্খলাপরায়ণ ও পরিশ্রমী। আপনার অধিপতি গ্রহ শনি আপনাকে ধৈর্য, সহনশীলতা আর প্রবল কর্তব্যবোধ দেয়। পৃথ্বী তত্ত্বের রাশি হিসেবে আপনি বাস্তববাদী ও বাস্তবসচেতন। আপনি সাবধানে পরিকল্পনা করেন এবং ধাপে ধাপে লক্ষ্যের দিকে এগিয়ে যান। আপনি নির্ভরযোগ্য এবং কথা রাখেন। আপনি ঐতিহ্য আর ক্ষমতায় থাকা মানুষদের সম্মান করেন। ছোটবেলা থেকেই আপনার দায়িত্ববোধ প্রবল। আপনার রাশির কুমিরের মতো আপনি সঠিক মুহূর্তের জন্য ধৈর্য ধরে অপেক্ষা করতে পারেন। যাঁরা আপনাকে চেনেন না, তাঁদের কাছে আপনাকে শীতল বা চাপা স্বভাবের মনে হতে পারে। আপনি বেশি দুশ্চিন্তা করতে এবং সবচেয়ে খারাপটাই আশা করতে পারেন। মিতব্যয়িতা আপনার কাছে স্বাভাবিক। বয়স বাড়ার সঙ্গে সঙ্গে আপনি প্রায়ই আরও সুখী ও নিশ্চিন্ত হয়ে ওঠেন। আপনার অধ্যবসায় আপনাকে স্থায়ী সাফল্য এনে দেবে।</translation>
    </message>
    <message>
        <source>You do well in business, government, administration, engineering, mining or construction. You handle money carefully and will build lasting wealth slowly but surely.</source>
        <translation>ব্যবসা, সরকারি কাজ, প্রশাসন, প্রকৌশল, খনি বা নির্মাণকাজে আপনি ভালো করেন। আপনি সাবধানে অর্থ সামলান এবং ধীরে কিন্তু নিশ্চিতভাবে স্থায়ী সম্পদ গড়ে তুলবেন।</translation>
    </message>
    <message>
        <source>You may be cautious in love and slow to show your feelings. Your loyalty, once given, is deep and lasting. You often marry for stability and may choose a mature partner. You take your duties to your family seriously and will work hard to provide for them. Your home is orderly and secure. Warmth grows in your marriage as the years pass.</source>
        <translation>প্রেমে আপনি সাবধানী হতে পারেন এবং অনুভূতি প্রকাশে দেরি করতে পারেন। একবার কাউকে আনুগত্য দিলে তা গভীর ও স্থায়ী হয়। আপনি প্রায়ই স্থিতিশীলতার জন্য বিয়ে করেন এবং পরিণত কোনো সঙ্গী বেছে নিতে পারেন। পরিবারের প্রতি দায়িত্বকে আপনি গুরুত্ব দেন এবং তাদের ভরণপোষণের জন্য কঠোর পরিশ্রম করবেন। আপনার ঘর গোছানো ও নিরাপদ। বছর যত যায়, আপনার দাম্পত্যে উষ্ণতা তত বাড়ে।</translation>
    </message>
    <message>
        <source>Your knees, joints and bones need care. You may suffer from stiffness, rheumatism or dry skin.</source>
        <translation>আপনার হাঁটু, অস্থিসন্ধি ও হাড়ের যত্ন দরকার। আপনার আড়ষ্টতা, বাত বা শুষ্ক ত্বকের সমস্যা হতে পারে।</translation>
    </message>
    <message>
        <source>You are likely to be short to medium in height with a sturdy, well-formed build. Your face is pleasant and often attractive, with a clear complexion and a friendly expression. Quiet dignity marks the way you move.</source>
        <translation>সম্ভবত আপনার উচ্চতা খাটো থেকে মাঝারি, আর আপনার গড়ন মজবুত ও সুগঠিত। আপনার মুখ মিষ্টি এবং প্রায়ই আকর্ষণীয়, গায়ের রং পরিষ্কার আর মুখভাব বন্ধুত্বপূর্ণ। আপনার চলাফেরায় এক শান্ত মর্যাদা ফুটে ওঠে।</translation>
    </message>
    <message>
        <source>You are friendly, original and independent. Your ruling planet Saturn gives you patience and a serious mind. As an air sign, you love ideas and new ways of thinking. You care about humanity and wish to make the world better. You make friends easily with people from all walks of life. Your mind is inventive and often ahead of its time. Like the Water Carrier, you pour out your gifts for others. You may seem detached or aloof in personal matters. You may also be stubborn once your mind is made up. You value truth and freedom above comfort and tradition. Your vision of a better future will inspire many people.</source>
        <translation>আপনি বন্ধুভাবাপন্ন, মৌলিক চিন্তার অধিকারী ও স্বাধীনচেতা। আপনার অধিপতি গ্রহ শনি আপনাকে ধৈর্য আর গম্ভীর মন দেয়। বায়ু তত্ত্বের রাশি হিসেবে আপনি নতুন ভাবনা আর নতুন চিন্তাপদ্ধতি ভালোবাসেন। মানবজাতির কথা আপনি ভাবেন এবং পৃথিবীকে আরও ভালো করে তুলতে চান। সব স্তরের মানুষের সঙ্গে আপনি সহজেই বন্ধুত্ব করেন। আপনার মন উদ্ভাবনী এবং প্রায়ই নিজের সময়ের চেয়ে এগিয়ে থাকে। জলবাহকের মতো আপনি অন্যদের জন্য নিজের গুণ উজাড় করে দেন। ব্যক্তিগত ব্যাপারে আপনাকে নির্লিপ্ত বা দূরের মানুষ মনে হতে পারে। একবার মনস্থির করলে আপনি জেদিও হতে পারেন। আরাম আর প্রথার চেয়ে সত্য আর স্বাধীনতাকে আপনি বেশি মূল্য দেন। উন্নততর ভবিষ্যতের যে স্বপ্ন আপনি দেখেন, তা বহু মানুষকে অনুপ্রাণিত করবে।</translation>
    </message>
    <message>
        <source>You are suited to science, technology, research, social work, astrology or any work that serves a group or a cause. You earn steadily and may spend your money on friends or on helping others.</source>
        <translation>বিজ্ঞান, প্রযুক্তি, গবেষণা, সমাজসেবা, জ্যোতিষ বা কোনো গোষ্ঠী বা আদর্শের সেবা করে এমন যেকোনো কাজ আপনার উপযুক্ত। আপনি নিয়মিত উপার্জন করেন, আর বন্ধুদের জন্য বা অন্যদের সাহায্যে অর্থ খরচ করতে পারেন।</translation>
    </message>
    <message>
        <source>You value friendship in love and need a partner who respects your freedom. Your marriage works best as an equal partnership. You will be a fair, open-minded parent who listens.</source>
        <translation>প্রেমে আপনি বন্ধুত্বকে মূল্য দেন, আর আপনার এমন সঙ্গী দরকার, যিনি আপনার স্বাধীনতাকে সম্মান করেন। আপনার দাম্পত্য সমান অংশীদারিত্ব হলে সবচেয়ে ভালো চলে। আপনি হবেন ন্যায়পরায়ণ, উদারমনা অভিভাবক, যিনি মন দিয়ে কথা শোনেন।</translation>
    </message>
    <message>
        <source>Your calves, ankles and circulation need care. You may suffer from cramps, varicose veins or swollen ankles. You should keep active and not stand too long.</source>
        <translation>আপনার পায়ের ডিম, গোড়ালি ও রক্তসঞ্চালনের যত্ন দরকার। আপনার পেশিতে টান, ভেরিকোজ শিরা বা গোড়ালি ফোলার সমস্যা হতে পারে। আপনার সক্রিয় থাকা উচিত এবং বেশিক্ষণ দাঁড়িয়ে থাকা উচিত নয়।</translation>
    </message>
    <message>
        <source>You are likely to be short with a soft, fleshy build and small hands and feet. Your eyes are large and dreamy, and your complexion is pale and fair.</source>
        <translation>সম্ভবত আপনার উচ্চতা খাটো, গড়ন নরম ও মাংসল, আর হাত-পা ছোট। আপনার চোখ বড় ও স্বপ্নালু, আর গায়ের রং হালকা ও ফরসা।</translation>
    </message>
    <message>
        <source>You are kind, gentle and deeply compassionate. Your ruling planet Jupiter gives you wisdom, faith and a generous heart. As a water sign, you are emotional and highly intuitive. You feel the pain of others and will help anyone in need. Your imagination is rich, and you may have artistic or musical talent. Spiritual life and quiet reflection draw you strongly. Like the Double Fish of your sign, you may swim in two directions at once. You may lack confidence or find it hard to make decisions. You may also escape into dreams when life is harsh. You are humble, patient and easy to please. You forgive easily and hate to hurt anyone. Your faith will guide you through every difficulty.</source>
        <translation>আপনি দয়ালু, নম্র ও গভীরভাবে সহমর্মী। আপনার অধিপতি গ্রহ বৃহস্পতি আপনাকে প্রজ্ঞা, বিশ্বাস আর উদার হৃদয় দেয়। জল তত্ত্বের রাশি হিসেবে আপনি আবেগপ্রবণ এবং অত্যন্ত অন্তর্দৃষ্টিসম্পন্ন। আপনি অন্যদের কষ্ট অনুভব করেন এবং বিপদে পড়া যে কাউকে সাহায্য করবেন। আপনার কল্পনাশক্তি সমৃদ্ধ, আর আপনার মধ্যে শিল্প বা সংগীতের প্রতিভা থাকতে পারে। আধ্যাত্মিক জীবন আর নীরব চিন্তন আপনাকে প্রবলভাবে টানে। আপনার রাশির জোড়া মাছের মতো আপনি একসঙ্গে দুই দিকে সাঁতার কাটতে পারেন। আপনার আত্মবিশ্বাসের অভাব থাকতে পারে, বা সিদ্ধান্ত নেওয়া কঠিন মনে হতে পারে। জীবন কঠোর হলে আপনি স্বপ্নের জগতে পালিয়েও যেতে পারেন। আপনি বিনয়ী, ধৈর্যশীল এবং সহজেই সন্তুষ্ট হন। আপনি সহজেই ক্ষমা করেন এবং কাউকে আঘাত দিতে একেবারেই চান না। আপনার বিশ্বাস প্রতিটি বাধায় আপনাকে পথ দেখাবে।</translation>
    </message>
    <message>
        <source>You do well in medicine, nursing, charity, religion, music, art, film or work near water and the sea. Your generosity is great, and you may lend or give money too freely. You will gain most when you work with a practical partner.</source>
        <translation>চিকিৎসা, নার্সিং, দাতব্য কাজ, ধর্ম, সংগীত, শিল্পকলা, চলচ্চিত্র বা জল ও সমুদ্রের কাছাকাছি কাজে আপনি ভালো করেন। আপনার উদারতা বিশাল, আর আপনি বড্ড সহজে টাকা ধার বা দান করে ফেলতে পারেন। কোনো বাস্তববুদ্ধিসম্পন্ন অংশীদারের সঙ্গে কাজ করলে আপনি সবচেয়ে বেশি লাভবান হবেন।</translation>
    </message>
    <message>
        <source>You are romantic, tender and devoted in love. Your partner will find you caring and understanding. You may idealise the one you love, so choose with care. You will be a gentle, loving parent and make your home a peaceful haven. In return, your family will cherish your kindness and gentle care.</source>
        <translation>প্রেমে আপনি রোমান্টিক, কোমল ও নিবেদিতপ্রাণ। আপনার সঙ্গী আপনাকে যত্নশীল ও সহানুভূতিশীল হিসেবে পাবেন। যাঁকে ভালোবাসেন তাঁকে আপনি আদর্শ বলে ভেবে নিতে পারেন, তাই ভেবেচিন্তে বেছে নিন। আপনি হবেন নম্র, স্নেহময় অভিভাবক, আর আপনার ঘরকে শান্তির নীড় করে তুলবেন। বিনিময়ে আপনার পরিবার আপনার দয়া আর কোমল যত্নকে পরম মমতায় আগলে রাখবে।</translation>
    </message>
    <message>
        <source>Your feet are your weak point, and you may suffer from swollen feet, gout or corns. You should wear soft shoes and rest your feet.</source>
        <translation>পা আপনার দুর্বল জায়গা, আর আপনার পা ফোলা, গেঁটেবাত বা কড়া পড়ার সমস্যা হতে পারে। আপনার নরম জুতো পরা এবং পায়ের বিশ্রাম দেওয়া উচিত।</translation>
    </message>
    <message>
        <source>Mesha</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>মেষ</translation>
    </message>
    <message>
        <source>Mars</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>মঙ্গল</translation>
    </message>
    <message>
        <source>Aries</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>এরিজ</translation>
    </message>
    <message>
        <source>Fire</source>
        <extracomment>A value in a sign&apos;s profile, for Inborn Nature: the sign&apos;s element.</extracomment>
        <translation>অগ্নি</translation>
    </message>
    <message>
        <source>The Ram</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>ভেড়া</translation>
    </message>
    <message>
        <source>Red, Brown, Copper</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>লাল, বাদামি, তামাটে</translation>
    </message>
    <message>
        <source>Movable</source>
        <extracomment>A value in a sign&apos;s profile, for Type Of Sign: movable, fixed or dual.</extracomment>
        <translation>চর</translation>
    </message>
    <message>
        <source>Male</source>
        <extracomment>A value in a sign&apos;s profile, for Gender: a male or female sign.</extracomment>
        <translation>পুরুষ</translation>
    </message>
    <message>
        <source>Barren</source>
        <extracomment>A value in a sign&apos;s profile, for Barren / Fruitful: how fruitful the sign is.</extracomment>
        <translation>বন্ধ্যা</translation>
    </message>
    <message>
        <source>Kshatriya</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Caste: the sign&apos;s varna.</extracomment>
        <translation>ক্ষত্রিয়</translation>
    </message>
    <message>
        <source>Dwara</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Position: Dwara, Bahya or Garbha.</extracomment>
        <translation>দ্বার</translation>
    </message>
    <message>
        <source>Mineral (Dhatu)</source>
        <extracomment>A value in a sign&apos;s profile, for Constituent Character: mineral, vegetable or animal.</extracomment>
        <translation>খনিজ (ধাতু)</translation>
    </message>
    <message>
        <source>Head</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>মাথা</translation>
    </message>
    <message>
        <source>Short</source>
        <extracomment>A value in a sign&apos;s profile, for Physique: the build of people born under the sign.</extracomment>
        <translation>খাটো</translation>
    </message>
    <message>
        <source>Leo, Sagittarius, Gemini, Aquarius, Libra</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>সিংহ, ধনু, মিথুন, কুম্ভ, তুলা</translation>
    </message>
    <message>
        <source>Scorpio, Pisces, Cancer</source>
        <extracomment>A value in a sign&apos;s profile, for Not Compatible With: signs&apos; names.</extracomment>
        <translation>বৃশ্চিক, মীন, কর্কট</translation>
    </message>
    <message>
        <source>Monday, Tuesday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>সোমবার, মঙ্গলবার</translation>
    </message>
    <message>
        <source>East</source>
        <extracomment>A value in a sign&apos;s profile, for Best Direction: a compass direction.</extracomment>
        <translation>পূর্ব</translation>
    </message>
    <message>
        <source>Coral</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>প্রবাল</translation>
    </message>
    <message>
        <source>Night</source>
        <extracomment>A value in a sign&apos;s profile, for Best Period Of Activity: a time of day.</extracomment>
        <translation>রাত</translation>
    </message>
    <message>
        <source>Vrishabha</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>বৃষভ</translation>
    </message>
    <message>
        <source>Venus</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>শুক্র</translation>
    </message>
    <message>
        <source>Taurus</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>টরাস</translation>
    </message>
    <message>
        <source>Earth</source>
        <extracomment>A value in a sign&apos;s profile, for Inborn Nature: the sign&apos;s element.</extracomment>
        <translation>পৃথ্বী</translation>
    </message>
    <message>
        <source>The Bull</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>ষাঁড়</translation>
    </message>
    <message>
        <source>White</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>সাদা</translation>
    </message>
    <message>
        <source>Fixed</source>
        <extracomment>A value in a sign&apos;s profile, for Type Of Sign: movable, fixed or dual.</extracomment>
        <translation>স্থির</translation>
    </message>
    <message>
        <source>Female</source>
        <extracomment>A value in a sign&apos;s profile, for Gender: a male or female sign.</extracomment>
        <translation>স্ত্রী</translation>
    </message>
    <message>
        <source>Semi-Fruitful</source>
        <extracomment>A value in a sign&apos;s profile, for Barren / Fruitful: how fruitful the sign is.</extracomment>
        <translation>অর্ধ-ফলপ্রদ</translation>
    </message>
    <message>
        <source>Vaisya</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Caste: the sign&apos;s varna.</extracomment>
        <translation>বৈশ্য</translation>
    </message>
    <message>
        <source>Bahya</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Position: Dwara, Bahya or Garbha.</extracomment>
        <translation>বাহ্য</translation>
    </message>
    <message>
        <source>Vegetable (Moola)</source>
        <extracomment>A value in a sign&apos;s profile, for Constituent Character: mineral, vegetable or animal.</extracomment>
        <translation>উদ্ভিজ্জ (মূল)</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>মুখ</translation>
    </message>
    <message>
        <source>Cancer, Virgo, Scorpio, Capricorn, Pisces</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>কর্কট, কন্যা, বৃশ্চিক, মকর, মীন</translation>
    </message>
    <message>
        <source>Gemini, Aquarius, Libra</source>
        <extracomment>A value in a sign&apos;s profile, for Not Compatible With: signs&apos; names.</extracomment>
        <translation>মিথুন, কুম্ভ, তুলা</translation>
    </message>
    <message>
        <source>Thursday, Friday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>বৃহস্পতিবার, শুক্রবার</translation>
    </message>
    <message>
        <source>South</source>
        <extracomment>A value in a sign&apos;s profile, for Best Direction: a compass direction.</extracomment>
        <translation>দক্ষিণ</translation>
    </message>
    <message>
        <source>Pink, Green</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>গোলাপি, সবুজ</translation>
    </message>
    <message>
        <source>Diamond</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>হীরা</translation>
    </message>
    <message>
        <source>Mithuna</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>মিথুন</translation>
    </message>
    <message>
        <source>Mercury</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>বুধ</translation>
    </message>
    <message>
        <source>Gemini</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>জেমিনি</translation>
    </message>
    <message>
        <source>Air</source>
        <extracomment>A value in a sign&apos;s profile, for Inborn Nature: the sign&apos;s element.</extracomment>
        <translation>বায়ু</translation>
    </message>
    <message>
        <source>The Twins</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>যমজ</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>সবুজ</translation>
    </message>
    <message>
        <source>Mixed</source>
        <extracomment>A value in a sign&apos;s profile, for Type Of Sign: movable, fixed or dual.</extracomment>
        <translation>দ্বিস্বভাব</translation>
    </message>
    <message>
        <source>Sudra</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Caste: the sign&apos;s varna.</extracomment>
        <translation>শূদ্র</translation>
    </message>
    <message>
        <source>Garbha</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Position: Dwara, Bahya or Garbha.</extracomment>
        <translation>গর্ভ</translation>
    </message>
    <message>
        <source>Animal (Jeeva)</source>
        <extracomment>A value in a sign&apos;s profile, for Constituent Character: mineral, vegetable or animal.</extracomment>
        <translation>প্রাণী (জীব)</translation>
    </message>
    <message>
        <source>Shoulders</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>কাঁধ</translation>
    </message>
    <message>
        <source>Even</source>
        <extracomment>A value in a sign&apos;s profile, for Physique: the build of people born under the sign.</extracomment>
        <translation>মাঝারি</translation>
    </message>
    <message>
        <source>Aries, Leo, Libra, Sagittarius, Aquarius</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>মেষ, সিংহ, তুলা, ধনু, কুম্ভ</translation>
    </message>
    <message>
        <source>Taurus, Virgo, Capricorn</source>
        <extracomment>A value in a sign&apos;s profile, for Not Compatible With: signs&apos; names.</extracomment>
        <translation>বৃষ, কন্যা, মকর</translation>
    </message>
    <message>
        <source>Monday, Wednesday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>সোমবার, বুধবার</translation>
    </message>
    <message>
        <source>West</source>
        <extracomment>A value in a sign&apos;s profile, for Best Direction: a compass direction.</extracomment>
        <translation>পশ্চিম</translation>
    </message>
    <message>
        <source>Yellow, Purple, Blue</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>হলুদ, বেগুনি, নীল</translation>
    </message>
    <message>
        <source>Emerald</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>পান্না</translation>
    </message>
    <message>
        <source>Kataka</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>কর্কট</translation>
    </message>
    <message>
        <source>Moon</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>চন্দ্র</translation>
    </message>
    <message>
        <source>Cancer</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>ক্যান্সার</translation>
    </message>
    <message>
        <source>Water</source>
        <extracomment>A value in a sign&apos;s profile, for Inborn Nature: the sign&apos;s element.</extracomment>
        <translation>জল</translation>
    </message>
    <message>
        <source>The Crab</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>কাঁকড়া</translation>
    </message>
    <message>
        <source>Pink</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>গোলাপি</translation>
    </message>
    <message>
        <source>Fruitful</source>
        <extracomment>A value in a sign&apos;s profile, for Barren / Fruitful: how fruitful the sign is.</extracomment>
        <translation>ফলপ্রদ</translation>
    </message>
    <message>
        <source>Brahmana</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Caste: the sign&apos;s varna.</extracomment>
        <translation>ব্রাহ্মণ</translation>
    </message>
    <message>
        <source>Chest</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>বুক</translation>
    </message>
    <message>
        <source>Virgo, Scorpio, Capricorn, Pisces, Taurus</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>কন্যা, বৃশ্চিক, মকর, মীন, বৃষ</translation>
    </message>
    <message>
        <source>Aries, Leo, Sagittarius</source>
        <extracomment>A value in a sign&apos;s profile, for Not Compatible With: signs&apos; names.</extracomment>
        <translation>মেষ, সিংহ, ধনু</translation>
    </message>
    <message>
        <source>Monday, Thursday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>সোমবার, বৃহস্পতিবার</translation>
    </message>
    <message>
        <source>North</source>
        <extracomment>A value in a sign&apos;s profile, for Best Direction: a compass direction.</extracomment>
        <translation>উত্তর</translation>
    </message>
    <message>
        <source>White, Red, Yellow</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>সাদা, লাল, হলুদ</translation>
    </message>
    <message>
        <source>Pearl</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>মুক্তা</translation>
    </message>
    <message>
        <source>Simha</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>সিংহ</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>সূর্য</translation>
    </message>
    <message>
        <source>Leo</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>লিও</translation>
    </message>
    <message>
        <source>The Lion</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>সিংহ</translation>
    </message>
    <message>
        <source>Heart &amp; Stomach</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>হৃদয় ও পেট</translation>
    </message>
    <message>
        <source>Tall</source>
        <extracomment>A value in a sign&apos;s profile, for Physique: the build of people born under the sign.</extracomment>
        <translation>লম্বা</translation>
    </message>
    <message>
        <source>Libra, Sagittarius, Aquarius, Aries, Gemini</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>তুলা, ধনু, কুম্ভ, মেষ, মিথুন</translation>
    </message>
    <message>
        <source>Sunday, Monday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>রবিবার, সোমবার</translation>
    </message>
    <message>
        <source>Orange, Red, Green</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>কমলা, লাল, সবুজ</translation>
    </message>
    <message>
        <source>Ruby</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>চুনি</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>A value in a sign&apos;s profile, for Best Period Of Activity: a time of day.</extracomment>
        <translation>দিন</translation>
    </message>
    <message>
        <source>Kanya</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>কন্যা</translation>
    </message>
    <message>
        <source>Virgo</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>ভার্গো</translation>
    </message>
    <message>
        <source>The Virgin</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>কুমারী</translation>
    </message>
    <message>
        <source>Multicolored</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>বহুরঙা</translation>
    </message>
    <message>
        <source>Abdomen</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>পেট</translation>
    </message>
    <message>
        <source>Scorpio, Capricorn, Pisces, Cancer</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>বৃশ্চিক, মকর, মীন, কর্কট</translation>
    </message>
    <message>
        <source>Wednesday, Friday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>বুধবার, শুক্রবার</translation>
    </message>
    <message>
        <source>Thula</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>তুলা</translation>
    </message>
    <message>
        <source>Libra</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>লিব্রা</translation>
    </message>
    <message>
        <source>The Balance</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>দাঁড়িপাল্লা</translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>কালো</translation>
    </message>
    <message>
        <source>Lower Abdomen &amp; Groin</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>তলপেট ও কুঁচকি</translation>
    </message>
    <message>
        <source>Sagittarius, Aquarius, Aries, Gemini, Leo</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>ধনু, কুম্ভ, মেষ, মিথুন, সিংহ</translation>
    </message>
    <message>
        <source>Friday, Wednesday, Thursday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>শুক্রবার, বুধবার, বৃহস্পতিবার</translation>
    </message>
    <message>
        <source>White, Green, Yellow</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>সাদা, সবুজ, হলুদ</translation>
    </message>
    <message>
        <source>Vrischika</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>বৃশ্চিক</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>স্করপিও</translation>
    </message>
    <message>
        <source>The Scorpion</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>কাঁকড়াবিছে</translation>
    </message>
    <message>
        <source>Reddish Brown</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>লালচে বাদামি</translation>
    </message>
    <message>
        <source>External Genitalia</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>বাহ্যিক যৌনাঙ্গ</translation>
    </message>
    <message>
        <source>Capricorn, Pisces, Taurus, Cancer, Virgo</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>মকর, মীন, বৃষ, কর্কট, কন্যা</translation>
    </message>
    <message>
        <source>Monday, Tuesday, Thursday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>সোমবার, মঙ্গলবার, বৃহস্পতিবার</translation>
    </message>
    <message>
        <source>Brown, Red, Yellow, White</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>বাদামি, লাল, হলুদ, সাদা</translation>
    </message>
    <message>
        <source>Dhanus</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>ধনু</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>বৃহস্পতি</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>স্যাজিটেরিয়াস</translation>
    </message>
    <message>
        <source>The Archer</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>ধনুর্ধর</translation>
    </message>
    <message>
        <source>Yellowish brown</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>হলদে বাদামি</translation>
    </message>
    <message>
        <source>Thighs</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>ঊরু</translation>
    </message>
    <message>
        <source>Aquarius, Aries, Gemini, Leo, Libra</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>কুম্ভ, মেষ, মিথুন, সিংহ, তুলা</translation>
    </message>
    <message>
        <source>Sunday, Thursday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>রবিবার, বৃহস্পতিবার</translation>
    </message>
    <message>
        <source>Yellow, Gray, Brown</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>হলুদ, ধূসর, বাদামি</translation>
    </message>
    <message>
        <source>Yellow Sapphire</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>পোখরাজ</translation>
    </message>
    <message>
        <source>Makara</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>মকর</translation>
    </message>
    <message>
        <source>Saturn</source>
        <extracomment>A value in a sign&apos;s profile, for Ruling Planet: a planet&apos;s name.</extracomment>
        <translation>শনি</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>ক্যাপ্রিকর্ন</translation>
    </message>
    <message>
        <source>The Crocodile</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>কুমির</translation>
    </message>
    <message>
        <source>Knees</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>হাঁটু</translation>
    </message>
    <message>
        <source>Pisces, Taurus, Cancer, Virgo, Scorpio</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>মীন, বৃষ, কর্কট, কন্যা, বৃশ্চিক</translation>
    </message>
    <message>
        <source>Saturday, Wednesday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>শনিবার, বুধবার</translation>
    </message>
    <message>
        <source>Black, Blue</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>কালো, নীল</translation>
    </message>
    <message>
        <source>Blue Sapphire</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Gemstone: a gemstone.</extracomment>
        <translation>নীলা</translation>
    </message>
    <message>
        <source>Kumbha</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>কুম্ভ</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>অ্যাকোয়ারিয়াস</translation>
    </message>
    <message>
        <source>The Water Carrier</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>জলবাহক</translation>
    </message>
    <message>
        <source>Deep Brown</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>গাঢ় বাদামি</translation>
    </message>
    <message>
        <source>Calves</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>পায়ের ডিম</translation>
    </message>
    <message>
        <source>Aquarius, Libra, Gemini</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>কুম্ভ, তুলা, মিথুন</translation>
    </message>
    <message>
        <source>Thursday, Friday, Saturday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>বৃহস্পতিবার, শুক্রবার, শনিবার</translation>
    </message>
    <message>
        <source>Blue, Black</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>নীল, কালো</translation>
    </message>
    <message>
        <source>Meena</source>
        <extracomment>A value in a sign&apos;s profile, for Vedic Name: the sign&apos;s name in Sanskrit.</extracomment>
        <translation>মীন</translation>
    </message>
    <message>
        <source>Pisces</source>
        <extracomment>A value in a sign&apos;s profile, for English Name: the sign&apos;s name in English.</extracomment>
        <translation>পাইসিস</translation>
    </message>
    <message>
        <source>The Double Fish</source>
        <extracomment>A value in a sign&apos;s profile, for Symbol: what the sign is pictured as.</extracomment>
        <translation>জোড়া মাছ</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>নীল</translation>
    </message>
    <message>
        <source>Feet</source>
        <extracomment>A value in a sign&apos;s profile, for Part Of The Body: the part the sign governs.</extracomment>
        <translation>পা</translation>
    </message>
    <message>
        <source>Taurus, Cancer, Virgo, Scorpio, Capricorn</source>
        <extracomment>A value in a sign&apos;s profile, for Compatible With: signs&apos; names.</extracomment>
        <translation>বৃষ, কর্কট, কন্যা, বৃশ্চিক, মকর</translation>
    </message>
    <message>
        <source>Thursday, Monday, Tuesday</source>
        <extracomment>A value in a sign&apos;s profile, for Lucky Days: days of the week.</extracomment>
        <translation>বৃহস্পতিবার, সোমবার, মঙ্গলবার</translation>
    </message>
    <message>
        <source>Pink, Cream</source>
        <extracomment>A value in a sign&apos;s profile, for Sign Color or Lucky Colors: colours.</extracomment>
        <translation>গোলাপি, ক্রিম</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>the window system &quot;%1&quot; is not installed</source>
        <extracomment>%1 is the name of a window system, such as xcb or wayland.</extracomment>
        <translation>উইন্ডো সিস্টেম &quot;%1&quot; ইনস্টল করা নেই</translation>
    </message>
    <message>
        <source>the window system &quot;%1&quot; named by %2 is not installed</source>
        <extracomment>%1 is the name of a window system, such as xcb or wayland; %2 is the option or variable that named it, -platform or QT_QPA_PLATFORM.</extracomment>
        <translation>%2-এ উল্লিখিত উইন্ডো সিস্টেম &quot;%1&quot; ইনস্টল করা নেই</translation>
    </message>
    <message>
        <source>Application is already running</source>
        <extracomment>Said when the program is started while it already runs.</extracomment>
        <translation>অ্যাপ্লিকেশনটি আগে থেকেই চলছে</translation>
    </message>
    <message>
        <source>no display for the window; --reading or --file print a reading without one</source>
        <extracomment>Said on standard error when there is no screen to show the window on; --reading and --file are options and stay as they are.</extracomment>
        <translation>উইন্ডোর জন্য কোনো ডিসপ্লে নেই; --reading বা --file ডিসপ্লে ছাড়াই ফলাদেশ দেখায়</translation>
    </message>
    <message>
        <source>cannot make sure that only one Tavrin runs: %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason it cannot be used.</extracomment>
        <translation>কেবল একটি Tavrin চলছে কি না, তা নিশ্চিত করা যাচ্ছে না: %1: %2</translation>
    </message>
    <message>
        <source>The reading %1 could not be handed to the Tavrin already running: %2.</source>
        <extracomment>%1 is the reading file&apos;s path, %2 the reason, a clause such as &quot;it does not answer&quot; (HandOver).</extracomment>
        <translation>ফলাদেশ %1 আগে থেকে চালু Tavrin-এর হাতে তুলে দেওয়া গেল না: %2।</translation>
    </message>
</context>
<context>
    <name>TellAFriend</name>
    <message>
        <source>Your Name</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>আপনার নাম</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>অনুগ্রহ করে আপনার নাম লিখুন</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>আপনার ইমেল ঠিকানা</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>অনুগ্রহ করে আপনার ইমেল লিখুন</translation>
    </message>
    <message>
        <source>Your Message</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>আপনার বার্তা</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>অনুগ্রহ করে আপনার বার্তা লিখুন</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>বন্ধুর নাম</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>অনুগ্রহ করে আপনার বন্ধুর নাম লিখুন</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <extracomment>Shown in an empty box of the refer-a-friend form: what the box is for.</extracomment>
        <translation>বন্ধুর ইমেল ঠিকানা</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>অনুগ্রহ করে আপনার বন্ধুর ইমেল লিখুন</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>অনুগ্রহ করে আলাদা আলাদা ইমেল ঠিকানা লিখুন</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>অনুগ্রহ করে সঠিক ইমেল ঠিকানা লিখুন</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <extracomment>Asked every two weeks at start; a yes opens the download page.</extracomment>
        <translation>এই সফটওয়্যারের একটি আপডেট পাওয়া যেতে পারে</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Tavrin calculates your ascendant based on the lines on your Mercury fingers. This method is based on Indian Palmistry or Hasta Rekha. This software gives you different attributes that represent your personality. ©&#xa0;%1. All rights reserved.</source>
        <extracomment>The about box&apos;s description. %1 is the maker&apos;s name, after the copyright sign.</extracomment>
        <translation>Tavrin আপনার বুধের আঙুলের রেখার ভিত্তিতে আপনার লগ্ন নির্ণয় করে। এই পদ্ধতির ভিত্তি ভারতীয় হস্তরেখা শাস্ত্র। এই সফটওয়্যার আপনার ব্যক্তিত্বের নানা বৈশিষ্ট্য তুলে ধরে। ©&#xa0;%1। সর্বস্বত্ব সংরক্ষিত।</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <extracomment>An offer in the about box, followed by a link to its details.</extracomment>
        <translation>বাড়িতে বসে ব্যবসার সুযোগ। নিজের ইন্টারনেট ব্যবসা শুরু করুন আর অনলাইনে উপার্জন করুন। এই সফটওয়্যারটি পুরোপুরি আপনার ওয়েবসাইটের ব্র্যান্ডে নিন।</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>A link; %1 is the maker&apos;s web address (http://www.velmora.example).</extracomment>
        <translation>%1 দেখতে ক্লিক করুন</translation>
    </message>
    <message>
        <source>Opens the %1 home page</source>
        <extracomment>Read out for the link above; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>%1-এর হোম পেজ খোলে</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <extracomment>A link after the offer: opens the offer&apos;s details in the web browser.</extracomment>
        <translation>আরও জানতে এখানে ক্লিক করুন।</translation>
    </message>
    <message>
        <source>Opens the offer of a fully branded copy</source>
        <extracomment>Read out for the link above.</extracomment>
        <translation>পুরোপুরি নিজের ব্র্যান্ডের একটি কপির প্রস্তাব খোলে</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the about box.</extracomment>
        <translation>ঠিক আছে</translation>
    </message>
</context>
<context>
    <name>frmExitScreen</name>
    <message>
        <source>Programs like Tavrin can only be created and kept up to date with your support. The best way to support us is to visit the %1 site regularly and to join in its discussions and activities. Every single visit helps us go on.</source>
        <extracomment>A thank-you on the exit screen; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>Tavrin-এর মতো প্রোগ্রাম কেবল আপনার সহায়তাতেই তৈরি ও হালনাগাদ রাখা সম্ভব। আমাদের সহায়তা করার সবচেয়ে ভালো উপায় হলো নিয়মিত %1 সাইটে আসা এবং সেখানকার আলোচনা ও কর্মকাণ্ডে যোগ দেওয়া। আপনার প্রতিটি আগমন আমাদের এগিয়ে চলতে সাহায্য করে।</translation>
    </message>
    <message>
        <source>Please visit the %1 site regularly and take part in the discussions there. Without your regular visits we cannot go on supporting programs like this one, so drop by often and tell us what you think of them.</source>
        <extracomment>A thank-you on the exit screen; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>অনুগ্রহ করে নিয়মিত %1 সাইটে আসুন এবং সেখানকার আলোচনায় অংশ নিন। আপনি নিয়মিত না এলে আমরা এ ধরনের প্রোগ্রামের দেখাশোনা চালিয়ে যেতে পারব না, তাই প্রায়ই ঘুরে যান এবং সেগুলি সম্পর্কে আপনার মতামত আমাদের জানান।</translation>
    </message>
    <message>
        <source>%1 is a free online discussion forum for all things mystic. Visit it regularly and you&apos;ll help us to develop and maintain this software and others like it.</source>
        <extracomment>A thank-you on the exit screen; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>%1 রহস্যবিদ্যার সব বিষয় নিয়ে একটি বিনামূল্যের অনলাইন আলোচনা ফোরাম। নিয়মিত সেখানে এলে আপনি এই সফটওয়্যার ও এর মতো অন্যান্য সফটওয়্যার তৈরি ও রক্ষণাবেক্ষণে আমাদের সাহায্য করবেন।</translation>
    </message>
    <message>
        <source>The %1 site needs your help! Visit it regularly and take part in the discussions there, and you will help us maintain this program and develop many more %1 programs for you all to enjoy.</source>
        <extracomment>A thank-you on the exit screen; %1 is the maker&apos;s name (Velmora), both times.</extracomment>
        <translation>%1 সাইটের আপনার সাহায্য দরকার! নিয়মিত সেখানে আসুন এবং আলোচনায় অংশ নিন, তাহলে আপনি এই প্রোগ্রামটি রক্ষণাবেক্ষণে এবং আপনাদের সবার আনন্দের জন্য আরও অনেক %1 প্রোগ্রাম তৈরিতে আমাদের সাহায্য করবেন।</translation>
    </message>
    <message>
        <source>If you enjoyed Tavrin, you are sure to like the other %1 programs too. We make software on astrology, psychic readings, tarot, numerology and the occult, and every one of them is simple to use, fun and full of useful information.
Take a look at the whole %1 family of programs today, and if you like what you find, share them with your friends and family so that they can enjoy them as well. Most of our programs are free to download and try, and new titles join the collection regularly, so do come back often to see what is new.</source>
        <extracomment>Two paragraphs beside the exit screen&apos;s other texts; keep the line break between them. %1 is the maker&apos;s name (Velmora), both times.</extracomment>
        <translation>Tavrin ভালো লেগে থাকলে %1-এর অন্যান্য প্রোগ্রামও আপনার নিশ্চয়ই ভালো লাগবে। আমরা জ্যোতিষ, অতীন্দ্রিয় ফলাদেশ, ট্যারো, সংখ্যাতত্ত্ব ও গুহ্যবিদ্যা নিয়ে সফটওয়্যার তৈরি করি, আর তার প্রতিটি সহজে ব্যবহারযোগ্য, মজার এবং দরকারি তথ্যে ভরা।
আজই %1-এর প্রোগ্রামের পুরো পরিবারটি দেখে নিন, আর যা পাবেন তা ভালো লাগলে বন্ধু ও পরিবারের সঙ্গে ভাগ করে নিন, যাতে তাঁরাও উপভোগ করতে পারেন। আমাদের বেশিরভাগ প্রোগ্রাম বিনামূল্যে ডাউনলোড করে চালিয়ে দেখা যায়, আর সংগ্রহে নিয়মিত নতুন প্রোগ্রাম যুক্ত হয়, তাই নতুন কী এল দেখতে প্রায়ই ফিরে আসুন।</translation>
    </message>
    <message>
        <source>Take me to %1 now</source>
        <extracomment>A check box that opens the maker&apos;s site; %1 is its host (www.velmora.example).</extracomment>
        <translation>আমাকে এখনই %1-এ নিয়ে চলুন</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>A button: ends the program.</extracomment>
        <translation>প্রস্থান (&amp;x)</translation>
    </message>
    <message>
        <source>Download %1</source>
        <extracomment>A frame&apos;s caption: the maker&apos;s other programs to download; %1 is the maker&apos;s name.</extracomment>
        <translation>%1 ডাউনলোড করুন</translation>
    </message>
    <message>
        <source>Click Here To Visit %1</source>
        <extracomment>A link to the maker&apos;s programs; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>%1 দেখতে এখানে ক্লিক করুন</translation>
    </message>
    <message>
        <source>Opens the page of the %1 programs</source>
        <extracomment>Read out for the link above; %1 is the maker&apos;s name (Velmora).</extracomment>
        <translation>%1-এর প্রোগ্রামের পাতা খোলে</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <extracomment>A frame&apos;s caption: a form that tells a friend about the program.</extracomment>
        <translation>বন্ধুকে জানান</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>Read out for the box of one&apos;s own name.</extracomment>
        <translation>আপনার নাম</translation>
    </message>
    <message>
        <source>Your e-mail address</source>
        <extracomment>Read out for the box of one&apos;s own e-mail address.</extracomment>
        <translation>আপনার ইমেল ঠিকানা</translation>
    </message>
    <message>
        <source>Friend&apos;s name</source>
        <extracomment>Read out for the box of the friend&apos;s name.</extracomment>
        <translation>বন্ধুর নাম</translation>
    </message>
    <message>
        <source>Friend&apos;s e-mail address</source>
        <extracomment>Read out for the box of the friend&apos;s e-mail address.</extracomment>
        <translation>বন্ধুর ইমেল ঠিকানা</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <extracomment>A button: sends the form that tells a friend about the program.</extracomment>
        <translation>এখনই বন্ধুকে জানান (&amp;N)</translation>
    </message>
    <message>
        <source>Your message</source>
        <extracomment>Read out for the box of the message sent to the friend.</extracomment>
        <translation>আপনার বার্তা</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>ইমেল ঠিকানায় ফাঁকা জায়গা থাকতে পারে না</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Please enter only letters</source>
        <extracomment>A message when a name box is given a key other than a letter or a blank.</extracomment>
        <translation>অনুগ্রহ করে শুধু ইংরেজি অক্ষর (A-Z) লিখুন</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <extracomment>A message when a reading is asked for with an empty name box.</extracomment>
        <translation>অনুগ্রহ করে আপনার নাম লিখুন</translation>
    </message>
    <message>
        <source>Talk palmistry with us! Join the free %1 discussion forum at %2</source>
        <extracomment>A link above the window&apos;s panels. %1 is the maker&apos;s name (Velmora), %2 the home site&apos;s host name (www.velmora.example).</extracomment>
        <translation>আমাদের সঙ্গে হস্তরেখা নিয়ে কথা বলুন! %2-এ বিনামূল্যের %1 আলোচনা ফোরামে যোগ দিন</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details. Click Here for more info on co-branding.</source>
        <extracomment>A link at the foot of the window offering a copy that carries the reader&apos;s own site&apos;s name. The English keeps two doubled blanks; a translation needs none.</extracomment>
        <translation>আপনার সাইটের জন্য এই সফটওয়্যারটি কো-ব্র্যান্ড করুন। আপনার সাইটের প্রতি মানুষের আনুগত্য আর সাইটে আসা-যাওয়া বাড়ান। এখানে আপনার সাইটের নাম ও লিংক বসান। বিস্তারিত জানতে &quot;সাহায্য&quot; দেখুন। কো-ব্র্যান্ডিং সম্পর্কে আরও জানতে এখানে ক্লিক করুন।</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <extracomment>A link at the foot of the window offering a copy branded for one&apos;s website.</extracomment>
        <translation>বাড়িতে বসে ব্যবসার সুযোগ। নিজের ইন্টারনেট ব্যবসা শুরু করুন আর অনলাইনে উপার্জন করুন। এই সফটওয়্যারটি পুরোপুরি আপনার ওয়েবসাইটের ব্র্যান্ডে নিন। আরও জানতে এখানে ক্লিক করুন।</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>অনুগ্রহ করে ফাইলটি পরীক্ষা করুন।</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu bar&apos;s File menu.</extracomment>
        <translation>ফাইল (&amp;F)</translation>
    </message>
    <message>
        <source>Get My &amp;Rasi Chart</source>
        <extracomment>A File menu item: works out the ascendant sign (rasi) from the name and count.</extracomment>
        <translation>আমার রাশিচক্র দেখুন (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Print Reading...</source>
        <extracomment>A File menu item: prints the reading on screen.</extracomment>
        <translation>ফলাদেশ মুদ্রণ করুন (&amp;P)...</translation>
    </message>
    <message>
        <source>Export Reading as P&amp;DF...</source>
        <extracomment>A File menu item: saves the reading on screen as a PDF file.</extracomment>
        <translation>ফলাদেশ PDF হিসেবে রপ্তানি করুন (&amp;D)...</translation>
    </message>
    <message>
        <source>Reading for &amp;Two...</source>
        <extracomment>A File menu item: opens the dialog that reads two people&apos;s signs together.</extracomment>
        <translation>দুজনের ফলাদেশ (&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>A File menu item: closes the window (the program then says goodbye).</extracomment>
        <translation>প্রস্থান (&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The menu bar&apos;s Language menu: chooses the language of the program&apos;s windows.</extracomment>
        <translation>ভাষা (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <extracomment>A Language menu item: the program speaks the desktop&apos;s language, as it does unless a person chooses one; the items below it are the languages by their own names.</extracomment>
        <translation>সিস্টেমের ভাষা (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The menu bar&apos;s Help menu.</extracomment>
        <translation>সাহায্য (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <extracomment>A Help menu item: opens the program&apos;s help pages in the web browser.</extracomment>
        <translation>অনলাইন সাহায্য (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <extracomment>A Help menu item: opens the maker&apos;s home page in the web browser.</extracomment>
        <translation>আমাদের ওয়েবসাইটে আসুন (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <extracomment>A Help menu item: opens the download page to look for a newer version.</extracomment>
        <translation>সফটওয়্যার আপডেট খুঁজুন (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <extracomment>A Help menu item: shows the about box.</extracomment>
        <translation>সফটওয়্যার সম্পর্কে (&amp;A)</translation>
    </message>
    <message>
        <source>Donate</source>
        <extracomment>A menu bar item of its own (a verb): opens the page for giving money to the maker.</extracomment>
        <translation>দান করুন</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <extracomment>The title of the file dialog that opens a reading file.</extracomment>
        <translation>উৎস ফাইল বেছে নিন</translation>
    </message>
    <message>
        <source>The reading could not be saved to
%1

%2</source>
        <extracomment>%1 is the file&apos;s full path, %2 the reason in the system&apos;s words.</extracomment>
        <translation>ফলাদেশটি এখানে সংরক্ষণ করা যায়নি:
%1

%2</translation>
    </message>
    <message>
        <source>The reading could not be printed.</source>
        <translation>ফলাদেশটি মুদ্রণ করা যায়নি।</translation>
    </message>
    <message>
        <source>Export Reading as PDF</source>
        <extracomment>The title of the file dialog that saves a reading as a PDF file.</extracomment>
        <translation>ফলাদেশ PDF হিসেবে রপ্তানি করুন</translation>
    </message>
    <message>
        <source>The reading could not be exported to
%1

%2</source>
        <extracomment>%1 is the file&apos;s full path, %2 the reason in the system&apos;s words.</extracomment>
        <translation>ফলাদেশটি এখানে রপ্তানি করা যায়নি:
%1

%2</translation>
    </message>
</context>
</TS>
