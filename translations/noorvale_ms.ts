<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name></name>
    <message id="adhanYours">
        <source>• yours</source>
        <translation>• milik anda</translation>
    </message>
    <message id="lblAdhanSettings">
        <source>ADHAN</source>
        <translation>AZAN</translation>
    </message>
    <message id="adhanSub">
        <source>Plays automatically at each prayer. Choose a reciter and preview.</source>
        <translation>Azan dimainkan secara automatik pada setiap waktu solat. Pilih muazin dan dengar contohnya.</translation>
    </message>
    <message id="a11yStop">
        <source>Stop</source>
        <translation>Henti</translation>
    </message>
    <message id="a11yPlay">
        <source>Play</source>
        <translation>Main</translation>
    </message>
    <message id="a11yVolume">
        <source>Adhan volume</source>
        <translation>Kelantangan azan</translation>
    </message>
    <message id="adhanPlaysOwn">
        <source>%1 plays your recording</source>
        <translation>%1 memainkan rakaman anda</translation>
    </message>
    <message id="adhanPlaysBuiltIn">
        <source>%1 plays the built-in recording</source>
        <translation>%1 memainkan rakaman terbina dalam</translation>
    </message>
    <message id="adhanUseOwn">
        <source>Use my own recording…</source>
        <translation>Guna rakaman saya sendiri…</translation>
    </message>
    <message id="adhanResetOwn">
        <source>Reset</source>
        <translation>Tetap semula</translation>
    </message>
    <message id="playAdhan">
        <source>Play Adhan at prayer time</source>
        <translation>Mainkan azan pada waktu solat</translation>
    </message>
    <message id="duaAfter2">
        <source>Dua after Adhan</source>
        <translation>Doa selepas azan</translation>
    </message>
    <message id="notify5">
        <source>Desktop notification 5 min before</source>
        <translation>Pemberitahuan desktop 5 minit sebelum</translation>
    </message>
    <message id="calModalTitle">
        <source>Monthly prayer calendar</source>
        <translation>Jadual waktu solat bulanan</translation>
    </message>
    <message id="colDate">
        <source>Date</source>
        <translation>Tarikh</translation>
    </message>
    <message id="colDay">
        <source>Day</source>
        <translation>Hari</translation>
    </message>
    <message id="colHijri">
        <source>Hijri</source>
        <translation>Hijrah</translation>
    </message>
    <message id="colFajr">
        <source>Fajr</source>
        <translation>Subuh</translation>
    </message>
    <message id="colSunrise">
        <source>Sunrise</source>
        <translation>Syuruk</translation>
    </message>
    <message id="colDhuhr">
        <source>Dhuhr</source>
        <translation>Zohor</translation>
    </message>
    <message id="colAsr">
        <source>Asr</source>
        <translation>Asar</translation>
    </message>
    <message id="colMaghrib">
        <source>Maghrib</source>
        <translation>Maghrib</translation>
    </message>
    <message id="colIsha">
        <source>Isha</source>
        <translation>Isyak</translation>
    </message>
    <message id="a11yPrevMonth">
        <source>Previous month</source>
        <translation>Bulan sebelumnya</translation>
    </message>
    <message id="a11yNextMonth">
        <source>Next month</source>
        <translation>Bulan seterusnya</translation>
    </message>
    <message id="thisMonth">
        <source>This month</source>
        <translation>Bulan ini</translation>
    </message>
    <message id="savePdf">
        <source>Save as PDF…</source>
        <translation>Simpan sebagai PDF…</translation>
    </message>
    <message id="printCalendar">
        <source>Print calendar</source>
        <translation>Cetak kalendar</translation>
    </message>
    <message id="addIcs">
        <source>Add to calendar (.ics)…</source>
        <translation>Tambah ke kalendar (.ics)…</translation>
    </message>
    <message id="ramadanTitle">
        <source>Ramadan Countdown</source>
        <translation>Kira Detik Ramadan</translation>
    </message>
    <message id="rmdUnitDays" numerus="yes">
        <source>Days</source>
        <translation>
            <numerusform>Hari</numerusform>
        </translation>
    </message>
    <message id="rmdUnitHours" numerus="yes">
        <source>Hours</source>
        <translation>
            <numerusform>Jam</numerusform>
        </translation>
    </message>
    <message id="rmdUnitMins" numerus="yes">
        <source>Min</source>
        <translation>
            <numerusform>Minit</numerusform>
        </translation>
    </message>
    <message id="rmdUnitSecs" numerus="yes">
        <source>Sec</source>
        <translation>
            <numerusform>Saat</numerusform>
        </translation>
    </message>
    <message id="ramadanNote">
        <source>Estimated from the tabular calendar — confirm with your local mosque.</source>
        <translation>Anggaran mengikut kalendar hisab — sahkan dengan masjid setempat anda.</translation>
    </message>
    <message id="a11yChooseDate">
        <source>Choose a date</source>
        <translation>Pilih tarikh</translation>
    </message>
    <message id="duaTitle">
        <source>Daily Dua</source>
        <translation>Doa Harian</translation>
    </message>
    <message id="duaSearch">
        <source>Search by situation…</source>
        <translation>Cari mengikut situasi…</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message id="guidesTitle">
        <source>Islamic Guides</source>
        <translation>Panduan Islam</translation>
    </message>
    <message id="guidesNote">
        <source>General overviews — madhabs differ on some details.</source>
        <translation>Gambaran umum — mazhab berbeza dalam beberapa butiran.</translation>
    </message>
    <message id="prayersTitle">
        <source>Daily Prayers</source>
        <translation>Solat Harian</translation>
    </message>
    <message id="prayersNote">
        <source>A rak&apos;ah reference — schools of thought differ on some voluntary-prayer details.</source>
        <translation>Rujukan bilangan rakaat — mazhab berbeza dalam beberapa butiran solat sunat.</translation>
    </message>
    <message id="tasbihTitle">
        <source>Tasbih counter</source>
        <translation>Pembilang tasbih</translation>
    </message>
    <message id="tasbihHint">
        <source>Click the circle, or press Space</source>
        <translation>Klik bulatan, atau tekan kekunci Space</translation>
    </message>
    <message id="resetCount">
        <source>Reset</source>
        <translation>Tetap semula</translation>
    </message>
    <message id="tapSound">
        <source>Tap sound</source>
        <translation>Bunyi ketikan</translation>
    </message>
    <message id="toolsTitle">
        <source>Islamic Tools</source>
        <translation>Alatan Islam</translation>
    </message>
    <message id="toolZakat">
        <source>Zakat</source>
        <translation>Zakat</translation>
    </message>
    <message id="toolHijri">
        <source>Hijri</source>
        <translation>Hijrah</translation>
    </message>
    <message id="toolAge">
        <source>Age</source>
        <translation>Umur</translation>
    </message>
    <message id="toolQibla">
        <source>Qibla</source>
        <translation>Kiblat</translation>
    </message>
    <message id="zakatCash">
        <source>Cash &amp; savings</source>
        <translation>Wang tunai &amp; simpanan</translation>
    </message>
    <message id="zakatGold">
        <source>Gold/silver value</source>
        <translation>Nilai emas/perak</translation>
    </message>
    <message id="zakatInvest">
        <source>Investments</source>
        <translation>Pelaburan</translation>
    </message>
    <message id="zakatLiab">
        <source>Liabilities due now</source>
        <translation>Hutang yang perlu dibayar</translation>
    </message>
    <message id="zakatNisab">
        <source>Today&apos;s Nisab value</source>
        <translation>Nilai nisab hari ini</translation>
    </message>
    <message id="toolCalculate">
        <source>Calculate</source>
        <translation>Kira</translation>
    </message>
    <message id="hijriToday">
        <source>Today&apos;s date</source>
        <translation>Tarikh hari ini</translation>
    </message>
    <message id="hijriFromGregorian">
        <source>Gregorian date to Hijri</source>
        <translation>Tarikh Masihi ke Hijrah</translation>
    </message>
    <message id="ageBirth">
        <source>Date of birth</source>
        <translation>Tarikh lahir</translation>
    </message>
    <message id="qiblaUsesLocation">
        <source>Uses your saved location from Settings.</source>
        <translation>Menggunakan lokasi yang disimpan dalam Tetapan.</translation>
    </message>
    <message id="qiblaCalc">
        <source>Calculate distance</source>
        <translation>Kira jarak</translation>
    </message>
    <message id="jumuah">
        <source>Jumu&apos;ah</source>
        <translation>Jumaat</translation>
    </message>
    <message id="a11yHours" numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n jam</numerusform>
        </translation>
    </message>
    <message id="a11yMinutes" numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minit</numerusform>
        </translation>
    </message>
    <message id="a11ySeconds" numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
    <message id="a11yCountdown">
        <source>%1 in %2</source>
        <translation>%1 dalam %2</translation>
    </message>
    <message id="a11yIsNext">
        <source>%1, %2, next</source>
        <translation>%1, %2, seterusnya</translation>
    </message>
    <message id="a11yClose">
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message id="calTitle">
        <source>Islamic calendar</source>
        <translation>Kalendar Hijrah</translation>
    </message>
    <message id="fasting">
        <source>Fasting · Mon &amp; Thu</source>
        <translation>Puasa · Isnin &amp; Khamis</translation>
    </message>
    <message id="sunnah">
        <source>Sunnah</source>
        <translation>Sunat</translation>
    </message>
    <message id="ayyam">
        <source>Ayyam al-Beed (13–15)</source>
        <translation>Ayyamul Bidh (13–15)</translation>
    </message>
    <message id="monthly">
        <source>Monthly</source>
        <translation>Bulanan</translation>
    </message>
    <message id="viewMonthly">
        <source>View monthly calendar →</source>
        <translation>Lihat kalendar bulanan →</translation>
    </message>
    <message id="greeting">
        <source>Assalamu alaikum</source>
        <translation>Assalamualaikum</translation>
    </message>
    <message id="todaysPrayers">
        <source>Today&apos;s prayers</source>
        <translation>Waktu solat hari ini</translation>
    </message>
    <message id="methodLbl">
        <source>Method</source>
        <translation>Kaedah</translation>
    </message>
    <message id="tipChangeMethod">
        <source>Change calculation method</source>
        <translation>Tukar kaedah pengiraan</translation>
    </message>
    <message id="asrLbl">
        <source>Asr</source>
        <translation>Asar</translation>
    </message>
    <message id="tipChangeAsr">
        <source>Change Asr calculation</source>
        <translation>Tukar pengiraan Asar</translation>
    </message>
    <message id="verseTitle">
        <source>Verse of the moment</source>
        <translation>Ayat pilihan</translation>
    </message>
    <message id="nextVerse">
        <source>Next verse ↻</source>
        <translation>Ayat seterusnya ↻</translation>
    </message>
    <message id="secDisplay">
        <source>DISPLAY</source>
        <translation>PAPARAN</translation>
    </message>
    <message id="hijriAdjustLbl">
        <source>Hijri date adjustment</source>
        <translation>Pelarasan tarikh Hijrah</translation>
    </message>
    <message id="hijriAdjustHint">
        <source>Where the new moon is sighted locally, move the Hijri date by a day or two.</source>
        <translation>Jika anak bulan dicerap di tempat anda, anjakkan tarikh Hijrah sehari atau dua hari.</translation>
    </message>
    <message id="highLatLbl">
        <source>High-latitude rule</source>
        <translation>Peraturan latitud tinggi</translation>
    </message>
    <message id="highLatHint">
        <source>Sets Fajr and Isha where the sky stays light (above about 48° in summer).</source>
        <translation>Menetapkan Subuh dan Isyak di tempat langit kekal cerah (melebihi kira-kira 48° pada musim panas).</translation>
    </message>
    <message id="textSizeLbl">
        <source>Text size</source>
        <translation>Saiz teks</translation>
    </message>
    <message id="sunnahLbl">
        <source>Show the night&apos;s Sunnah times</source>
        <translation>Tunjukkan waktu sunat pada waktu malam</translation>
    </message>
    <message id="sunnahHint">
        <source>The middle and the last third of the night, and Imsak (10 minutes before Fajr) in Ramadan.</source>
        <translation>Tengah malam dan sepertiga malam terakhir, serta Imsak (10 minit sebelum Subuh) pada bulan Ramadan.</translation>
    </message>
    <message id="sinceLbl">
        <source>Show how long ago the prayer began</source>
        <translation>Tunjukkan berapa lama waktu solat telah masuk</translation>
    </message>
    <message id="a11yMute">
        <source>Mute %1</source>
        <translation>Senyapkan %1</translation>
    </message>
    <message id="tipManualAdjust">
        <source>Manual adjustment</source>
        <translation>Pelarasan manual</translation>
    </message>
    <message id="a11yVoiceFor">
        <source>Voice for %1</source>
        <translation>Suara azan untuk %1</translation>
    </message>
    <message id="tipReciterFor">
        <source>Reciter for this prayer</source>
        <translation>Muazin untuk solat ini</translation>
    </message>
    <message id="qiblahTitle">
        <source>Qiblah</source>
        <translation>Kiblat</translation>
    </message>
    <message id="qiblahSub">
        <source>From your location</source>
        <translation>Dari lokasi anda</translation>
    </message>
    <message id="qiblahFromNorth">
        <source>from true north</source>
        <translation>dari utara benar</translation>
    </message>
    <message id="qiblahToMakkah">
        <source>to Makkah</source>
        <translation>ke Makkah</translation>
    </message>
    <message id="a11yNameOfAllah">
        <source>Click for another name of Allah</source>
        <translation>Klik untuk nama Allah yang lain</translation>
    </message>
    <message id="nameOfAllahTitle">
        <source>Name of Allah</source>
        <translation>Asmaul Husna</translation>
    </message>
    <message id="nameOfAllahHint">
        <source>Click for another name →</source>
        <translation>Klik untuk nama yang lain →</translation>
    </message>
    <message id="lblLocation">
        <source>LOCATION</source>
        <translation>LOKASI</translation>
    </message>
    <message id="cityPlaceholder">
        <source>Search any city…</source>
        <translation>Cari mana-mana bandar…</translation>
    </message>
    <message id="a11yCity">
        <source>Search for a city</source>
        <translation>Cari bandar</translation>
    </message>
    <message id="current">
        <source>Current</source>
        <translation>Lokasi semasa</translation>
    </message>
    <message id="detectNetwork">
        <source>detect from network</source>
        <translation>kesan melalui rangkaian</translation>
    </message>
    <message id="timeZone">
        <source>Time zone</source>
        <translation>Zon waktu</translation>
    </message>
    <message id="searchOnline">
        <source>Search cities online</source>
        <translation>Cari bandar dalam talian</translation>
    </message>
    <message id="remOff">
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message id="remTitle">
        <source>REMINDERS</source>
        <translation>PERINGATAN</translation>
    </message>
    <message id="remSub">
        <source>Notices before each prayer, and what happens at its time. Changes apply at once.</source>
        <translation>Makluman sebelum setiap solat, dan apa yang berlaku pada waktunya. Perubahan berkuat kuasa serta-merta.</translation>
    </message>
    <message id="remLeads">
        <source>Notify before (min)</source>
        <translation>Maklumkan sebelum (minit)</translation>
    </message>
    <message id="remAlert">
        <source>At prayer time</source>
        <translation>Pada waktu solat</translation>
    </message>
    <message id="remIqamah">
        <source>Iqamah after adhan (min)</source>
        <translation>Iqamah selepas azan (minit)</translation>
    </message>
    <message id="a11yLeadFor" numerus="yes">
        <source>Notify %n min before %2</source>
        <translation>
            <numerusform>Maklumkan %n minit sebelum %2</numerusform>
        </translation>
    </message>
    <message id="remAthanOff">
        <source>“%1” is off: adhan and chime give a notification only.</source>
        <translation>“%1” dimatikan: azan dan bunyi loceng hanya menjadi pemberitahuan.</translation>
    </message>
    <message id="remNotifyOff">
        <source>“%1” is off: no notice before a prayer or its iqamah.</source>
        <translation>“%1” dimatikan: tiada makluman sebelum solat atau iqamahnya.</translation>
    </message>
    <message id="remIqamahLead">
        <source>Notice before the iqamah</source>
        <translation>Makluman sebelum iqamah</translation>
    </message>
    <message id="remJumuah">
        <source>Friday&apos;s Dhuhr is Jumu&apos;ah</source>
        <translation>Zohor hari Jumaat ialah solat Jumaat</translation>
    </message>
    <message id="remJumuahLead">
        <source>Jumu&apos;ah notice</source>
        <translation>Makluman solat Jumaat</translation>
    </message>
    <message id="remFajrVoice">
        <source>Fajr voice</source>
        <translation>Suara azan Subuh</translation>
    </message>
    <message id="remFadeIn">
        <source>Fade the adhan in over 10 seconds</source>
        <translation>Kuatkan azan secara beransur-ansur dalam 10 saat</translation>
    </message>
    <message id="a11yAdjust">
        <source>%1 adjustment (minutes)</source>
        <translation>Pelarasan %1 (minit)</translation>
    </message>
    <message id="a11yAdjLater">
        <source>%1: one minute later</source>
        <translation>%1: lewat satu minit</translation>
    </message>
    <message id="a11yAdjEarlier">
        <source>%1: one minute earlier</source>
        <translation>%1: awal satu minit</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message id="lblTheme">
        <source>THEME</source>
        <translation>TEMA</translation>
    </message>
    <message id="lblLanguage">
        <source>LANGUAGE</source>
        <translation>BAHASA</translation>
    </message>
    <message id="lblMethod">
        <source>CALCULATION METHOD</source>
        <translation>KAEDAH PENGIRAAN</translation>
    </message>
    <message id="methodFreeNote">
        <source>All methods are free — pick what your local mosque follows.</source>
        <translation>Semua kaedah adalah percuma — pilih kaedah yang diikuti oleh masjid tempatan anda.</translation>
    </message>
    <message id="lblMadhab">
        <source>ASR (MADHAB)</source>
        <translation>ASAR (MAZHAB)</translation>
    </message>
    <message id="lblTimeFormat">
        <source>TIME FORMAT</source>
        <translation>FORMAT MASA</translation>
    </message>
    <message id="hour24">
        <source>24-hour clock</source>
        <translation>Format 24 jam</translation>
    </message>
    <message id="lblAdjust">
        <source>MINUTE ADJUSTMENTS</source>
        <translation>PELARASAN MINIT</translation>
    </message>
    <message id="adjustSub">
        <source>— sync with your masjid</source>
        <translation>— selaraskan dengan masjid anda</translation>
    </message>
    <message id="startAtLogin">
        <source>Start Noorvale when I log in</source>
        <translation>Mulakan Noorvale apabila saya log masuk</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message id="a11yNav">
        <source>Navigation</source>
        <translation>Navigasi</translation>
    </message>
    <message id="supportTitle">
        <source>SUPPORT THE WORK</source>
        <translation>SOKONG USAHA INI</translation>
    </message>
    <message id="supportBody">
        <source>Noorvale is completely free — every feature, every reciter, always. If you&apos;d like to support development, an optional one-time contribution is welcome.</source>
        <translation>Noorvale percuma sepenuhnya — setiap ciri, setiap muazin, selama-lamanya. Jika anda ingin menyokong pembangunannya, sumbangan sukarela sekali sahaja amat dialu-alukan.</translation>
    </message>
    <message id="supportBtn">
        <source>Support the Work</source>
        <translation>Sokong Usaha Ini</translation>
    </message>
    <message id="supportNote">
        <source>Optional · one-time · never required</source>
        <translation>Pilihan · sekali sahaja · tidak pernah diwajibkan</translation>
    </message>
    <message id="statusTitle">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="statusNotify">
        <source>Notifications</source>
        <translation>Pemberitahuan</translation>
    </message>
    <message id="statusAdhan">
        <source>Adhan</source>
        <translation>Azan</translation>
    </message>
    <message id="muteCardLbl">
        <source>Mute the adhan</source>
        <translation>Senyapkan azan</translation>
    </message>
    <message id="muteCardHour">
        <source>For 1 hour</source>
        <translation>Selama 1 jam</translation>
    </message>
    <message id="muteHour">
        <source>Mute the adhan for 1 hour</source>
        <translation>Senyapkan azan selama 1 jam</translation>
    </message>
    <message id="resumeAdhan">
        <source>Resume</source>
        <translation>Sambung semula</translation>
    </message>
    <message id="statusVerses">
        <source>Verses</source>
        <translation>Ayat</translation>
    </message>
    <message id="trayNote">
        <source>Closing the window keeps Noorvale running in the system tray.</source>
        <translation>Noorvale terus berjalan di dulang sistem walaupun tetingkapnya ditutup.</translation>
    </message>
    <message id="youtubeChannel">
        <source>YouTube channel</source>
        <translation>Saluran YouTube</translation>
    </message>
    <message id="minimizeApp">
        <source>Minimize</source>
        <translation>Minimumkan</translation>
    </message>
    <message id="exitApp">
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message id="a11yCloseNotice">
        <source>Close this notice</source>
        <translation>Tutup notis ini</translation>
    </message>
    <message id="tipChangeLocation">
        <source>Change location</source>
        <translation>Tukar lokasi</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message id="of">
        <source>of</source>
        <translation>daripada</translation>
    </message>
    <message id="cyclesCompleted" numerus="yes">
        <source>%n cycles completed</source>
        <translation>
            <numerusform>%n pusingan selesai</numerusform>
        </translation>
    </message>
    <message id="cycleDone">
        <source>Cycle complete — count reset</source>
        <translation>Pusingan selesai — kiraan ditetapkan semula</translation>
    </message>
    <message id="next">
        <source>NEXT</source>
        <translation>SETERUSNYA</translation>
    </message>
    <message id="byMiddle">
        <source>%1 by middle of the night</source>
        <translation>%1 mengikut tengah malam</translation>
    </message>
    <message id="bySeventh">
        <source>%1 by seventh of the night</source>
        <translation>%1 mengikut sepertujuh malam</translation>
    </message>
    <message id="byTwilight">
        <source>%1 by twilight angle</source>
        <translation>%1 mengikut sudut senja</translation>
    </message>
    <message id="iqamahAt">
        <source>Iqamah %1</source>
        <translation>Iqamah %1</translation>
    </message>
    <message id="byRuleTip">
        <source>Here the sky does not get dark enough for the method&apos;s angle, so this time follows the high-latitude rule.</source>
        <translation>Di sini langit tidak cukup gelap untuk sudut kaedah ini, jadi waktu ini mengikut peraturan latitud tinggi.</translation>
    </message>
    <message id="middleNight">
        <source>Middle of the night</source>
        <translation>Tengah malam</translation>
    </message>
    <message id="lastThird">
        <source>Last third of the night</source>
        <translation>Sepertiga malam terakhir</translation>
    </message>
    <message id="imsak">
        <source>Imsak</source>
        <translation>Imsak</translation>
    </message>
    <message id="beganNow">
        <source>%1 began just now</source>
        <translation>%1 baru sahaja bermula</translation>
    </message>
    <message id="beganAgo">
        <source>%1 began %2 ago</source>
        <translation>%1 bermula %2 yang lalu</translation>
    </message>
    <message id="minutesShort" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message id="hoursShort" numerus="yes">
        <source>%n h</source>
        <translation>
            <numerusform>%n jam</numerusform>
        </translation>
    </message>
    <message id="hijriAdjustNone">
        <source>None (Umm al-Qura)</source>
        <translation>Tiada (Umm al-Qura)</translation>
    </message>
    <message id="manyDays" numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n hari</numerusform>
        </translation>
    </message>
    <message id="languageName">
        <source>English</source>
        <extracomment>The language&apos;s own name in the language selector, as its speakers write it.</extracomment>
        <translation>Bahasa Melayu</translation>
    </message>
    <message id="coordIncomplete">
        <source>Type the longitude too, after a comma: 21.4225, 39.8262</source>
        <translation>Taip longitud juga, selepas koma: 21.4225, 39.8262</translation>
    </message>
    <message id="coordTooMany">
        <source>Type two numbers, latitude then longitude: 21.4225, 39.8262</source>
        <translation>Taip dua nombor, latitud dahulu kemudian longitud: 21.4225, 39.8262</translation>
    </message>
    <message id="coordNotNumber">
        <source>“%1” is not a number</source>
        <translation>“%1” bukan nombor</translation>
    </message>
    <message id="coordLatRange">
        <source>Latitude %1 is out of range (-90 to 90)</source>
        <translation>Latitud %1 di luar julat (-90 hingga 90)</translation>
    </message>
    <message id="coordLonRange">
        <source>Longitude %1 is out of range (-180 to 180)</source>
        <translation>Longitud %1 di luar julat (-180 hingga 180)</translation>
    </message>
    <message id="coordHemispheres">
        <source>Give one latitude (N or S) and one longitude (E or W)</source>
        <translation>Berikan satu latitud (N atau S) dan satu longitud (E atau W)</translation>
    </message>
    <message id="coordSignAndHemisphere">
        <source>Use either a minus sign or S/W, not both</source>
        <translation>Guna sama ada tanda tolak atau S/W, bukan kedua-duanya</translation>
    </message>
    <message id="coordMinutes">
        <source>Minutes and seconds run from 0 to 59, after whole degrees</source>
        <translation>Minit dan saat bermula dari 0 hingga 59, selepas darjah penuh</translation>
    </message>
    <message id="searching">
        <source>Searching…</source>
        <translation>Mencari…</translation>
    </message>
    <message id="coordUse">
        <source>Use %1</source>
        <translation>Guna %1</translation>
    </message>
    <message id="coordZoneOf">
        <source>time zone of %1</source>
        <translation>zon waktu %1</translation>
    </message>
    <message id="detecting">
        <source>Detecting…</source>
        <translation>Mengesan lokasi…</translation>
    </message>
    <message id="mutedUntil">
        <source>Adhan muted until %1</source>
        <translation>Azan disenyapkan hingga %1</translation>
    </message>
    <message id="muteFajr">
        <source>Mute the adhan until Fajr</source>
        <translation>Senyapkan azan hingga Subuh</translation>
    </message>
    <message id="muteTomorrowFajr">
        <source>Mute the adhan until tomorrow&apos;s Fajr</source>
        <translation>Senyapkan azan hingga Subuh esok</translation>
    </message>
    <message id="muteCardFajr">
        <source>Until Fajr</source>
        <translation>Hingga Subuh</translation>
    </message>
    <message id="muteCardTomorrowFajr">
        <source>Until tomorrow&apos;s Fajr</source>
        <translation>Hingga Subuh esok</translation>
    </message>
    <message id="notifyOn">
        <source>On</source>
        <translation>Hidup</translation>
    </message>
    <message id="notifyOff">
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message id="athanOn">
        <source>Auto at prayer</source>
        <translation>Automatik pada waktu solat</translation>
    </message>
    <message id="athanOff">
        <source>Manual only</source>
        <translation>Manual sahaja</translation>
    </message>
    <message id="remAdhan">
        <source>Full adhan</source>
        <translation>Azan penuh</translation>
    </message>
    <message id="remChime">
        <source>Short chime</source>
        <translation>Bunyi loceng ringkas</translation>
    </message>
    <message id="remNotify">
        <source>Notification only</source>
        <translation>Pemberitahuan sahaja</translation>
    </message>
    <message id="remNone">
        <source>Nothing</source>
        <translation>Tiada</translation>
    </message>
    <message id="remMinutes" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n minit</numerusform>
        </translation>
    </message>
    <message id="remSameVoice">
        <source>Same as the other prayers</source>
        <translation>Sama seperti solat lain</translation>
    </message>
    <message id="hlAuto">
        <source>Automatic</source>
        <translation>Automatik</translation>
    </message>
    <message id="hlMiddle">
        <source>Middle of the night</source>
        <translation>Tengah malam</translation>
    </message>
    <message id="hlSeventh">
        <source>Seventh of the night</source>
        <translation>Sepertujuh malam</translation>
    </message>
    <message id="hlTwilight">
        <source>Twilight angle</source>
        <translation>Sudut senja</translation>
    </message>
    <message id="navDashboard">
        <source>Dashboard</source>
        <translation>Papan Pemuka</translation>
    </message>
    <message id="navDua">
        <source>Daily Dua</source>
        <translation>Doa Harian</translation>
    </message>
    <message id="navPrayers">
        <source>Prayers</source>
        <translation>Solat</translation>
    </message>
    <message id="navRamadan">
        <source>Ramadan</source>
        <translation>Ramadan</translation>
    </message>
    <message id="navCalendar">
        <source>Calendar</source>
        <translation>Kalendar</translation>
    </message>
    <message id="navTasbih">
        <source>Tasbih</source>
        <translation>Tasbih</translation>
    </message>
    <message id="navTools">
        <source>Tools</source>
        <translation>Alatan</translation>
    </message>
    <message id="navGuides">
        <source>Guides</source>
        <translation>Panduan</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Gelap</translation>
    </message>
    <message id="themeGreen">
        <source>Green</source>
        <translation>Hijau</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Cerah</translation>
    </message>
    <message id="exitAppConfirm">
        <source>Quit Noorvale? Prayer reminders will stop until you reopen it.</source>
        <translation>Keluar daripada Noorvale? Peringatan solat akan berhenti sehingga anda membukanya semula.</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="trayInMin" numerus="yes">
        <source>in %n min</source>
        <translation>
            <numerusform>%n min lagi</numerusform>
        </translation>
    </message>
    <message id="trayInHours" numerus="yes">
        <source>in %n h</source>
        <translation>
            <numerusform>%n jam lagi</numerusform>
        </translation>
    </message>
    <message id="trayInHoursMin" numerus="yes">
        <source>in %n h %2 min</source>
        <translation>
            <numerusform>%n jam %2 min lagi</numerusform>
        </translation>
    </message>
    <message id="stopAdhan">
        <source>Stop adhan</source>
        <translation>Hentikan azan</translation>
    </message>
    <message id="makruhHint">
        <source>Voluntary prayer is disliked from sunrise until the sun has risen a spear&apos;s length, in the minutes before Dhuhr when the sun stands at its height (zawal), and from the sun&apos;s yellowing until sunset; it is disliked as well after one has prayed Fajr, until sunrise, and after Asr, until sunset. Duha (Ishraq) runs from the end of the first window to the zawal. None of these is announced.</source>
        <translation>Solat sunat makruh sejak matahari terbit sehingga naik setinggi tombak, pada minit-minit sebelum Zohor ketika matahari tegak di atas (zawal), dan sejak matahari menguning sehingga terbenam; makruh juga selepas solat Subuh sehingga matahari terbit, dan selepas Asar sehingga terbenam. Dhuha (Isyraq) bermula dari akhir tempoh pertama hingga zawal. Tiada yang diumumkan.</translation>
    </message>
    <message id="secDay">
        <source>PRAYER WINDOWS AND FASTING</source>
        <translation>TEMPOH WAKTU SOLAT DAN PUASA</translation>
    </message>
    <message id="makruhLbl">
        <source>Show the disliked (makruh) times and Duha on the dashboard</source>
        <translation>Tunjukkan waktu makruh dan Dhuha di Papan Pemuka</translation>
    </message>
    <message id="makruhSunriseLbl">
        <source>After sunrise</source>
        <translation>Selepas matahari terbit</translation>
    </message>
    <message id="makruhZawalLbl">
        <source>Before Dhuhr (zawal)</source>
        <translation>Sebelum Zohor (zawal)</translation>
    </message>
    <message id="makruhSunsetLbl">
        <source>Before sunset</source>
        <translation>Sebelum matahari terbenam</translation>
    </message>
    <message id="timeLeftLbl">
        <source>Show the time left in the current prayer (“Fajr ends in 32 min”)</source>
        <translation>Tunjukkan baki waktu solat semasa (“Subuh berakhir dalam 32 min”)</translation>
    </message>
    <message id="timeLeftHint">
        <source>Fajr&apos;s time ends at sunrise, Dhuhr&apos;s at Asr, Asr&apos;s at sunset, Maghrib&apos;s at Isha, and Isha&apos;s as chosen below.</source>
        <translation>Waktu Subuh berakhir ketika matahari terbit, Zohor ketika Asar, Asar ketika matahari terbenam, Maghrib ketika Isyak, dan Isyak seperti yang dipilih di bawah.</translation>
    </message>
    <message id="ishaEndsLbl">
        <source>Isha&apos;s time ends</source>
        <translation>Waktu Isyak berakhir</translation>
    </message>
    <message id="ishaEndsMiddle">
        <source>At the middle of the night</source>
        <translation>Pada tengah malam</translation>
    </message>
    <message id="ishaEndsFajr">
        <source>At Fajr</source>
        <translation>Ketika Subuh</translation>
    </message>
    <message id="endsLeadLbl">
        <source>Notice before a prayer&apos;s time runs out</source>
        <translation>Notis sebelum waktu solat tamat</translation>
    </message>
    <message id="suhoorLbl">
        <source>Suhoor notice in Ramadan, before Fajr by</source>
        <translation>Notis sahur pada bulan Ramadan, sebelum Subuh selama</translation>
    </message>
    <message id="iftarLbl">
        <source>Iftar notice in Ramadan at Maghrib, with the dua for breaking the fast</source>
        <translation>Notis berbuka pada bulan Ramadan ketika Maghrib, dengan doa berbuka puasa</translation>
    </message>
    <message id="sunnahFastsLbl">
        <source>The same on the sunnah fasts</source>
        <translation>Begitu juga pada hari puasa sunat</translation>
    </message>
    <message id="sunnahFastsHint">
        <source>Mondays and Thursdays, the 13th to 15th of each Hijri month, the day of Arafah and Ashura; never on the two Eids or the days of Tashriq. The days of Ramadan follow the Hijri date with your adjustment.</source>
        <translation>Isnin dan Khamis, 13 hingga 15 setiap bulan Hijrah, hari Arafah dan Asyura; tidak sekali-kali pada dua hari raya atau hari Tasyrik. Hari-hari Ramadan mengikut tarikh Hijrah dengan pelarasan anda.</translation>
    </message>
    <message id="makruhUntil">
        <source>Makruh until %1</source>
        <translation>Makruh hingga %1</translation>
    </message>
    <message id="duhaUntil">
        <source>Duha until %1</source>
        <translation>Dhuha hingga %1</translation>
    </message>
    <message id="makruhFrom">
        <source>Makruh from %1</source>
        <translation>Makruh bermula %1</translation>
    </message>
    <message id="duhaFrom">
        <source>Duha from %1</source>
        <translation>Dhuha bermula %1</translation>
    </message>
    <message id="endsIn">
        <source>%1 ends in %2</source>
        <translation>%1 berakhir dalam %2</translation>
    </message>
    <message id="secDesktop">
        <source>DESKTOP</source>
        <translation>KOMPUTER</translation>
    </message>
    <message id="travelLbl">
        <source>When my computer&apos;s time zone changes, offer that zone&apos;s city</source>
        <translation>Apabila zon waktu komputer berubah, cadangkan bandar zon itu</translation>
    </message>
    <message id="travelHint">
        <source>Asked once for each zone; the place changes only when you say so.</source>
        <translation>Ditanya sekali bagi setiap zon; lokasi hanya berubah jika anda bersetuju.</translation>
    </message>
    <message id="quietLbl">
        <source>While do-not-disturb is on</source>
        <translation>Semasa mod jangan ganggu dihidupkan</translation>
    </message>
    <message id="quietHint">
        <source>The prayer&apos;s notification still goes to the notification centre.</source>
        <translation>Pemberitahuan solat tetap dihantar ke pusat pemberitahuan.</translation>
    </message>
    <message id="micLbl">
        <source>A short chime instead of the adhan while a microphone is in use (a call, a recording)</source>
        <translation>Bunyi loceng pendek menggantikan azan semasa mikrofon digunakan (panggilan, rakaman)</translation>
    </message>
    <message id="liveCalLbl">
        <source>Keep a calendar file of the next 60 days</source>
        <translation>Simpan fail kalendar bagi 60 hari akan datang</translation>
    </message>
    <message id="liveCalMinutesLbl">
        <source>Length of each event</source>
        <translation>Tempoh setiap acara</translation>
    </message>
    <message id="liveCalHint">
        <source>Subscribe to it once in your calendar program (GNOME Calendar, Thunderbird, Evolution, khal); it stays current and nothing leaves your computer: %1</source>
        <translation>Langgan sekali dalam program kalendar anda (GNOME Calendar, Thunderbird, Evolution, khal); fail sentiasa dikemas kini dan tiada apa-apa keluar dari komputer anda: %1</translation>
    </message>
    <message id="offlineLbl">
        <source>Work offline</source>
        <translation>Bekerja di luar talian</translation>
    </message>
    <message id="offlineHint">
        <source>Nothing is sent: no verse service, no online city search, no network detection. The built-in Quran text and city list serve instead.</source>
        <translation>Tiada apa-apa dihantar: tiada perkhidmatan ayat, carian bandar dalam talian atau pengesanan rangkaian. Teks al-Quran dan senarai bandar terbina dalam digunakan sebagai ganti.</translation>
    </message>
    <message id="travelAsk">
        <source>Your computer is now on %1 time. Use %2 for prayer times?</source>
        <translation>Komputer anda kini menggunakan waktu %1. Gunakan %2 untuk waktu solat?</translation>
    </message>
    <message id="travelUse">
        <source>Use %1</source>
        <translation>Guna %1</translation>
    </message>
    <message id="travelKeep">
        <source>Keep %1</source>
        <translation>Kekalkan %1</translation>
    </message>
    <message id="quietIgnore">
        <source>Play the adhan all the same</source>
        <translation>Tetap mainkan azan</translation>
    </message>
    <message id="quietChime">
        <source>A short chime instead</source>
        <translation>Bunyi loceng pendek sebagai ganti</translation>
    </message>
    <message id="quietSilence">
        <source>Silence (the notification only)</source>
        <translation>Senyap (pemberitahuan sahaja)</translation>
    </message>
    <message id="digitsLbl">
        <source>Digits</source>
        <translation>Digit</translation>
    </message>
    <message id="timesFollow">
        <source>Times follow: %1</source>
        <translation>Waktu mengikut: %1</translation>
    </message>
    <message id="customAngles">
        <source>Custom angles: %1</source>
        <translation>Sudut tersuai: %1</translation>
    </message>
    <message id="mosqueTitle">
        <source>Match my mosque&apos;s timetable</source>
        <translation>Padankan dengan jadual masjid saya</translation>
    </message>
    <message id="mosqueIntro">
        <source>Paste your mosque&apos;s timetable (copied from a spreadsheet, or a CSV file) whose first line names the columns date, fajr, sunrise, dhuhr, asr, maghrib and isha, with dates as YYYY-MM-DD. Iqamah columns such as isha_iqamah, or a second line of times beneath a date, become fixed iqamah times.</source>
        <translation>Tampal jadual waktu solat masjid anda (disalin daripada hamparan, atau fail CSV) yang baris pertamanya menamakan lajur date, fajr, sunrise, dhuhr, asr, maghrib dan isha, dengan tarikh dalam bentuk YYYY-MM-DD. Lajur iqamah seperti isha_iqamah, atau baris kedua waktu di bawah sesuatu tarikh, menjadi waktu iqamah tetap.</translation>
    </message>
    <message id="mosqueOpenFile">
        <source>Open a file…</source>
        <translation>Buka fail…</translation>
    </message>
    <message id="mosqueName">
        <source>The mosque&apos;s name, as the dashboard should show it</source>
        <translation>Nama masjid, seperti yang dipaparkan di Papan Pemuka</translation>
    </message>
    <message id="mosqueText">
        <source>The timetable&apos;s text</source>
        <translation>Teks jadual</translation>
    </message>
    <message id="mosqueFit">
        <source>Match</source>
        <translation>Padankan</translation>
    </message>
    <message id="mosqueFound">
        <source>SETTINGS FOUND</source>
        <translation>TETAPAN DITEMUI</translation>
    </message>
    <message id="mosqueAgree" numerus="yes">
        <source>%1 of %n times agree within a minute</source>
        <translation>
            <numerusform>%1 daripada %n waktu sepadan dalam lingkungan seminit</numerusform>
        </translation>
    </message>
    <message id="mosqueIqamahFound" numerus="yes">
        <source>%n iqamah times in the table: they become fixed iqamah times too</source>
        <translation>
            <numerusform>%n waktu iqamah dalam jadual: turut menjadi waktu iqamah tetap</numerusform>
        </translation>
    </message>
    <message id="mosqueTable">
        <source>The timetable as published</source>
        <translation>Jadual seperti yang diterbitkan</translation>
    </message>
    <message id="mosqueWillSay">
        <source>The dashboard will say: Times follow: %1</source>
        <translation>Papan Pemuka akan memaparkan: Waktu mengikut: %1</translation>
    </message>
    <message id="mosqueUse">
        <source>Use these settings</source>
        <translation>Guna tetapan ini</translation>
    </message>
    <message id="mosqueRestore">
        <source>Restore my previous settings</source>
        <translation>Pulihkan tetapan saya sebelum ini</translation>
    </message>
    <message id="mosqueIqamahTitle">
        <source>FIXED IQAMAH TIMES</source>
        <translation>WAKTU IQAMAH TETAP</translation>
    </message>
    <message id="mosqueIqamahHint">
        <source>The mosque&apos;s iqamah clock times by date range; where ranges overlap, the one added last counts. A time before its prayer&apos;s adhan or after its time is shown on the card and not used.</source>
        <translation>Waktu iqamah masjid mengikut julat tarikh; jika julat bertindih, yang terakhir ditambah diguna pakai. Waktu sebelum azan solatnya atau selepas waktunya tamat dipaparkan pada kad dan tidak digunakan.</translation>
    </message>
    <message id="mosqueRemove">
        <source>Remove</source>
        <translation>Buang</translation>
    </message>
    <message id="mosqueRemoveRange">
        <source>Remove the iqamah times from %1 to %2</source>
        <translation>Buang waktu iqamah dari %1 hingga %2</translation>
    </message>
    <message id="mosqueFrom">
        <source>From (YYYY-MM-DD)</source>
        <translation>Dari (YYYY-MM-DD)</translation>
    </message>
    <message id="mosqueTo">
        <source>To (YYYY-MM-DD)</source>
        <translation>Hingga (YYYY-MM-DD)</translation>
    </message>
    <message id="colIqamah">
        <source>%1 iqamah</source>
        <translation>Iqamah %1</translation>
    </message>
    <message id="mosqueAdd">
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message id="mosqueAddRange">
        <source>Add the iqamah times</source>
        <translation>Tambah waktu iqamah</translation>
    </message>
    <message id="mosqueOpen">
        <source>Match my mosque&apos;s timetable…</source>
        <translation>Padankan dengan jadual masjid saya…</translation>
    </message>
    <message id="timesSourceName">
        <source>%1 timetable, %2</source>
        <translation>Jadual %1, %2</translation>
    </message>
    <message id="mosqueDefaultName">
        <source>My mosque</source>
        <translation>Masjid saya</translation>
    </message>
</context>
</TS>
