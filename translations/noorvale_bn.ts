<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name></name>
    <message id="adhanYours">
        <source>• yours</source>
        <translation>• আপনার</translation>
    </message>
    <message id="lblAdhanSettings">
        <source>ADHAN</source>
        <translation>আযান</translation>
    </message>
    <message id="adhanSub">
        <source>Plays automatically at each prayer. Choose a reciter and preview.</source>
        <translation>প্রতি ওয়াক্তে আযান স্বয়ংক্রিয়ভাবে শোনানো হয়। একজন মুয়াজ্জিন বেছে নিন এবং আগে শুনে দেখুন।</translation>
    </message>
    <message id="a11yStop">
        <source>Stop</source>
        <translation>থামান</translation>
    </message>
    <message id="a11yPlay">
        <source>Play</source>
        <translation>চালান</translation>
    </message>
    <message id="a11yVolume">
        <source>Adhan volume</source>
        <translation>আযানের ভলিউম</translation>
    </message>
    <message id="adhanPlaysOwn">
        <source>%1 plays your recording</source>
        <translation>%1-এ আপনার রেকর্ডিং বাজে</translation>
    </message>
    <message id="adhanPlaysBuiltIn">
        <source>%1 plays the built-in recording</source>
        <translation>%1-এ অন্তর্ভুক্ত রেকর্ডিং বাজে</translation>
    </message>
    <message id="adhanUseOwn">
        <source>Use my own recording…</source>
        <translation>নিজের রেকর্ডিং ব্যবহার করুন…</translation>
    </message>
    <message id="adhanResetOwn">
        <source>Reset</source>
        <translation>রিসেট</translation>
    </message>
    <message id="playAdhan">
        <source>Play Adhan at prayer time</source>
        <translation>নামাজের ওয়াক্ত হলে আযান শোনান</translation>
    </message>
    <message id="duaAfter2">
        <source>Dua after Adhan</source>
        <translation>আযানের পরের দোয়া</translation>
    </message>
    <message id="notify5">
        <source>Desktop notification 5 min before</source>
        <translation>5 মিনিট আগে ডেস্কটপ বিজ্ঞপ্তি</translation>
    </message>
    <message id="calModalTitle">
        <source>Monthly prayer calendar</source>
        <translation>মাসিক নামাজের সময়সূচি</translation>
    </message>
    <message id="colDate">
        <source>Date</source>
        <translation>তারিখ</translation>
    </message>
    <message id="colDay">
        <source>Day</source>
        <translation>বার</translation>
    </message>
    <message id="colHijri">
        <source>Hijri</source>
        <translation>হিজরি</translation>
    </message>
    <message id="colFajr">
        <source>Fajr</source>
        <translation>ফজর</translation>
    </message>
    <message id="colSunrise">
        <source>Sunrise</source>
        <translation>সূর্যোদয়</translation>
    </message>
    <message id="colDhuhr">
        <source>Dhuhr</source>
        <translation>যোহর</translation>
    </message>
    <message id="colAsr">
        <source>Asr</source>
        <translation>আসর</translation>
    </message>
    <message id="colMaghrib">
        <source>Maghrib</source>
        <translation>মাগরিব</translation>
    </message>
    <message id="colIsha">
        <source>Isha</source>
        <translation>এশা</translation>
    </message>
    <message id="a11yPrevMonth">
        <source>Previous month</source>
        <translation>আগের মাস</translation>
    </message>
    <message id="a11yNextMonth">
        <source>Next month</source>
        <translation>পরের মাস</translation>
    </message>
    <message id="thisMonth">
        <source>This month</source>
        <translation>এই মাস</translation>
    </message>
    <message id="savePdf">
        <source>Save as PDF…</source>
        <translation>PDF হিসেবে সংরক্ষণ করুন…</translation>
    </message>
    <message id="printCalendar">
        <source>Print calendar</source>
        <translation>ক্যালেন্ডার প্রিন্ট করুন</translation>
    </message>
    <message id="addIcs">
        <source>Add to calendar (.ics)…</source>
        <translation>ক্যালেন্ডারে যোগ করুন (.ics)…</translation>
    </message>
    <message id="ramadanTitle">
        <source>Ramadan Countdown</source>
        <translation>রমজানের কাউন্টডাউন</translation>
    </message>
    <message id="rmdUnitDays" numerus="yes">
        <source>Days</source>
        <translation>
            <numerusform>দিন</numerusform>
            <numerusform>দিন</numerusform>
        </translation>
    </message>
    <message id="rmdUnitHours" numerus="yes">
        <source>Hours</source>
        <translation>
            <numerusform>ঘণ্টা</numerusform>
            <numerusform>ঘণ্টা</numerusform>
        </translation>
    </message>
    <message id="rmdUnitMins" numerus="yes">
        <source>Min</source>
        <translation>
            <numerusform>মিনিট</numerusform>
            <numerusform>মিনিট</numerusform>
        </translation>
    </message>
    <message id="rmdUnitSecs" numerus="yes">
        <source>Sec</source>
        <translation>
            <numerusform>সেকেন্ড</numerusform>
            <numerusform>সেকেন্ড</numerusform>
        </translation>
    </message>
    <message id="ramadanNote">
        <source>Estimated from the tabular calendar — confirm with your local mosque.</source>
        <translation>হিসাবভিত্তিক ক্যালেন্ডার থেকে আনুমানিক — স্থানীয় মসজিদে নিশ্চিত হয়ে নিন।</translation>
    </message>
    <message id="a11yChooseDate">
        <source>Choose a date</source>
        <translation>তারিখ বেছে নিন</translation>
    </message>
    <message id="duaTitle">
        <source>Daily Dua</source>
        <translation>দৈনিক দোয়া</translation>
    </message>
    <message id="duaSearch">
        <source>Search by situation…</source>
        <translation>পরিস্থিতি অনুযায়ী খুঁজুন…</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>কপি</translation>
    </message>
    <message id="guidesTitle">
        <source>Islamic Guides</source>
        <translation>ইসলামি নির্দেশিকা</translation>
    </message>
    <message id="guidesNote">
        <source>General overviews — madhabs differ on some details.</source>
        <translation>সাধারণ পরিচিতি — কিছু খুঁটিনাটিতে মাযহাবগুলোর মতভেদ আছে।</translation>
    </message>
    <message id="prayersTitle">
        <source>Daily Prayers</source>
        <translation>দৈনিক নামাজ</translation>
    </message>
    <message id="prayersNote">
        <source>A rak&apos;ah reference — schools of thought differ on some voluntary-prayer details.</source>
        <translation>রাকাতের একটি তালিকা — নফল নামাজের কিছু খুঁটিনাটিতে মাযহাবগুলোর মতভেদ আছে।</translation>
    </message>
    <message id="tasbihTitle">
        <source>Tasbih counter</source>
        <translation>তাসবিহ কাউন্টার</translation>
    </message>
    <message id="tasbihHint">
        <source>Click the circle, or press Space</source>
        <translation>বৃত্তে ক্লিক করুন, অথবা স্পেস কী চাপুন</translation>
    </message>
    <message id="resetCount">
        <source>Reset</source>
        <translation>রিসেট</translation>
    </message>
    <message id="tapSound">
        <source>Tap sound</source>
        <translation>ক্লিকের শব্দ</translation>
    </message>
    <message id="toolsTitle">
        <source>Islamic Tools</source>
        <translation>ইসলামি টুলস</translation>
    </message>
    <message id="toolZakat">
        <source>Zakat</source>
        <translation>যাকাত</translation>
    </message>
    <message id="toolHijri">
        <source>Hijri</source>
        <translation>হিজরি</translation>
    </message>
    <message id="toolAge">
        <source>Age</source>
        <translation>বয়স</translation>
    </message>
    <message id="toolQibla">
        <source>Qibla</source>
        <translation>কিবলা</translation>
    </message>
    <message id="zakatCash">
        <source>Cash &amp; savings</source>
        <translation>নগদ ও সঞ্চয়</translation>
    </message>
    <message id="zakatGold">
        <source>Gold/silver value</source>
        <translation>সোনা/রুপার মূল্য</translation>
    </message>
    <message id="zakatInvest">
        <source>Investments</source>
        <translation>বিনিয়োগ</translation>
    </message>
    <message id="zakatLiab">
        <source>Liabilities due now</source>
        <translation>এখন পরিশোধযোগ্য দেনা</translation>
    </message>
    <message id="zakatNisab">
        <source>Today&apos;s Nisab value</source>
        <translation>আজকের নিসাবের মূল্য</translation>
    </message>
    <message id="toolCalculate">
        <source>Calculate</source>
        <translation>হিসাব করুন</translation>
    </message>
    <message id="hijriToday">
        <source>Today&apos;s date</source>
        <translation>আজকের তারিখ</translation>
    </message>
    <message id="hijriFromGregorian">
        <source>Gregorian date to Hijri</source>
        <translation>ইংরেজি তারিখ থেকে হিজরি</translation>
    </message>
    <message id="ageBirth">
        <source>Date of birth</source>
        <translation>জন্মতারিখ</translation>
    </message>
    <message id="qiblaUsesLocation">
        <source>Uses your saved location from Settings.</source>
        <translation>সেটিংসে সংরক্ষিত আপনার অবস্থান ব্যবহার করে।</translation>
    </message>
    <message id="qiblaCalc">
        <source>Calculate distance</source>
        <translation>দূরত্ব হিসাব করুন</translation>
    </message>
    <message id="jumuah">
        <source>Jumu&apos;ah</source>
        <translation>জুমা</translation>
    </message>
    <message id="a11yHours" numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ঘণ্টা</numerusform>
            <numerusform>%n ঘণ্টা</numerusform>
        </translation>
    </message>
    <message id="a11yMinutes" numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n মিনিট</numerusform>
            <numerusform>%n মিনিট</numerusform>
        </translation>
    </message>
    <message id="a11ySeconds" numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n সেকেন্ড</numerusform>
            <numerusform>%n সেকেন্ড</numerusform>
        </translation>
    </message>
    <message id="a11yCountdown">
        <source>%1 in %2</source>
        <translation>%1, %2 পরে</translation>
    </message>
    <message id="a11yIsNext">
        <source>%1, %2, next</source>
        <translation>%1, %2, পরবর্তী</translation>
    </message>
    <message id="a11yClose">
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message id="calTitle">
        <source>Islamic calendar</source>
        <translation>হিজরি ক্যালেন্ডার</translation>
    </message>
    <message id="fasting">
        <source>Fasting · Mon &amp; Thu</source>
        <translation>রোজা · সোমবার ও বৃহস্পতিবার</translation>
    </message>
    <message id="sunnah">
        <source>Sunnah</source>
        <translation>সুন্নত</translation>
    </message>
    <message id="ayyam">
        <source>Ayyam al-Beed (13–15)</source>
        <translation>আইয়ামে বীজ (13–15)</translation>
    </message>
    <message id="monthly">
        <source>Monthly</source>
        <translation>মাসিক</translation>
    </message>
    <message id="viewMonthly">
        <source>View monthly calendar →</source>
        <translation>মাসিক ক্যালেন্ডার দেখুন →</translation>
    </message>
    <message id="greeting">
        <source>Assalamu alaikum</source>
        <translation>আসসালামু আলাইকুম</translation>
    </message>
    <message id="todaysPrayers">
        <source>Today&apos;s prayers</source>
        <translation>আজকের নামাজ</translation>
    </message>
    <message id="methodLbl">
        <source>Method</source>
        <translation>পদ্ধতি</translation>
    </message>
    <message id="tipChangeMethod">
        <source>Change calculation method</source>
        <translation>হিসাবের পদ্ধতি পরিবর্তন করুন</translation>
    </message>
    <message id="asrLbl">
        <source>Asr</source>
        <translation>আসর</translation>
    </message>
    <message id="tipChangeAsr">
        <source>Change Asr calculation</source>
        <translation>আসরের হিসাব পরিবর্তন করুন</translation>
    </message>
    <message id="verseTitle">
        <source>Verse of the moment</source>
        <translation>নির্বাচিত আয়াত</translation>
    </message>
    <message id="nextVerse">
        <source>Next verse ↻</source>
        <translation>পরবর্তী আয়াত ↻</translation>
    </message>
    <message id="secDisplay">
        <source>DISPLAY</source>
        <translation>প্রদর্শন</translation>
    </message>
    <message id="hijriAdjustLbl">
        <source>Hijri date adjustment</source>
        <translation>হিজরি তারিখ সমন্বয়</translation>
    </message>
    <message id="hijriAdjustHint">
        <source>Where the new moon is sighted locally, move the Hijri date by a day or two.</source>
        <translation>যেখানে স্থানীয়ভাবে চাঁদ দেখে মাস শুরু হয়, সেখানে হিজরি তারিখ এক বা দুই দিন সরিয়ে নিন।</translation>
    </message>
    <message id="highLatLbl">
        <source>High-latitude rule</source>
        <translation>উচ্চ অক্ষাংশের নিয়ম</translation>
    </message>
    <message id="highLatHint">
        <source>Sets Fajr and Isha where the sky stays light (above about 48° in summer).</source>
        <translation>যেখানে আকাশ আলোকিত থাকে (গ্রীষ্মে প্রায় 48°-এর ওপরে), সেখানে ফজর ও এশার সময় নির্ধারণ করে।</translation>
    </message>
    <message id="textSizeLbl">
        <source>Text size</source>
        <translation>লেখার আকার</translation>
    </message>
    <message id="sunnahLbl">
        <source>Show the night&apos;s Sunnah times</source>
        <translation>রাতের সুন্নত সময়গুলো দেখান</translation>
    </message>
    <message id="sunnahHint">
        <source>The middle and the last third of the night, and Imsak (10 minutes before Fajr) in Ramadan.</source>
        <translation>মধ্যরাত ও রাতের শেষ তৃতীয়াংশ, এবং রমজানে ইমসাক (ফজরের 10 মিনিট আগে)।</translation>
    </message>
    <message id="sinceLbl">
        <source>Show how long ago the prayer began</source>
        <translation>নামাজের ওয়াক্ত কতক্ষণ আগে শুরু হয়েছে দেখান</translation>
    </message>
    <message id="a11yMute">
        <source>Mute %1</source>
        <translation>%1 নীরব করুন</translation>
    </message>
    <message id="tipManualAdjust">
        <source>Manual adjustment</source>
        <translation>ম্যানুয়াল সমন্বয়</translation>
    </message>
    <message id="a11yVoiceFor">
        <source>Voice for %1</source>
        <translation>%1-এর আযানের কণ্ঠ</translation>
    </message>
    <message id="tipReciterFor">
        <source>Reciter for this prayer</source>
        <translation>এই নামাজের মুয়াজ্জিন</translation>
    </message>
    <message id="qiblahTitle">
        <source>Qiblah</source>
        <translation>কিবলা</translation>
    </message>
    <message id="qiblahSub">
        <source>From your location</source>
        <translation>আপনার অবস্থান থেকে</translation>
    </message>
    <message id="qiblahFromNorth">
        <source>from true north</source>
        <translation>প্রকৃত উত্তর থেকে</translation>
    </message>
    <message id="qiblahToMakkah">
        <source>to Makkah</source>
        <translation>মক্কা পর্যন্ত</translation>
    </message>
    <message id="a11yNameOfAllah">
        <source>Click for another name of Allah</source>
        <translation>আল্লাহর আরেকটি নামের জন্য ক্লিক করুন</translation>
    </message>
    <message id="nameOfAllahTitle">
        <source>Name of Allah</source>
        <translation>আসমাউল হুসনা</translation>
    </message>
    <message id="nameOfAllahHint">
        <source>Click for another name →</source>
        <translation>আরেকটি নামের জন্য ক্লিক করুন →</translation>
    </message>
    <message id="lblLocation">
        <source>LOCATION</source>
        <translation>অবস্থান</translation>
    </message>
    <message id="cityPlaceholder">
        <source>Search any city…</source>
        <translation>যেকোনো শহর খুঁজুন…</translation>
    </message>
    <message id="a11yCity">
        <source>Search for a city</source>
        <translation>শহর খুঁজুন</translation>
    </message>
    <message id="current">
        <source>Current</source>
        <translation>বর্তমান অবস্থান</translation>
    </message>
    <message id="detectNetwork">
        <source>detect from network</source>
        <translation>নেটওয়ার্ক থেকে শনাক্ত করুন</translation>
    </message>
    <message id="timeZone">
        <source>Time zone</source>
        <translation>সময় অঞ্চল</translation>
    </message>
    <message id="searchOnline">
        <source>Search cities online</source>
        <translation>অনলাইনে শহর খুঁজুন</translation>
    </message>
    <message id="remOff">
        <source>Off</source>
        <translation>বন্ধ</translation>
    </message>
    <message id="remTitle">
        <source>REMINDERS</source>
        <translation>রিমাইন্ডার</translation>
    </message>
    <message id="remSub">
        <source>Notices before each prayer, and what happens at its time. Changes apply at once.</source>
        <translation>প্রতিটি নামাজের আগে বিজ্ঞপ্তি, এবং ওয়াক্ত হলে কী হবে। পরিবর্তন সঙ্গে সঙ্গে কার্যকর হয়।</translation>
    </message>
    <message id="remLeads">
        <source>Notify before (min)</source>
        <translation>আগে জানান (মিনিট)</translation>
    </message>
    <message id="remAlert">
        <source>At prayer time</source>
        <translation>নামাজের ওয়াক্তে</translation>
    </message>
    <message id="remIqamah">
        <source>Iqamah after adhan (min)</source>
        <translation>আযানের পরে ইকামত (মিনিট)</translation>
    </message>
    <message id="a11yLeadFor" numerus="yes">
        <source>Notify %n min before %2</source>
        <translation>
            <numerusform>%2-এর %n মিনিট আগে জানান</numerusform>
            <numerusform>%2-এর %n মিনিট আগে জানান</numerusform>
        </translation>
    </message>
    <message id="remAthanOff">
        <source>“%1” is off: adhan and chime give a notification only.</source>
        <translation>“%1” বন্ধ আছে: আযান ও ধ্বনির বদলে শুধু বিজ্ঞপ্তি আসবে।</translation>
    </message>
    <message id="remNotifyOff">
        <source>“%1” is off: no notice before a prayer or its iqamah.</source>
        <translation>“%1” বন্ধ আছে: নামাজ বা ইকামতের আগে কোনো বিজ্ঞপ্তি আসবে না।</translation>
    </message>
    <message id="remIqamahLead">
        <source>Notice before the iqamah</source>
        <translation>ইকামতের আগে বিজ্ঞপ্তি</translation>
    </message>
    <message id="remJumuah">
        <source>Friday&apos;s Dhuhr is Jumu&apos;ah</source>
        <translation>শুক্রবারের যোহর হলো জুমা</translation>
    </message>
    <message id="remJumuahLead">
        <source>Jumu&apos;ah notice</source>
        <translation>জুমার বিজ্ঞপ্তি</translation>
    </message>
    <message id="remFajrVoice">
        <source>Fajr voice</source>
        <translation>ফজরের আযানের কণ্ঠ</translation>
    </message>
    <message id="remFadeIn">
        <source>Fade the adhan in over 10 seconds</source>
        <translation>10 সেকেন্ড ধরে আযানের আওয়াজ ধীরে ধীরে বাড়বে</translation>
    </message>
    <message id="a11yAdjust">
        <source>%1 adjustment (minutes)</source>
        <translation>%1 সমন্বয় (মিনিট)</translation>
    </message>
    <message id="a11yAdjLater">
        <source>%1: one minute later</source>
        <translation>%1: এক মিনিট পরে</translation>
    </message>
    <message id="a11yAdjEarlier">
        <source>%1: one minute earlier</source>
        <translation>%1: এক মিনিট আগে</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>সেটিংস</translation>
    </message>
    <message id="lblTheme">
        <source>THEME</source>
        <translation>থিম</translation>
    </message>
    <message id="lblLanguage">
        <source>LANGUAGE</source>
        <translation>ভাষা</translation>
    </message>
    <message id="lblMethod">
        <source>CALCULATION METHOD</source>
        <translation>হিসাবের পদ্ধতি</translation>
    </message>
    <message id="methodFreeNote">
        <source>All methods are free — pick what your local mosque follows.</source>
        <translation>সব পদ্ধতিই বিনামূল্যে — আপনার এলাকার মসজিদ যেটি অনুসরণ করে সেটি বেছে নিন।</translation>
    </message>
    <message id="lblMadhab">
        <source>ASR (MADHAB)</source>
        <translation>আসর (মাযহাব)</translation>
    </message>
    <message id="lblTimeFormat">
        <source>TIME FORMAT</source>
        <translation>সময়ের ফরম্যাট</translation>
    </message>
    <message id="hour24">
        <source>24-hour clock</source>
        <translation>24 ঘণ্টার ঘড়ি</translation>
    </message>
    <message id="lblAdjust">
        <source>MINUTE ADJUSTMENTS</source>
        <translation>মিনিট সমন্বয়</translation>
    </message>
    <message id="adjustSub">
        <source>— sync with your masjid</source>
        <translation>— আপনার মসজিদের সঙ্গে মিলিয়ে নিন</translation>
    </message>
    <message id="startAtLogin">
        <source>Start Noorvale when I log in</source>
        <translation>লগ ইন করলে Noorvale চালু করুন</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>সংরক্ষণ</translation>
    </message>
    <message id="a11yNav">
        <source>Navigation</source>
        <translation>নেভিগেশন</translation>
    </message>
    <message id="supportTitle">
        <source>SUPPORT THE WORK</source>
        <translation>এই কাজে সহায়তা করুন</translation>
    </message>
    <message id="supportBody">
        <source>Noorvale is completely free — every feature, every reciter, always. If you&apos;d like to support development, an optional one-time contribution is welcome.</source>
        <translation>Noorvale সম্পূর্ণ বিনামূল্যে — প্রতিটি সুবিধা, প্রতিটি মুয়াজ্জিন, সবসময়। আপনি যদি এর উন্নয়নে সহায়তা করতে চান, তবে ঐচ্ছিক এককালীন অনুদান সাদরে গ্রহণ করা হবে।</translation>
    </message>
    <message id="supportBtn">
        <source>Support the Work</source>
        <translation>সহায়তা করুন</translation>
    </message>
    <message id="supportNote">
        <source>Optional · one-time · never required</source>
        <translation>ঐচ্ছিক · এককালীন · কখনো বাধ্যতামূলক নয়</translation>
    </message>
    <message id="statusTitle">
        <source>Status</source>
        <translation>অবস্থা</translation>
    </message>
    <message id="statusNotify">
        <source>Notifications</source>
        <translation>বিজ্ঞপ্তি</translation>
    </message>
    <message id="statusAdhan">
        <source>Adhan</source>
        <translation>আযান</translation>
    </message>
    <message id="muteCardLbl">
        <source>Mute the adhan</source>
        <translation>আযান নীরব করুন</translation>
    </message>
    <message id="muteCardHour">
        <source>For 1 hour</source>
        <translation>1 ঘণ্টার জন্য</translation>
    </message>
    <message id="muteHour">
        <source>Mute the adhan for 1 hour</source>
        <translation>1 ঘণ্টার জন্য আযান নীরব করুন</translation>
    </message>
    <message id="resumeAdhan">
        <source>Resume</source>
        <translation>আবার চালু করুন</translation>
    </message>
    <message id="statusVerses">
        <source>Verses</source>
        <translation>আয়াত</translation>
    </message>
    <message id="trayNote">
        <source>Closing the window keeps Noorvale running in the system tray.</source>
        <translation>উইন্ডো বন্ধ করলেও Noorvale সিস্টেম ট্রেতে চলতে থাকে।</translation>
    </message>
    <message id="youtubeChannel">
        <source>YouTube channel</source>
        <translation>ইউটিউব চ্যানেল</translation>
    </message>
    <message id="minimizeApp">
        <source>Minimize</source>
        <translation>ছোট করুন</translation>
    </message>
    <message id="exitApp">
        <source>Exit</source>
        <translation>প্রস্থান</translation>
    </message>
    <message id="a11yCloseNotice">
        <source>Close this notice</source>
        <translation>এই বার্তাটি বন্ধ করুন</translation>
    </message>
    <message id="tipChangeLocation">
        <source>Change location</source>
        <translation>অবস্থান পরিবর্তন করুন</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>সেটিংস</translation>
    </message>
    <message id="of">
        <source>of</source>
        <translation>/</translation>
    </message>
    <message id="cyclesCompleted" numerus="yes">
        <source>%n cycles completed</source>
        <translation>
            <numerusform>%n চক্র সম্পন্ন</numerusform>
            <numerusform>%n চক্র সম্পন্ন</numerusform>
        </translation>
    </message>
    <message id="cycleDone">
        <source>Cycle complete — count reset</source>
        <translation>চক্র সম্পন্ন — গণনা শূন্য থেকে আবার শুরু</translation>
    </message>
    <message id="next">
        <source>NEXT</source>
        <translation>পরবর্তী</translation>
    </message>
    <message id="byMiddle">
        <source>%1 by middle of the night</source>
        <translation>%1 মধ্যরাতের নিয়মে</translation>
    </message>
    <message id="bySeventh">
        <source>%1 by seventh of the night</source>
        <translation>%1 রাতের সপ্তমাংশের নিয়মে</translation>
    </message>
    <message id="byTwilight">
        <source>%1 by twilight angle</source>
        <translation>%1 গোধূলি কোণের নিয়মে</translation>
    </message>
    <message id="iqamahAt">
        <source>Iqamah %1</source>
        <translation>ইকামত %1</translation>
    </message>
    <message id="byRuleTip">
        <source>Here the sky does not get dark enough for the method&apos;s angle, so this time follows the high-latitude rule.</source>
        <translation>এখানে আকাশ পদ্ধতির কোণ অনুযায়ী যথেষ্ট অন্ধকার হয় না, তাই এই সময়টি উচ্চ অক্ষাংশের নিয়ম মেনে চলে।</translation>
    </message>
    <message id="middleNight">
        <source>Middle of the night</source>
        <translation>মধ্যরাত</translation>
    </message>
    <message id="lastThird">
        <source>Last third of the night</source>
        <translation>রাতের শেষ তৃতীয়াংশ</translation>
    </message>
    <message id="imsak">
        <source>Imsak</source>
        <translation>ইমসাক</translation>
    </message>
    <message id="beganNow">
        <source>%1 began just now</source>
        <translation>%1 এইমাত্র শুরু হয়েছে</translation>
    </message>
    <message id="beganAgo">
        <source>%1 began %2 ago</source>
        <translation>%1 শুরু হয়েছে %2 আগে</translation>
    </message>
    <message id="minutesShort" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n মিনিট</numerusform>
            <numerusform>%n মিনিট</numerusform>
        </translation>
    </message>
    <message id="hoursShort" numerus="yes">
        <source>%n h</source>
        <translation>
            <numerusform>%n ঘণ্টা</numerusform>
            <numerusform>%n ঘণ্টা</numerusform>
        </translation>
    </message>
    <message id="hijriAdjustNone">
        <source>None (Umm al-Qura)</source>
        <translation>কোনোটি নয় (উম্মুল কুরা)</translation>
    </message>
    <message id="manyDays" numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n দিন</numerusform>
            <numerusform>%n দিন</numerusform>
        </translation>
    </message>
    <message id="languageName">
        <source>English</source>
        <extracomment>The language&apos;s own name in the language selector, as its speakers write it.</extracomment>
        <translation>বাংলা</translation>
    </message>
    <message id="coordIncomplete">
        <source>Type the longitude too, after a comma: 21.4225, 39.8262</source>
        <translation>দ্রাঘিমাংশও লিখুন, কমার পরে: 21.4225, 39.8262</translation>
    </message>
    <message id="coordTooMany">
        <source>Type two numbers, latitude then longitude: 21.4225, 39.8262</source>
        <translation>দুটি সংখ্যা লিখুন, আগে অক্ষাংশ তারপর দ্রাঘিমাংশ: 21.4225, 39.8262</translation>
    </message>
    <message id="coordNotNumber">
        <source>“%1” is not a number</source>
        <translation>“%1” কোনো সংখ্যা নয়</translation>
    </message>
    <message id="coordLatRange">
        <source>Latitude %1 is out of range (-90 to 90)</source>
        <translation>অক্ষাংশ %1 সীমার বাইরে (-90 থেকে 90)</translation>
    </message>
    <message id="coordLonRange">
        <source>Longitude %1 is out of range (-180 to 180)</source>
        <translation>দ্রাঘিমাংশ %1 সীমার বাইরে (-180 থেকে 180)</translation>
    </message>
    <message id="coordHemispheres">
        <source>Give one latitude (N or S) and one longitude (E or W)</source>
        <translation>একটি অক্ষাংশ (N বা S) এবং একটি দ্রাঘিমাংশ (E বা W) দিন</translation>
    </message>
    <message id="coordSignAndHemisphere">
        <source>Use either a minus sign or S/W, not both</source>
        <translation>হয় বিয়োগ চিহ্ন, নয়তো S/W ব্যবহার করুন, দুটো একসঙ্গে নয়</translation>
    </message>
    <message id="coordMinutes">
        <source>Minutes and seconds run from 0 to 59, after whole degrees</source>
        <translation>মিনিট ও সেকেন্ড 0 থেকে 59 পর্যন্ত, পূর্ণ ডিগ্রির পরে</translation>
    </message>
    <message id="searching">
        <source>Searching…</source>
        <translation>খোঁজা হচ্ছে…</translation>
    </message>
    <message id="coordUse">
        <source>Use %1</source>
        <translation>%1 ব্যবহার করুন</translation>
    </message>
    <message id="coordZoneOf">
        <source>time zone of %1</source>
        <translation>%1-এর সময় অঞ্চল</translation>
    </message>
    <message id="detecting">
        <source>Detecting…</source>
        <translation>অবস্থান শনাক্ত করা হচ্ছে…</translation>
    </message>
    <message id="mutedUntil">
        <source>Adhan muted until %1</source>
        <translation>%1 পর্যন্ত আযান নীরব</translation>
    </message>
    <message id="muteFajr">
        <source>Mute the adhan until Fajr</source>
        <translation>ফজর পর্যন্ত আযান নীরব করুন</translation>
    </message>
    <message id="muteTomorrowFajr">
        <source>Mute the adhan until tomorrow&apos;s Fajr</source>
        <translation>আগামীকালের ফজর পর্যন্ত আযান নীরব করুন</translation>
    </message>
    <message id="muteCardFajr">
        <source>Until Fajr</source>
        <translation>ফজর পর্যন্ত</translation>
    </message>
    <message id="muteCardTomorrowFajr">
        <source>Until tomorrow&apos;s Fajr</source>
        <translation>আগামীকালের ফজর পর্যন্ত</translation>
    </message>
    <message id="notifyOn">
        <source>On</source>
        <translation>চালু</translation>
    </message>
    <message id="notifyOff">
        <source>Off</source>
        <translation>বন্ধ</translation>
    </message>
    <message id="athanOn">
        <source>Auto at prayer</source>
        <translation>নামাজের ওয়াক্তে স্বয়ংক্রিয়</translation>
    </message>
    <message id="athanOff">
        <source>Manual only</source>
        <translation>শুধু ম্যানুয়াল</translation>
    </message>
    <message id="remAdhan">
        <source>Full adhan</source>
        <translation>পূর্ণ আযান</translation>
    </message>
    <message id="remChime">
        <source>Short chime</source>
        <translation>সংক্ষিপ্ত ধ্বনি</translation>
    </message>
    <message id="remNotify">
        <source>Notification only</source>
        <translation>শুধু বিজ্ঞপ্তি</translation>
    </message>
    <message id="remNone">
        <source>Nothing</source>
        <translation>কিছুই না</translation>
    </message>
    <message id="remMinutes" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n মিনিট</numerusform>
            <numerusform>%n মিনিট</numerusform>
        </translation>
    </message>
    <message id="remSameVoice">
        <source>Same as the other prayers</source>
        <translation>অন্যান্য নামাজের মতোই</translation>
    </message>
    <message id="hlAuto">
        <source>Automatic</source>
        <translation>স্বয়ংক্রিয়</translation>
    </message>
    <message id="hlMiddle">
        <source>Middle of the night</source>
        <translation>মধ্যরাত</translation>
    </message>
    <message id="hlSeventh">
        <source>Seventh of the night</source>
        <translation>রাতের সপ্তমাংশ</translation>
    </message>
    <message id="hlTwilight">
        <source>Twilight angle</source>
        <translation>গোধূলি কোণ</translation>
    </message>
    <message id="navDashboard">
        <source>Dashboard</source>
        <translation>ড্যাশবোর্ড</translation>
    </message>
    <message id="navDua">
        <source>Daily Dua</source>
        <translation>দৈনিক দোয়া</translation>
    </message>
    <message id="navPrayers">
        <source>Prayers</source>
        <translation>নামাজ</translation>
    </message>
    <message id="navRamadan">
        <source>Ramadan</source>
        <translation>রমজান</translation>
    </message>
    <message id="navCalendar">
        <source>Calendar</source>
        <translation>ক্যালেন্ডার</translation>
    </message>
    <message id="navTasbih">
        <source>Tasbih</source>
        <translation>তাসবিহ</translation>
    </message>
    <message id="navTools">
        <source>Tools</source>
        <translation>টুলস</translation>
    </message>
    <message id="navGuides">
        <source>Guides</source>
        <translation>নির্দেশিকা</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>গাঢ়</translation>
    </message>
    <message id="themeGreen">
        <source>Green</source>
        <translation>সবুজ</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>হালকা</translation>
    </message>
    <message id="exitAppConfirm">
        <source>Quit Noorvale? Prayer reminders will stop until you reopen it.</source>
        <translation>Noorvale বন্ধ করবেন? আবার না খোলা পর্যন্ত নামাজের রিমাইন্ডার বন্ধ থাকবে।</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message id="trayInMin" numerus="yes">
        <source>in %n min</source>
        <translation>
            <numerusform>%n মিনিট পরে</numerusform>
            <numerusform>%n মিনিট পরে</numerusform>
        </translation>
    </message>
    <message id="trayInHours" numerus="yes">
        <source>in %n h</source>
        <translation>
            <numerusform>%n ঘণ্টা পরে</numerusform>
            <numerusform>%n ঘণ্টা পরে</numerusform>
        </translation>
    </message>
    <message id="trayInHoursMin" numerus="yes">
        <source>in %n h %2 min</source>
        <translation>
            <numerusform>%n ঘণ্টা %2 মিনিট পরে</numerusform>
            <numerusform>%n ঘণ্টা %2 মিনিট পরে</numerusform>
        </translation>
    </message>
    <message id="stopAdhan">
        <source>Stop adhan</source>
        <translation>আযান থামান</translation>
    </message>
    <message id="makruhHint">
        <source>Voluntary prayer is disliked from sunrise until the sun has risen a spear&apos;s length, in the minutes before Dhuhr when the sun stands at its height (zawal), and from the sun&apos;s yellowing until sunset; it is disliked as well after one has prayed Fajr, until sunrise, and after Asr, until sunset. Duha (Ishraq) runs from the end of the first window to the zawal. None of these is announced.</source>
        <translation>নফল নামাজ মাকরূহ: সূর্যোদয় থেকে সূর্য এক বর্শা পরিমাণ উপরে ওঠা পর্যন্ত, যোহরের আগের সেই মিনিটগুলোতে যখন সূর্য ঠিক মাথার উপরে থাকে (যাওয়াল), এবং সূর্য হলদে হওয়া থেকে অস্ত যাওয়া পর্যন্ত; এছাড়া ফজরের নামাজ পড়ার পর সূর্যোদয় পর্যন্ত এবং আসরের পর সূর্যাস্ত পর্যন্ত। চাশত (ইশরাক) প্রথম সময় শেষ হওয়া থেকে যাওয়াল পর্যন্ত। এগুলোর কোনোটিই ঘোষণা করা হয় না।</translation>
    </message>
    <message id="secDay">
        <source>PRAYER WINDOWS AND FASTING</source>
        <translation>নামাজের ওয়াক্ত ও রোজা</translation>
    </message>
    <message id="makruhLbl">
        <source>Show the disliked (makruh) times and Duha on the dashboard</source>
        <translation>ড্যাশবোর্ডে মাকরূহ ওয়াক্ত ও চাশত দেখান</translation>
    </message>
    <message id="makruhSunriseLbl">
        <source>After sunrise</source>
        <translation>সূর্যোদয়ের পর</translation>
    </message>
    <message id="makruhZawalLbl">
        <source>Before Dhuhr (zawal)</source>
        <translation>যোহরের আগে (যাওয়াল)</translation>
    </message>
    <message id="makruhSunsetLbl">
        <source>Before sunset</source>
        <translation>সূর্যাস্তের আগে</translation>
    </message>
    <message id="timeLeftLbl">
        <source>Show the time left in the current prayer (“Fajr ends in 32 min”)</source>
        <translation>বর্তমান নামাজের বাকি সময় দেখান (“ফজরের ওয়াক্ত শেষ হবে 32 মিনিট পরে”)</translation>
    </message>
    <message id="timeLeftHint">
        <source>Fajr&apos;s time ends at sunrise, Dhuhr&apos;s at Asr, Asr&apos;s at sunset, Maghrib&apos;s at Isha, and Isha&apos;s as chosen below.</source>
        <translation>ফজরের ওয়াক্ত শেষ হয় সূর্যোদয়ে, যোহরের আসরে, আসরের সূর্যাস্তে, মাগরিবের এশায়, আর এশার নিচে বেছে নেওয়া সময়ে।</translation>
    </message>
    <message id="ishaEndsLbl">
        <source>Isha&apos;s time ends</source>
        <translation>এশার ওয়াক্ত শেষ হয়</translation>
    </message>
    <message id="ishaEndsMiddle">
        <source>At the middle of the night</source>
        <translation>মধ্যরাতে</translation>
    </message>
    <message id="ishaEndsFajr">
        <source>At Fajr</source>
        <translation>ফজরে</translation>
    </message>
    <message id="endsLeadLbl">
        <source>Notice before a prayer&apos;s time runs out</source>
        <translation>নামাজের ওয়াক্ত শেষ হওয়ার আগে বিজ্ঞপ্তি</translation>
    </message>
    <message id="suhoorLbl">
        <source>Suhoor notice in Ramadan, before Fajr by</source>
        <translation>রমজানে সেহরির বিজ্ঞপ্তি, ফজরের এত আগে</translation>
    </message>
    <message id="iftarLbl">
        <source>Iftar notice in Ramadan at Maghrib, with the dua for breaking the fast</source>
        <translation>রমজানে মাগরিবের সময় ইফতারের বিজ্ঞপ্তি, ইফতারের দোয়াসহ</translation>
    </message>
    <message id="sunnahFastsLbl">
        <source>The same on the sunnah fasts</source>
        <translation>সুন্নত রোজার দিনেও একই</translation>
    </message>
    <message id="sunnahFastsHint">
        <source>Mondays and Thursdays, the 13th to 15th of each Hijri month, the day of Arafah and Ashura; never on the two Eids or the days of Tashriq. The days of Ramadan follow the Hijri date with your adjustment.</source>
        <translation>সোম ও বৃহস্পতিবার, প্রতি হিজরি মাসের 13 থেকে 15 তারিখ, আরাফার দিন ও আশুরা; দুই ঈদ ও আইয়ামে তাশরীকে কখনো নয়। রমজানের দিনগুলো আপনার সমন্বয়সহ হিজরি তারিখ অনুযায়ী।</translation>
    </message>
    <message id="makruhUntil">
        <source>Makruh until %1</source>
        <translation>মাকরূহ ওয়াক্ত %1 পর্যন্ত</translation>
    </message>
    <message id="duhaUntil">
        <source>Duha until %1</source>
        <translation>চাশত %1 পর্যন্ত</translation>
    </message>
    <message id="makruhFrom">
        <source>Makruh from %1</source>
        <translation>মাকরূহ ওয়াক্ত %1 থেকে</translation>
    </message>
    <message id="duhaFrom">
        <source>Duha from %1</source>
        <translation>চাশত %1 থেকে</translation>
    </message>
    <message id="endsIn">
        <source>%1 ends in %2</source>
        <translation>%1-এর ওয়াক্ত শেষ হবে %2 পরে</translation>
    </message>
    <message id="secDesktop">
        <source>DESKTOP</source>
        <translation>ডেস্কটপ</translation>
    </message>
    <message id="travelLbl">
        <source>When my computer&apos;s time zone changes, offer that zone&apos;s city</source>
        <translation>কম্পিউটারের সময় অঞ্চল বদলালে সেই অঞ্চলের শহরটি প্রস্তাব করুন</translation>
    </message>
    <message id="travelHint">
        <source>Asked once for each zone; the place changes only when you say so.</source>
        <translation>প্রতিটি অঞ্চলের জন্য একবারই জিজ্ঞেস করা হয়; আপনি রাজি হলেই কেবল স্থান বদলায়।</translation>
    </message>
    <message id="quietLbl">
        <source>While do-not-disturb is on</source>
        <translation>&quot;বিরক্ত করবেন না&quot; চালু থাকাকালে</translation>
    </message>
    <message id="quietHint">
        <source>The prayer&apos;s notification still goes to the notification centre.</source>
        <translation>নামাজের বিজ্ঞপ্তি তবুও বিজ্ঞপ্তি কেন্দ্রে যায়।</translation>
    </message>
    <message id="micLbl">
        <source>A short chime instead of the adhan while a microphone is in use (a call, a recording)</source>
        <translation>মাইক্রোফোন ব্যবহারের সময় (কল, রেকর্ডিং) আজানের বদলে একটি ছোট ঘণ্টাধ্বনি</translation>
    </message>
    <message id="liveCalLbl">
        <source>Keep a calendar file of the next 60 days</source>
        <translation>আগামী 60 দিনের একটি ক্যালেন্ডার ফাইল রাখুন</translation>
    </message>
    <message id="liveCalMinutesLbl">
        <source>Length of each event</source>
        <translation>প্রতিটি ইভেন্টের দৈর্ঘ্য</translation>
    </message>
    <message id="liveCalHint">
        <source>Subscribe to it once in your calendar program (GNOME Calendar, Thunderbird, Evolution, khal); it stays current and nothing leaves your computer: %1</source>
        <translation>আপনার ক্যালেন্ডার প্রোগ্রামে (GNOME Calendar, Thunderbird, Evolution, khal) একবার সাবস্ক্রাইব করুন; এটি হালনাগাদ থাকে এবং আপনার কম্পিউটার থেকে কিছুই বাইরে যায় না: %1</translation>
    </message>
    <message id="offlineLbl">
        <source>Work offline</source>
        <translation>অফলাইনে কাজ করুন</translation>
    </message>
    <message id="offlineHint">
        <source>Nothing is sent: no verse service, no online city search, no network detection. The built-in Quran text and city list serve instead.</source>
        <translation>কিছুই পাঠানো হয় না: আয়াত সেবা, অনলাইনে শহর খোঁজা বা নেটওয়ার্ক থেকে শনাক্তকরণ নেই। এর বদলে অন্তর্নির্মিত কুরআনের পাঠ ও শহরের তালিকা কাজে লাগে।</translation>
    </message>
    <message id="travelAsk">
        <source>Your computer is now on %1 time. Use %2 for prayer times?</source>
        <translation>আপনার কম্পিউটার এখন %1 সময়ে। নামাজের সময়ের জন্য %2 ব্যবহার করবেন?</translation>
    </message>
    <message id="travelUse">
        <source>Use %1</source>
        <translation>%1 ব্যবহার করুন</translation>
    </message>
    <message id="travelKeep">
        <source>Keep %1</source>
        <translation>%1 রাখুন</translation>
    </message>
    <message id="quietIgnore">
        <source>Play the adhan all the same</source>
        <translation>তবুও আজান বাজান</translation>
    </message>
    <message id="quietChime">
        <source>A short chime instead</source>
        <translation>বদলে একটি ছোট ঘণ্টাধ্বনি</translation>
    </message>
    <message id="quietSilence">
        <source>Silence (the notification only)</source>
        <translation>নীরব (কেবল বিজ্ঞপ্তি)</translation>
    </message>
    <message id="digitsLbl">
        <source>Digits</source>
        <translation>অঙ্ক</translation>
    </message>
    <message id="timesFollow">
        <source>Times follow: %1</source>
        <translation>সময় অনুসরণ করছে: %1</translation>
    </message>
    <message id="customAngles">
        <source>Custom angles: %1</source>
        <translation>নিজস্ব কোণ: %1</translation>
    </message>
    <message id="mosqueTitle">
        <source>Match my mosque&apos;s timetable</source>
        <translation>আমার মসজিদের সময়সূচির সাথে মেলান</translation>
    </message>
    <message id="mosqueIntro">
        <source>Paste your mosque&apos;s timetable (copied from a spreadsheet, or a CSV file) whose first line names the columns date, fajr, sunrise, dhuhr, asr, maghrib and isha, with dates as YYYY-MM-DD. Iqamah columns such as isha_iqamah, or a second line of times beneath a date, become fixed iqamah times.</source>
        <translation>আপনার মসজিদের সময়সূচি পেস্ট করুন (স্প্রেডশিট থেকে কপি করা, বা একটি CSV ফাইল), যার প্রথম লাইনে কলামগুলোর নাম date, fajr, sunrise, dhuhr, asr, maghrib ও isha থাকবে, আর তারিখ YYYY-MM-DD আকারে। isha_iqamah-এর মতো ইকামতের কলাম, বা কোনো তারিখের নিচে সময়ের দ্বিতীয় লাইন, ইকামতের নির্দিষ্ট সময় হয়ে যায়।</translation>
    </message>
    <message id="mosqueOpenFile">
        <source>Open a file…</source>
        <translation>ফাইল খুলুন…</translation>
    </message>
    <message id="mosqueName">
        <source>The mosque&apos;s name, as the dashboard should show it</source>
        <translation>মসজিদের নাম, ড্যাশবোর্ডে যেভাবে দেখাবে</translation>
    </message>
    <message id="mosqueText">
        <source>The timetable&apos;s text</source>
        <translation>সময়সূচির লেখা</translation>
    </message>
    <message id="mosqueFit">
        <source>Match</source>
        <translation>মেলান</translation>
    </message>
    <message id="mosqueFound">
        <source>SETTINGS FOUND</source>
        <translation>পাওয়া সেটিংস</translation>
    </message>
    <message id="mosqueAgree" numerus="yes">
        <source>%1 of %n times agree within a minute</source>
        <translation>
            <numerusform>%n টির মধ্যে %1 টি সময় এক মিনিটের মধ্যে মেলে</numerusform>
            <numerusform>%n টির মধ্যে %1 টি সময় এক মিনিটের মধ্যে মেলে</numerusform>
        </translation>
    </message>
    <message id="mosqueIqamahFound" numerus="yes">
        <source>%n iqamah times in the table: they become fixed iqamah times too</source>
        <translation>
            <numerusform>সময়সূচিতে ইকামতের %n টি সময়: এগুলোও ইকামতের নির্দিষ্ট সময় হবে</numerusform>
            <numerusform>সময়সূচিতে ইকামতের %n টি সময়: এগুলোও ইকামতের নির্দিষ্ট সময় হবে</numerusform>
        </translation>
    </message>
    <message id="mosqueTable">
        <source>The timetable as published</source>
        <translation>প্রকাশিত সময়সূচি</translation>
    </message>
    <message id="mosqueWillSay">
        <source>The dashboard will say: Times follow: %1</source>
        <translation>ড্যাশবোর্ডে লেখা থাকবে: সময় অনুসরণ করছে: %1</translation>
    </message>
    <message id="mosqueUse">
        <source>Use these settings</source>
        <translation>এই সেটিংস ব্যবহার করুন</translation>
    </message>
    <message id="mosqueRestore">
        <source>Restore my previous settings</source>
        <translation>আমার আগের সেটিংস ফিরিয়ে আনুন</translation>
    </message>
    <message id="mosqueIqamahTitle">
        <source>FIXED IQAMAH TIMES</source>
        <translation>ইকামতের নির্দিষ্ট সময়</translation>
    </message>
    <message id="mosqueIqamahHint">
        <source>The mosque&apos;s iqamah clock times by date range; where ranges overlap, the one added last counts. A time before its prayer&apos;s adhan or after its time is shown on the card and not used.</source>
        <translation>তারিখের পরিসর অনুযায়ী মসজিদের ইকামতের ঘড়ির সময়; পরিসর একটির ওপর আরেকটি পড়লে সবশেষে যোগ করাটি গণ্য হয়। যে সময় তার নামাজের আযানের আগে বা ওয়াক্ত শেষ হওয়ার পরে, তা কার্ডে দেখানো হয় এবং ব্যবহার করা হয় না।</translation>
    </message>
    <message id="mosqueRemove">
        <source>Remove</source>
        <translation>সরান</translation>
    </message>
    <message id="mosqueRemoveRange">
        <source>Remove the iqamah times from %1 to %2</source>
        <translation>%1 থেকে %2 পর্যন্ত ইকামতের সময় সরান</translation>
    </message>
    <message id="mosqueFrom">
        <source>From (YYYY-MM-DD)</source>
        <translation>শুরু (YYYY-MM-DD)</translation>
    </message>
    <message id="mosqueTo">
        <source>To (YYYY-MM-DD)</source>
        <translation>শেষ (YYYY-MM-DD)</translation>
    </message>
    <message id="colIqamah">
        <source>%1 iqamah</source>
        <translation>%1-এর ইকামত</translation>
    </message>
    <message id="mosqueAdd">
        <source>Add</source>
        <translation>যোগ করুন</translation>
    </message>
    <message id="mosqueAddRange">
        <source>Add the iqamah times</source>
        <translation>ইকামতের সময় যোগ করুন</translation>
    </message>
    <message id="mosqueOpen">
        <source>Match my mosque&apos;s timetable…</source>
        <translation>আমার মসজিদের সময়সূচির সাথে মেলান…</translation>
    </message>
    <message id="timesSourceName">
        <source>%1 timetable, %2</source>
        <translation>%1-এর সময়সূচি, %2</translation>
    </message>
    <message id="mosqueDefaultName">
        <source>My mosque</source>
        <translation>আমার মসজিদ</translation>
    </message>
</context>
</TS>
