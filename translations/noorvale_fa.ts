<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name></name>
    <message id="adhanYours">
        <source>• yours</source>
        <translation>• ضبط شما</translation>
    </message>
    <message id="lblAdhanSettings">
        <source>ADHAN</source>
        <translation>اذان</translation>
    </message>
    <message id="adhanSub">
        <source>Plays automatically at each prayer. Choose a reciter and preview.</source>
        <translation>اذان در وقت هر نماز خودکار پخش می‌شود. مؤذن را انتخاب کنید و صدایش را از پیش بشنوید.</translation>
    </message>
    <message id="a11yStop">
        <source>Stop</source>
        <translation>توقف</translation>
    </message>
    <message id="a11yPlay">
        <source>Play</source>
        <translation>پخش</translation>
    </message>
    <message id="a11yVolume">
        <source>Adhan volume</source>
        <translation>بلندی صدای اذان</translation>
    </message>
    <message id="adhanPlaysOwn">
        <source>%1 plays your recording</source>
        <translation>%1: ضبط شما پخش می‌شود</translation>
    </message>
    <message id="adhanPlaysBuiltIn">
        <source>%1 plays the built-in recording</source>
        <translation>%1: ضبط داخلی پخش می‌شود</translation>
    </message>
    <message id="adhanUseOwn">
        <source>Use my own recording…</source>
        <translation>استفاده از ضبط خودم…</translation>
    </message>
    <message id="adhanResetOwn">
        <source>Reset</source>
        <translation>بازنشانی</translation>
    </message>
    <message id="playAdhan">
        <source>Play Adhan at prayer time</source>
        <translation>پخش اذان در وقت نماز</translation>
    </message>
    <message id="duaAfter2">
        <source>Dua after Adhan</source>
        <translation>دعای بعد از اذان</translation>
    </message>
    <message id="notify5">
        <source>Desktop notification 5 min before</source>
        <translation>اعلان دسکتاپ 5 دقیقه پیش از وقت</translation>
    </message>
    <message id="calModalTitle">
        <source>Monthly prayer calendar</source>
        <translation>جدول ماهانهٔ اوقات شرعی</translation>
    </message>
    <message id="colDate">
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message id="colDay">
        <source>Day</source>
        <translation>روز</translation>
    </message>
    <message id="colHijri">
        <source>Hijri</source>
        <translation>هجری قمری</translation>
    </message>
    <message id="colFajr">
        <source>Fajr</source>
        <translation>صبح</translation>
    </message>
    <message id="colSunrise">
        <source>Sunrise</source>
        <translation>طلوع آفتاب</translation>
    </message>
    <message id="colDhuhr">
        <source>Dhuhr</source>
        <translation>ظهر</translation>
    </message>
    <message id="colAsr">
        <source>Asr</source>
        <translation>عصر</translation>
    </message>
    <message id="colMaghrib">
        <source>Maghrib</source>
        <translation>مغرب</translation>
    </message>
    <message id="colIsha">
        <source>Isha</source>
        <translation>عشا</translation>
    </message>
    <message id="a11yPrevMonth">
        <source>Previous month</source>
        <translation>ماه قبل</translation>
    </message>
    <message id="a11yNextMonth">
        <source>Next month</source>
        <translation>ماه بعد</translation>
    </message>
    <message id="thisMonth">
        <source>This month</source>
        <translation>این ماه</translation>
    </message>
    <message id="savePdf">
        <source>Save as PDF…</source>
        <translation>ذخیره به‌صورت PDF…</translation>
    </message>
    <message id="printCalendar">
        <source>Print calendar</source>
        <translation>چاپ تقویم</translation>
    </message>
    <message id="addIcs">
        <source>Add to calendar (.ics)…</source>
        <translation>افزودن به تقویم (.ics)…</translation>
    </message>
    <message id="ramadanTitle">
        <source>Ramadan Countdown</source>
        <translation>شمارش معکوس رمضان</translation>
    </message>
    <message id="rmdUnitDays" numerus="yes">
        <source>Days</source>
        <translation>
            <numerusform>روز</numerusform>
        </translation>
    </message>
    <message id="rmdUnitHours" numerus="yes">
        <source>Hours</source>
        <translation>
            <numerusform>ساعت</numerusform>
        </translation>
    </message>
    <message id="rmdUnitMins" numerus="yes">
        <source>Min</source>
        <translation>
            <numerusform>دقیقه</numerusform>
        </translation>
    </message>
    <message id="rmdUnitSecs" numerus="yes">
        <source>Sec</source>
        <translation>
            <numerusform>ثانیه</numerusform>
        </translation>
    </message>
    <message id="ramadanNote">
        <source>Estimated from the tabular calendar — confirm with your local mosque.</source>
        <translation>برآورد بر پایهٔ تقویم محاسباتی — با مسجد محل خود تأیید کنید.</translation>
    </message>
    <message id="a11yChooseDate">
        <source>Choose a date</source>
        <translation>انتخاب تاریخ</translation>
    </message>
    <message id="duaTitle">
        <source>Daily Dua</source>
        <translation>دعاهای روزانه</translation>
    </message>
    <message id="duaSearch">
        <source>Search by situation…</source>
        <translation>جست‌وجو بر اساس موقعیت…</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>کپی</translation>
    </message>
    <message id="guidesTitle">
        <source>Islamic Guides</source>
        <translation>راهنماهای اسلامی</translation>
    </message>
    <message id="guidesNote">
        <source>General overviews — madhabs differ on some details.</source>
        <translation>مرورهای کلی — مذاهب در برخی جزئیات اختلاف دارند.</translation>
    </message>
    <message id="prayersTitle">
        <source>Daily Prayers</source>
        <translation>نمازهای روزانه</translation>
    </message>
    <message id="prayersNote">
        <source>A rak&apos;ah reference — schools of thought differ on some voluntary-prayer details.</source>
        <translation>راهنمای شمار رکعت‌ها — مذاهب در برخی جزئیات نمازهای مستحب اختلاف دارند.</translation>
    </message>
    <message id="tasbihTitle">
        <source>Tasbih counter</source>
        <translation>تسبیح‌شمار</translation>
    </message>
    <message id="tasbihHint">
        <source>Click the circle, or press Space</source>
        <translation>روی دایره کلیک کنید یا کلید فاصله را بزنید</translation>
    </message>
    <message id="resetCount">
        <source>Reset</source>
        <translation>صفر کردن</translation>
    </message>
    <message id="tapSound">
        <source>Tap sound</source>
        <translation>صدای کلیک</translation>
    </message>
    <message id="toolsTitle">
        <source>Islamic Tools</source>
        <translation>ابزارهای اسلامی</translation>
    </message>
    <message id="toolZakat">
        <source>Zakat</source>
        <translation>زکات</translation>
    </message>
    <message id="toolHijri">
        <source>Hijri</source>
        <translation>هجری</translation>
    </message>
    <message id="toolAge">
        <source>Age</source>
        <translation>سن</translation>
    </message>
    <message id="toolQibla">
        <source>Qibla</source>
        <translation>قبله</translation>
    </message>
    <message id="zakatCash">
        <source>Cash &amp; savings</source>
        <translation>پول نقد و پس‌انداز</translation>
    </message>
    <message id="zakatGold">
        <source>Gold/silver value</source>
        <translation>ارزش طلا/نقره</translation>
    </message>
    <message id="zakatInvest">
        <source>Investments</source>
        <translation>سرمایه‌گذاری‌ها</translation>
    </message>
    <message id="zakatLiab">
        <source>Liabilities due now</source>
        <translation>بدهی‌های سررسیده</translation>
    </message>
    <message id="zakatNisab">
        <source>Today&apos;s Nisab value</source>
        <translation>ارزش نصاب امروز</translation>
    </message>
    <message id="toolCalculate">
        <source>Calculate</source>
        <translation>محاسبه</translation>
    </message>
    <message id="hijriToday">
        <source>Today&apos;s date</source>
        <translation>تاریخ امروز</translation>
    </message>
    <message id="hijriFromGregorian">
        <source>Gregorian date to Hijri</source>
        <translation>تاریخ میلادی به هجری</translation>
    </message>
    <message id="ageBirth">
        <source>Date of birth</source>
        <translation>تاریخ تولد</translation>
    </message>
    <message id="qiblaUsesLocation">
        <source>Uses your saved location from Settings.</source>
        <translation>از مکان ذخیره‌شده در تنظیمات استفاده می‌کند.</translation>
    </message>
    <message id="qiblaCalc">
        <source>Calculate distance</source>
        <translation>محاسبهٔ فاصله</translation>
    </message>
    <message id="jumuah">
        <source>Jumu&apos;ah</source>
        <translation>نماز جمعه</translation>
    </message>
    <message id="a11yHours" numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ساعت</numerusform>
        </translation>
    </message>
    <message id="a11yMinutes" numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n دقیقه</numerusform>
        </translation>
    </message>
    <message id="a11ySeconds" numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n ثانیه</numerusform>
        </translation>
    </message>
    <message id="a11yCountdown">
        <source>%1 in %2</source>
        <translation>%2 تا %1</translation>
    </message>
    <message id="a11yIsNext">
        <source>%1, %2, next</source>
        <translation>%1، %2، بعدی</translation>
    </message>
    <message id="a11yClose">
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message id="calTitle">
        <source>Islamic calendar</source>
        <translation>تقویم هجری قمری</translation>
    </message>
    <message id="fasting">
        <source>Fasting · Mon &amp; Thu</source>
        <translation>روزه · دوشنبه و پنجشنبه</translation>
    </message>
    <message id="sunnah">
        <source>Sunnah</source>
        <translation>مستحب</translation>
    </message>
    <message id="ayyam">
        <source>Ayyam al-Beed (13–15)</source>
        <translation>ایام البیض (13–15)</translation>
    </message>
    <message id="monthly">
        <source>Monthly</source>
        <translation>ماهانه</translation>
    </message>
    <message id="viewMonthly">
        <source>View monthly calendar →</source>
        <translation>نمایش تقویم ماهانه ←</translation>
    </message>
    <message id="greeting">
        <source>Assalamu alaikum</source>
        <translation>السلام علیکم</translation>
    </message>
    <message id="todaysPrayers">
        <source>Today&apos;s prayers</source>
        <translation>نمازهای امروز</translation>
    </message>
    <message id="methodLbl">
        <source>Method</source>
        <translation>روش</translation>
    </message>
    <message id="tipChangeMethod">
        <source>Change calculation method</source>
        <translation>تغییر روش محاسبه</translation>
    </message>
    <message id="asrLbl">
        <source>Asr</source>
        <translation>عصر</translation>
    </message>
    <message id="tipChangeAsr">
        <source>Change Asr calculation</source>
        <translation>تغییر محاسبهٔ عصر</translation>
    </message>
    <message id="verseTitle">
        <source>Verse of the moment</source>
        <translation>آیهٔ منتخب</translation>
    </message>
    <message id="nextVerse">
        <source>Next verse ↻</source>
        <translation>آیهٔ بعدی ↻</translation>
    </message>
    <message id="secDisplay">
        <source>DISPLAY</source>
        <translation>نمایش</translation>
    </message>
    <message id="hijriAdjustLbl">
        <source>Hijri date adjustment</source>
        <translation>تنظیم تاریخ هجری قمری</translation>
    </message>
    <message id="hijriAdjustHint">
        <source>Where the new moon is sighted locally, move the Hijri date by a day or two.</source>
        <translation>جایی که رؤیت هلال به‌صورت محلی انجام می‌شود، تاریخ قمری را یک یا دو روز جابه‌جا کنید.</translation>
    </message>
    <message id="highLatLbl">
        <source>High-latitude rule</source>
        <translation>قاعدهٔ عرض‌های جغرافیایی بالا</translation>
    </message>
    <message id="highLatHint">
        <source>Sets Fajr and Isha where the sky stays light (above about 48° in summer).</source>
        <translation>وقت صبح و عشا را جایی تعیین می‌کند که آسمان روشن می‌ماند (در تابستان، بالاتر از حدود 48°).</translation>
    </message>
    <message id="textSizeLbl">
        <source>Text size</source>
        <translation>اندازهٔ متن</translation>
    </message>
    <message id="sunnahLbl">
        <source>Show the night&apos;s Sunnah times</source>
        <translation>نمایش اوقات مستحب شب</translation>
    </message>
    <message id="sunnahHint">
        <source>The middle and the last third of the night, and Imsak (10 minutes before Fajr) in Ramadan.</source>
        <translation>نیمه‌شب و ثلث آخر شب، و در رمضان امساک (10 دقیقه پیش از اذان صبح).</translation>
    </message>
    <message id="sinceLbl">
        <source>Show how long ago the prayer began</source>
        <translation>نمایش مدت گذشته از آغاز وقت نماز</translation>
    </message>
    <message id="a11yMute">
        <source>Mute %1</source>
        <translation>بی‌صدا کردن %1</translation>
    </message>
    <message id="tipManualAdjust">
        <source>Manual adjustment</source>
        <translation>تنظیم دستی</translation>
    </message>
    <message id="a11yVoiceFor">
        <source>Voice for %1</source>
        <translation>صدای اذان %1</translation>
    </message>
    <message id="tipReciterFor">
        <source>Reciter for this prayer</source>
        <translation>مؤذن این نماز</translation>
    </message>
    <message id="qiblahTitle">
        <source>Qiblah</source>
        <translation>قبله</translation>
    </message>
    <message id="qiblahSub">
        <source>From your location</source>
        <translation>از مکان شما</translation>
    </message>
    <message id="qiblahFromNorth">
        <source>from true north</source>
        <translation>از شمال جغرافیایی</translation>
    </message>
    <message id="qiblahToMakkah">
        <source>to Makkah</source>
        <translation>تا مکه</translation>
    </message>
    <message id="a11yNameOfAllah">
        <source>Click for another name of Allah</source>
        <translation>برای نامی دیگر از اسماء الحسنی کلیک کنید</translation>
    </message>
    <message id="nameOfAllahTitle">
        <source>Name of Allah</source>
        <translation>از اسماء الحسنی</translation>
    </message>
    <message id="nameOfAllahHint">
        <source>Click for another name →</source>
        <translation>برای نامی دیگر کلیک کنید ←</translation>
    </message>
    <message id="lblLocation">
        <source>LOCATION</source>
        <translation>مکان</translation>
    </message>
    <message id="cityPlaceholder">
        <source>Search any city…</source>
        <translation>جست‌وجوی هر شهری…</translation>
    </message>
    <message id="a11yCity">
        <source>Search for a city</source>
        <translation>جست‌وجوی شهر</translation>
    </message>
    <message id="current">
        <source>Current</source>
        <translation>مکان فعلی</translation>
    </message>
    <message id="detectNetwork">
        <source>detect from network</source>
        <translation>تشخیص مکان از طریق شبکه</translation>
    </message>
    <message id="timeZone">
        <source>Time zone</source>
        <translation>منطقهٔ زمانی</translation>
    </message>
    <message id="searchOnline">
        <source>Search cities online</source>
        <translation>جست‌وجوی آنلاین شهرها</translation>
    </message>
    <message id="remOff">
        <source>Off</source>
        <translation>خاموش</translation>
    </message>
    <message id="remTitle">
        <source>REMINDERS</source>
        <translation>یادآوری‌ها</translation>
    </message>
    <message id="remSub">
        <source>Notices before each prayer, and what happens at its time. Changes apply at once.</source>
        <translation>اعلان پیش از هر نماز، و آنچه در وقت آن رخ می‌دهد. تغییرات بی‌درنگ اعمال می‌شوند.</translation>
    </message>
    <message id="remLeads">
        <source>Notify before (min)</source>
        <translation>اعلان پیش از وقت (دقیقه)</translation>
    </message>
    <message id="remAlert">
        <source>At prayer time</source>
        <translation>در وقت نماز</translation>
    </message>
    <message id="remIqamah">
        <source>Iqamah after adhan (min)</source>
        <translation>اقامه پس از اذان (دقیقه)</translation>
    </message>
    <message id="a11yLeadFor" numerus="yes">
        <source>Notify %n min before %2</source>
        <translation>
            <numerusform>اعلان %n دقیقه پیش از %2</numerusform>
        </translation>
    </message>
    <message id="remAthanOff">
        <source>“%1” is off: adhan and chime give a notification only.</source>
        <translation>«%1» خاموش است: اذان و زنگ فقط به‌صورت اعلان نشان داده می‌شوند.</translation>
    </message>
    <message id="remNotifyOff">
        <source>“%1” is off: no notice before a prayer or its iqamah.</source>
        <translation>«%1» خاموش است: پیش از نماز یا اقامه اعلانی نمی‌آید.</translation>
    </message>
    <message id="remIqamahLead">
        <source>Notice before the iqamah</source>
        <translation>اعلان پیش از اقامه</translation>
    </message>
    <message id="remJumuah">
        <source>Friday&apos;s Dhuhr is Jumu&apos;ah</source>
        <translation>ظهر روز جمعه، نماز جمعه است</translation>
    </message>
    <message id="remJumuahLead">
        <source>Jumu&apos;ah notice</source>
        <translation>اعلان نماز جمعه</translation>
    </message>
    <message id="remFajrVoice">
        <source>Fajr voice</source>
        <translation>صدای اذان صبح</translation>
    </message>
    <message id="remFadeIn">
        <source>Fade the adhan in over 10 seconds</source>
        <translation>بلند شدن تدریجی صدای اذان در 10 ثانیه</translation>
    </message>
    <message id="a11yAdjust">
        <source>%1 adjustment (minutes)</source>
        <translation>تنظیم %1 (دقیقه)</translation>
    </message>
    <message id="a11yAdjLater">
        <source>%1: one minute later</source>
        <translation>%1: یک دقیقه دیرتر</translation>
    </message>
    <message id="a11yAdjEarlier">
        <source>%1: one minute earlier</source>
        <translation>%1: یک دقیقه زودتر</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message id="lblTheme">
        <source>THEME</source>
        <translation>پوسته</translation>
    </message>
    <message id="lblLanguage">
        <source>LANGUAGE</source>
        <translation>زبان</translation>
    </message>
    <message id="lblMethod">
        <source>CALCULATION METHOD</source>
        <translation>روش محاسبه</translation>
    </message>
    <message id="methodFreeNote">
        <source>All methods are free — pick what your local mosque follows.</source>
        <translation>همهٔ روش‌ها رایگان‌اند — روشی را برگزینید که مسجد محلهٔ شما از آن پیروی می‌کند.</translation>
    </message>
    <message id="lblMadhab">
        <source>ASR (MADHAB)</source>
        <translation>عصر (مذهب)</translation>
    </message>
    <message id="lblTimeFormat">
        <source>TIME FORMAT</source>
        <translation>قالب زمان</translation>
    </message>
    <message id="hour24">
        <source>24-hour clock</source>
        <translation>ساعت 24 ساعته</translation>
    </message>
    <message id="lblAdjust">
        <source>MINUTE ADJUSTMENTS</source>
        <translation>تنظیم دقیقه‌ای اوقات</translation>
    </message>
    <message id="adjustSub">
        <source>— sync with your masjid</source>
        <translation>— هماهنگ با مسجد خودتان</translation>
    </message>
    <message id="startAtLogin">
        <source>Start Noorvale when I log in</source>
        <translation>اجرای Noorvale هنگام ورود به سیستم</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message id="a11yNav">
        <source>Navigation</source>
        <translation>ناوبری</translation>
    </message>
    <message id="supportTitle">
        <source>SUPPORT THE WORK</source>
        <translation>حمایت از این پروژه</translation>
    </message>
    <message id="supportBody">
        <source>Noorvale is completely free — every feature, every reciter, always. If you&apos;d like to support development, an optional one-time contribution is welcome.</source>
        <translation>Noorvale کاملاً رایگان است — همهٔ امکانات، همهٔ مؤذن‌ها، برای همیشه. اگر مایلید از توسعهٔ آن حمایت کنید، کمکی داوطلبانه و یک‌باره با سپاس پذیرفته می‌شود.</translation>
    </message>
    <message id="supportBtn">
        <source>Support the Work</source>
        <translation>حمایت از پروژه</translation>
    </message>
    <message id="supportNote">
        <source>Optional · one-time · never required</source>
        <translation>اختیاری · یک‌باره · هرگز الزامی نیست</translation>
    </message>
    <message id="statusTitle">
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message id="statusNotify">
        <source>Notifications</source>
        <translation>اعلان‌ها</translation>
    </message>
    <message id="statusAdhan">
        <source>Adhan</source>
        <translation>اذان</translation>
    </message>
    <message id="muteCardLbl">
        <source>Mute the adhan</source>
        <translation>بی‌صدا کردن اذان</translation>
    </message>
    <message id="muteCardHour">
        <source>For 1 hour</source>
        <translation>به مدت یک ساعت</translation>
    </message>
    <message id="muteHour">
        <source>Mute the adhan for 1 hour</source>
        <translation>بی‌صدا کردن اذان به مدت یک ساعت</translation>
    </message>
    <message id="resumeAdhan">
        <source>Resume</source>
        <translation>ازسرگیری</translation>
    </message>
    <message id="statusVerses">
        <source>Verses</source>
        <translation>آیات</translation>
    </message>
    <message id="trayNote">
        <source>Closing the window keeps Noorvale running in the system tray.</source>
        <translation>با بستن پنجره، Noorvale در سینی سیستم به کار خود ادامه می‌دهد.</translation>
    </message>
    <message id="youtubeChannel">
        <source>YouTube channel</source>
        <translation>کانال یوتیوب</translation>
    </message>
    <message id="minimizeApp">
        <source>Minimize</source>
        <translation>کوچک کردن</translation>
    </message>
    <message id="exitApp">
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message id="a11yCloseNotice">
        <source>Close this notice</source>
        <translation>بستن این پیام</translation>
    </message>
    <message id="tipChangeLocation">
        <source>Change location</source>
        <translation>تغییر مکان</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message id="of">
        <source>of</source>
        <translation>از</translation>
    </message>
    <message id="cyclesCompleted" numerus="yes">
        <source>%n cycles completed</source>
        <translation>
            <numerusform>%n دور تکمیل‌شده</numerusform>
        </translation>
    </message>
    <message id="cycleDone">
        <source>Cycle complete — count reset</source>
        <translation>دور کامل شد — شمارش صفر شد</translation>
    </message>
    <message id="next">
        <source>NEXT</source>
        <translation>بعدی</translation>
    </message>
    <message id="byMiddle">
        <source>%1 by middle of the night</source>
        <translation>%1 به روش نیمه‌شب</translation>
    </message>
    <message id="bySeventh">
        <source>%1 by seventh of the night</source>
        <translation>%1 به روش یک‌هفتم شب</translation>
    </message>
    <message id="byTwilight">
        <source>%1 by twilight angle</source>
        <translation>%1 به روش زاویهٔ شفق</translation>
    </message>
    <message id="iqamahAt">
        <source>Iqamah %1</source>
        <translation>اقامه %1</translation>
    </message>
    <message id="byRuleTip">
        <source>Here the sky does not get dark enough for the method&apos;s angle, so this time follows the high-latitude rule.</source>
        <translation>اینجا آسمان برای زاویهٔ این روش به اندازهٔ کافی تاریک نمی‌شود، پس این وقت از قاعدهٔ عرض‌های بالا پیروی می‌کند.</translation>
    </message>
    <message id="middleNight">
        <source>Middle of the night</source>
        <translation>نیمه‌شب</translation>
    </message>
    <message id="lastThird">
        <source>Last third of the night</source>
        <translation>ثلث آخر شب</translation>
    </message>
    <message id="imsak">
        <source>Imsak</source>
        <translation>امساک</translation>
    </message>
    <message id="beganNow">
        <source>%1 began just now</source>
        <translation>وقت %1 هم‌اکنون آغاز شد</translation>
    </message>
    <message id="beganAgo">
        <source>%1 began %2 ago</source>
        <translation>%2 از وقت %1 گذشته است</translation>
    </message>
    <message id="minutesShort" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n دقیقه</numerusform>
        </translation>
    </message>
    <message id="hoursShort" numerus="yes">
        <source>%n h</source>
        <translation>
            <numerusform>%n ساعت</numerusform>
        </translation>
    </message>
    <message id="hijriAdjustNone">
        <source>None (Umm al-Qura)</source>
        <translation>بدون تنظیم (ام‌القری)</translation>
    </message>
    <message id="manyDays" numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n روز</numerusform>
        </translation>
    </message>
    <message id="languageName">
        <source>English</source>
        <extracomment>The language&apos;s own name in the language selector, as its speakers write it.</extracomment>
        <translation>فارسی</translation>
    </message>
    <message id="coordIncomplete">
        <source>Type the longitude too, after a comma: 21.4225, 39.8262</source>
        <translation>طول جغرافیایی را هم بنویسید، پس از کاما: 21.4225, 39.8262</translation>
    </message>
    <message id="coordTooMany">
        <source>Type two numbers, latitude then longitude: 21.4225, 39.8262</source>
        <translation>دو عدد بنویسید، اول عرض جغرافیایی و سپس طول جغرافیایی: 21.4225, 39.8262</translation>
    </message>
    <message id="coordNotNumber">
        <source>“%1” is not a number</source>
        <translation>«%1» عدد نیست</translation>
    </message>
    <message id="coordLatRange">
        <source>Latitude %1 is out of range (-90 to 90)</source>
        <translation>عرض جغرافیایی %1 خارج از محدوده است (-90 تا 90)</translation>
    </message>
    <message id="coordLonRange">
        <source>Longitude %1 is out of range (-180 to 180)</source>
        <translation>طول جغرافیایی %1 خارج از محدوده است (-180 تا 180)</translation>
    </message>
    <message id="coordHemispheres">
        <source>Give one latitude (N or S) and one longitude (E or W)</source>
        <translation>یک عرض جغرافیایی (N یا S) و یک طول جغرافیایی (E یا W) وارد کنید</translation>
    </message>
    <message id="coordSignAndHemisphere">
        <source>Use either a minus sign or S/W, not both</source>
        <translation>یا علامت منفی یا S/W را به کار ببرید، نه هر دو را</translation>
    </message>
    <message id="coordMinutes">
        <source>Minutes and seconds run from 0 to 59, after whole degrees</source>
        <translation>دقیقه و ثانیه از 0 تا 59 است و پس از درجه‌های کامل می‌آید</translation>
    </message>
    <message id="searching">
        <source>Searching…</source>
        <translation>در حال جست‌وجو…</translation>
    </message>
    <message id="coordUse">
        <source>Use %1</source>
        <translation>استفاده از %1</translation>
    </message>
    <message id="coordZoneOf">
        <source>time zone of %1</source>
        <translation>منطقهٔ زمانی %1</translation>
    </message>
    <message id="detecting">
        <source>Detecting…</source>
        <translation>در حال تشخیص مکان…</translation>
    </message>
    <message id="mutedUntil">
        <source>Adhan muted until %1</source>
        <translation>اذان تا %1 بی‌صداست</translation>
    </message>
    <message id="muteFajr">
        <source>Mute the adhan until Fajr</source>
        <translation>بی‌صدا کردن اذان تا نماز صبح</translation>
    </message>
    <message id="muteTomorrowFajr">
        <source>Mute the adhan until tomorrow&apos;s Fajr</source>
        <translation>بی‌صدا کردن اذان تا نماز صبح فردا</translation>
    </message>
    <message id="muteCardFajr">
        <source>Until Fajr</source>
        <translation>تا نماز صبح</translation>
    </message>
    <message id="muteCardTomorrowFajr">
        <source>Until tomorrow&apos;s Fajr</source>
        <translation>تا نماز صبح فردا</translation>
    </message>
    <message id="notifyOn">
        <source>On</source>
        <translation>روشن</translation>
    </message>
    <message id="notifyOff">
        <source>Off</source>
        <translation>خاموش</translation>
    </message>
    <message id="athanOn">
        <source>Auto at prayer</source>
        <translation>خودکار در وقت نماز</translation>
    </message>
    <message id="athanOff">
        <source>Manual only</source>
        <translation>فقط دستی</translation>
    </message>
    <message id="remAdhan">
        <source>Full adhan</source>
        <translation>اذان کامل</translation>
    </message>
    <message id="remChime">
        <source>Short chime</source>
        <translation>زنگ کوتاه</translation>
    </message>
    <message id="remNotify">
        <source>Notification only</source>
        <translation>فقط اعلان</translation>
    </message>
    <message id="remNone">
        <source>Nothing</source>
        <translation>هیچ</translation>
    </message>
    <message id="remMinutes" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n دقیقه</numerusform>
        </translation>
    </message>
    <message id="remSameVoice">
        <source>Same as the other prayers</source>
        <translation>مانند نمازهای دیگر</translation>
    </message>
    <message id="hlAuto">
        <source>Automatic</source>
        <translation>خودکار</translation>
    </message>
    <message id="hlMiddle">
        <source>Middle of the night</source>
        <translation>نیمه‌شب</translation>
    </message>
    <message id="hlSeventh">
        <source>Seventh of the night</source>
        <translation>یک‌هفتم شب</translation>
    </message>
    <message id="hlTwilight">
        <source>Twilight angle</source>
        <translation>زاویهٔ شفق</translation>
    </message>
    <message id="navDashboard">
        <source>Dashboard</source>
        <translation>پیشخوان</translation>
    </message>
    <message id="navDua">
        <source>Daily Dua</source>
        <translation>دعاهای روزانه</translation>
    </message>
    <message id="navPrayers">
        <source>Prayers</source>
        <translation>نمازها</translation>
    </message>
    <message id="navRamadan">
        <source>Ramadan</source>
        <translation>رمضان</translation>
    </message>
    <message id="navCalendar">
        <source>Calendar</source>
        <translation>تقویم</translation>
    </message>
    <message id="navTasbih">
        <source>Tasbih</source>
        <translation>تسبیح</translation>
    </message>
    <message id="navTools">
        <source>Tools</source>
        <translation>ابزارها</translation>
    </message>
    <message id="navGuides">
        <source>Guides</source>
        <translation>راهنماها</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>تیره</translation>
    </message>
    <message id="themeGreen">
        <source>Green</source>
        <translation>سبز</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>روشن</translation>
    </message>
    <message id="exitAppConfirm">
        <source>Quit Noorvale? Prayer reminders will stop until you reopen it.</source>
        <translation>از Noorvale خارج می‌شوید؟ یادآوری‌های نماز تا باز کردن دوبارهٔ آن متوقف می‌شوند.</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message id="trayInMin" numerus="yes">
        <source>in %n min</source>
        <translation>
            <numerusform>%n دقیقه دیگر</numerusform>
        </translation>
    </message>
    <message id="trayInHours" numerus="yes">
        <source>in %n h</source>
        <translation>
            <numerusform>%n ساعت دیگر</numerusform>
        </translation>
    </message>
    <message id="trayInHoursMin" numerus="yes">
        <source>in %n h %2 min</source>
        <translation>
            <numerusform>%n ساعت و %2 دقیقه دیگر</numerusform>
        </translation>
    </message>
    <message id="stopAdhan">
        <source>Stop adhan</source>
        <translation>توقف اذان</translation>
    </message>
    <message id="makruhHint">
        <source>Voluntary prayer is disliked from sunrise until the sun has risen a spear&apos;s length, in the minutes before Dhuhr when the sun stands at its height (zawal), and from the sun&apos;s yellowing until sunset; it is disliked as well after one has prayed Fajr, until sunrise, and after Asr, until sunset. Duha (Ishraq) runs from the end of the first window to the zawal. None of these is announced.</source>
        <translation>نماز نافله مکروه است: از طلوع آفتاب تا وقتی که خورشید به اندازهٔ یک نیزه بالا بیاید، در دقایق پیش از ظهر که خورشید در میانهٔ آسمان است (زوال)، و از زرد شدن خورشید تا غروب؛ و نیز پس از خواندن نماز صبح تا طلوع آفتاب، و پس از نماز عصر تا غروب. وقت ضحی (اشراق) از پایان بازهٔ نخست تا زوال است. هیچ‌یک از این‌ها اعلام نمی‌شود.</translation>
    </message>
    <message id="secDay">
        <source>PRAYER WINDOWS AND FASTING</source>
        <translation>بازه‌های نماز و روزه</translation>
    </message>
    <message id="makruhLbl">
        <source>Show the disliked (makruh) times and Duha on the dashboard</source>
        <translation>نمایش اوقات مکروه و ضحی در پیشخوان</translation>
    </message>
    <message id="makruhSunriseLbl">
        <source>After sunrise</source>
        <translation>پس از طلوع آفتاب</translation>
    </message>
    <message id="makruhZawalLbl">
        <source>Before Dhuhr (zawal)</source>
        <translation>پیش از ظهر (زوال)</translation>
    </message>
    <message id="makruhSunsetLbl">
        <source>Before sunset</source>
        <translation>پیش از غروب</translation>
    </message>
    <message id="timeLeftLbl">
        <source>Show the time left in the current prayer (“Fajr ends in 32 min”)</source>
        <translation>نمایش وقت باقی‌ماندهٔ نماز کنونی («وقت صبح تا 32 دقیقهٔ دیگر تمام می‌شود»)</translation>
    </message>
    <message id="timeLeftHint">
        <source>Fajr&apos;s time ends at sunrise, Dhuhr&apos;s at Asr, Asr&apos;s at sunset, Maghrib&apos;s at Isha, and Isha&apos;s as chosen below.</source>
        <translation>وقت صبح با طلوع آفتاب، ظهر با عصر، عصر با غروب، مغرب با عشا و عشا طبق انتخاب پایین تمام می‌شود.</translation>
    </message>
    <message id="ishaEndsLbl">
        <source>Isha&apos;s time ends</source>
        <translation>وقت عشا تمام می‌شود</translation>
    </message>
    <message id="ishaEndsMiddle">
        <source>At the middle of the night</source>
        <translation>در نیمه‌شب</translation>
    </message>
    <message id="ishaEndsFajr">
        <source>At Fajr</source>
        <translation>هنگام صبح</translation>
    </message>
    <message id="endsLeadLbl">
        <source>Notice before a prayer&apos;s time runs out</source>
        <translation>اعلان پیش از پایان وقت نماز</translation>
    </message>
    <message id="suhoorLbl">
        <source>Suhoor notice in Ramadan, before Fajr by</source>
        <translation>اعلان سحری در رمضان، پیش از صبح به اندازهٔ</translation>
    </message>
    <message id="iftarLbl">
        <source>Iftar notice in Ramadan at Maghrib, with the dua for breaking the fast</source>
        <translation>اعلان افطار در رمضان هنگام مغرب، همراه با دعای افطار</translation>
    </message>
    <message id="sunnahFastsLbl">
        <source>The same on the sunnah fasts</source>
        <translation>همین در روزهای روزهٔ مستحب</translation>
    </message>
    <message id="sunnahFastsHint">
        <source>Mondays and Thursdays, the 13th to 15th of each Hijri month, the day of Arafah and Ashura; never on the two Eids or the days of Tashriq. The days of Ramadan follow the Hijri date with your adjustment.</source>
        <translation>دوشنبه‌ها و پنجشنبه‌ها، روزهای 13 تا 15 هر ماه هجری قمری، روز عرفه و عاشورا؛ هرگز در دو عید و ایام تشریق. روزهای رمضان طبق تاریخ هجری قمری با تنظیم شما است.</translation>
    </message>
    <message id="makruhUntil">
        <source>Makruh until %1</source>
        <translation>وقت مکروه تا %1</translation>
    </message>
    <message id="duhaUntil">
        <source>Duha until %1</source>
        <translation>ضحی تا %1</translation>
    </message>
    <message id="makruhFrom">
        <source>Makruh from %1</source>
        <translation>وقت مکروه از %1</translation>
    </message>
    <message id="duhaFrom">
        <source>Duha from %1</source>
        <translation>ضحی از %1</translation>
    </message>
    <message id="endsIn">
        <source>%1 ends in %2</source>
        <translation>وقت %1 تا %2 دیگر تمام می‌شود</translation>
    </message>
    <message id="secDesktop">
        <source>DESKTOP</source>
        <translation>میز کار</translation>
    </message>
    <message id="travelLbl">
        <source>When my computer&apos;s time zone changes, offer that zone&apos;s city</source>
        <translation>وقتی منطقهٔ زمانی رایانه عوض می‌شود، شهر آن منطقه را پیشنهاد کن</translation>
    </message>
    <message id="travelHint">
        <source>Asked once for each zone; the place changes only when you say so.</source>
        <translation>برای هر منطقه یک بار پرسیده می‌شود؛ مکان فقط با موافقت شما عوض می‌شود.</translation>
    </message>
    <message id="quietLbl">
        <source>While do-not-disturb is on</source>
        <translation>وقتی «مزاحم نشوید» روشن است</translation>
    </message>
    <message id="quietHint">
        <source>The prayer&apos;s notification still goes to the notification centre.</source>
        <translation>اعلان نماز همچنان به مرکز اعلان‌ها می‌رود.</translation>
    </message>
    <message id="micLbl">
        <source>A short chime instead of the adhan while a microphone is in use (a call, a recording)</source>
        <translation>هنگام استفاده از میکروفون (تماس، ضبط) به‌جای اذان یک زنگ کوتاه</translation>
    </message>
    <message id="liveCalLbl">
        <source>Keep a calendar file of the next 60 days</source>
        <translation>یک فایل تقویم برای 60 روز آینده نگه دار</translation>
    </message>
    <message id="liveCalMinutesLbl">
        <source>Length of each event</source>
        <translation>مدت هر رویداد</translation>
    </message>
    <message id="liveCalHint">
        <source>Subscribe to it once in your calendar program (GNOME Calendar, Thunderbird, Evolution, khal); it stays current and nothing leaves your computer: %1</source>
        <translation>یک بار در برنامهٔ تقویم خود (GNOME Calendar، Thunderbird، Evolution، khal) مشترک شوید؛ به‌روز می‌ماند و چیزی از رایانهٔ شما بیرون نمی‌رود: %1</translation>
    </message>
    <message id="offlineLbl">
        <source>Work offline</source>
        <translation>کار آفلاین</translation>
    </message>
    <message id="offlineHint">
        <source>Nothing is sent: no verse service, no online city search, no network detection. The built-in Quran text and city list serve instead.</source>
        <translation>چیزی فرستاده نمی‌شود: نه سرویس آیات، نه جست‌وجوی آنلاین شهرها، نه تشخیص از شبکه. متن قرآن و فهرست شهرهای داخلی به‌جای آن‌ها به کار می‌روند.</translation>
    </message>
    <message id="travelAsk">
        <source>Your computer is now on %1 time. Use %2 for prayer times?</source>
        <translation>رایانهٔ شما اکنون به وقت %1 است. آیا %2 برای اوقات شرعی به کار رود؟</translation>
    </message>
    <message id="travelUse">
        <source>Use %1</source>
        <translation>استفاده از %1</translation>
    </message>
    <message id="travelKeep">
        <source>Keep %1</source>
        <translation>ماندن در %1</translation>
    </message>
    <message id="quietIgnore">
        <source>Play the adhan all the same</source>
        <translation>اذان با این حال پخش شود</translation>
    </message>
    <message id="quietChime">
        <source>A short chime instead</source>
        <translation>به‌جای آن یک زنگ کوتاه</translation>
    </message>
    <message id="quietSilence">
        <source>Silence (the notification only)</source>
        <translation>سکوت (فقط اعلان)</translation>
    </message>
    <message id="digitsLbl">
        <source>Digits</source>
        <translation>ارقام</translation>
    </message>
    <message id="timesFollow">
        <source>Times follow: %1</source>
        <translation>اوقات بر اساس: %1</translation>
    </message>
    <message id="customAngles">
        <source>Custom angles: %1</source>
        <translation>زاویه‌های سفارشی: %1</translation>
    </message>
    <message id="mosqueTitle">
        <source>Match my mosque&apos;s timetable</source>
        <translation>تطبیق با جدول اوقات مسجد من</translation>
    </message>
    <message id="mosqueIntro">
        <source>Paste your mosque&apos;s timetable (copied from a spreadsheet, or a CSV file) whose first line names the columns date, fajr, sunrise, dhuhr, asr, maghrib and isha, with dates as YYYY-MM-DD. Iqamah columns such as isha_iqamah, or a second line of times beneath a date, become fixed iqamah times.</source>
        <translation>جدول اوقات مسجد خود را جای‌گذاری کنید (کپی‌شده از صفحه‌گسترده، یا یک پروندهٔ CSV) که سطر اولش ستون‌های date، fajr، sunrise، dhuhr، asr، maghrib و isha را نام می‌برد و تاریخ‌ها به‌صورت YYYY-MM-DD است. ستون‌های اقامه مانند isha_iqamah، یا سطر دومی از اوقات زیر یک تاریخ، اوقات ثابت اقامه می‌شوند.</translation>
    </message>
    <message id="mosqueOpenFile">
        <source>Open a file…</source>
        <translation>باز کردن پرونده…</translation>
    </message>
    <message id="mosqueName">
        <source>The mosque&apos;s name, as the dashboard should show it</source>
        <translation>نام مسجد، همان‌طور که پیشخوان نشان دهد</translation>
    </message>
    <message id="mosqueText">
        <source>The timetable&apos;s text</source>
        <translation>متن جدول</translation>
    </message>
    <message id="mosqueFit">
        <source>Match</source>
        <translation>تطبیق</translation>
    </message>
    <message id="mosqueFound">
        <source>SETTINGS FOUND</source>
        <translation>تنظیمات یافته‌شده</translation>
    </message>
    <message id="mosqueAgree" numerus="yes">
        <source>%1 of %n times agree within a minute</source>
        <translation>
            <numerusform>%1 از %n وقت تا یک دقیقه مطابق است</numerusform>
        </translation>
    </message>
    <message id="mosqueIqamahFound" numerus="yes">
        <source>%n iqamah times in the table: they become fixed iqamah times too</source>
        <translation>
            <numerusform>%n وقت اقامه در جدول: این‌ها نیز اوقات ثابت اقامه می‌شوند</numerusform>
        </translation>
    </message>
    <message id="mosqueTable">
        <source>The timetable as published</source>
        <translation>جدول، همان‌طور که منتشر شده</translation>
    </message>
    <message id="mosqueWillSay">
        <source>The dashboard will say: Times follow: %1</source>
        <translation>پیشخوان خواهد نوشت: اوقات بر اساس: %1</translation>
    </message>
    <message id="mosqueUse">
        <source>Use these settings</source>
        <translation>استفاده از این تنظیمات</translation>
    </message>
    <message id="mosqueRestore">
        <source>Restore my previous settings</source>
        <translation>بازگرداندن تنظیمات قبلی من</translation>
    </message>
    <message id="mosqueIqamahTitle">
        <source>FIXED IQAMAH TIMES</source>
        <translation>اوقات ثابت اقامه</translation>
    </message>
    <message id="mosqueIqamahHint">
        <source>The mosque&apos;s iqamah clock times by date range; where ranges overlap, the one added last counts. A time before its prayer&apos;s adhan or after its time is shown on the card and not used.</source>
        <translation>اوقات اقامهٔ مسجد به ساعت، برای هر بازهٔ تاریخ؛ جایی که بازه‌ها هم‌پوشانی دارند، آخرین افزوده معتبر است. وقتی که پیش از اذان نمازش یا پس از پایان وقتش باشد، روی کارت نشان داده می‌شود و به کار نمی‌رود.</translation>
    </message>
    <message id="mosqueRemove">
        <source>Remove</source>
        <translation>حذف</translation>
    </message>
    <message id="mosqueRemoveRange">
        <source>Remove the iqamah times from %1 to %2</source>
        <translation>حذف اوقات اقامه از %1 تا %2</translation>
    </message>
    <message id="mosqueFrom">
        <source>From (YYYY-MM-DD)</source>
        <translation>از (YYYY-MM-DD)</translation>
    </message>
    <message id="mosqueTo">
        <source>To (YYYY-MM-DD)</source>
        <translation>تا (YYYY-MM-DD)</translation>
    </message>
    <message id="colIqamah">
        <source>%1 iqamah</source>
        <translation>اقامهٔ %1</translation>
    </message>
    <message id="mosqueAdd">
        <source>Add</source>
        <translation>افزودن</translation>
    </message>
    <message id="mosqueAddRange">
        <source>Add the iqamah times</source>
        <translation>افزودن اوقات اقامه</translation>
    </message>
    <message id="mosqueOpen">
        <source>Match my mosque&apos;s timetable…</source>
        <translation>تطبیق با جدول اوقات مسجد من…</translation>
    </message>
    <message id="timesSourceName">
        <source>%1 timetable, %2</source>
        <translation>جدول اوقات %1، %2</translation>
    </message>
    <message id="mosqueDefaultName">
        <source>My mosque</source>
        <translation>مسجد من</translation>
    </message>
</context>
</TS>
