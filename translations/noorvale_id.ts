<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name></name>
    <message id="languageName">
        <source>English</source>
        <extracomment>The language&apos;s own name in the language selector, as its speakers write it.</extracomment>
        <translation>Bahasa Indonesia</translation>
    </message>
    <message id="a11yAdjEarlier">
        <source>%1: one minute earlier</source>
        <translation>%1: satu menit lebih awal</translation>
    </message>
    <message id="a11yAdjLater">
        <source>%1: one minute later</source>
        <translation>%1: satu menit lebih lambat</translation>
    </message>
    <message id="a11yAdjust">
        <source>%1 adjustment (minutes)</source>
        <translation>Penyesuaian %1 (menit)</translation>
    </message>
    <message id="a11yChooseDate">
        <source>Choose a date</source>
        <translation>Pilih tanggal</translation>
    </message>
    <message id="a11yCity">
        <source>Search for a city</source>
        <translation>Cari kota</translation>
    </message>
    <message id="a11yClose">
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message id="a11yCountdown">
        <source>%1 in %2</source>
        <translation>%1 dalam %2</translation>
    </message>
    <message id="a11yHours" numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n jam</numerusform>
        </translation>
    </message>
    <message id="a11yIsNext">
        <source>%1, %2, next</source>
        <translation>%1, %2, berikutnya</translation>
    </message>
    <message id="a11yLeadFor" numerus="yes">
        <source>Notify %n min before %2</source>
        <translation>
            <numerusform>Beri tahu %n menit sebelum %2</numerusform>
        </translation>
    </message>
    <message id="a11yMinutes" numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n menit</numerusform>
        </translation>
    </message>
    <message id="a11yMute">
        <source>Mute %1</source>
        <translation>Bisukan %1</translation>
    </message>
    <message id="a11yNameOfAllah">
        <source>Click for another name of Allah</source>
        <translation>Klik untuk nama Allah yang lain</translation>
    </message>
    <message id="a11yNav">
        <source>Navigation</source>
        <translation>Navigasi</translation>
    </message>
    <message id="a11yNextMonth">
        <source>Next month</source>
        <translation>Bulan berikutnya</translation>
    </message>
    <message id="a11yPlay">
        <source>Play</source>
        <translation>Putar</translation>
    </message>
    <message id="a11yPrevMonth">
        <source>Previous month</source>
        <translation>Bulan sebelumnya</translation>
    </message>
    <message id="a11ySeconds" numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n detik</numerusform>
        </translation>
    </message>
    <message id="a11yStop">
        <source>Stop</source>
        <translation>Hentikan</translation>
    </message>
    <message id="a11yVoiceFor">
        <source>Voice for %1</source>
        <translation>Suara untuk %1</translation>
    </message>
    <message id="a11yVolume">
        <source>Adhan volume</source>
        <translation>Volume azan</translation>
    </message>
    <message id="addIcs">
        <source>Add to calendar (.ics)…</source>
        <translation>Tambahkan ke kalender (.ics)…</translation>
    </message>
    <message id="adhanSub">
        <source>Plays automatically at each prayer. Choose a reciter and preview.</source>
        <translation>Azan diputar otomatis setiap waktu salat. Pilih muazin dan dengarkan contohnya.</translation>
    </message>
    <message id="adjustSub">
        <source>— sync with your masjid</source>
        <translation>— samakan dengan masjid Anda</translation>
    </message>
    <message id="asrLbl">
        <source>Asr</source>
        <translation>Asar</translation>
    </message>
    <message id="ayyam">
        <source>Ayyam al-Beed (13–15)</source>
        <translation>Ayyamul Bidh (13–15)</translation>
    </message>
    <message id="beganAgo">
        <source>%1 began %2 ago</source>
        <translation>%1 dimulai %2 yang lalu</translation>
    </message>
    <message id="beganNow">
        <source>%1 began just now</source>
        <translation>%1 baru saja dimulai</translation>
    </message>
    <message id="byMiddle">
        <source>%1 by middle of the night</source>
        <translation>%1 menurut tengah malam</translation>
    </message>
    <message id="byRuleTip">
        <source>Here the sky does not get dark enough for the method&apos;s angle, so this time follows the high-latitude rule.</source>
        <translation>Di sini langit tidak cukup gelap untuk sudut metode, jadi waktu ini mengikuti aturan lintang tinggi.</translation>
    </message>
    <message id="bySeventh">
        <source>%1 by seventh of the night</source>
        <translation>%1 menurut sepertujuh malam</translation>
    </message>
    <message id="byTwilight">
        <source>%1 by twilight angle</source>
        <translation>%1 menurut sudut senja</translation>
    </message>
    <message id="calModalTitle">
        <source>Monthly prayer calendar</source>
        <translation>Jadwal salat bulanan</translation>
    </message>
    <message id="calTitle">
        <source>Islamic calendar</source>
        <translation>Kalender Hijriah</translation>
    </message>
    <message id="colAsr">
        <source>Asr</source>
        <translation>Asar</translation>
    </message>
    <message id="colDate">
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message id="colDay">
        <source>Day</source>
        <translation>Hari</translation>
    </message>
    <message id="colDhuhr">
        <source>Dhuhr</source>
        <translation>Zuhur</translation>
    </message>
    <message id="colFajr">
        <source>Fajr</source>
        <translation>Subuh</translation>
    </message>
    <message id="colHijri">
        <source>Hijri</source>
        <translation>Hijriah</translation>
    </message>
    <message id="colIsha">
        <source>Isha</source>
        <translation>Isya</translation>
    </message>
    <message id="colMaghrib">
        <source>Maghrib</source>
        <translation>Magrib</translation>
    </message>
    <message id="colSunrise">
        <source>Sunrise</source>
        <translation>Terbit</translation>
    </message>
    <message id="coordHemispheres">
        <source>Give one latitude (N or S) and one longitude (E or W)</source>
        <translation>Berikan satu garis lintang (N atau S) dan satu garis bujur (E atau W)</translation>
    </message>
    <message id="coordIncomplete">
        <source>Type the longitude too, after a comma: 21.4225, 39.8262</source>
        <translation>Ketik juga garis bujur, setelah koma: 21.4225, 39.8262</translation>
    </message>
    <message id="coordLatRange">
        <source>Latitude %1 is out of range (-90 to 90)</source>
        <translation>Garis lintang %1 di luar rentang (-90 sampai 90)</translation>
    </message>
    <message id="coordLonRange">
        <source>Longitude %1 is out of range (-180 to 180)</source>
        <translation>Garis bujur %1 di luar rentang (-180 sampai 180)</translation>
    </message>
    <message id="coordMinutes">
        <source>Minutes and seconds run from 0 to 59, after whole degrees</source>
        <translation>Menit dan detik berkisar 0 sampai 59, setelah derajat bulat</translation>
    </message>
    <message id="coordNotNumber">
        <source>“%1” is not a number</source>
        <translation>“%1” bukan angka</translation>
    </message>
    <message id="coordSignAndHemisphere">
        <source>Use either a minus sign or S/W, not both</source>
        <translation>Gunakan tanda minus atau S/W, jangan keduanya</translation>
    </message>
    <message id="coordTooMany">
        <source>Type two numbers, latitude then longitude: 21.4225, 39.8262</source>
        <translation>Ketik dua angka, garis lintang lalu garis bujur: 21.4225, 39.8262</translation>
    </message>
    <message id="coordUse">
        <source>Use %1</source>
        <translation>Gunakan %1</translation>
    </message>
    <message id="coordZoneOf">
        <source>time zone of %1</source>
        <translation>zona waktu %1</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message id="current">
        <source>Current</source>
        <translation>Lokasi saat ini</translation>
    </message>
    <message id="cycleDone">
        <source>Cycle complete — count reset</source>
        <translation>Putaran selesai — hitungan kembali ke nol</translation>
    </message>
    <message id="cyclesCompleted" numerus="yes">
        <source>%n cycles completed</source>
        <translation>
            <numerusform>%n putaran selesai</numerusform>
        </translation>
    </message>
    <message id="detectNetwork">
        <source>detect from network</source>
        <translation>deteksi dari jaringan</translation>
    </message>
    <message id="duaAfter2">
        <source>Dua after Adhan</source>
        <translation>Doa setelah azan</translation>
    </message>
    <message id="duaTitle">
        <source>Daily Dua</source>
        <translation>Doa Harian</translation>
    </message>
    <message id="exitApp">
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message id="exitAppConfirm">
        <source>Quit Noorvale? Prayer reminders will stop until you reopen it.</source>
        <translation>Keluar dari Noorvale? Pengingat salat akan berhenti sampai Anda membukanya lagi.</translation>
    </message>
    <message id="fasting">
        <source>Fasting · Mon &amp; Thu</source>
        <translation>Puasa · Senin &amp; Kamis</translation>
    </message>
    <message id="greeting">
        <source>Assalamu alaikum</source>
        <translation>Assalamualaikum</translation>
    </message>
    <message id="guidesTitle">
        <source>Islamic Guides</source>
        <translation>Panduan Islami</translation>
    </message>
    <message id="highLatHint">
        <source>Sets Fajr and Isha where the sky stays light (above about 48° in summer).</source>
        <translation>Menentukan Subuh dan Isya di tempat yang langitnya tetap terang (di atas sekitar 48° saat musim panas).</translation>
    </message>
    <message id="highLatLbl">
        <source>High-latitude rule</source>
        <translation>Aturan lintang tinggi</translation>
    </message>
    <message id="hijriAdjustHint">
        <source>Where the new moon is sighted locally, move the Hijri date by a day or two.</source>
        <translation>Di tempat yang menetapkan awal bulan dengan rukyat, geser tanggal Hijriah satu atau dua hari.</translation>
    </message>
    <message id="hijriAdjustLbl">
        <source>Hijri date adjustment</source>
        <translation>Penyesuaian tanggal Hijriah</translation>
    </message>
    <message id="hijriAdjustNone">
        <source>None (Umm al-Qura)</source>
        <translation>Tidak ada (Umm al-Qura)</translation>
    </message>
    <message id="hlAuto">
        <source>Automatic</source>
        <translation>Otomatis</translation>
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
    <message id="hour24">
        <source>24-hour clock</source>
        <translation>Format 24 jam</translation>
    </message>
    <message id="hoursShort" numerus="yes">
        <source>%n h</source>
        <translation>
            <numerusform>%n j</numerusform>
        </translation>
    </message>
    <message id="imsak">
        <source>Imsak</source>
        <translation>Imsak</translation>
    </message>
    <message id="iqamahAt">
        <source>Iqamah %1</source>
        <translation>Ikamah %1</translation>
    </message>
    <message id="jumuah">
        <source>Jumu&apos;ah</source>
        <translation>Jumat</translation>
    </message>
    <message id="lastThird">
        <source>Last third of the night</source>
        <translation>Sepertiga malam terakhir</translation>
    </message>
    <message id="lblAdhanSettings">
        <source>ADHAN</source>
        <translation>AZAN</translation>
    </message>
    <message id="lblAdjust">
        <source>MINUTE ADJUSTMENTS</source>
        <translation>PENYESUAIAN MENIT</translation>
    </message>
    <message id="lblLanguage">
        <source>LANGUAGE</source>
        <translation>BAHASA</translation>
    </message>
    <message id="lblLocation">
        <source>LOCATION</source>
        <translation>LOKASI</translation>
    </message>
    <message id="lblMadhab">
        <source>ASR (MADHAB)</source>
        <translation>ASAR (MAZHAB)</translation>
    </message>
    <message id="lblMethod">
        <source>CALCULATION METHOD</source>
        <translation>METODE PERHITUNGAN</translation>
    </message>
    <message id="lblTheme">
        <source>THEME</source>
        <translation>TEMA</translation>
    </message>
    <message id="lblTimeFormat">
        <source>TIME FORMAT</source>
        <translation>FORMAT WAKTU</translation>
    </message>
    <message id="manyDays" numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n hari</numerusform>
        </translation>
    </message>
    <message id="methodFreeNote">
        <source>All methods are free — pick what your local mosque follows.</source>
        <translation>Semua metode gratis — pilih yang diikuti masjid setempat Anda.</translation>
    </message>
    <message id="methodLbl">
        <source>Method</source>
        <translation>Metode</translation>
    </message>
    <message id="middleNight">
        <source>Middle of the night</source>
        <translation>Tengah malam</translation>
    </message>
    <message id="minimizeApp">
        <source>Minimize</source>
        <translation>Minimalkan</translation>
    </message>
    <message id="minutesShort" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n mnt</numerusform>
        </translation>
    </message>
    <message id="monthly">
        <source>Monthly</source>
        <translation>Bulanan</translation>
    </message>
    <message id="muteCardFajr">
        <source>Until Fajr</source>
        <translation>Sampai Subuh</translation>
    </message>
    <message id="muteCardHour">
        <source>For 1 hour</source>
        <translation>Selama 1 jam</translation>
    </message>
    <message id="muteCardLbl">
        <source>Mute the adhan</source>
        <translation>Bisukan azan</translation>
    </message>
    <message id="muteCardTomorrowFajr">
        <source>Until tomorrow&apos;s Fajr</source>
        <translation>Sampai Subuh besok</translation>
    </message>
    <message id="muteFajr">
        <source>Mute the adhan until Fajr</source>
        <translation>Bisukan azan sampai Subuh</translation>
    </message>
    <message id="muteHour">
        <source>Mute the adhan for 1 hour</source>
        <translation>Bisukan azan selama 1 jam</translation>
    </message>
    <message id="muteTomorrowFajr">
        <source>Mute the adhan until tomorrow&apos;s Fajr</source>
        <translation>Bisukan azan sampai Subuh besok</translation>
    </message>
    <message id="mutedUntil">
        <source>Adhan muted until %1</source>
        <translation>Azan dibisukan sampai %1</translation>
    </message>
    <message id="nameOfAllahHint">
        <source>Click for another name →</source>
        <translation>Klik untuk nama lainnya →</translation>
    </message>
    <message id="nameOfAllahTitle">
        <source>Name of Allah</source>
        <translation>Asmaul Husna</translation>
    </message>
    <message id="navCalendar">
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message id="navDashboard">
        <source>Dashboard</source>
        <translation>Beranda</translation>
    </message>
    <message id="navDua">
        <source>Daily Dua</source>
        <translation>Doa Harian</translation>
    </message>
    <message id="navGuides">
        <source>Guides</source>
        <translation>Panduan</translation>
    </message>
    <message id="navPrayers">
        <source>Prayers</source>
        <translation>Salat</translation>
    </message>
    <message id="navRamadan">
        <source>Ramadan</source>
        <translation>Ramadan</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message id="navTasbih">
        <source>Tasbih</source>
        <translation>Tasbih</translation>
    </message>
    <message id="navTools">
        <source>Tools</source>
        <translation>Alat</translation>
    </message>
    <message id="next">
        <source>NEXT</source>
        <translation>BERIKUTNYA</translation>
    </message>
    <message id="nextVerse">
        <source>Next verse ↻</source>
        <translation>Ayat berikutnya ↻</translation>
    </message>
    <message id="notify5">
        <source>Desktop notification 5 min before</source>
        <translation>Notifikasi desktop 5 menit sebelumnya</translation>
    </message>
    <message id="of">
        <source>of</source>
        <translation>dari</translation>
    </message>
    <message id="playAdhan">
        <source>Play Adhan at prayer time</source>
        <translation>Putar azan saat waktu salat tiba</translation>
    </message>
    <message id="prayersTitle">
        <source>Daily Prayers</source>
        <translation>Salat Harian</translation>
    </message>
    <message id="printCalendar">
        <source>Print calendar</source>
        <translation>Cetak kalender</translation>
    </message>
    <message id="qiblahSub">
        <source>From your location</source>
        <translation>Dari lokasi Anda</translation>
    </message>
    <message id="qiblahTitle">
        <source>Qiblah</source>
        <translation>Kiblat</translation>
    </message>
    <message id="ramadanTitle">
        <source>Ramadan Countdown</source>
        <translation>Hitung Mundur Ramadan</translation>
    </message>
    <message id="remAdhan">
        <source>Full adhan</source>
        <translation>Azan lengkap</translation>
    </message>
    <message id="remAlert">
        <source>At prayer time</source>
        <translation>Saat waktu salat</translation>
    </message>
    <message id="remAthanOff">
        <source>“%1” is off: adhan and chime give a notification only.</source>
        <translation>“%1” nonaktif: azan dan nada hanya menjadi notifikasi.</translation>
    </message>
    <message id="remChime">
        <source>Short chime</source>
        <translation>Nada singkat</translation>
    </message>
    <message id="remFadeIn">
        <source>Fade the adhan in over 10 seconds</source>
        <translation>Azan mengeras perlahan selama 10 detik</translation>
    </message>
    <message id="remFajrVoice">
        <source>Fajr voice</source>
        <translation>Suara azan Subuh</translation>
    </message>
    <message id="remIqamah">
        <source>Iqamah after adhan (min)</source>
        <translation>Ikamah setelah azan (menit)</translation>
    </message>
    <message id="remIqamahLead">
        <source>Notice before the iqamah</source>
        <translation>Pengingat sebelum ikamah</translation>
    </message>
    <message id="remJumuah">
        <source>Friday&apos;s Dhuhr is Jumu&apos;ah</source>
        <translation>Zuhur hari Jumat adalah salat Jumat</translation>
    </message>
    <message id="remJumuahLead">
        <source>Jumu&apos;ah notice</source>
        <translation>Pengingat salat Jumat</translation>
    </message>
    <message id="remLeads">
        <source>Notify before (min)</source>
        <translation>Ingatkan sebelum (menit)</translation>
    </message>
    <message id="remMinutes" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n mnt</numerusform>
        </translation>
    </message>
    <message id="remNone">
        <source>Nothing</source>
        <translation>Tidak ada</translation>
    </message>
    <message id="remNotify">
        <source>Notification only</source>
        <translation>Notifikasi saja</translation>
    </message>
    <message id="remNotifyOff">
        <source>“%1” is off: no notice before a prayer or its iqamah.</source>
        <translation>“%1” nonaktif: tidak ada pengingat sebelum salat maupun ikamah.</translation>
    </message>
    <message id="remOff">
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message id="remSameVoice">
        <source>Same as the other prayers</source>
        <translation>Sama dengan salat lainnya</translation>
    </message>
    <message id="remSub">
        <source>Notices before each prayer, and what happens at its time. Changes apply at once.</source>
        <translation>Pemberitahuan sebelum tiap salat, dan apa yang terjadi saat waktunya tiba. Perubahan langsung berlaku.</translation>
    </message>
    <message id="remTitle">
        <source>REMINDERS</source>
        <translation>PENGINGAT</translation>
    </message>
    <message id="resetCount">
        <source>Reset</source>
        <translation>Setel ulang</translation>
    </message>
    <message id="resumeAdhan">
        <source>Resume</source>
        <translation>Lanjutkan</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message id="savePdf">
        <source>Save as PDF…</source>
        <translation>Simpan sebagai PDF…</translation>
    </message>
    <message id="searchOnline">
        <source>Search cities online</source>
        <translation>Cari kota secara daring</translation>
    </message>
    <message id="secDisplay">
        <source>DISPLAY</source>
        <translation>TAMPILAN</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message id="sinceLbl">
        <source>Show how long ago the prayer began</source>
        <translation>Tampilkan berapa lama waktu salat sudah masuk</translation>
    </message>
    <message id="startAtLogin">
        <source>Start Noorvale when I log in</source>
        <translation>Jalankan Noorvale saat saya masuk</translation>
    </message>
    <message id="statusAdhan">
        <source>Adhan</source>
        <translation>Azan</translation>
    </message>
    <message id="statusNotify">
        <source>Notifications</source>
        <translation>Notifikasi</translation>
    </message>
    <message id="statusTitle">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="statusVerses">
        <source>Verses</source>
        <translation>Ayat</translation>
    </message>
    <message id="stopAdhan">
        <source>Stop adhan</source>
        <translation>Hentikan azan</translation>
    </message>
    <message id="sunnah">
        <source>Sunnah</source>
        <translation>Sunah</translation>
    </message>
    <message id="sunnahHint">
        <source>The middle and the last third of the night, and Imsak (10 minutes before Fajr) in Ramadan.</source>
        <translation>Tengah malam dan sepertiga malam terakhir, serta imsak (10 menit sebelum Subuh) saat Ramadan.</translation>
    </message>
    <message id="sunnahLbl">
        <source>Show the night&apos;s Sunnah times</source>
        <translation>Tampilkan waktu sunah malam</translation>
    </message>
    <message id="supportBody">
        <source>Noorvale is completely free — every feature, every reciter, always. If you&apos;d like to support development, an optional one-time contribution is welcome.</source>
        <translation>Noorvale sepenuhnya gratis — semua fitur, semua muazin, selamanya. Jika Anda ingin mendukung pengembangannya, kontribusi sukarela sekali saja akan sangat kami hargai.</translation>
    </message>
    <message id="supportBtn">
        <source>Support the Work</source>
        <translation>Dukung Proyek Ini</translation>
    </message>
    <message id="supportNote">
        <source>Optional · one-time · never required</source>
        <translation>Opsional · sekali saja · tidak pernah diwajibkan</translation>
    </message>
    <message id="supportTitle">
        <source>SUPPORT THE WORK</source>
        <translation>DUKUNG PROYEK INI</translation>
    </message>
    <message id="tapSound">
        <source>Tap sound</source>
        <translation>Suara ketukan</translation>
    </message>
    <message id="tasbihHint">
        <source>Click the circle, or press Space</source>
        <translation>Klik lingkaran atau tekan Spasi</translation>
    </message>
    <message id="tasbihTitle">
        <source>Tasbih counter</source>
        <translation>Penghitung tasbih</translation>
    </message>
    <message id="textSizeLbl">
        <source>Text size</source>
        <translation>Ukuran teks</translation>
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
        <translation>Terang</translation>
    </message>
    <message id="thisMonth">
        <source>This month</source>
        <translation>Bulan ini</translation>
    </message>
    <message id="timeZone">
        <source>Time zone</source>
        <translation>Zona waktu</translation>
    </message>
    <message id="todaysPrayers">
        <source>Today&apos;s prayers</source>
        <translation>Jadwal salat hari ini</translation>
    </message>
    <message id="toolsTitle">
        <source>Islamic Tools</source>
        <translation>Alat Islami</translation>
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
            <numerusform>%n jam %2 mnt lagi</numerusform>
        </translation>
    </message>
    <message id="trayInMin" numerus="yes">
        <source>in %n min</source>
        <translation>
            <numerusform>%n mnt lagi</numerusform>
        </translation>
    </message>
    <message id="trayNote">
        <source>Closing the window keeps Noorvale running in the system tray.</source>
        <translation>Noorvale tetap berjalan di baki sistem meskipun jendelanya ditutup.</translation>
    </message>
    <message id="verseTitle">
        <source>Verse of the moment</source>
        <translation>Ayat pilihan</translation>
    </message>
    <message id="viewMonthly">
        <source>View monthly calendar →</source>
        <translation>Lihat kalender bulanan →</translation>
    </message>
    <message id="youtubeChannel">
        <source>YouTube channel</source>
        <translation>Kanal YouTube</translation>
    </message>
    <message id="notifyOn">
        <source>On</source>
        <translation>Aktif</translation>
    </message>
    <message id="notifyOff">
        <source>Off</source>
        <translation>Nonaktif</translation>
    </message>
    <message id="athanOn">
        <source>Auto at prayer</source>
        <translation>Otomatis saat salat</translation>
    </message>
    <message id="athanOff">
        <source>Manual only</source>
        <translation>Manual saja</translation>
    </message>
    <message id="searching">
        <source>Searching…</source>
        <translation>Mencari…</translation>
    </message>
    <message id="detecting">
        <source>Detecting…</source>
        <translation>Mendeteksi…</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="adhanYours">
        <source>• yours</source>
        <translation>• milik Anda</translation>
    </message>
    <message id="adhanPlaysOwn">
        <source>%1 plays your recording</source>
        <translation>%1 memutar rekaman Anda</translation>
    </message>
    <message id="adhanPlaysBuiltIn">
        <source>%1 plays the built-in recording</source>
        <translation>%1 memutar rekaman bawaan</translation>
    </message>
    <message id="adhanUseOwn">
        <source>Use my own recording…</source>
        <translation>Gunakan rekaman saya…</translation>
    </message>
    <message id="adhanResetOwn">
        <source>Reset</source>
        <translation>Atur ulang</translation>
    </message>
    <message id="ramadanNote">
        <source>Estimated from the tabular calendar — confirm with your local mosque.</source>
        <translation>Perkiraan menurut kalender tabular — pastikan dengan masjid setempat.</translation>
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
            <numerusform>Mnt</numerusform>
        </translation>
    </message>
    <message id="rmdUnitSecs" numerus="yes">
        <source>Sec</source>
        <translation>
            <numerusform>Dtk</numerusform>
        </translation>
    </message>
    <message id="duaSearch">
        <source>Search by situation…</source>
        <translation>Cari menurut situasi…</translation>
    </message>
    <message id="guidesNote">
        <source>General overviews — madhabs differ on some details.</source>
        <translation>Gambaran umum — mazhab berbeda dalam sebagian rincian.</translation>
    </message>
    <message id="prayersNote">
        <source>A rak&apos;ah reference — schools of thought differ on some voluntary-prayer details.</source>
        <translation>Rujukan jumlah rakaat — mazhab berbeda dalam sebagian rincian salat sunah.</translation>
    </message>
    <message id="toolZakat">
        <source>Zakat</source>
        <translation>Zakat</translation>
    </message>
    <message id="toolHijri">
        <source>Hijri</source>
        <translation>Hijriah</translation>
    </message>
    <message id="toolAge">
        <source>Age</source>
        <translation>Usia</translation>
    </message>
    <message id="toolQibla">
        <source>Qibla</source>
        <translation>Kiblat</translation>
    </message>
    <message id="zakatCash">
        <source>Cash &amp; savings</source>
        <translation>Uang tunai &amp; tabungan</translation>
    </message>
    <message id="zakatGold">
        <source>Gold/silver value</source>
        <translation>Nilai emas/perak</translation>
    </message>
    <message id="zakatInvest">
        <source>Investments</source>
        <translation>Investasi</translation>
    </message>
    <message id="zakatLiab">
        <source>Liabilities due now</source>
        <translation>Utang jatuh tempo</translation>
    </message>
    <message id="zakatNisab">
        <source>Today&apos;s Nisab value</source>
        <translation>Nilai nisab hari ini</translation>
    </message>
    <message id="toolCalculate">
        <source>Calculate</source>
        <translation>Hitung</translation>
    </message>
    <message id="hijriToday">
        <source>Today&apos;s date</source>
        <translation>Tanggal hari ini</translation>
    </message>
    <message id="hijriFromGregorian">
        <source>Gregorian date to Hijri</source>
        <translation>Tanggal Masehi ke Hijriah</translation>
    </message>
    <message id="ageBirth">
        <source>Date of birth</source>
        <translation>Tanggal lahir</translation>
    </message>
    <message id="qiblaUsesLocation">
        <source>Uses your saved location from Settings.</source>
        <translation>Memakai lokasi tersimpan di Pengaturan.</translation>
    </message>
    <message id="qiblaCalc">
        <source>Calculate distance</source>
        <translation>Hitung jarak</translation>
    </message>
    <message id="tipChangeMethod">
        <source>Change calculation method</source>
        <translation>Ubah metode perhitungan</translation>
    </message>
    <message id="tipChangeAsr">
        <source>Change Asr calculation</source>
        <translation>Ubah perhitungan Asar</translation>
    </message>
    <message id="tipManualAdjust">
        <source>Manual adjustment</source>
        <translation>Penyesuaian manual</translation>
    </message>
    <message id="tipReciterFor">
        <source>Reciter for this prayer</source>
        <translation>Muazin untuk salat ini</translation>
    </message>
    <message id="qiblahFromNorth">
        <source>from true north</source>
        <translation>dari utara sejati</translation>
    </message>
    <message id="qiblahToMakkah">
        <source>to Makkah</source>
        <translation>ke Makkah</translation>
    </message>
    <message id="cityPlaceholder">
        <source>Search any city…</source>
        <translation>Cari kota mana pun…</translation>
    </message>
    <message id="a11yCloseNotice">
        <source>Close this notice</source>
        <translation>Tutup pemberitahuan ini</translation>
    </message>
    <message id="tipChangeLocation">
        <source>Change location</source>
        <translation>Ubah lokasi</translation>
    </message>
    <message id="makruhHint">
        <source>Voluntary prayer is disliked from sunrise until the sun has risen a spear&apos;s length, in the minutes before Dhuhr when the sun stands at its height (zawal), and from the sun&apos;s yellowing until sunset; it is disliked as well after one has prayed Fajr, until sunrise, and after Asr, until sunset. Duha (Ishraq) runs from the end of the first window to the zawal. None of these is announced.</source>
        <translation>Salat sunah makruh sejak matahari terbit hingga naik setinggi tombak, pada menit-menit sebelum Zuhur saat matahari tepat di atas (zawal), dan sejak matahari menguning hingga terbenam; makruh pula setelah salat Subuh hingga matahari terbit, dan setelah Asar hingga terbenam. Duha (Isyraq) berlangsung dari akhir rentang pertama hingga zawal. Tidak ada yang diumumkan.</translation>
    </message>
    <message id="secDay">
        <source>PRAYER WINDOWS AND FASTING</source>
        <translation>RENTANG WAKTU SALAT DAN PUASA</translation>
    </message>
    <message id="makruhLbl">
        <source>Show the disliked (makruh) times and Duha on the dashboard</source>
        <translation>Tampilkan waktu makruh dan Duha di Beranda</translation>
    </message>
    <message id="makruhSunriseLbl">
        <source>After sunrise</source>
        <translation>Setelah matahari terbit</translation>
    </message>
    <message id="makruhZawalLbl">
        <source>Before Dhuhr (zawal)</source>
        <translation>Sebelum Zuhur (zawal)</translation>
    </message>
    <message id="makruhSunsetLbl">
        <source>Before sunset</source>
        <translation>Sebelum matahari terbenam</translation>
    </message>
    <message id="timeLeftLbl">
        <source>Show the time left in the current prayer (“Fajr ends in 32 min”)</source>
        <translation>Tampilkan sisa waktu salat saat ini (“Subuh berakhir dalam 32 mnt”)</translation>
    </message>
    <message id="timeLeftHint">
        <source>Fajr&apos;s time ends at sunrise, Dhuhr&apos;s at Asr, Asr&apos;s at sunset, Maghrib&apos;s at Isha, and Isha&apos;s as chosen below.</source>
        <translation>Waktu Subuh berakhir saat matahari terbit, Zuhur saat Asar, Asar saat matahari terbenam, Magrib saat Isya, dan Isya sesuai pilihan di bawah.</translation>
    </message>
    <message id="ishaEndsLbl">
        <source>Isha&apos;s time ends</source>
        <translation>Waktu Isya berakhir</translation>
    </message>
    <message id="ishaEndsMiddle">
        <source>At the middle of the night</source>
        <translation>Pada tengah malam</translation>
    </message>
    <message id="ishaEndsFajr">
        <source>At Fajr</source>
        <translation>Saat Subuh</translation>
    </message>
    <message id="endsLeadLbl">
        <source>Notice before a prayer&apos;s time runs out</source>
        <translation>Pemberitahuan sebelum waktu salat habis</translation>
    </message>
    <message id="suhoorLbl">
        <source>Suhoor notice in Ramadan, before Fajr by</source>
        <translation>Pemberitahuan sahur saat Ramadan, sebelum Subuh selama</translation>
    </message>
    <message id="iftarLbl">
        <source>Iftar notice in Ramadan at Maghrib, with the dua for breaking the fast</source>
        <translation>Pemberitahuan berbuka saat Ramadan pada waktu Magrib, dengan doa berbuka puasa</translation>
    </message>
    <message id="sunnahFastsLbl">
        <source>The same on the sunnah fasts</source>
        <translation>Sama juga pada hari puasa sunah</translation>
    </message>
    <message id="sunnahFastsHint">
        <source>Mondays and Thursdays, the 13th to 15th of each Hijri month, the day of Arafah and Ashura; never on the two Eids or the days of Tashriq. The days of Ramadan follow the Hijri date with your adjustment.</source>
        <translation>Senin dan Kamis, tanggal 13 sampai 15 tiap bulan Hijriah, hari Arafah, dan Asyura; tidak pernah pada dua hari raya atau hari Tasyrik. Hari-hari Ramadan mengikuti tanggal Hijriah dengan penyesuaian Anda.</translation>
    </message>
    <message id="makruhUntil">
        <source>Makruh until %1</source>
        <translation>Makruh hingga %1</translation>
    </message>
    <message id="duhaUntil">
        <source>Duha until %1</source>
        <translation>Duha hingga %1</translation>
    </message>
    <message id="makruhFrom">
        <source>Makruh from %1</source>
        <translation>Makruh mulai %1</translation>
    </message>
    <message id="duhaFrom">
        <source>Duha from %1</source>
        <translation>Duha mulai %1</translation>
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
        <translation>Saat zona waktu komputer berubah, tawarkan kota zona itu</translation>
    </message>
    <message id="travelHint">
        <source>Asked once for each zone; the place changes only when you say so.</source>
        <translation>Ditanyakan sekali untuk tiap zona; lokasi hanya berubah jika Anda setuju.</translation>
    </message>
    <message id="quietLbl">
        <source>While do-not-disturb is on</source>
        <translation>Saat mode jangan ganggu aktif</translation>
    </message>
    <message id="quietHint">
        <source>The prayer&apos;s notification still goes to the notification centre.</source>
        <translation>Notifikasi salat tetap masuk ke pusat notifikasi.</translation>
    </message>
    <message id="micLbl">
        <source>A short chime instead of the adhan while a microphone is in use (a call, a recording)</source>
        <translation>Nada singkat sebagai ganti azan saat mikrofon dipakai (panggilan, rekaman)</translation>
    </message>
    <message id="liveCalLbl">
        <source>Keep a calendar file of the next 60 days</source>
        <translation>Simpan berkas kalender untuk 60 hari ke depan</translation>
    </message>
    <message id="liveCalMinutesLbl">
        <source>Length of each event</source>
        <translation>Lama tiap acara</translation>
    </message>
    <message id="liveCalHint">
        <source>Subscribe to it once in your calendar program (GNOME Calendar, Thunderbird, Evolution, khal); it stays current and nothing leaves your computer: %1</source>
        <translation>Berlangganan sekali di program kalender Anda (GNOME Calendar, Thunderbird, Evolution, khal); berkas selalu terbaru dan tidak ada yang keluar dari komputer Anda: %1</translation>
    </message>
    <message id="offlineLbl">
        <source>Work offline</source>
        <translation>Bekerja luring</translation>
    </message>
    <message id="offlineHint">
        <source>Nothing is sent: no verse service, no online city search, no network detection. The built-in Quran text and city list serve instead.</source>
        <translation>Tidak ada yang dikirim: tanpa layanan ayat, tanpa pencarian kota daring, tanpa deteksi jaringan. Teks Al-Qur’an dan daftar kota bawaan dipakai sebagai gantinya.</translation>
    </message>
    <message id="travelAsk">
        <source>Your computer is now on %1 time. Use %2 for prayer times?</source>
        <translation>Komputer Anda kini memakai waktu %1. Gunakan %2 untuk jadwal salat?</translation>
    </message>
    <message id="travelUse">
        <source>Use %1</source>
        <translation>Gunakan %1</translation>
    </message>
    <message id="travelKeep">
        <source>Keep %1</source>
        <translation>Tetap %1</translation>
    </message>
    <message id="quietIgnore">
        <source>Play the adhan all the same</source>
        <translation>Tetap putar azan</translation>
    </message>
    <message id="quietChime">
        <source>A short chime instead</source>
        <translation>Nada singkat sebagai gantinya</translation>
    </message>
    <message id="quietSilence">
        <source>Silence (the notification only)</source>
        <translation>Senyap (hanya notifikasi)</translation>
    </message>
    <message id="digitsLbl">
        <source>Digits</source>
        <translation>Angka</translation>
    </message>
    <message id="timesFollow">
        <source>Times follow: %1</source>
        <translation>Waktu mengikuti: %1</translation>
    </message>
    <message id="customAngles">
        <source>Custom angles: %1</source>
        <translation>Sudut khusus: %1</translation>
    </message>
    <message id="mosqueTitle">
        <source>Match my mosque&apos;s timetable</source>
        <translation>Cocokkan dengan jadwal masjid saya</translation>
    </message>
    <message id="mosqueIntro">
        <source>Paste your mosque&apos;s timetable (copied from a spreadsheet, or a CSV file) whose first line names the columns date, fajr, sunrise, dhuhr, asr, maghrib and isha, with dates as YYYY-MM-DD. Iqamah columns such as isha_iqamah, or a second line of times beneath a date, become fixed iqamah times.</source>
        <translation>Tempelkan jadwal masjid Anda (disalin dari spreadsheet, atau berkas CSV) yang baris pertamanya menamai kolom date, fajr, sunrise, dhuhr, asr, maghrib, dan isha, dengan tanggal YYYY-MM-DD. Kolom ikamah seperti isha_iqamah, atau baris waktu kedua di bawah suatu tanggal, menjadi waktu ikamah tetap.</translation>
    </message>
    <message id="mosqueOpenFile">
        <source>Open a file…</source>
        <translation>Buka berkas…</translation>
    </message>
    <message id="mosqueName">
        <source>The mosque&apos;s name, as the dashboard should show it</source>
        <translation>Nama masjid, seperti yang tampil di Beranda</translation>
    </message>
    <message id="mosqueText">
        <source>The timetable&apos;s text</source>
        <translation>Teks jadwal</translation>
    </message>
    <message id="mosqueFit">
        <source>Match</source>
        <translation>Cocokkan</translation>
    </message>
    <message id="mosqueFound">
        <source>SETTINGS FOUND</source>
        <translation>PENGATURAN DITEMUKAN</translation>
    </message>
    <message id="mosqueAgree" numerus="yes">
        <source>%1 of %n times agree within a minute</source>
        <translation>
            <numerusform>%1 dari %n waktu cocok dalam satu menit</numerusform>
        </translation>
    </message>
    <message id="mosqueIqamahFound" numerus="yes">
        <source>%n iqamah times in the table: they become fixed iqamah times too</source>
        <translation>
            <numerusform>%n waktu ikamah dalam tabel: juga menjadi waktu ikamah tetap</numerusform>
        </translation>
    </message>
    <message id="mosqueTable">
        <source>The timetable as published</source>
        <translation>Jadwal seperti yang diterbitkan</translation>
    </message>
    <message id="mosqueWillSay">
        <source>The dashboard will say: Times follow: %1</source>
        <translation>Beranda akan menampilkan: Waktu mengikuti: %1</translation>
    </message>
    <message id="mosqueUse">
        <source>Use these settings</source>
        <translation>Gunakan pengaturan ini</translation>
    </message>
    <message id="mosqueRestore">
        <source>Restore my previous settings</source>
        <translation>Pulihkan pengaturan saya sebelumnya</translation>
    </message>
    <message id="mosqueIqamahTitle">
        <source>FIXED IQAMAH TIMES</source>
        <translation>WAKTU IKAMAH TETAP</translation>
    </message>
    <message id="mosqueIqamahHint">
        <source>The mosque&apos;s iqamah clock times by date range; where ranges overlap, the one added last counts. A time before its prayer&apos;s adhan or after its time is shown on the card and not used.</source>
        <translation>Waktu ikamah masjid menurut rentang tanggal; jika rentang bertumpang tindih, yang terakhir ditambahkan yang berlaku. Waktu sebelum azan salatnya atau setelah waktunya berakhir ditampilkan di kartu dan tidak dipakai.</translation>
    </message>
    <message id="mosqueRemove">
        <source>Remove</source>
        <translation>Hapus</translation>
    </message>
    <message id="mosqueRemoveRange">
        <source>Remove the iqamah times from %1 to %2</source>
        <translation>Hapus waktu ikamah dari %1 sampai %2</translation>
    </message>
    <message id="mosqueFrom">
        <source>From (YYYY-MM-DD)</source>
        <translation>Dari (YYYY-MM-DD)</translation>
    </message>
    <message id="mosqueTo">
        <source>To (YYYY-MM-DD)</source>
        <translation>Sampai (YYYY-MM-DD)</translation>
    </message>
    <message id="colIqamah">
        <source>%1 iqamah</source>
        <translation>Ikamah %1</translation>
    </message>
    <message id="mosqueAdd">
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message id="mosqueAddRange">
        <source>Add the iqamah times</source>
        <translation>Tambahkan waktu ikamah</translation>
    </message>
    <message id="mosqueOpen">
        <source>Match my mosque&apos;s timetable…</source>
        <translation>Cocokkan dengan jadwal masjid saya…</translation>
    </message>
    <message id="timesSourceName">
        <source>%1 timetable, %2</source>
        <translation>Jadwal %1, %2</translation>
    </message>
    <message id="mosqueDefaultName">
        <source>My mosque</source>
        <translation>Masjid saya</translation>
    </message>
</context>
</TS>
