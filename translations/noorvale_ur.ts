<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur">
<context>
    <name></name>
    <message id="languageName">
        <source>English</source>
        <extracomment>The language&apos;s own name in the language selector, as its speakers write it.</extracomment>
        <translation>اردو</translation>
    </message>
    <message id="a11yAdjEarlier">
        <source>%1: one minute earlier</source>
        <translation>%1: ایک منٹ پہلے</translation>
    </message>
    <message id="a11yAdjLater">
        <source>%1: one minute later</source>
        <translation>%1: ایک منٹ بعد</translation>
    </message>
    <message id="a11yAdjust">
        <source>%1 adjustment (minutes)</source>
        <translation>%1 کی ترمیم (منٹ)</translation>
    </message>
    <message id="a11yChooseDate">
        <source>Choose a date</source>
        <translation>تاریخ منتخب کریں</translation>
    </message>
    <message id="a11yCity">
        <source>Search for a city</source>
        <translation>شہر تلاش کریں</translation>
    </message>
    <message id="a11yClose">
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message id="a11yCountdown">
        <source>%1 in %2</source>
        <translation>%1، %2 میں</translation>
    </message>
    <message id="a11yHours" numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n گھنٹہ</numerusform>
            <numerusform>%n گھنٹے</numerusform>
        </translation>
    </message>
    <message id="a11yIsNext">
        <source>%1, %2, next</source>
        <translation>%1، %2، اگلی</translation>
    </message>
    <message id="a11yLeadFor" numerus="yes">
        <source>Notify %n min before %2</source>
        <translation>
            <numerusform>%2 سے %n منٹ پہلے اطلاع</numerusform>
            <numerusform>%2 سے %n منٹ پہلے اطلاع</numerusform>
        </translation>
    </message>
    <message id="a11yMinutes" numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n منٹ</numerusform>
            <numerusform>%n منٹ</numerusform>
        </translation>
    </message>
    <message id="a11yMute">
        <source>Mute %1</source>
        <translation>%1 خاموش کریں</translation>
    </message>
    <message id="a11yNameOfAllah">
        <source>Click for another name of Allah</source>
        <translation>اللہ کا ایک اور نام دیکھنے کے لیے کلک کریں</translation>
    </message>
    <message id="a11yNav">
        <source>Navigation</source>
        <translation>نیویگیشن</translation>
    </message>
    <message id="a11yNextMonth">
        <source>Next month</source>
        <translation>اگلا مہینہ</translation>
    </message>
    <message id="a11yPlay">
        <source>Play</source>
        <translation>چلائیں</translation>
    </message>
    <message id="a11yPrevMonth">
        <source>Previous month</source>
        <translation>پچھلا مہینہ</translation>
    </message>
    <message id="a11ySeconds" numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n سیکنڈ</numerusform>
            <numerusform>%n سیکنڈ</numerusform>
        </translation>
    </message>
    <message id="a11yStop">
        <source>Stop</source>
        <translation>روکیں</translation>
    </message>
    <message id="a11yVoiceFor">
        <source>Voice for %1</source>
        <translation>%1 کی آواز</translation>
    </message>
    <message id="a11yVolume">
        <source>Adhan volume</source>
        <translation>اذان کی آواز کی سطح</translation>
    </message>
    <message id="addIcs">
        <source>Add to calendar (.ics)…</source>
        <translation>کیلنڈر میں شامل کریں (.ics)…</translation>
    </message>
    <message id="adhanSub">
        <source>Plays automatically at each prayer. Choose a reciter and preview.</source>
        <translation>ہر نماز کے وقت اذان خود بخود سنائی جاتی ہے۔ مؤذن منتخب کریں اور پہلے سن لیں۔</translation>
    </message>
    <message id="adjustSub">
        <source>— sync with your masjid</source>
        <translation>— اپنی مسجد سے ہم آہنگ کریں</translation>
    </message>
    <message id="asrLbl">
        <source>Asr</source>
        <translation>عصر</translation>
    </message>
    <message id="ayyam">
        <source>Ayyam al-Beed (13–15)</source>
        <translation>ایامِ بیض (13–15)</translation>
    </message>
    <message id="beganAgo">
        <source>%1 began %2 ago</source>
        <translation>%1 کا وقت %2 پہلے شروع ہوا</translation>
    </message>
    <message id="beganNow">
        <source>%1 began just now</source>
        <translation>%1 کا وقت ابھی شروع ہوا</translation>
    </message>
    <message id="byMiddle">
        <source>%1 by middle of the night</source>
        <translation>%1 نصف شب کے اصول سے</translation>
    </message>
    <message id="byRuleTip">
        <source>Here the sky does not get dark enough for the method&apos;s angle, so this time follows the high-latitude rule.</source>
        <translation>یہاں آسمان طریقۂ حساب کے زاویے جتنا تاریک نہیں ہوتا، اس لیے یہ وقت بلند عرض البلد کے اصول سے طے ہوتا ہے۔</translation>
    </message>
    <message id="bySeventh">
        <source>%1 by seventh of the night</source>
        <translation>%1 رات کے ساتویں حصے کے اصول سے</translation>
    </message>
    <message id="byTwilight">
        <source>%1 by twilight angle</source>
        <translation>%1 زاویۂ شفق کے اصول سے</translation>
    </message>
    <message id="calModalTitle">
        <source>Monthly prayer calendar</source>
        <translation>ماہانہ اوقاتِ نماز</translation>
    </message>
    <message id="calTitle">
        <source>Islamic calendar</source>
        <translation>اسلامی کیلنڈر</translation>
    </message>
    <message id="colAsr">
        <source>Asr</source>
        <translation>عصر</translation>
    </message>
    <message id="colDate">
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message id="colDay">
        <source>Day</source>
        <translation>دن</translation>
    </message>
    <message id="colDhuhr">
        <source>Dhuhr</source>
        <translation>ظہر</translation>
    </message>
    <message id="colFajr">
        <source>Fajr</source>
        <translation>فجر</translation>
    </message>
    <message id="colHijri">
        <source>Hijri</source>
        <translation>ہجری</translation>
    </message>
    <message id="colIsha">
        <source>Isha</source>
        <translation>عشاء</translation>
    </message>
    <message id="colMaghrib">
        <source>Maghrib</source>
        <translation>مغرب</translation>
    </message>
    <message id="colSunrise">
        <source>Sunrise</source>
        <translation>طلوعِ آفتاب</translation>
    </message>
    <message id="coordHemispheres">
        <source>Give one latitude (N or S) and one longitude (E or W)</source>
        <translation>ایک عرض بلد (N یا S) اور ایک طول بلد (E یا W) دیں</translation>
    </message>
    <message id="coordIncomplete">
        <source>Type the longitude too, after a comma: 21.4225, 39.8262</source>
        <translation>طول بلد بھی لکھیں، کاما کے بعد: 21.4225, 39.8262</translation>
    </message>
    <message id="coordLatRange">
        <source>Latitude %1 is out of range (-90 to 90)</source>
        <translation>عرض بلد %1 حد سے باہر ہے (-90 سے 90)</translation>
    </message>
    <message id="coordLonRange">
        <source>Longitude %1 is out of range (-180 to 180)</source>
        <translation>طول بلد %1 حد سے باہر ہے (-180 سے 180)</translation>
    </message>
    <message id="coordMinutes">
        <source>Minutes and seconds run from 0 to 59, after whole degrees</source>
        <translation>منٹ اور سیکنڈ 0 سے 59 تک ہوتے ہیں، پورے درجوں کے بعد</translation>
    </message>
    <message id="coordNotNumber">
        <source>“%1” is not a number</source>
        <translation>“%1” عدد نہیں ہے</translation>
    </message>
    <message id="coordSignAndHemisphere">
        <source>Use either a minus sign or S/W, not both</source>
        <translation>منفی کا نشان یا S/W استعمال کریں، دونوں نہیں</translation>
    </message>
    <message id="coordTooMany">
        <source>Type two numbers, latitude then longitude: 21.4225, 39.8262</source>
        <translation>دو عدد لکھیں، پہلے عرض بلد پھر طول بلد: 21.4225, 39.8262</translation>
    </message>
    <message id="coordUse">
        <source>Use %1</source>
        <translation>%1 استعمال کریں</translation>
    </message>
    <message id="coordZoneOf">
        <source>time zone of %1</source>
        <translation>%1 کا ٹائم زون</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>کاپی</translation>
    </message>
    <message id="current">
        <source>Current</source>
        <translation>موجودہ</translation>
    </message>
    <message id="cycleDone">
        <source>Cycle complete — count reset</source>
        <translation>دور مکمل — گنتی صفر ہو گئی</translation>
    </message>
    <message id="cyclesCompleted" numerus="yes">
        <source>%n cycles completed</source>
        <translation>
            <numerusform>%n دور مکمل ہوا</numerusform>
            <numerusform>%n دور مکمل ہوئے</numerusform>
        </translation>
    </message>
    <message id="detectNetwork">
        <source>detect from network</source>
        <translation>نیٹ ورک سے معلوم کریں</translation>
    </message>
    <message id="duaAfter2">
        <source>Dua after Adhan</source>
        <translation>اذان کے بعد کی دعا</translation>
    </message>
    <message id="duaTitle">
        <source>Daily Dua</source>
        <translation>روزانہ کی دعائیں</translation>
    </message>
    <message id="exitApp">
        <source>Exit</source>
        <translation>بند کریں</translation>
    </message>
    <message id="exitAppConfirm">
        <source>Quit Noorvale? Prayer reminders will stop until you reopen it.</source>
        <translation>کیا Noorvale بند کر دیں؟ دوبارہ کھولنے تک نماز کی یاد دہانیاں بند رہیں گی۔</translation>
    </message>
    <message id="fasting">
        <source>Fasting · Mon &amp; Thu</source>
        <translation>روزہ · پیر اور جمعرات</translation>
    </message>
    <message id="greeting">
        <source>Assalamu alaikum</source>
        <translation>السلام علیکم</translation>
    </message>
    <message id="guidesTitle">
        <source>Islamic Guides</source>
        <translation>اسلامی رہنمائی</translation>
    </message>
    <message id="highLatHint">
        <source>Sets Fajr and Isha where the sky stays light (above about 48° in summer).</source>
        <translation>جہاں آسمان روشن رہتا ہے (گرمیوں میں تقریباً 48° سے اوپر) وہاں فجر اور عشاء طے کرتا ہے۔</translation>
    </message>
    <message id="highLatLbl">
        <source>High-latitude rule</source>
        <translation>بلند عرض البلد کا اصول</translation>
    </message>
    <message id="hijriAdjustHint">
        <source>Where the new moon is sighted locally, move the Hijri date by a day or two.</source>
        <translation>جہاں چاند مقامی طور پر دیکھا جاتا ہے، ہجری تاریخ کو ایک یا دو دن آگے پیچھے کریں۔</translation>
    </message>
    <message id="hijriAdjustLbl">
        <source>Hijri date adjustment</source>
        <translation>ہجری تاریخ میں ترمیم</translation>
    </message>
    <message id="hijriAdjustNone">
        <source>None (Umm al-Qura)</source>
        <translation>کوئی نہیں (ام القریٰ)</translation>
    </message>
    <message id="hlAuto">
        <source>Automatic</source>
        <translation>خودکار</translation>
    </message>
    <message id="hlMiddle">
        <source>Middle of the night</source>
        <translation>نصف شب</translation>
    </message>
    <message id="hlSeventh">
        <source>Seventh of the night</source>
        <translation>رات کا ساتواں حصہ</translation>
    </message>
    <message id="hlTwilight">
        <source>Twilight angle</source>
        <translation>زاویۂ شفق</translation>
    </message>
    <message id="hour24">
        <source>24-hour clock</source>
        <translation>24 گھنٹے کی گھڑی</translation>
    </message>
    <message id="hoursShort" numerus="yes">
        <source>%n h</source>
        <translation>
            <numerusform>%n گھنٹہ</numerusform>
            <numerusform>%n گھنٹے</numerusform>
        </translation>
    </message>
    <message id="imsak">
        <source>Imsak</source>
        <translation>امساک</translation>
    </message>
    <message id="iqamahAt">
        <source>Iqamah %1</source>
        <translation>اقامت %1</translation>
    </message>
    <message id="jumuah">
        <source>Jumu&apos;ah</source>
        <translation>نمازِ جمعہ</translation>
    </message>
    <message id="lastThird">
        <source>Last third of the night</source>
        <translation>رات کا آخری تہائی</translation>
    </message>
    <message id="lblAdhanSettings">
        <source>ADHAN</source>
        <translation>اذان</translation>
    </message>
    <message id="lblAdjust">
        <source>MINUTE ADJUSTMENTS</source>
        <translation>منٹوں کی تصحیح</translation>
    </message>
    <message id="lblLanguage">
        <source>LANGUAGE</source>
        <translation>زبان</translation>
    </message>
    <message id="lblLocation">
        <source>LOCATION</source>
        <translation>مقام</translation>
    </message>
    <message id="lblMadhab">
        <source>ASR (MADHAB)</source>
        <translation>عصر (مسلک)</translation>
    </message>
    <message id="lblMethod">
        <source>CALCULATION METHOD</source>
        <translation>حساب کا طریقہ</translation>
    </message>
    <message id="lblTheme">
        <source>THEME</source>
        <translation>تھیم</translation>
    </message>
    <message id="lblTimeFormat">
        <source>TIME FORMAT</source>
        <translation>وقت کا فارمیٹ</translation>
    </message>
    <message id="manyDays" numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n دن</numerusform>
            <numerusform>%n دن</numerusform>
        </translation>
    </message>
    <message id="methodFreeNote">
        <source>All methods are free — pick what your local mosque follows.</source>
        <translation>تمام طریقے مفت ہیں — وہی منتخب کریں جس پر آپ کی مقامی مسجد عمل کرتی ہے۔</translation>
    </message>
    <message id="methodLbl">
        <source>Method</source>
        <translation>طریقہ</translation>
    </message>
    <message id="middleNight">
        <source>Middle of the night</source>
        <translation>نصف شب</translation>
    </message>
    <message id="minimizeApp">
        <source>Minimize</source>
        <translation>چھوٹا کریں</translation>
    </message>
    <message id="minutesShort" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n منٹ</numerusform>
            <numerusform>%n منٹ</numerusform>
        </translation>
    </message>
    <message id="monthly">
        <source>Monthly</source>
        <translation>ماہانہ</translation>
    </message>
    <message id="muteCardFajr">
        <source>Until Fajr</source>
        <translation>فجر تک</translation>
    </message>
    <message id="muteCardHour">
        <source>For 1 hour</source>
        <translation>ایک گھنٹے کے لیے</translation>
    </message>
    <message id="muteCardLbl">
        <source>Mute the adhan</source>
        <translation>اذان خاموش کریں</translation>
    </message>
    <message id="muteCardTomorrowFajr">
        <source>Until tomorrow&apos;s Fajr</source>
        <translation>کل کی فجر تک</translation>
    </message>
    <message id="muteFajr">
        <source>Mute the adhan until Fajr</source>
        <translation>اذان فجر تک خاموش کریں</translation>
    </message>
    <message id="muteHour">
        <source>Mute the adhan for 1 hour</source>
        <translation>اذان ایک گھنٹے کے لیے خاموش کریں</translation>
    </message>
    <message id="muteTomorrowFajr">
        <source>Mute the adhan until tomorrow&apos;s Fajr</source>
        <translation>اذان کل کی فجر تک خاموش کریں</translation>
    </message>
    <message id="mutedUntil">
        <source>Adhan muted until %1</source>
        <translation>اذان %1 تک خاموش ہے</translation>
    </message>
    <message id="nameOfAllahHint">
        <source>Click for another name →</source>
        <translation>دوسرا نام دیکھنے کے لیے کلک کریں ←</translation>
    </message>
    <message id="nameOfAllahTitle">
        <source>Name of Allah</source>
        <translation>اسمائے حسنیٰ</translation>
    </message>
    <message id="navCalendar">
        <source>Calendar</source>
        <translation>کیلنڈر</translation>
    </message>
    <message id="navDashboard">
        <source>Dashboard</source>
        <translation>ڈیش بورڈ</translation>
    </message>
    <message id="navDua">
        <source>Daily Dua</source>
        <translation>روزانہ دعائیں</translation>
    </message>
    <message id="navGuides">
        <source>Guides</source>
        <translation>رہنمائی</translation>
    </message>
    <message id="navPrayers">
        <source>Prayers</source>
        <translation>نمازیں</translation>
    </message>
    <message id="navRamadan">
        <source>Ramadan</source>
        <translation>رمضان</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>ترتیبات</translation>
    </message>
    <message id="navTasbih">
        <source>Tasbih</source>
        <translation>تسبیح</translation>
    </message>
    <message id="navTools">
        <source>Tools</source>
        <translation>ٹولز</translation>
    </message>
    <message id="next">
        <source>NEXT</source>
        <translation>اگلی</translation>
    </message>
    <message id="nextVerse">
        <source>Next verse ↻</source>
        <translation>اگلی آیت ↻</translation>
    </message>
    <message id="notify5">
        <source>Desktop notification 5 min before</source>
        <translation>5 منٹ پہلے ڈیسک ٹاپ اطلاع</translation>
    </message>
    <message id="of">
        <source>of</source>
        <translation>/</translation>
    </message>
    <message id="playAdhan">
        <source>Play Adhan at prayer time</source>
        <translation>نماز کے وقت اذان چلائیں</translation>
    </message>
    <message id="prayersTitle">
        <source>Daily Prayers</source>
        <translation>روزانہ کی نمازیں</translation>
    </message>
    <message id="printCalendar">
        <source>Print calendar</source>
        <translation>کیلنڈر پرنٹ کریں</translation>
    </message>
    <message id="qiblahSub">
        <source>From your location</source>
        <translation>آپ کے مقام سے</translation>
    </message>
    <message id="qiblahTitle">
        <source>Qiblah</source>
        <translation>قبلہ</translation>
    </message>
    <message id="ramadanTitle">
        <source>Ramadan Countdown</source>
        <translation>رمضان کی الٹی گنتی</translation>
    </message>
    <message id="remAdhan">
        <source>Full adhan</source>
        <translation>مکمل اذان</translation>
    </message>
    <message id="remAlert">
        <source>At prayer time</source>
        <translation>نماز کے وقت</translation>
    </message>
    <message id="remAthanOff">
        <source>“%1” is off: adhan and chime give a notification only.</source>
        <translation>«%1» بند ہے: اذان اور گھنٹی کی جگہ صرف اطلاع آئے گی۔</translation>
    </message>
    <message id="remChime">
        <source>Short chime</source>
        <translation>مختصر گھنٹی</translation>
    </message>
    <message id="remFadeIn">
        <source>Fade the adhan in over 10 seconds</source>
        <translation>اذان کی آواز 10 سیکنڈ میں آہستہ آہستہ بلند ہو</translation>
    </message>
    <message id="remFajrVoice">
        <source>Fajr voice</source>
        <translation>فجر کی اذان کی آواز</translation>
    </message>
    <message id="remIqamah">
        <source>Iqamah after adhan (min)</source>
        <translation>اذان کے بعد اقامت (منٹ)</translation>
    </message>
    <message id="remIqamahLead">
        <source>Notice before the iqamah</source>
        <translation>اقامت سے پہلے اطلاع</translation>
    </message>
    <message id="remJumuah">
        <source>Friday&apos;s Dhuhr is Jumu&apos;ah</source>
        <translation>جمعہ کے دن ظہر، نمازِ جمعہ ہے</translation>
    </message>
    <message id="remJumuahLead">
        <source>Jumu&apos;ah notice</source>
        <translation>جمعہ کی اطلاع</translation>
    </message>
    <message id="remLeads">
        <source>Notify before (min)</source>
        <translation>پہلے اطلاع (منٹ)</translation>
    </message>
    <message id="remMinutes" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n منٹ</numerusform>
            <numerusform>%n منٹ</numerusform>
        </translation>
    </message>
    <message id="remNone">
        <source>Nothing</source>
        <translation>کچھ نہیں</translation>
    </message>
    <message id="remNotify">
        <source>Notification only</source>
        <translation>صرف اطلاع</translation>
    </message>
    <message id="remNotifyOff">
        <source>“%1” is off: no notice before a prayer or its iqamah.</source>
        <translation>«%1» بند ہے: نماز یا اقامت سے پہلے کوئی اطلاع نہیں آئے گی۔</translation>
    </message>
    <message id="remOff">
        <source>Off</source>
        <translation>بند</translation>
    </message>
    <message id="remSameVoice">
        <source>Same as the other prayers</source>
        <translation>باقی نمازوں جیسی</translation>
    </message>
    <message id="remSub">
        <source>Notices before each prayer, and what happens at its time. Changes apply at once.</source>
        <translation>ہر نماز سے پہلے اطلاعات، اور اس کے وقت پر کیا ہو۔ تبدیلیاں فوراً لاگو ہوتی ہیں۔</translation>
    </message>
    <message id="remTitle">
        <source>REMINDERS</source>
        <translation>یاد دہانیاں</translation>
    </message>
    <message id="resetCount">
        <source>Reset</source>
        <translation>صفر کریں</translation>
    </message>
    <message id="resumeAdhan">
        <source>Resume</source>
        <translation>دوبارہ شروع کریں</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message id="savePdf">
        <source>Save as PDF…</source>
        <translation>PDF کے طور پر محفوظ کریں…</translation>
    </message>
    <message id="searchOnline">
        <source>Search cities online</source>
        <translation>شہر آن لائن تلاش کریں</translation>
    </message>
    <message id="secDisplay">
        <source>DISPLAY</source>
        <translation>ڈسپلے</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>ترتیبات</translation>
    </message>
    <message id="sinceLbl">
        <source>Show how long ago the prayer began</source>
        <translation>دکھائیں کہ نماز کا وقت شروع ہوئے کتنی دیر ہوئی</translation>
    </message>
    <message id="startAtLogin">
        <source>Start Noorvale when I log in</source>
        <translation>لاگ اِن پر Noorvale شروع کریں</translation>
    </message>
    <message id="statusAdhan">
        <source>Adhan</source>
        <translation>اذان</translation>
    </message>
    <message id="statusNotify">
        <source>Notifications</source>
        <translation>اطلاعات</translation>
    </message>
    <message id="statusTitle">
        <source>Status</source>
        <translation>صورتحال</translation>
    </message>
    <message id="statusVerses">
        <source>Verses</source>
        <translation>آیات</translation>
    </message>
    <message id="stopAdhan">
        <source>Stop adhan</source>
        <translation>اذان روکیں</translation>
    </message>
    <message id="sunnah">
        <source>Sunnah</source>
        <translation>سنت</translation>
    </message>
    <message id="sunnahHint">
        <source>The middle and the last third of the night, and Imsak (10 minutes before Fajr) in Ramadan.</source>
        <translation>نصف شب اور رات کا آخری تہائی، اور رمضان میں امساک (فجر سے 10 منٹ پہلے)۔</translation>
    </message>
    <message id="sunnahLbl">
        <source>Show the night&apos;s Sunnah times</source>
        <translation>رات کے مسنون اوقات دکھائیں</translation>
    </message>
    <message id="supportBody">
        <source>Noorvale is completely free — every feature, every reciter, always. If you&apos;d like to support development, an optional one-time contribution is welcome.</source>
        <translation>Noorvale مکمل طور پر مفت ہے — ہر سہولت، ہر مؤذن، ہمیشہ کے لیے۔ اگر آپ اس کی تیاری میں مدد کرنا چاہیں تو ایک بار کا اختیاری تعاون خوش دلی سے قبول ہے۔</translation>
    </message>
    <message id="supportBtn">
        <source>Support the Work</source>
        <translation>تعاون کریں</translation>
    </message>
    <message id="supportNote">
        <source>Optional · one-time · never required</source>
        <translation>اختیاری · صرف ایک بار · ہرگز لازم نہیں</translation>
    </message>
    <message id="supportTitle">
        <source>SUPPORT THE WORK</source>
        <translation>اس کاوش میں تعاون کریں</translation>
    </message>
    <message id="tapSound">
        <source>Tap sound</source>
        <translation>کلک کی آواز</translation>
    </message>
    <message id="tasbihHint">
        <source>Click the circle, or press Space</source>
        <translation>دائرے پر کلک کریں یا اسپیس دبائیں</translation>
    </message>
    <message id="tasbihTitle">
        <source>Tasbih counter</source>
        <translation>تسبیح کاؤنٹر</translation>
    </message>
    <message id="textSizeLbl">
        <source>Text size</source>
        <translation>متن کا سائز</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>گہرا</translation>
    </message>
    <message id="themeGreen">
        <source>Green</source>
        <translation>سبز</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>ہلکا</translation>
    </message>
    <message id="thisMonth">
        <source>This month</source>
        <translation>رواں مہینہ</translation>
    </message>
    <message id="timeZone">
        <source>Time zone</source>
        <translation>ٹائم زون</translation>
    </message>
    <message id="todaysPrayers">
        <source>Today&apos;s prayers</source>
        <translation>آج کی نمازیں</translation>
    </message>
    <message id="toolsTitle">
        <source>Islamic Tools</source>
        <translation>اسلامی ٹولز</translation>
    </message>
    <message id="trayInHours" numerus="yes">
        <source>in %n h</source>
        <translation>
            <numerusform>%n گھنٹے میں</numerusform>
            <numerusform>%n گھنٹے میں</numerusform>
        </translation>
    </message>
    <message id="trayInHoursMin" numerus="yes">
        <source>in %n h %2 min</source>
        <translation>
            <numerusform>%n گھنٹے %2 منٹ میں</numerusform>
            <numerusform>%n گھنٹے %2 منٹ میں</numerusform>
        </translation>
    </message>
    <message id="trayInMin" numerus="yes">
        <source>in %n min</source>
        <translation>
            <numerusform>%n منٹ میں</numerusform>
            <numerusform>%n منٹ میں</numerusform>
        </translation>
    </message>
    <message id="trayNote">
        <source>Closing the window keeps Noorvale running in the system tray.</source>
        <translation>ونڈو بند کرنے پر بھی Noorvale سسٹم ٹرے میں چلتا رہتا ہے۔</translation>
    </message>
    <message id="verseTitle">
        <source>Verse of the moment</source>
        <translation>منتخب آیت</translation>
    </message>
    <message id="viewMonthly">
        <source>View monthly calendar →</source>
        <translation>ماہانہ کیلنڈر دیکھیں ←</translation>
    </message>
    <message id="youtubeChannel">
        <source>YouTube channel</source>
        <translation>یوٹیوب چینل</translation>
    </message>
    <message id="notifyOn">
        <source>On</source>
        <translation>فعال</translation>
    </message>
    <message id="notifyOff">
        <source>Off</source>
        <translation>غیر فعال</translation>
    </message>
    <message id="athanOn">
        <source>Auto at prayer</source>
        <translation>نماز پر خودکار</translation>
    </message>
    <message id="athanOff">
        <source>Manual only</source>
        <translation>صرف دستی</translation>
    </message>
    <message id="searching">
        <source>Searching…</source>
        <translation>تلاش جاری ہے…</translation>
    </message>
    <message id="detecting">
        <source>Detecting…</source>
        <translation>مقام معلوم کیا جا رہا ہے…</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message id="adhanYours">
        <source>• yours</source>
        <translation>• آپ کی</translation>
    </message>
    <message id="adhanPlaysOwn">
        <source>%1 plays your recording</source>
        <translation>%1 پر آپ کی ریکارڈنگ سنائی جاتی ہے</translation>
    </message>
    <message id="adhanPlaysBuiltIn">
        <source>%1 plays the built-in recording</source>
        <translation>%1 پر پہلے سے شامل ریکارڈنگ سنائی جاتی ہے</translation>
    </message>
    <message id="adhanUseOwn">
        <source>Use my own recording…</source>
        <translation>اپنی ریکارڈنگ استعمال کریں…</translation>
    </message>
    <message id="adhanResetOwn">
        <source>Reset</source>
        <translation>بحال کریں</translation>
    </message>
    <message id="ramadanNote">
        <source>Estimated from the tabular calendar — confirm with your local mosque.</source>
        <translation>حسابی کیلنڈر سے اندازہ — اپنی مقامی مسجد سے تصدیق کریں۔</translation>
    </message>
    <message id="rmdUnitDays" numerus="yes">
        <source>Days</source>
        <translation>
            <numerusform>دن</numerusform>
            <numerusform>دن</numerusform>
        </translation>
    </message>
    <message id="rmdUnitHours" numerus="yes">
        <source>Hours</source>
        <translation>
            <numerusform>گھنٹہ</numerusform>
            <numerusform>گھنٹے</numerusform>
        </translation>
    </message>
    <message id="rmdUnitMins" numerus="yes">
        <source>Min</source>
        <translation>
            <numerusform>منٹ</numerusform>
            <numerusform>منٹ</numerusform>
        </translation>
    </message>
    <message id="rmdUnitSecs" numerus="yes">
        <source>Sec</source>
        <translation>
            <numerusform>سیکنڈ</numerusform>
            <numerusform>سیکنڈ</numerusform>
        </translation>
    </message>
    <message id="duaSearch">
        <source>Search by situation…</source>
        <translation>موقع کے لحاظ سے تلاش کریں…</translation>
    </message>
    <message id="guidesNote">
        <source>General overviews — madhabs differ on some details.</source>
        <translation>عمومی جائزے — بعض تفصیلات میں مسالک کا اختلاف ہے۔</translation>
    </message>
    <message id="prayersNote">
        <source>A rak&apos;ah reference — schools of thought differ on some voluntary-prayer details.</source>
        <translation>رکعات کا حوالہ — نفل نمازوں کی بعض تفصیلات میں مسالک کا اختلاف ہے۔</translation>
    </message>
    <message id="toolZakat">
        <source>Zakat</source>
        <translation>زکوٰۃ</translation>
    </message>
    <message id="toolHijri">
        <source>Hijri</source>
        <translation>ہجری</translation>
    </message>
    <message id="toolAge">
        <source>Age</source>
        <translation>عمر</translation>
    </message>
    <message id="toolQibla">
        <source>Qibla</source>
        <translation>قبلہ</translation>
    </message>
    <message id="zakatCash">
        <source>Cash &amp; savings</source>
        <translation>نقدی اور بچت</translation>
    </message>
    <message id="zakatGold">
        <source>Gold/silver value</source>
        <translation>سونے/چاندی کی مالیت</translation>
    </message>
    <message id="zakatInvest">
        <source>Investments</source>
        <translation>سرمایہ کاری</translation>
    </message>
    <message id="zakatLiab">
        <source>Liabilities due now</source>
        <translation>فوری واجب الادا قرض</translation>
    </message>
    <message id="zakatNisab">
        <source>Today&apos;s Nisab value</source>
        <translation>آج کی نصاب کی مالیت</translation>
    </message>
    <message id="toolCalculate">
        <source>Calculate</source>
        <translation>حساب کریں</translation>
    </message>
    <message id="hijriToday">
        <source>Today&apos;s date</source>
        <translation>آج کی تاریخ</translation>
    </message>
    <message id="hijriFromGregorian">
        <source>Gregorian date to Hijri</source>
        <translation>عیسوی تاریخ سے ہجری</translation>
    </message>
    <message id="ageBirth">
        <source>Date of birth</source>
        <translation>تاریخ پیدائش</translation>
    </message>
    <message id="qiblaUsesLocation">
        <source>Uses your saved location from Settings.</source>
        <translation>ترتیبات میں محفوظ آپ کا مقام استعمال ہوتا ہے۔</translation>
    </message>
    <message id="qiblaCalc">
        <source>Calculate distance</source>
        <translation>فاصلہ معلوم کریں</translation>
    </message>
    <message id="tipChangeMethod">
        <source>Change calculation method</source>
        <translation>حساب کا طریقہ تبدیل کریں</translation>
    </message>
    <message id="tipChangeAsr">
        <source>Change Asr calculation</source>
        <translation>عصر کا حساب تبدیل کریں</translation>
    </message>
    <message id="tipManualAdjust">
        <source>Manual adjustment</source>
        <translation>دستی ترمیم</translation>
    </message>
    <message id="tipReciterFor">
        <source>Reciter for this prayer</source>
        <translation>اس نماز کے لیے مؤذن</translation>
    </message>
    <message id="qiblahFromNorth">
        <source>from true north</source>
        <translation>حقیقی شمال سے</translation>
    </message>
    <message id="qiblahToMakkah">
        <source>to Makkah</source>
        <translation>مکہ تک</translation>
    </message>
    <message id="cityPlaceholder">
        <source>Search any city…</source>
        <translation>کوئی بھی شہر تلاش کریں…</translation>
    </message>
    <message id="a11yCloseNotice">
        <source>Close this notice</source>
        <translation>یہ اطلاع بند کریں</translation>
    </message>
    <message id="tipChangeLocation">
        <source>Change location</source>
        <translation>مقام تبدیل کریں</translation>
    </message>
    <message id="makruhHint">
        <source>Voluntary prayer is disliked from sunrise until the sun has risen a spear&apos;s length, in the minutes before Dhuhr when the sun stands at its height (zawal), and from the sun&apos;s yellowing until sunset; it is disliked as well after one has prayed Fajr, until sunrise, and after Asr, until sunset. Duha (Ishraq) runs from the end of the first window to the zawal. None of these is announced.</source>
        <translation>نفل نماز مکروہ ہے: طلوعِ آفتاب سے سورج کے ایک نیزہ بلند ہونے تک، ظہر سے پہلے کے ان منٹوں میں جب سورج عین سر پر ہو (زوال)، اور سورج کے زرد ہونے سے غروب تک؛ نیز فجر کی نماز پڑھنے کے بعد طلوعِ آفتاب تک، اور عصر کے بعد غروب تک۔ چاشت (اشراق) کا وقت پہلے وقت کے ختم ہونے سے زوال تک ہے۔ ان میں سے کسی کی اطلاع نہیں دی جاتی۔</translation>
    </message>
    <message id="secDay">
        <source>PRAYER WINDOWS AND FASTING</source>
        <translation>نماز کے اوقات اور روزہ</translation>
    </message>
    <message id="makruhLbl">
        <source>Show the disliked (makruh) times and Duha on the dashboard</source>
        <translation>ڈیش بورڈ پر مکروہ اوقات اور چاشت دکھائیں</translation>
    </message>
    <message id="makruhSunriseLbl">
        <source>After sunrise</source>
        <translation>طلوعِ آفتاب کے بعد</translation>
    </message>
    <message id="makruhZawalLbl">
        <source>Before Dhuhr (zawal)</source>
        <translation>ظہر سے پہلے (زوال)</translation>
    </message>
    <message id="makruhSunsetLbl">
        <source>Before sunset</source>
        <translation>غروب سے پہلے</translation>
    </message>
    <message id="timeLeftLbl">
        <source>Show the time left in the current prayer (“Fajr ends in 32 min”)</source>
        <translation>موجودہ نماز کا باقی وقت دکھائیں («فجر کا وقت 32 منٹ میں ختم ہوگا»)</translation>
    </message>
    <message id="timeLeftHint">
        <source>Fajr&apos;s time ends at sunrise, Dhuhr&apos;s at Asr, Asr&apos;s at sunset, Maghrib&apos;s at Isha, and Isha&apos;s as chosen below.</source>
        <translation>فجر کا وقت طلوعِ آفتاب پر، ظہر کا عصر پر، عصر کا غروب پر، مغرب کا عشاء پر، اور عشاء کا نیچے منتخب کردہ وقت پر ختم ہوتا ہے۔</translation>
    </message>
    <message id="ishaEndsLbl">
        <source>Isha&apos;s time ends</source>
        <translation>عشاء کا وقت ختم ہوتا ہے</translation>
    </message>
    <message id="ishaEndsMiddle">
        <source>At the middle of the night</source>
        <translation>نصف شب پر</translation>
    </message>
    <message id="ishaEndsFajr">
        <source>At Fajr</source>
        <translation>فجر پر</translation>
    </message>
    <message id="endsLeadLbl">
        <source>Notice before a prayer&apos;s time runs out</source>
        <translation>نماز کا وقت ختم ہونے سے پہلے اطلاع</translation>
    </message>
    <message id="suhoorLbl">
        <source>Suhoor notice in Ramadan, before Fajr by</source>
        <translation>رمضان میں سحری کی اطلاع، فجر سے اتنا پہلے</translation>
    </message>
    <message id="iftarLbl">
        <source>Iftar notice in Ramadan at Maghrib, with the dua for breaking the fast</source>
        <translation>رمضان میں مغرب کے وقت افطار کی اطلاع، افطار کی دعا کے ساتھ</translation>
    </message>
    <message id="sunnahFastsLbl">
        <source>The same on the sunnah fasts</source>
        <translation>یہی نفلی روزوں کے دنوں میں بھی</translation>
    </message>
    <message id="sunnahFastsHint">
        <source>Mondays and Thursdays, the 13th to 15th of each Hijri month, the day of Arafah and Ashura; never on the two Eids or the days of Tashriq. The days of Ramadan follow the Hijri date with your adjustment.</source>
        <translation>پیر اور جمعرات، ہر ہجری مہینے کی 13 سے 15 تاریخ، یومِ عرفہ اور عاشوراء؛ دونوں عیدوں اور ایامِ تشریق میں کبھی نہیں۔ رمضان کے دن آپ کی ترمیم کے ساتھ ہجری تاریخ کے مطابق ہیں۔</translation>
    </message>
    <message id="makruhUntil">
        <source>Makruh until %1</source>
        <translation>مکروہ وقت %1 تک</translation>
    </message>
    <message id="duhaUntil">
        <source>Duha until %1</source>
        <translation>چاشت %1 تک</translation>
    </message>
    <message id="makruhFrom">
        <source>Makruh from %1</source>
        <translation>مکروہ وقت %1 سے</translation>
    </message>
    <message id="duhaFrom">
        <source>Duha from %1</source>
        <translation>چاشت %1 سے</translation>
    </message>
    <message id="endsIn">
        <source>%1 ends in %2</source>
        <translation>%1 کا وقت %2 میں ختم ہوگا</translation>
    </message>
    <message id="secDesktop">
        <source>DESKTOP</source>
        <translation>ڈیسک ٹاپ</translation>
    </message>
    <message id="travelLbl">
        <source>When my computer&apos;s time zone changes, offer that zone&apos;s city</source>
        <translation>کمپیوٹر کا ٹائم زون بدلنے پر اس زون کا شہر تجویز کریں</translation>
    </message>
    <message id="travelHint">
        <source>Asked once for each zone; the place changes only when you say so.</source>
        <translation>ہر زون کے لیے ایک ہی بار پوچھا جاتا ہے؛ مقام صرف آپ کی اجازت سے بدلتا ہے۔</translation>
    </message>
    <message id="quietLbl">
        <source>While do-not-disturb is on</source>
        <translation>جب &quot;ڈسٹرب نہ کریں&quot; آن ہو</translation>
    </message>
    <message id="quietHint">
        <source>The prayer&apos;s notification still goes to the notification centre.</source>
        <translation>نماز کی اطلاع پھر بھی اطلاعات کے مرکز میں جاتی ہے۔</translation>
    </message>
    <message id="micLbl">
        <source>A short chime instead of the adhan while a microphone is in use (a call, a recording)</source>
        <translation>مائیکروفون استعمال میں ہو (کال یا ریکارڈنگ) تو اذان کی جگہ مختصر گھنٹی</translation>
    </message>
    <message id="liveCalLbl">
        <source>Keep a calendar file of the next 60 days</source>
        <translation>اگلے 60 دنوں کی کیلنڈر فائل رکھیں</translation>
    </message>
    <message id="liveCalMinutesLbl">
        <source>Length of each event</source>
        <translation>ہر ایونٹ کی مدت</translation>
    </message>
    <message id="liveCalHint">
        <source>Subscribe to it once in your calendar program (GNOME Calendar, Thunderbird, Evolution, khal); it stays current and nothing leaves your computer: %1</source>
        <translation>اپنے کیلنڈر پروگرام (GNOME Calendar، Thunderbird، Evolution، khal) میں ایک بار سبسکرائب کریں؛ یہ تازہ رہتی ہے اور کچھ بھی آپ کے کمپیوٹر سے باہر نہیں جاتا: %1</translation>
    </message>
    <message id="offlineLbl">
        <source>Work offline</source>
        <translation>آف لائن کام کریں</translation>
    </message>
    <message id="offlineHint">
        <source>Nothing is sent: no verse service, no online city search, no network detection. The built-in Quran text and city list serve instead.</source>
        <translation>کچھ نہیں بھیجا جاتا: نہ آیات کی سروس، نہ شہروں کی آن لائن تلاش، نہ نیٹ ورک سے مقام۔ ان کی جگہ بلٹ اِن قرآن متن اور شہروں کی فہرست کام آتی ہے۔</translation>
    </message>
    <message id="travelAsk">
        <source>Your computer is now on %1 time. Use %2 for prayer times?</source>
        <translation>آپ کا کمپیوٹر اب %1 کے وقت پر ہے۔ کیا اوقاتِ نماز کے لیے %2 استعمال کریں؟</translation>
    </message>
    <message id="travelUse">
        <source>Use %1</source>
        <translation>%1 استعمال کریں</translation>
    </message>
    <message id="travelKeep">
        <source>Keep %1</source>
        <translation>%1 ہی رکھیں</translation>
    </message>
    <message id="quietIgnore">
        <source>Play the adhan all the same</source>
        <translation>پھر بھی اذان چلائیں</translation>
    </message>
    <message id="quietChime">
        <source>A short chime instead</source>
        <translation>اس کی جگہ مختصر گھنٹی</translation>
    </message>
    <message id="quietSilence">
        <source>Silence (the notification only)</source>
        <translation>خاموشی (صرف اطلاع)</translation>
    </message>
    <message id="digitsLbl">
        <source>Digits</source>
        <translation>ہندسے</translation>
    </message>
    <message id="timesFollow">
        <source>Times follow: %1</source>
        <translation>اوقات بمطابق: %1</translation>
    </message>
    <message id="customAngles">
        <source>Custom angles: %1</source>
        <translation>اپنے زاویے: %1</translation>
    </message>
    <message id="mosqueTitle">
        <source>Match my mosque&apos;s timetable</source>
        <translation>اپنی مسجد کے اوقات سے ملائیں</translation>
    </message>
    <message id="mosqueIntro">
        <source>Paste your mosque&apos;s timetable (copied from a spreadsheet, or a CSV file) whose first line names the columns date, fajr, sunrise, dhuhr, asr, maghrib and isha, with dates as YYYY-MM-DD. Iqamah columns such as isha_iqamah, or a second line of times beneath a date, become fixed iqamah times.</source>
        <translation>اپنی مسجد کا نظام الاوقات چسپاں کریں (اسپریڈشیٹ سے کاپی کیا ہوا، یا CSV فائل) جس کی پہلی سطر میں کالموں کے نام date، fajr، sunrise، dhuhr، asr، maghrib اور isha ہوں، اور تاریخیں YYYY-MM-DD میں۔ اقامت کے کالم جیسے isha_iqamah، یا کسی تاریخ کے نیچے اوقات کی دوسری سطر، اقامت کے مقررہ اوقات بن جاتے ہیں۔</translation>
    </message>
    <message id="mosqueOpenFile">
        <source>Open a file…</source>
        <translation>فائل کھولیں…</translation>
    </message>
    <message id="mosqueName">
        <source>The mosque&apos;s name, as the dashboard should show it</source>
        <translation>مسجد کا نام، جیسا ڈیش بورڈ پر دکھانا ہو</translation>
    </message>
    <message id="mosqueText">
        <source>The timetable&apos;s text</source>
        <translation>نظام الاوقات کا متن</translation>
    </message>
    <message id="mosqueFit">
        <source>Match</source>
        <translation>ملائیں</translation>
    </message>
    <message id="mosqueFound">
        <source>SETTINGS FOUND</source>
        <translation>ملنے والی ترتیبات</translation>
    </message>
    <message id="mosqueAgree" numerus="yes">
        <source>%1 of %n times agree within a minute</source>
        <translation>
            <numerusform>%n میں سے %1 وقت ایک منٹ کے اندر ملتا ہے</numerusform>
            <numerusform>%n میں سے %1 اوقات ایک منٹ کے اندر ملتے ہیں</numerusform>
        </translation>
    </message>
    <message id="mosqueIqamahFound" numerus="yes">
        <source>%n iqamah times in the table: they become fixed iqamah times too</source>
        <translation>
            <numerusform>جدول میں اقامت کا %n وقت: یہ بھی اقامت کا مقررہ وقت بن جائے گا</numerusform>
            <numerusform>جدول میں اقامت کے %n اوقات: یہ بھی اقامت کے مقررہ اوقات بن جائیں گے</numerusform>
        </translation>
    </message>
    <message id="mosqueTable">
        <source>The timetable as published</source>
        <translation>نظام الاوقات جیسا شائع ہوا</translation>
    </message>
    <message id="mosqueWillSay">
        <source>The dashboard will say: Times follow: %1</source>
        <translation>ڈیش بورڈ پر لکھا ہوگا: اوقات بمطابق: %1</translation>
    </message>
    <message id="mosqueUse">
        <source>Use these settings</source>
        <translation>یہ ترتیبات استعمال کریں</translation>
    </message>
    <message id="mosqueRestore">
        <source>Restore my previous settings</source>
        <translation>میری پچھلی ترتیبات بحال کریں</translation>
    </message>
    <message id="mosqueIqamahTitle">
        <source>FIXED IQAMAH TIMES</source>
        <translation>اقامت کے مقررہ اوقات</translation>
    </message>
    <message id="mosqueIqamahHint">
        <source>The mosque&apos;s iqamah clock times by date range; where ranges overlap, the one added last counts. A time before its prayer&apos;s adhan or after its time is shown on the card and not used.</source>
        <translation>مسجد میں اقامت کے اوقات تاریخوں کی مدت کے حساب سے؛ جہاں مدتیں ایک دوسرے پر آئیں وہاں آخر میں شامل کی گئی مانی جاتی ہے۔ جو وقت اپنی نماز کی اذان سے پہلے یا اس کے وقت کے بعد ہو، وہ کارڈ پر دکھایا جاتا ہے اور استعمال نہیں ہوتا۔</translation>
    </message>
    <message id="mosqueRemove">
        <source>Remove</source>
        <translation>ہٹائیں</translation>
    </message>
    <message id="mosqueRemoveRange">
        <source>Remove the iqamah times from %1 to %2</source>
        <translation>%1 سے %2 تک اقامت کے اوقات ہٹائیں</translation>
    </message>
    <message id="mosqueFrom">
        <source>From (YYYY-MM-DD)</source>
        <translation>سے (YYYY-MM-DD)</translation>
    </message>
    <message id="mosqueTo">
        <source>To (YYYY-MM-DD)</source>
        <translation>تک (YYYY-MM-DD)</translation>
    </message>
    <message id="colIqamah">
        <source>%1 iqamah</source>
        <translation>%1 کی اقامت</translation>
    </message>
    <message id="mosqueAdd">
        <source>Add</source>
        <translation>شامل کریں</translation>
    </message>
    <message id="mosqueAddRange">
        <source>Add the iqamah times</source>
        <translation>اقامت کے اوقات شامل کریں</translation>
    </message>
    <message id="mosqueOpen">
        <source>Match my mosque&apos;s timetable…</source>
        <translation>اپنی مسجد کے اوقات سے ملائیں…</translation>
    </message>
    <message id="timesSourceName">
        <source>%1 timetable, %2</source>
        <translation>%1 کا نظام الاوقات، %2</translation>
    </message>
    <message id="mosqueDefaultName">
        <source>My mosque</source>
        <translation>میری مسجد</translation>
    </message>
</context>
</TS>
