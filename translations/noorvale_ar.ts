<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="languageName">
        <source>English</source>
        <extracomment>The language&apos;s own name in the language selector, as its speakers write it.</extracomment>
        <translation>العربية</translation>
    </message>
    <message id="a11yAdjEarlier">
        <source>%1: one minute earlier</source>
        <translation>%1: تقديم دقيقة</translation>
    </message>
    <message id="a11yAdjLater">
        <source>%1: one minute later</source>
        <translation>%1: تأخير دقيقة</translation>
    </message>
    <message id="a11yAdjust">
        <source>%1 adjustment (minutes)</source>
        <translation>تعديل %1 بالدقائق</translation>
    </message>
    <message id="a11yChooseDate">
        <source>Choose a date</source>
        <translation>اختيار تاريخ</translation>
    </message>
    <message id="a11yCity">
        <source>Search for a city</source>
        <translation>البحث عن مدينة</translation>
    </message>
    <message id="a11yClose">
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message id="a11yCountdown">
        <source>%1 in %2</source>
        <translation>%1 بعد %2</translation>
    </message>
    <message id="a11yHours" numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ساعة</numerusform>
            <numerusform>ساعة واحدة</numerusform>
            <numerusform>ساعتان</numerusform>
            <numerusform>%n ساعات</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
        </translation>
    </message>
    <message id="a11yIsNext">
        <source>%1, %2, next</source>
        <translation>%1، %2، التالية</translation>
    </message>
    <message id="a11yLeadFor" numerus="yes">
        <source>Notify %n min before %2</source>
        <translation>
            <numerusform>تنبيه قبل %2 بـ%n دقيقة</numerusform>
            <numerusform>تنبيه قبل %2 بدقيقة واحدة</numerusform>
            <numerusform>تنبيه قبل %2 بدقيقتين</numerusform>
            <numerusform>تنبيه قبل %2 بـ%n دقائق</numerusform>
            <numerusform>تنبيه قبل %2 بـ%n دقيقة</numerusform>
            <numerusform>تنبيه قبل %2 بـ%n دقيقة</numerusform>
        </translation>
    </message>
    <message id="a11yMinutes" numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message id="a11yMute">
        <source>Mute %1</source>
        <translation>كتم %1</translation>
    </message>
    <message id="a11yNameOfAllah">
        <source>Click for another name of Allah</source>
        <translation>انقر لاسم آخر من أسماء الله</translation>
    </message>
    <message id="a11yNav">
        <source>Navigation</source>
        <translation>التنقل</translation>
    </message>
    <message id="a11yNextMonth">
        <source>Next month</source>
        <translation>الشهر التالي</translation>
    </message>
    <message id="a11yPlay">
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message id="a11yPrevMonth">
        <source>Previous month</source>
        <translation>الشهر السابق</translation>
    </message>
    <message id="a11ySeconds" numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n ثانية</numerusform>
            <numerusform>ثانية واحدة</numerusform>
            <numerusform>ثانيتان</numerusform>
            <numerusform>%n ثوانٍ</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
        </translation>
    </message>
    <message id="a11yStop">
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message id="a11yVoiceFor">
        <source>Voice for %1</source>
        <translation>صوت أذان %1</translation>
    </message>
    <message id="a11yVolume">
        <source>Adhan volume</source>
        <translation>مستوى صوت الأذان</translation>
    </message>
    <message id="addIcs">
        <source>Add to calendar (.ics)…</source>
        <translation>إضافة إلى التقويم (.ics)…</translation>
    </message>
    <message id="adhanSub">
        <source>Plays automatically at each prayer. Choose a reciter and preview.</source>
        <translation>يُرفع الأذان تلقائيًا عند كل صلاة. اختر المؤذّن واستمع إليه مسبقًا.</translation>
    </message>
    <message id="adjustSub">
        <source>— sync with your masjid</source>
        <translation>— لتطابق مواقيت مسجدك</translation>
    </message>
    <message id="asrLbl">
        <source>Asr</source>
        <translation>العصر</translation>
    </message>
    <message id="ayyam">
        <source>Ayyam al-Beed (13–15)</source>
        <translation>الأيام البيض (13–15)</translation>
    </message>
    <message id="beganAgo">
        <source>%1 began %2 ago</source>
        <translation>دخل وقت %1 منذ %2</translation>
    </message>
    <message id="beganNow">
        <source>%1 began just now</source>
        <translation>دخل وقت %1 الآن</translation>
    </message>
    <message id="byMiddle">
        <source>%1 by middle of the night</source>
        <translation>%1 بحسب منتصف الليل</translation>
    </message>
    <message id="byRuleTip">
        <source>Here the sky does not get dark enough for the method&apos;s angle, so this time follows the high-latitude rule.</source>
        <translation>لا تُظلم السماء هنا بما يكفي لزاوية طريقة الحساب، فيُحدَّد هذا الوقت بقاعدة خطوط العرض العليا.</translation>
    </message>
    <message id="bySeventh">
        <source>%1 by seventh of the night</source>
        <translation>%1 بحسب سُبع الليل</translation>
    </message>
    <message id="byTwilight">
        <source>%1 by twilight angle</source>
        <translation>%1 بحسب زاوية الشفق</translation>
    </message>
    <message id="calModalTitle">
        <source>Monthly prayer calendar</source>
        <translation>مواقيت الصلاة الشهرية</translation>
    </message>
    <message id="calTitle">
        <source>Islamic calendar</source>
        <translation>التقويم الهجري</translation>
    </message>
    <message id="colAsr">
        <source>Asr</source>
        <translation>العصر</translation>
    </message>
    <message id="colDate">
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message id="colDay">
        <source>Day</source>
        <translation>اليوم</translation>
    </message>
    <message id="colDhuhr">
        <source>Dhuhr</source>
        <translation>الظهر</translation>
    </message>
    <message id="colFajr">
        <source>Fajr</source>
        <translation>الفجر</translation>
    </message>
    <message id="colHijri">
        <source>Hijri</source>
        <translation>الهجري</translation>
    </message>
    <message id="colIsha">
        <source>Isha</source>
        <translation>العشاء</translation>
    </message>
    <message id="colMaghrib">
        <source>Maghrib</source>
        <translation>المغرب</translation>
    </message>
    <message id="colSunrise">
        <source>Sunrise</source>
        <translation>الشروق</translation>
    </message>
    <message id="coordHemispheres">
        <source>Give one latitude (N or S) and one longitude (E or W)</source>
        <translation>أدخل خط عرض واحدًا (N أو S) وخط طول واحدًا (E أو W)</translation>
    </message>
    <message id="coordIncomplete">
        <source>Type the longitude too, after a comma: 21.4225, 39.8262</source>
        <translation>اكتب خط الطول أيضًا بعد فاصلة: 21.4225, 39.8262</translation>
    </message>
    <message id="coordLatRange">
        <source>Latitude %1 is out of range (-90 to 90)</source>
        <translation>خط العرض %1 خارج النطاق (من -90 إلى 90)</translation>
    </message>
    <message id="coordLonRange">
        <source>Longitude %1 is out of range (-180 to 180)</source>
        <translation>خط الطول %1 خارج النطاق (من -180 إلى 180)</translation>
    </message>
    <message id="coordMinutes">
        <source>Minutes and seconds run from 0 to 59, after whole degrees</source>
        <translation>الدقائق والثواني من 0 إلى 59، بعد درجات كاملة</translation>
    </message>
    <message id="coordNotNumber">
        <source>“%1” is not a number</source>
        <translation>«%1» ليس رقمًا</translation>
    </message>
    <message id="coordSignAndHemisphere">
        <source>Use either a minus sign or S/W, not both</source>
        <translation>استخدم إشارة السالب أو S/W، وليس كليهما</translation>
    </message>
    <message id="coordTooMany">
        <source>Type two numbers, latitude then longitude: 21.4225, 39.8262</source>
        <translation>اكتب رقمين: خط العرض ثم خط الطول: 21.4225, 39.8262</translation>
    </message>
    <message id="coordUse">
        <source>Use %1</source>
        <translation>استخدم %1</translation>
    </message>
    <message id="coordZoneOf">
        <source>time zone of %1</source>
        <translation>المنطقة الزمنية لـ %1</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message id="current">
        <source>Current</source>
        <translation>الموقع الحالي</translation>
    </message>
    <message id="cycleDone">
        <source>Cycle complete — count reset</source>
        <translation>اكتملت الدورة — تم تصفير العدّاد</translation>
    </message>
    <message id="cyclesCompleted" numerus="yes">
        <source>%n cycles completed</source>
        <translation>
            <numerusform>%n دورة مكتملة</numerusform>
            <numerusform>دورة واحدة مكتملة</numerusform>
            <numerusform>دورتان مكتملتان</numerusform>
            <numerusform>%n دورات مكتملة</numerusform>
            <numerusform>%n دورة مكتملة</numerusform>
            <numerusform>%n دورة مكتملة</numerusform>
        </translation>
    </message>
    <message id="detectNetwork">
        <source>detect from network</source>
        <translation>تحديد الموقع عبر الشبكة</translation>
    </message>
    <message id="duaAfter2">
        <source>Dua after Adhan</source>
        <translation>الدعاء بعد الأذان</translation>
    </message>
    <message id="duaTitle">
        <source>Daily Dua</source>
        <translation>الأدعية اليومية</translation>
    </message>
    <message id="exitApp">
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message id="exitAppConfirm">
        <source>Quit Noorvale? Prayer reminders will stop until you reopen it.</source>
        <translation>هل تريد إنهاء Noorvale؟ ستتوقف تذكيرات الصلاة حتى تعيد فتحه.</translation>
    </message>
    <message id="fasting">
        <source>Fasting · Mon &amp; Thu</source>
        <translation>الصيام · الإثنين والخميس</translation>
    </message>
    <message id="greeting">
        <source>Assalamu alaikum</source>
        <translation>السلام عليكم</translation>
    </message>
    <message id="guidesTitle">
        <source>Islamic Guides</source>
        <translation>إرشادات إسلامية</translation>
    </message>
    <message id="highLatHint">
        <source>Sets Fajr and Isha where the sky stays light (above about 48° in summer).</source>
        <translation>تحدّد الفجر والعشاء حيث تبقى السماء مضيئة (فوق خط العرض 48° تقريبًا صيفًا).</translation>
    </message>
    <message id="highLatLbl">
        <source>High-latitude rule</source>
        <translation>قاعدة خطوط العرض العليا</translation>
    </message>
    <message id="hijriAdjustHint">
        <source>Where the new moon is sighted locally, move the Hijri date by a day or two.</source>
        <translation>حيث يُعتمد على رؤية الهلال محليًا، قدّم التاريخ الهجري أو أخّره يومًا أو يومين.</translation>
    </message>
    <message id="hijriAdjustLbl">
        <source>Hijri date adjustment</source>
        <translation>تعديل التاريخ الهجري</translation>
    </message>
    <message id="hijriAdjustNone">
        <source>None (Umm al-Qura)</source>
        <translation>بلا تعديل (أم القرى)</translation>
    </message>
    <message id="hlAuto">
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message id="hlMiddle">
        <source>Middle of the night</source>
        <translation>منتصف الليل</translation>
    </message>
    <message id="hlSeventh">
        <source>Seventh of the night</source>
        <translation>سُبع الليل</translation>
    </message>
    <message id="hlTwilight">
        <source>Twilight angle</source>
        <translation>زاوية الشفق</translation>
    </message>
    <message id="hour24">
        <source>24-hour clock</source>
        <translation>نظام 24 ساعة</translation>
    </message>
    <message id="hoursShort" numerus="yes">
        <source>%n h</source>
        <translation>
            <numerusform>%n س</numerusform>
            <numerusform>%n س</numerusform>
            <numerusform>%n س</numerusform>
            <numerusform>%n س</numerusform>
            <numerusform>%n س</numerusform>
            <numerusform>%n س</numerusform>
        </translation>
    </message>
    <message id="imsak">
        <source>Imsak</source>
        <translation>الإمساك</translation>
    </message>
    <message id="iqamahAt">
        <source>Iqamah %1</source>
        <translation>الإقامة %1</translation>
    </message>
    <message id="jumuah">
        <source>Jumu&apos;ah</source>
        <translation>صلاة الجمعة</translation>
    </message>
    <message id="lastThird">
        <source>Last third of the night</source>
        <translation>الثلث الأخير من الليل</translation>
    </message>
    <message id="lblAdhanSettings">
        <source>ADHAN</source>
        <translation>الأذان</translation>
    </message>
    <message id="lblAdjust">
        <source>MINUTE ADJUSTMENTS</source>
        <translation>ضبط الأوقات بالدقائق</translation>
    </message>
    <message id="lblLanguage">
        <source>LANGUAGE</source>
        <translation>اللغة</translation>
    </message>
    <message id="lblLocation">
        <source>LOCATION</source>
        <translation>الموقع</translation>
    </message>
    <message id="lblMadhab">
        <source>ASR (MADHAB)</source>
        <translation>العصر (المذهب)</translation>
    </message>
    <message id="lblMethod">
        <source>CALCULATION METHOD</source>
        <translation>طريقة الحساب</translation>
    </message>
    <message id="lblTheme">
        <source>THEME</source>
        <translation>المظهر</translation>
    </message>
    <message id="lblTimeFormat">
        <source>TIME FORMAT</source>
        <translation>تنسيق الوقت</translation>
    </message>
    <message id="manyDays" numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n يوم</numerusform>
            <numerusform>يوم واحد</numerusform>
            <numerusform>يومان</numerusform>
            <numerusform>%n أيام</numerusform>
            <numerusform>%n يومًا</numerusform>
            <numerusform>%n يوم</numerusform>
        </translation>
    </message>
    <message id="methodFreeNote">
        <source>All methods are free — pick what your local mosque follows.</source>
        <translation>جميع الطرق مجانية — اختر ما يعتمده مسجد منطقتك.</translation>
    </message>
    <message id="methodLbl">
        <source>Method</source>
        <translation>الطريقة</translation>
    </message>
    <message id="middleNight">
        <source>Middle of the night</source>
        <translation>منتصف الليل</translation>
    </message>
    <message id="minimizeApp">
        <source>Minimize</source>
        <translation>تصغير</translation>
    </message>
    <message id="minutesShort" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n د</numerusform>
            <numerusform>%n د</numerusform>
            <numerusform>%n د</numerusform>
            <numerusform>%n د</numerusform>
            <numerusform>%n د</numerusform>
            <numerusform>%n د</numerusform>
        </translation>
    </message>
    <message id="monthly">
        <source>Monthly</source>
        <translation>شهري</translation>
    </message>
    <message id="muteCardFajr">
        <source>Until Fajr</source>
        <translation>حتى الفجر</translation>
    </message>
    <message id="muteCardHour">
        <source>For 1 hour</source>
        <translation>لمدة ساعة</translation>
    </message>
    <message id="muteCardLbl">
        <source>Mute the adhan</source>
        <translation>كتم الأذان</translation>
    </message>
    <message id="muteCardTomorrowFajr">
        <source>Until tomorrow&apos;s Fajr</source>
        <translation>حتى فجر الغد</translation>
    </message>
    <message id="muteFajr">
        <source>Mute the adhan until Fajr</source>
        <translation>كتم الأذان حتى الفجر</translation>
    </message>
    <message id="muteHour">
        <source>Mute the adhan for 1 hour</source>
        <translation>كتم الأذان لمدة ساعة</translation>
    </message>
    <message id="muteTomorrowFajr">
        <source>Mute the adhan until tomorrow&apos;s Fajr</source>
        <translation>كتم الأذان حتى فجر الغد</translation>
    </message>
    <message id="mutedUntil">
        <source>Adhan muted until %1</source>
        <translation>الأذان مكتوم حتى %1</translation>
    </message>
    <message id="nameOfAllahHint">
        <source>Click for another name →</source>
        <translation>انقر لعرض اسم آخر ←</translation>
    </message>
    <message id="nameOfAllahTitle">
        <source>Name of Allah</source>
        <translation>من أسماء الله الحسنى</translation>
    </message>
    <message id="navCalendar">
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
    <message id="navDashboard">
        <source>Dashboard</source>
        <translation>الرئيسية</translation>
    </message>
    <message id="navDua">
        <source>Daily Dua</source>
        <translation>أدعية يومية</translation>
    </message>
    <message id="navGuides">
        <source>Guides</source>
        <translation>الإرشادات</translation>
    </message>
    <message id="navPrayers">
        <source>Prayers</source>
        <translation>الصلوات</translation>
    </message>
    <message id="navRamadan">
        <source>Ramadan</source>
        <translation>رمضان</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="navTasbih">
        <source>Tasbih</source>
        <translation>التسبيح</translation>
    </message>
    <message id="navTools">
        <source>Tools</source>
        <translation>الأدوات</translation>
    </message>
    <message id="next">
        <source>NEXT</source>
        <translation>التالية</translation>
    </message>
    <message id="nextVerse">
        <source>Next verse ↻</source>
        <translation>الآية التالية ↻</translation>
    </message>
    <message id="notify5">
        <source>Desktop notification 5 min before</source>
        <translation>إشعار على سطح المكتب قبل 5 دقائق</translation>
    </message>
    <message id="of">
        <source>of</source>
        <translation>من</translation>
    </message>
    <message id="playAdhan">
        <source>Play Adhan at prayer time</source>
        <translation>تشغيل الأذان عند دخول وقت الصلاة</translation>
    </message>
    <message id="prayersTitle">
        <source>Daily Prayers</source>
        <translation>الصلوات اليومية</translation>
    </message>
    <message id="printCalendar">
        <source>Print calendar</source>
        <translation>طباعة التقويم</translation>
    </message>
    <message id="qiblahSub">
        <source>From your location</source>
        <translation>من موقعك</translation>
    </message>
    <message id="qiblahTitle">
        <source>Qiblah</source>
        <translation>القبلة</translation>
    </message>
    <message id="ramadanTitle">
        <source>Ramadan Countdown</source>
        <translation>العدّ التنازلي لرمضان</translation>
    </message>
    <message id="remAdhan">
        <source>Full adhan</source>
        <translation>الأذان كاملًا</translation>
    </message>
    <message id="remAlert">
        <source>At prayer time</source>
        <translation>عند وقت الصلاة</translation>
    </message>
    <message id="remAthanOff">
        <source>“%1” is off: adhan and chime give a notification only.</source>
        <translation>«%1» معطّل: الأذان والنغمة يصبحان إشعارًا فقط.</translation>
    </message>
    <message id="remChime">
        <source>Short chime</source>
        <translation>نغمة قصيرة</translation>
    </message>
    <message id="remFadeIn">
        <source>Fade the adhan in over 10 seconds</source>
        <translation>رفع صوت الأذان تدريجيًا خلال 10 ثوانٍ</translation>
    </message>
    <message id="remFajrVoice">
        <source>Fajr voice</source>
        <translation>صوت أذان الفجر</translation>
    </message>
    <message id="remIqamah">
        <source>Iqamah after adhan (min)</source>
        <translation>الإقامة بعد الأذان (دقيقة)</translation>
    </message>
    <message id="remIqamahLead">
        <source>Notice before the iqamah</source>
        <translation>تنبيه قبل الإقامة</translation>
    </message>
    <message id="remJumuah">
        <source>Friday&apos;s Dhuhr is Jumu&apos;ah</source>
        <translation>ظهر يوم الجمعة هو صلاة الجمعة</translation>
    </message>
    <message id="remJumuahLead">
        <source>Jumu&apos;ah notice</source>
        <translation>تنبيه صلاة الجمعة</translation>
    </message>
    <message id="remLeads">
        <source>Notify before (min)</source>
        <translation>التنبيه قبلها (دقيقة)</translation>
    </message>
    <message id="remMinutes" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message id="remNone">
        <source>Nothing</source>
        <translation>لا شيء</translation>
    </message>
    <message id="remNotify">
        <source>Notification only</source>
        <translation>إشعار فقط</translation>
    </message>
    <message id="remNotifyOff">
        <source>“%1” is off: no notice before a prayer or its iqamah.</source>
        <translation>«%1» معطّل: لا تنبيه قبل الصلاة ولا قبل الإقامة.</translation>
    </message>
    <message id="remOff">
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message id="remSameVoice">
        <source>Same as the other prayers</source>
        <translation>كبقية الصلوات</translation>
    </message>
    <message id="remSub">
        <source>Notices before each prayer, and what happens at its time. Changes apply at once.</source>
        <translation>تنبيهات قبل كل صلاة، وما يحدث عند دخول وقتها. تُطبَّق التغييرات فورًا.</translation>
    </message>
    <message id="remTitle">
        <source>REMINDERS</source>
        <translation>التذكيرات</translation>
    </message>
    <message id="resetCount">
        <source>Reset</source>
        <translation>تصفير</translation>
    </message>
    <message id="resumeAdhan">
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message id="savePdf">
        <source>Save as PDF…</source>
        <translation>حفظ بصيغة PDF…</translation>
    </message>
    <message id="searchOnline">
        <source>Search cities online</source>
        <translation>البحث عن المدن عبر الإنترنت</translation>
    </message>
    <message id="secDisplay">
        <source>DISPLAY</source>
        <translation>العرض</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="sinceLbl">
        <source>Show how long ago the prayer began</source>
        <translation>إظهار كم مضى على دخول وقت الصلاة</translation>
    </message>
    <message id="startAtLogin">
        <source>Start Noorvale when I log in</source>
        <translation>شغّل Noorvale عند تسجيل الدخول</translation>
    </message>
    <message id="statusAdhan">
        <source>Adhan</source>
        <translation>الأذان</translation>
    </message>
    <message id="statusNotify">
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message id="statusTitle">
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message id="statusVerses">
        <source>Verses</source>
        <translation>الآيات</translation>
    </message>
    <message id="stopAdhan">
        <source>Stop adhan</source>
        <translation>إيقاف الأذان</translation>
    </message>
    <message id="sunnah">
        <source>Sunnah</source>
        <translation>سنّة</translation>
    </message>
    <message id="sunnahHint">
        <source>The middle and the last third of the night, and Imsak (10 minutes before Fajr) in Ramadan.</source>
        <translation>منتصف الليل وثلثه الأخير، والإمساك (قبل الفجر بعشر دقائق) في رمضان.</translation>
    </message>
    <message id="sunnahLbl">
        <source>Show the night&apos;s Sunnah times</source>
        <translation>إظهار أوقات سنن الليل</translation>
    </message>
    <message id="supportBody">
        <source>Noorvale is completely free — every feature, every reciter, always. If you&apos;d like to support development, an optional one-time contribution is welcome.</source>
        <translation>Noorvale مجاني بالكامل — بكل ميزاته وجميع المؤذّنين، وسيبقى كذلك دائمًا. وإن رغبت في دعم تطويره، فيسعدنا تلقّي مساهمة اختيارية لمرة واحدة.</translation>
    </message>
    <message id="supportBtn">
        <source>Support the Work</source>
        <translation>ادعم المشروع</translation>
    </message>
    <message id="supportNote">
        <source>Optional · one-time · never required</source>
        <translation>اختيارية · لمرة واحدة · دون أي إلزام</translation>
    </message>
    <message id="supportTitle">
        <source>SUPPORT THE WORK</source>
        <translation>ادعم المشروع</translation>
    </message>
    <message id="tapSound">
        <source>Tap sound</source>
        <translation>صوت النقر</translation>
    </message>
    <message id="tasbihHint">
        <source>Click the circle, or press Space</source>
        <translation>انقر على الدائرة أو اضغط مفتاح المسافة</translation>
    </message>
    <message id="tasbihTitle">
        <source>Tasbih counter</source>
        <translation>عدّاد التسبيح</translation>
    </message>
    <message id="textSizeLbl">
        <source>Text size</source>
        <translation>حجم النص</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message id="themeGreen">
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message id="thisMonth">
        <source>This month</source>
        <translation>هذا الشهر</translation>
    </message>
    <message id="timeZone">
        <source>Time zone</source>
        <translation>المنطقة الزمنية</translation>
    </message>
    <message id="todaysPrayers">
        <source>Today&apos;s prayers</source>
        <translation>صلوات اليوم</translation>
    </message>
    <message id="toolsTitle">
        <source>Islamic Tools</source>
        <translation>أدوات إسلامية</translation>
    </message>
    <message id="trayInHours" numerus="yes">
        <source>in %n h</source>
        <translation>
            <numerusform>بعد %n س</numerusform>
            <numerusform>بعد %n س</numerusform>
            <numerusform>بعد %n س</numerusform>
            <numerusform>بعد %n س</numerusform>
            <numerusform>بعد %n س</numerusform>
            <numerusform>بعد %n س</numerusform>
        </translation>
    </message>
    <message id="trayInHoursMin" numerus="yes">
        <source>in %n h %2 min</source>
        <translation>
            <numerusform>بعد %n س %2 د</numerusform>
            <numerusform>بعد %n س %2 د</numerusform>
            <numerusform>بعد %n س %2 د</numerusform>
            <numerusform>بعد %n س %2 د</numerusform>
            <numerusform>بعد %n س %2 د</numerusform>
            <numerusform>بعد %n س %2 د</numerusform>
        </translation>
    </message>
    <message id="trayInMin" numerus="yes">
        <source>in %n min</source>
        <translation>
            <numerusform>بعد %n د</numerusform>
            <numerusform>بعد %n د</numerusform>
            <numerusform>بعد %n د</numerusform>
            <numerusform>بعد %n د</numerusform>
            <numerusform>بعد %n د</numerusform>
            <numerusform>بعد %n د</numerusform>
        </translation>
    </message>
    <message id="trayNote">
        <source>Closing the window keeps Noorvale running in the system tray.</source>
        <translation>يبقى Noorvale قيد التشغيل في علبة النظام عند إغلاق النافذة.</translation>
    </message>
    <message id="verseTitle">
        <source>Verse of the moment</source>
        <translation>آية مختارة</translation>
    </message>
    <message id="viewMonthly">
        <source>View monthly calendar →</source>
        <translation>عرض التقويم الشهري ←</translation>
    </message>
    <message id="youtubeChannel">
        <source>YouTube channel</source>
        <translation>قناة يوتيوب</translation>
    </message>
    <message id="notifyOn">
        <source>On</source>
        <translation>مفعّل</translation>
    </message>
    <message id="notifyOff">
        <source>Off</source>
        <translation>معطّل</translation>
    </message>
    <message id="athanOn">
        <source>Auto at prayer</source>
        <translation>تلقائي عند الصلاة</translation>
    </message>
    <message id="athanOff">
        <source>Manual only</source>
        <translation>يدوي فقط</translation>
    </message>
    <message id="searching">
        <source>Searching…</source>
        <translation>جارٍ البحث…</translation>
    </message>
    <message id="detecting">
        <source>Detecting…</source>
        <translation>جارٍ تحديد الموقع…</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="adhanYours">
        <source>• yours</source>
        <translation>• تسجيلك</translation>
    </message>
    <message id="adhanPlaysOwn">
        <source>%1 plays your recording</source>
        <translation>%1: يُشغَّل تسجيلك</translation>
    </message>
    <message id="adhanPlaysBuiltIn">
        <source>%1 plays the built-in recording</source>
        <translation>%1: يُشغَّل التسجيل المدمج</translation>
    </message>
    <message id="adhanUseOwn">
        <source>Use my own recording…</source>
        <translation>استخدام تسجيلي الخاص…</translation>
    </message>
    <message id="adhanResetOwn">
        <source>Reset</source>
        <translation>إعادة الضبط</translation>
    </message>
    <message id="ramadanNote">
        <source>Estimated from the tabular calendar — confirm with your local mosque.</source>
        <translation>تقدير وفق التقويم الحسابي — تأكّد من مسجدك المحلي.</translation>
    </message>
    <message id="rmdUnitDays" numerus="yes">
        <source>Days</source>
        <translation>
            <numerusform>يوم</numerusform>
            <numerusform>يوم</numerusform>
            <numerusform>يومان</numerusform>
            <numerusform>أيام</numerusform>
            <numerusform>يومًا</numerusform>
            <numerusform>يوم</numerusform>
        </translation>
    </message>
    <message id="rmdUnitHours" numerus="yes">
        <source>Hours</source>
        <translation>
            <numerusform>ساعة</numerusform>
            <numerusform>ساعة</numerusform>
            <numerusform>ساعتان</numerusform>
            <numerusform>ساعات</numerusform>
            <numerusform>ساعة</numerusform>
            <numerusform>ساعة</numerusform>
        </translation>
    </message>
    <message id="rmdUnitMins" numerus="yes">
        <source>Min</source>
        <translation>
            <numerusform>دقيقة</numerusform>
            <numerusform>دقيقة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>دقائق</numerusform>
            <numerusform>دقيقة</numerusform>
            <numerusform>دقيقة</numerusform>
        </translation>
    </message>
    <message id="rmdUnitSecs" numerus="yes">
        <source>Sec</source>
        <translation>
            <numerusform>ثانية</numerusform>
            <numerusform>ثانية</numerusform>
            <numerusform>ثانيتان</numerusform>
            <numerusform>ثوانٍ</numerusform>
            <numerusform>ثانية</numerusform>
            <numerusform>ثانية</numerusform>
        </translation>
    </message>
    <message id="duaSearch">
        <source>Search by situation…</source>
        <translation>ابحث حسب الموقف…</translation>
    </message>
    <message id="guidesNote">
        <source>General overviews — madhabs differ on some details.</source>
        <translation>نظرات عامة — تختلف المذاهب في بعض التفاصيل.</translation>
    </message>
    <message id="prayersNote">
        <source>A rak&apos;ah reference — schools of thought differ on some voluntary-prayer details.</source>
        <translation>مرجع لعدد الركعات — تختلف المذاهب في بعض تفاصيل صلوات التطوع.</translation>
    </message>
    <message id="toolZakat">
        <source>Zakat</source>
        <translation>الزكاة</translation>
    </message>
    <message id="toolHijri">
        <source>Hijri</source>
        <translation>الهجري</translation>
    </message>
    <message id="toolAge">
        <source>Age</source>
        <translation>العمر</translation>
    </message>
    <message id="toolQibla">
        <source>Qibla</source>
        <translation>القبلة</translation>
    </message>
    <message id="zakatCash">
        <source>Cash &amp; savings</source>
        <translation>النقد والمدخرات</translation>
    </message>
    <message id="zakatGold">
        <source>Gold/silver value</source>
        <translation>قيمة الذهب/الفضة</translation>
    </message>
    <message id="zakatInvest">
        <source>Investments</source>
        <translation>الاستثمارات</translation>
    </message>
    <message id="zakatLiab">
        <source>Liabilities due now</source>
        <translation>الديون المستحقة الآن</translation>
    </message>
    <message id="zakatNisab">
        <source>Today&apos;s Nisab value</source>
        <translation>قيمة النصاب اليوم</translation>
    </message>
    <message id="toolCalculate">
        <source>Calculate</source>
        <translation>احسب</translation>
    </message>
    <message id="hijriToday">
        <source>Today&apos;s date</source>
        <translation>تاريخ اليوم</translation>
    </message>
    <message id="hijriFromGregorian">
        <source>Gregorian date to Hijri</source>
        <translation>من الميلادي إلى الهجري</translation>
    </message>
    <message id="ageBirth">
        <source>Date of birth</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message id="qiblaUsesLocation">
        <source>Uses your saved location from Settings.</source>
        <translation>يستخدم موقعك المحفوظ في الإعدادات.</translation>
    </message>
    <message id="qiblaCalc">
        <source>Calculate distance</source>
        <translation>احسب المسافة</translation>
    </message>
    <message id="tipChangeMethod">
        <source>Change calculation method</source>
        <translation>تغيير طريقة الحساب</translation>
    </message>
    <message id="tipChangeAsr">
        <source>Change Asr calculation</source>
        <translation>تغيير حساب العصر</translation>
    </message>
    <message id="tipManualAdjust">
        <source>Manual adjustment</source>
        <translation>تعديل يدوي</translation>
    </message>
    <message id="tipReciterFor">
        <source>Reciter for this prayer</source>
        <translation>المؤذن لهذه الصلاة</translation>
    </message>
    <message id="qiblahFromNorth">
        <source>from true north</source>
        <translation>من الشمال الحقيقي</translation>
    </message>
    <message id="qiblahToMakkah">
        <source>to Makkah</source>
        <translation>إلى مكة</translation>
    </message>
    <message id="cityPlaceholder">
        <source>Search any city…</source>
        <translation>ابحث عن أي مدينة…</translation>
    </message>
    <message id="a11yCloseNotice">
        <source>Close this notice</source>
        <translation>إغلاق هذا التنبيه</translation>
    </message>
    <message id="tipChangeLocation">
        <source>Change location</source>
        <translation>تغيير الموقع</translation>
    </message>
    <message id="makruhHint">
        <source>Voluntary prayer is disliked from sunrise until the sun has risen a spear&apos;s length, in the minutes before Dhuhr when the sun stands at its height (zawal), and from the sun&apos;s yellowing until sunset; it is disliked as well after one has prayed Fajr, until sunrise, and after Asr, until sunset. Duha (Ishraq) runs from the end of the first window to the zawal. None of these is announced.</source>
        <translation>تُكره صلاة التطوع من طلوع الشمس حتى ترتفع قيد رمح، وفي الدقائق التي قبل الظهر حين تكون الشمس في كبد السماء (الزوال)، ومن اصفرار الشمس حتى غروبها؛ وتُكره كذلك بعد صلاة الفجر حتى طلوع الشمس، وبعد صلاة العصر حتى غروبها. ووقت الضحى (الإشراق) من نهاية الوقت الأول إلى الزوال. لا يُنبَّه إلى شيء من ذلك.</translation>
    </message>
    <message id="secDay">
        <source>PRAYER WINDOWS AND FASTING</source>
        <translation>أوقات الصلوات والصيام</translation>
    </message>
    <message id="makruhLbl">
        <source>Show the disliked (makruh) times and Duha on the dashboard</source>
        <translation>إظهار أوقات الكراهة ووقت الضحى في الرئيسية</translation>
    </message>
    <message id="makruhSunriseLbl">
        <source>After sunrise</source>
        <translation>بعد الشروق</translation>
    </message>
    <message id="makruhZawalLbl">
        <source>Before Dhuhr (zawal)</source>
        <translation>قبل الظهر (الزوال)</translation>
    </message>
    <message id="makruhSunsetLbl">
        <source>Before sunset</source>
        <translation>قبل الغروب</translation>
    </message>
    <message id="timeLeftLbl">
        <source>Show the time left in the current prayer (“Fajr ends in 32 min”)</source>
        <translation>إظهار ما بقي من وقت الصلاة الحالية («ينتهي وقت الفجر بعد 32 د»)</translation>
    </message>
    <message id="timeLeftHint">
        <source>Fajr&apos;s time ends at sunrise, Dhuhr&apos;s at Asr, Asr&apos;s at sunset, Maghrib&apos;s at Isha, and Isha&apos;s as chosen below.</source>
        <translation>ينتهي وقت الفجر بالشروق، والظهر بدخول العصر، والعصر بالغروب، والمغرب بدخول العشاء، والعشاء كما تختار أدناه.</translation>
    </message>
    <message id="ishaEndsLbl">
        <source>Isha&apos;s time ends</source>
        <translation>ينتهي وقت العشاء</translation>
    </message>
    <message id="ishaEndsMiddle">
        <source>At the middle of the night</source>
        <translation>عند منتصف الليل</translation>
    </message>
    <message id="ishaEndsFajr">
        <source>At Fajr</source>
        <translation>عند الفجر</translation>
    </message>
    <message id="endsLeadLbl">
        <source>Notice before a prayer&apos;s time runs out</source>
        <translation>تنبيه قبل خروج وقت الصلاة</translation>
    </message>
    <message id="suhoorLbl">
        <source>Suhoor notice in Ramadan, before Fajr by</source>
        <translation>تنبيه السحور في رمضان، قبل الفجر بـ</translation>
    </message>
    <message id="iftarLbl">
        <source>Iftar notice in Ramadan at Maghrib, with the dua for breaking the fast</source>
        <translation>تنبيه الإفطار في رمضان عند المغرب، مع دعاء الإفطار</translation>
    </message>
    <message id="sunnahFastsLbl">
        <source>The same on the sunnah fasts</source>
        <translation>وكذلك في أيام صيام السنة</translation>
    </message>
    <message id="sunnahFastsHint">
        <source>Mondays and Thursdays, the 13th to 15th of each Hijri month, the day of Arafah and Ashura; never on the two Eids or the days of Tashriq. The days of Ramadan follow the Hijri date with your adjustment.</source>
        <translation>الإثنين والخميس، والأيام 13 إلى 15 من كل شهر هجري، ويوم عرفة وعاشوراء؛ ولا يكون ذلك في العيدين ولا في أيام التشريق. وأيام رمضان بحسب التاريخ الهجري مع تعديلك.</translation>
    </message>
    <message id="makruhUntil">
        <source>Makruh until %1</source>
        <translation>وقت كراهة حتى %1</translation>
    </message>
    <message id="duhaUntil">
        <source>Duha until %1</source>
        <translation>الضحى حتى %1</translation>
    </message>
    <message id="makruhFrom">
        <source>Makruh from %1</source>
        <translation>وقت كراهة من %1</translation>
    </message>
    <message id="duhaFrom">
        <source>Duha from %1</source>
        <translation>الضحى من %1</translation>
    </message>
    <message id="endsIn">
        <source>%1 ends in %2</source>
        <translation>ينتهي وقت %1 بعد %2</translation>
    </message>
    <message id="secDesktop">
        <source>DESKTOP</source>
        <translation>سطح المكتب</translation>
    </message>
    <message id="travelLbl">
        <source>When my computer&apos;s time zone changes, offer that zone&apos;s city</source>
        <translation>عند تغيّر المنطقة الزمنية للحاسوب، اقترح مدينة تلك المنطقة</translation>
    </message>
    <message id="travelHint">
        <source>Asked once for each zone; the place changes only when you say so.</source>
        <translation>يُسأل مرة واحدة لكل منطقة، ولا يتغيّر الموقع إلا بموافقتك.</translation>
    </message>
    <message id="quietLbl">
        <source>While do-not-disturb is on</source>
        <translation>أثناء تفعيل «عدم الإزعاج»</translation>
    </message>
    <message id="quietHint">
        <source>The prayer&apos;s notification still goes to the notification centre.</source>
        <translation>يبقى إشعار الصلاة مُرسَلًا إلى مركز الإشعارات.</translation>
    </message>
    <message id="micLbl">
        <source>A short chime instead of the adhan while a microphone is in use (a call, a recording)</source>
        <translation>نغمة قصيرة بدل الأذان أثناء استخدام الميكروفون (مكالمة أو تسجيل)</translation>
    </message>
    <message id="liveCalLbl">
        <source>Keep a calendar file of the next 60 days</source>
        <translation>احتفظ بملف تقويم للأيام الستين القادمة</translation>
    </message>
    <message id="liveCalMinutesLbl">
        <source>Length of each event</source>
        <translation>مدة كل حدث</translation>
    </message>
    <message id="liveCalHint">
        <source>Subscribe to it once in your calendar program (GNOME Calendar, Thunderbird, Evolution, khal); it stays current and nothing leaves your computer: %1</source>
        <translation>اشترك فيه مرة واحدة في برنامج التقويم لديك (GNOME Calendar أو Thunderbird أو Evolution أو khal)؛ يبقى محدَّثًا ولا يخرج شيء من حاسوبك: %1</translation>
    </message>
    <message id="offlineLbl">
        <source>Work offline</source>
        <translation>العمل دون اتصال</translation>
    </message>
    <message id="offlineHint">
        <source>Nothing is sent: no verse service, no online city search, no network detection. The built-in Quran text and city list serve instead.</source>
        <translation>لا يُرسَل شيء: لا خدمة الآيات، ولا البحث عن المدن عبر الإنترنت، ولا تحديد الموقع عبر الشبكة. يُستعمل نص القرآن وقائمة المدن المدمجان بدلًا منها.</translation>
    </message>
    <message id="travelAsk">
        <source>Your computer is now on %1 time. Use %2 for prayer times?</source>
        <translation>حاسوبك الآن على توقيت %1. هل تستخدم %2 لمواقيت الصلاة؟</translation>
    </message>
    <message id="travelUse">
        <source>Use %1</source>
        <translation>استخدم %1</translation>
    </message>
    <message id="travelKeep">
        <source>Keep %1</source>
        <translation>أبقِ %1</translation>
    </message>
    <message id="quietIgnore">
        <source>Play the adhan all the same</source>
        <translation>شغّل الأذان رغم ذلك</translation>
    </message>
    <message id="quietChime">
        <source>A short chime instead</source>
        <translation>نغمة قصيرة بدلًا منه</translation>
    </message>
    <message id="quietSilence">
        <source>Silence (the notification only)</source>
        <translation>صمت (الإشعار فقط)</translation>
    </message>
    <message id="digitsLbl">
        <source>Digits</source>
        <translation>الأرقام</translation>
    </message>
    <message id="timesFollow">
        <source>Times follow: %1</source>
        <translation>الأوقات وفق: %1</translation>
    </message>
    <message id="customAngles">
        <source>Custom angles: %1</source>
        <translation>زوايا مخصصة: %1</translation>
    </message>
    <message id="mosqueTitle">
        <source>Match my mosque&apos;s timetable</source>
        <translation>مطابقة جدول أوقات مسجدي</translation>
    </message>
    <message id="mosqueIntro">
        <source>Paste your mosque&apos;s timetable (copied from a spreadsheet, or a CSV file) whose first line names the columns date, fajr, sunrise, dhuhr, asr, maghrib and isha, with dates as YYYY-MM-DD. Iqamah columns such as isha_iqamah, or a second line of times beneath a date, become fixed iqamah times.</source>
        <translation>الصق جدول أوقات مسجدك (منسوخًا من جدول بيانات، أو ملف CSV) بحيث يسمّي سطره الأول الأعمدة date وfajr وsunrise وdhuhr وasr وmaghrib وisha، والتواريخ بصيغة YYYY-MM-DD. أعمدة الإقامة مثل isha_iqamah، أو سطر ثانٍ من الأوقات تحت التاريخ، تصبح أوقات إقامة ثابتة.</translation>
    </message>
    <message id="mosqueOpenFile">
        <source>Open a file…</source>
        <translation>فتح ملف…</translation>
    </message>
    <message id="mosqueName">
        <source>The mosque&apos;s name, as the dashboard should show it</source>
        <translation>اسم المسجد كما تعرضه الصفحة الرئيسية</translation>
    </message>
    <message id="mosqueText">
        <source>The timetable&apos;s text</source>
        <translation>نص الجدول</translation>
    </message>
    <message id="mosqueFit">
        <source>Match</source>
        <translation>طابِق</translation>
    </message>
    <message id="mosqueFound">
        <source>SETTINGS FOUND</source>
        <translation>الإعدادات المستنتجة</translation>
    </message>
    <message id="mosqueAgree" numerus="yes">
        <source>%1 of %n times agree within a minute</source>
        <translation>
            <numerusform>يتوافق %1 من %n وقت في حدود دقيقة</numerusform>
            <numerusform>يتوافق %1 من وقت واحد في حدود دقيقة</numerusform>
            <numerusform>يتوافق %1 من وقتين في حدود دقيقة</numerusform>
            <numerusform>يتوافق %1 من %n أوقات في حدود دقيقة</numerusform>
            <numerusform>يتوافق %1 من %n وقتًا في حدود دقيقة</numerusform>
            <numerusform>يتوافق %1 من %n وقت في حدود دقيقة</numerusform>
        </translation>
    </message>
    <message id="mosqueIqamahFound" numerus="yes">
        <source>%n iqamah times in the table: they become fixed iqamah times too</source>
        <translation>
            <numerusform>%n وقت إقامة في الجدول: تُحفظ أوقاتًا ثابتة للإقامة أيضًا</numerusform>
            <numerusform>وقت إقامة واحد في الجدول: يُحفظ وقتًا ثابتًا للإقامة أيضًا</numerusform>
            <numerusform>وقتا إقامة في الجدول: يُحفظان وقتين ثابتين للإقامة أيضًا</numerusform>
            <numerusform>%n أوقات إقامة في الجدول: تُحفظ أوقاتًا ثابتة للإقامة أيضًا</numerusform>
            <numerusform>%n وقتًا للإقامة في الجدول: تُحفظ أوقاتًا ثابتة للإقامة أيضًا</numerusform>
            <numerusform>%n وقت إقامة في الجدول: تُحفظ أوقاتًا ثابتة للإقامة أيضًا</numerusform>
        </translation>
    </message>
    <message id="mosqueTable">
        <source>The timetable as published</source>
        <translation>الجدول كما نُشر</translation>
    </message>
    <message id="mosqueWillSay">
        <source>The dashboard will say: Times follow: %1</source>
        <translation>ستعرض الصفحة الرئيسية: الأوقات وفق: %1</translation>
    </message>
    <message id="mosqueUse">
        <source>Use these settings</source>
        <translation>استخدم هذه الإعدادات</translation>
    </message>
    <message id="mosqueRestore">
        <source>Restore my previous settings</source>
        <translation>استعادة إعداداتي السابقة</translation>
    </message>
    <message id="mosqueIqamahTitle">
        <source>FIXED IQAMAH TIMES</source>
        <translation>أوقات إقامة ثابتة</translation>
    </message>
    <message id="mosqueIqamahHint">
        <source>The mosque&apos;s iqamah clock times by date range; where ranges overlap, the one added last counts. A time before its prayer&apos;s adhan or after its time is shown on the card and not used.</source>
        <translation>أوقات الإقامة في المسجد بالساعة حسب الفترة؛ وحيث تتداخل الفترات يُعتمد آخر ما أُضيف. الوقت الذي يسبق أذان صلاته أو يتجاوز وقتها يُعرض على البطاقة ولا يُستخدم.</translation>
    </message>
    <message id="mosqueRemove">
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message id="mosqueRemoveRange">
        <source>Remove the iqamah times from %1 to %2</source>
        <translation>إزالة أوقات الإقامة من %1 إلى %2</translation>
    </message>
    <message id="mosqueFrom">
        <source>From (YYYY-MM-DD)</source>
        <translation>من (YYYY-MM-DD)</translation>
    </message>
    <message id="mosqueTo">
        <source>To (YYYY-MM-DD)</source>
        <translation>إلى (YYYY-MM-DD)</translation>
    </message>
    <message id="colIqamah">
        <source>%1 iqamah</source>
        <translation>إقامة %1</translation>
    </message>
    <message id="mosqueAdd">
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message id="mosqueAddRange">
        <source>Add the iqamah times</source>
        <translation>إضافة أوقات الإقامة</translation>
    </message>
    <message id="mosqueOpen">
        <source>Match my mosque&apos;s timetable…</source>
        <translation>مطابقة جدول أوقات مسجدي…</translation>
    </message>
    <message id="timesSourceName">
        <source>%1 timetable, %2</source>
        <translation>جدول أوقات %1، %2</translation>
    </message>
    <message id="mosqueDefaultName">
        <source>My mosque</source>
        <translation>مسجدي</translation>
    </message>
</context>
</TS>
