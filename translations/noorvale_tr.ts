<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="languageName">
        <source>English</source>
        <extracomment>The language&apos;s own name in the language selector, as its speakers write it.</extracomment>
        <translation>Türkçe</translation>
    </message>
    <message id="a11yAdjEarlier">
        <source>%1: one minute earlier</source>
        <translation>%1: bir dakika önce</translation>
    </message>
    <message id="a11yAdjLater">
        <source>%1: one minute later</source>
        <translation>%1: bir dakika sonra</translation>
    </message>
    <message id="a11yAdjust">
        <source>%1 adjustment (minutes)</source>
        <translation>%1 düzeltmesi (dakika)</translation>
    </message>
    <message id="a11yChooseDate">
        <source>Choose a date</source>
        <translation>Tarih seç</translation>
    </message>
    <message id="a11yCity">
        <source>Search for a city</source>
        <translation>Şehir ara</translation>
    </message>
    <message id="a11yClose">
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message id="a11yCountdown">
        <source>%1 in %2</source>
        <translation>%2 sonra %1</translation>
    </message>
    <message id="a11yHours" numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
    <message id="a11yIsNext">
        <source>%1, %2, next</source>
        <translation>%1, %2, sıradaki</translation>
    </message>
    <message id="a11yLeadFor" numerus="yes">
        <source>Notify %n min before %2</source>
        <translation>
            <numerusform>%2 vaktinden %n dakika önce bildir</numerusform>
        </translation>
    </message>
    <message id="a11yMinutes" numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
    <message id="a11yMute">
        <source>Mute %1</source>
        <translation>%1 sesini kapat</translation>
    </message>
    <message id="a11yNameOfAllah">
        <source>Click for another name of Allah</source>
        <translation>Allah&apos;ın başka bir ismi için tıklayın</translation>
    </message>
    <message id="a11yNav">
        <source>Navigation</source>
        <translation>Gezinme</translation>
    </message>
    <message id="a11yNextMonth">
        <source>Next month</source>
        <translation>Sonraki ay</translation>
    </message>
    <message id="a11yPlay">
        <source>Play</source>
        <translation>Çal</translation>
    </message>
    <message id="a11yPrevMonth">
        <source>Previous month</source>
        <translation>Önceki ay</translation>
    </message>
    <message id="a11ySeconds" numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n saniye</numerusform>
        </translation>
    </message>
    <message id="a11yStop">
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message id="a11yVoiceFor">
        <source>Voice for %1</source>
        <translation>%1 için ses</translation>
    </message>
    <message id="a11yVolume">
        <source>Adhan volume</source>
        <translation>Ezan ses düzeyi</translation>
    </message>
    <message id="addIcs">
        <source>Add to calendar (.ics)…</source>
        <translation>Takvime ekle (.ics)…</translation>
    </message>
    <message id="adhanSub">
        <source>Plays automatically at each prayer. Choose a reciter and preview.</source>
        <translation>Ezan her vakitte otomatik olarak okunur. Bir müezzin seçip önceden dinleyebilirsiniz.</translation>
    </message>
    <message id="adjustSub">
        <source>— sync with your masjid</source>
        <translation>— caminizle eşitleyin</translation>
    </message>
    <message id="asrLbl">
        <source>Asr</source>
        <translation>İkindi</translation>
    </message>
    <message id="ayyam">
        <source>Ayyam al-Beed (13–15)</source>
        <translation>Eyyâm-ı Bîz (13–15)</translation>
    </message>
    <message id="beganAgo">
        <source>%1 began %2 ago</source>
        <translation>%1 %2 önce başladı</translation>
    </message>
    <message id="beganNow">
        <source>%1 began just now</source>
        <translation>%1 az önce başladı</translation>
    </message>
    <message id="byMiddle">
        <source>%1 by middle of the night</source>
        <translation>%1 gecenin yarısı kuralıyla</translation>
    </message>
    <message id="byRuleTip">
        <source>Here the sky does not get dark enough for the method&apos;s angle, so this time follows the high-latitude rule.</source>
        <translation>Burada gökyüzü yöntemin açısı kadar kararmıyor; bu vakit yüksek enlem kuralına göre belirlenir.</translation>
    </message>
    <message id="bySeventh">
        <source>%1 by seventh of the night</source>
        <translation>%1 gecenin yedide biri kuralıyla</translation>
    </message>
    <message id="byTwilight">
        <source>%1 by twilight angle</source>
        <translation>%1 alacakaranlık açısı kuralıyla</translation>
    </message>
    <message id="calModalTitle">
        <source>Monthly prayer calendar</source>
        <translation>Aylık namaz vakitleri</translation>
    </message>
    <message id="calTitle">
        <source>Islamic calendar</source>
        <translation>Hicri takvim</translation>
    </message>
    <message id="colAsr">
        <source>Asr</source>
        <translation>İkindi</translation>
    </message>
    <message id="colDate">
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message id="colDay">
        <source>Day</source>
        <translation>Gün</translation>
    </message>
    <message id="colDhuhr">
        <source>Dhuhr</source>
        <translation>Öğle</translation>
    </message>
    <message id="colFajr">
        <source>Fajr</source>
        <translation>İmsak</translation>
    </message>
    <message id="colHijri">
        <source>Hijri</source>
        <translation>Hicri</translation>
    </message>
    <message id="colIsha">
        <source>Isha</source>
        <translation>Yatsı</translation>
    </message>
    <message id="colMaghrib">
        <source>Maghrib</source>
        <translation>Akşam</translation>
    </message>
    <message id="colSunrise">
        <source>Sunrise</source>
        <translation>Güneş</translation>
    </message>
    <message id="coordHemispheres">
        <source>Give one latitude (N or S) and one longitude (E or W)</source>
        <translation>Bir enlem (N veya S) ve bir boylam (E veya W) girin</translation>
    </message>
    <message id="coordIncomplete">
        <source>Type the longitude too, after a comma: 21.4225, 39.8262</source>
        <translation>Boylamı da yazın, virgülden sonra: 21.4225, 39.8262</translation>
    </message>
    <message id="coordLatRange">
        <source>Latitude %1 is out of range (-90 to 90)</source>
        <translation>Enlem %1 aralık dışında (-90 ile 90 arası)</translation>
    </message>
    <message id="coordLonRange">
        <source>Longitude %1 is out of range (-180 to 180)</source>
        <translation>Boylam %1 aralık dışında (-180 ile 180 arası)</translation>
    </message>
    <message id="coordMinutes">
        <source>Minutes and seconds run from 0 to 59, after whole degrees</source>
        <translation>Dakika ve saniye 0 ile 59 arasındadır, tam derecelerden sonra</translation>
    </message>
    <message id="coordNotNumber">
        <source>“%1” is not a number</source>
        <translation>“%1” bir sayı değil</translation>
    </message>
    <message id="coordSignAndHemisphere">
        <source>Use either a minus sign or S/W, not both</source>
        <translation>Eksi işareti veya S/W kullanın, ikisini birden değil</translation>
    </message>
    <message id="coordTooMany">
        <source>Type two numbers, latitude then longitude: 21.4225, 39.8262</source>
        <translation>İki sayı yazın, önce enlem sonra boylam: 21.4225, 39.8262</translation>
    </message>
    <message id="coordUse">
        <source>Use %1</source>
        <translation>%1 kullan</translation>
    </message>
    <message id="coordZoneOf">
        <source>time zone of %1</source>
        <translation>%1 saat dilimi</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message id="current">
        <source>Current</source>
        <translation>Mevcut konum</translation>
    </message>
    <message id="cycleDone">
        <source>Cycle complete — count reset</source>
        <translation>Tur tamamlandı — sayaç sıfırlandı</translation>
    </message>
    <message id="cyclesCompleted" numerus="yes">
        <source>%n cycles completed</source>
        <translation>
            <numerusform>%n tur tamamlandı</numerusform>
        </translation>
    </message>
    <message id="detectNetwork">
        <source>detect from network</source>
        <translation>ağdan algıla</translation>
    </message>
    <message id="duaAfter2">
        <source>Dua after Adhan</source>
        <translation>Ezan sonrası dua</translation>
    </message>
    <message id="duaTitle">
        <source>Daily Dua</source>
        <translation>Günlük Dualar</translation>
    </message>
    <message id="exitApp">
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message id="exitAppConfirm">
        <source>Quit Noorvale? Prayer reminders will stop until you reopen it.</source>
        <translation>Noorvale kapatılsın mı? Yeniden açana kadar namaz hatırlatıcıları duracak.</translation>
    </message>
    <message id="fasting">
        <source>Fasting · Mon &amp; Thu</source>
        <translation>Oruç · Pzt ve Per</translation>
    </message>
    <message id="greeting">
        <source>Assalamu alaikum</source>
        <translation>Esselamü aleyküm</translation>
    </message>
    <message id="guidesTitle">
        <source>Islamic Guides</source>
        <translation>İslami Rehberler</translation>
    </message>
    <message id="highLatHint">
        <source>Sets Fajr and Isha where the sky stays light (above about 48° in summer).</source>
        <translation>Gökyüzünün aydınlık kaldığı yerlerde (yazın yaklaşık 48°&apos;nin üzerinde) sabah ve yatsıyı belirler.</translation>
    </message>
    <message id="highLatLbl">
        <source>High-latitude rule</source>
        <translation>Yüksek enlem kuralı</translation>
    </message>
    <message id="hijriAdjustHint">
        <source>Where the new moon is sighted locally, move the Hijri date by a day or two.</source>
        <translation>Hilalin yerel olarak gözlendiği yerlerde Hicri tarihi bir veya iki gün kaydırın.</translation>
    </message>
    <message id="hijriAdjustLbl">
        <source>Hijri date adjustment</source>
        <translation>Hicri tarih düzeltmesi</translation>
    </message>
    <message id="hijriAdjustNone">
        <source>None (Umm al-Qura)</source>
        <translation>Yok (Ümmü&apos;l-Kurâ)</translation>
    </message>
    <message id="hlAuto">
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message id="hlMiddle">
        <source>Middle of the night</source>
        <translation>Gecenin yarısı</translation>
    </message>
    <message id="hlSeventh">
        <source>Seventh of the night</source>
        <translation>Gecenin yedide biri</translation>
    </message>
    <message id="hlTwilight">
        <source>Twilight angle</source>
        <translation>Alacakaranlık açısı</translation>
    </message>
    <message id="hour24">
        <source>24-hour clock</source>
        <translation>24 saat biçimi</translation>
    </message>
    <message id="hoursShort" numerus="yes">
        <source>%n h</source>
        <translation>
            <numerusform>%n sa</numerusform>
        </translation>
    </message>
    <message id="imsak">
        <source>Imsak</source>
        <translation>İmsak</translation>
    </message>
    <message id="iqamahAt">
        <source>Iqamah %1</source>
        <translation>Kamet %1</translation>
    </message>
    <message id="jumuah">
        <source>Jumu&apos;ah</source>
        <translation>Cuma</translation>
    </message>
    <message id="lastThird">
        <source>Last third of the night</source>
        <translation>Gecenin son üçte biri</translation>
    </message>
    <message id="lblAdhanSettings">
        <source>ADHAN</source>
        <translation>EZAN</translation>
    </message>
    <message id="lblAdjust">
        <source>MINUTE ADJUSTMENTS</source>
        <translation>DAKİKA AYARLARI</translation>
    </message>
    <message id="lblLanguage">
        <source>LANGUAGE</source>
        <translation>DİL</translation>
    </message>
    <message id="lblLocation">
        <source>LOCATION</source>
        <translation>KONUM</translation>
    </message>
    <message id="lblMadhab">
        <source>ASR (MADHAB)</source>
        <translation>İKİNDİ (MEZHEP)</translation>
    </message>
    <message id="lblMethod">
        <source>CALCULATION METHOD</source>
        <translation>HESAPLAMA YÖNTEMİ</translation>
    </message>
    <message id="lblTheme">
        <source>THEME</source>
        <translation>TEMA</translation>
    </message>
    <message id="lblTimeFormat">
        <source>TIME FORMAT</source>
        <translation>SAAT BİÇİMİ</translation>
    </message>
    <message id="manyDays" numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n gün</numerusform>
        </translation>
    </message>
    <message id="methodFreeNote">
        <source>All methods are free — pick what your local mosque follows.</source>
        <translation>Tüm yöntemler ücretsizdir — bölgenizdeki caminin uyduğu yöntemi seçin.</translation>
    </message>
    <message id="methodLbl">
        <source>Method</source>
        <translation>Yöntem</translation>
    </message>
    <message id="middleNight">
        <source>Middle of the night</source>
        <translation>Gecenin yarısı</translation>
    </message>
    <message id="minimizeApp">
        <source>Minimize</source>
        <translation>Küçült</translation>
    </message>
    <message id="minutesShort" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n dk</numerusform>
        </translation>
    </message>
    <message id="monthly">
        <source>Monthly</source>
        <translation>Aylık</translation>
    </message>
    <message id="muteCardFajr">
        <source>Until Fajr</source>
        <translation>Sabah ezanına kadar</translation>
    </message>
    <message id="muteCardHour">
        <source>For 1 hour</source>
        <translation>1 saat</translation>
    </message>
    <message id="muteCardLbl">
        <source>Mute the adhan</source>
        <translation>Ezanı sustur</translation>
    </message>
    <message id="muteCardTomorrowFajr">
        <source>Until tomorrow&apos;s Fajr</source>
        <translation>Yarınki sabah ezanına kadar</translation>
    </message>
    <message id="muteFajr">
        <source>Mute the adhan until Fajr</source>
        <translation>Ezanı sabah ezanına kadar sustur</translation>
    </message>
    <message id="muteHour">
        <source>Mute the adhan for 1 hour</source>
        <translation>Ezanı 1 saat sustur</translation>
    </message>
    <message id="muteTomorrowFajr">
        <source>Mute the adhan until tomorrow&apos;s Fajr</source>
        <translation>Ezanı yarınki sabah ezanına kadar sustur</translation>
    </message>
    <message id="mutedUntil">
        <source>Adhan muted until %1</source>
        <translation>Ezan %1 saatine kadar sessiz</translation>
    </message>
    <message id="nameOfAllahHint">
        <source>Click for another name →</source>
        <translation>Başka bir isim için tıklayın →</translation>
    </message>
    <message id="nameOfAllahTitle">
        <source>Name of Allah</source>
        <translation>Esmaül Hüsna</translation>
    </message>
    <message id="navCalendar">
        <source>Calendar</source>
        <translation>Takvim</translation>
    </message>
    <message id="navDashboard">
        <source>Dashboard</source>
        <translation>Ana Sayfa</translation>
    </message>
    <message id="navDua">
        <source>Daily Dua</source>
        <translation>Günlük Dua</translation>
    </message>
    <message id="navGuides">
        <source>Guides</source>
        <translation>Rehberler</translation>
    </message>
    <message id="navPrayers">
        <source>Prayers</source>
        <translation>Namazlar</translation>
    </message>
    <message id="navRamadan">
        <source>Ramadan</source>
        <translation>Ramazan</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="navTasbih">
        <source>Tasbih</source>
        <translation>Tesbih</translation>
    </message>
    <message id="navTools">
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message id="next">
        <source>NEXT</source>
        <translation>SIRADAKİ</translation>
    </message>
    <message id="nextVerse">
        <source>Next verse ↻</source>
        <translation>Sonraki ayet ↻</translation>
    </message>
    <message id="notify5">
        <source>Desktop notification 5 min before</source>
        <translation>5 dk önce masaüstü bildirimi</translation>
    </message>
    <message id="of">
        <source>of</source>
        <translation>/</translation>
    </message>
    <message id="playAdhan">
        <source>Play Adhan at prayer time</source>
        <translation>Namaz vaktinde ezan okunsun</translation>
    </message>
    <message id="prayersTitle">
        <source>Daily Prayers</source>
        <translation>Günlük Namazlar</translation>
    </message>
    <message id="printCalendar">
        <source>Print calendar</source>
        <translation>Takvimi yazdır</translation>
    </message>
    <message id="qiblahSub">
        <source>From your location</source>
        <translation>Konumunuza göre</translation>
    </message>
    <message id="qiblahTitle">
        <source>Qiblah</source>
        <translation>Kıble</translation>
    </message>
    <message id="ramadanTitle">
        <source>Ramadan Countdown</source>
        <translation>Ramazan Geri Sayımı</translation>
    </message>
    <message id="remAdhan">
        <source>Full adhan</source>
        <translation>Tam ezan</translation>
    </message>
    <message id="remAlert">
        <source>At prayer time</source>
        <translation>Namaz vaktinde</translation>
    </message>
    <message id="remAthanOff">
        <source>“%1” is off: adhan and chime give a notification only.</source>
        <translation>“%1” kapalı: ezan ve zil yerine yalnızca bildirim gelir.</translation>
    </message>
    <message id="remChime">
        <source>Short chime</source>
        <translation>Kısa zil sesi</translation>
    </message>
    <message id="remFadeIn">
        <source>Fade the adhan in over 10 seconds</source>
        <translation>Ezanın sesi 10 saniyede yavaşça yükselsin</translation>
    </message>
    <message id="remFajrVoice">
        <source>Fajr voice</source>
        <translation>Sabah ezanı sesi</translation>
    </message>
    <message id="remIqamah">
        <source>Iqamah after adhan (min)</source>
        <translation>Ezandan sonra kamet (dk)</translation>
    </message>
    <message id="remIqamahLead">
        <source>Notice before the iqamah</source>
        <translation>Kametten önce bildirim</translation>
    </message>
    <message id="remJumuah">
        <source>Friday&apos;s Dhuhr is Jumu&apos;ah</source>
        <translation>Cuma günü öğle namazı Cuma namazıdır</translation>
    </message>
    <message id="remJumuahLead">
        <source>Jumu&apos;ah notice</source>
        <translation>Cuma namazı bildirimi</translation>
    </message>
    <message id="remLeads">
        <source>Notify before (min)</source>
        <translation>Önceden bildir (dk)</translation>
    </message>
    <message id="remMinutes" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n dk</numerusform>
        </translation>
    </message>
    <message id="remNone">
        <source>Nothing</source>
        <translation>Hiçbir şey</translation>
    </message>
    <message id="remNotify">
        <source>Notification only</source>
        <translation>Yalnızca bildirim</translation>
    </message>
    <message id="remNotifyOff">
        <source>“%1” is off: no notice before a prayer or its iqamah.</source>
        <translation>“%1” kapalı: namazdan ve kametten önce bildirim gelmez.</translation>
    </message>
    <message id="remOff">
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message id="remSameVoice">
        <source>Same as the other prayers</source>
        <translation>Diğer namazlarla aynı</translation>
    </message>
    <message id="remSub">
        <source>Notices before each prayer, and what happens at its time. Changes apply at once.</source>
        <translation>Her namazdan önce bildirimler ve vaktinde ne olacağı. Değişiklikler hemen uygulanır.</translation>
    </message>
    <message id="remTitle">
        <source>REMINDERS</source>
        <translation>HATIRLATICILAR</translation>
    </message>
    <message id="resetCount">
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message id="resumeAdhan">
        <source>Resume</source>
        <translation>Devam ettir</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message id="savePdf">
        <source>Save as PDF…</source>
        <translation>PDF olarak kaydet…</translation>
    </message>
    <message id="searchOnline">
        <source>Search cities online</source>
        <translation>Şehirleri çevrimiçi ara</translation>
    </message>
    <message id="secDisplay">
        <source>DISPLAY</source>
        <translation>GÖRÜNÜM</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="sinceLbl">
        <source>Show how long ago the prayer began</source>
        <translation>Namaz vaktinin ne kadar önce girdiğini göster</translation>
    </message>
    <message id="startAtLogin">
        <source>Start Noorvale when I log in</source>
        <translation>Oturum açtığımda Noorvale’i başlat</translation>
    </message>
    <message id="statusAdhan">
        <source>Adhan</source>
        <translation>Ezan</translation>
    </message>
    <message id="statusNotify">
        <source>Notifications</source>
        <translation>Bildirimler</translation>
    </message>
    <message id="statusTitle">
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message id="statusVerses">
        <source>Verses</source>
        <translation>Ayetler</translation>
    </message>
    <message id="stopAdhan">
        <source>Stop adhan</source>
        <translation>Ezanı durdur</translation>
    </message>
    <message id="sunnah">
        <source>Sunnah</source>
        <translation>Sünnet</translation>
    </message>
    <message id="sunnahHint">
        <source>The middle and the last third of the night, and Imsak (10 minutes before Fajr) in Ramadan.</source>
        <translation>Gecenin yarısı ve son üçte biri, Ramazan&apos;da da imsak (sabahtan 10 dakika önce).</translation>
    </message>
    <message id="sunnahLbl">
        <source>Show the night&apos;s Sunnah times</source>
        <translation>Gecenin sünnet vakitlerini göster</translation>
    </message>
    <message id="supportBody">
        <source>Noorvale is completely free — every feature, every reciter, always. If you&apos;d like to support development, an optional one-time contribution is welcome.</source>
        <translation>Noorvale tamamen ücretsizdir — tüm özellikler, tüm müezzinler, her zaman. Geliştirilmesine destek olmak isterseniz, isteğe bağlı tek seferlik bir katkı memnuniyetle karşılanır.</translation>
    </message>
    <message id="supportBtn">
        <source>Support the Work</source>
        <translation>Destek Olun</translation>
    </message>
    <message id="supportNote">
        <source>Optional · one-time · never required</source>
        <translation>İsteğe bağlı · tek seferlik · asla zorunlu değil</translation>
    </message>
    <message id="supportTitle">
        <source>SUPPORT THE WORK</source>
        <translation>PROJEYE DESTEK OLUN</translation>
    </message>
    <message id="tapSound">
        <source>Tap sound</source>
        <translation>Tıklama sesi</translation>
    </message>
    <message id="tasbihHint">
        <source>Click the circle, or press Space</source>
        <translation>Daireye tıklayın veya Boşluk tuşuna basın</translation>
    </message>
    <message id="tasbihTitle">
        <source>Tasbih counter</source>
        <translation>Tesbih sayacı</translation>
    </message>
    <message id="textSizeLbl">
        <source>Text size</source>
        <translation>Metin boyutu</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message id="themeGreen">
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message id="thisMonth">
        <source>This month</source>
        <translation>Bu ay</translation>
    </message>
    <message id="timeZone">
        <source>Time zone</source>
        <translation>Saat dilimi</translation>
    </message>
    <message id="todaysPrayers">
        <source>Today&apos;s prayers</source>
        <translation>Bugünkü vakitler</translation>
    </message>
    <message id="toolsTitle">
        <source>Islamic Tools</source>
        <translation>İslami Araçlar</translation>
    </message>
    <message id="trayInHours" numerus="yes">
        <source>in %n h</source>
        <translation>
            <numerusform>%n sa sonra</numerusform>
        </translation>
    </message>
    <message id="trayInHoursMin" numerus="yes">
        <source>in %n h %2 min</source>
        <translation>
            <numerusform>%n sa %2 dk sonra</numerusform>
        </translation>
    </message>
    <message id="trayInMin" numerus="yes">
        <source>in %n min</source>
        <translation>
            <numerusform>%n dk sonra</numerusform>
        </translation>
    </message>
    <message id="trayNote">
        <source>Closing the window keeps Noorvale running in the system tray.</source>
        <translation>Pencereyi kapatsanız da Noorvale sistem tepsisinde çalışmaya devam eder.</translation>
    </message>
    <message id="verseTitle">
        <source>Verse of the moment</source>
        <translation>Anın ayeti</translation>
    </message>
    <message id="viewMonthly">
        <source>View monthly calendar →</source>
        <translation>Aylık takvimi görüntüle →</translation>
    </message>
    <message id="youtubeChannel">
        <source>YouTube channel</source>
        <translation>YouTube kanalı</translation>
    </message>
    <message id="notifyOn">
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message id="notifyOff">
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message id="athanOn">
        <source>Auto at prayer</source>
        <translation>Vakitte otomatik</translation>
    </message>
    <message id="athanOff">
        <source>Manual only</source>
        <translation>Sadece manuel</translation>
    </message>
    <message id="searching">
        <source>Searching…</source>
        <translation>Aranıyor…</translation>
    </message>
    <message id="detecting">
        <source>Detecting…</source>
        <translation>Konum belirleniyor…</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="adhanYours">
        <source>• yours</source>
        <translation>• sizin</translation>
    </message>
    <message id="adhanPlaysOwn">
        <source>%1 plays your recording</source>
        <translation>%1 sizin kaydınızı çalar</translation>
    </message>
    <message id="adhanPlaysBuiltIn">
        <source>%1 plays the built-in recording</source>
        <translation>%1 yerleşik kaydı çalar</translation>
    </message>
    <message id="adhanUseOwn">
        <source>Use my own recording…</source>
        <translation>Kendi kaydımı kullan…</translation>
    </message>
    <message id="adhanResetOwn">
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message id="ramadanNote">
        <source>Estimated from the tabular calendar — confirm with your local mosque.</source>
        <translation>Hesabi takvime göre tahmindir — yerel caminizden teyit edin.</translation>
    </message>
    <message id="rmdUnitDays" numerus="yes">
        <source>Days</source>
        <translation>
            <numerusform>Gün</numerusform>
        </translation>
    </message>
    <message id="rmdUnitHours" numerus="yes">
        <source>Hours</source>
        <translation>
            <numerusform>Saat</numerusform>
        </translation>
    </message>
    <message id="rmdUnitMins" numerus="yes">
        <source>Min</source>
        <translation>
            <numerusform>Dk</numerusform>
        </translation>
    </message>
    <message id="rmdUnitSecs" numerus="yes">
        <source>Sec</source>
        <translation>
            <numerusform>Sn</numerusform>
        </translation>
    </message>
    <message id="duaSearch">
        <source>Search by situation…</source>
        <translation>Duruma göre arayın…</translation>
    </message>
    <message id="guidesNote">
        <source>General overviews — madhabs differ on some details.</source>
        <translation>Genel bakışlar — mezhepler bazı ayrıntılarda farklıdır.</translation>
    </message>
    <message id="prayersNote">
        <source>A rak&apos;ah reference — schools of thought differ on some voluntary-prayer details.</source>
        <translation>Rekât rehberi — mezhepler nafile namazların bazı ayrıntılarında farklı görüştedir.</translation>
    </message>
    <message id="toolZakat">
        <source>Zakat</source>
        <translation>Zekât</translation>
    </message>
    <message id="toolHijri">
        <source>Hijri</source>
        <translation>Hicri</translation>
    </message>
    <message id="toolAge">
        <source>Age</source>
        <translation>Yaş</translation>
    </message>
    <message id="toolQibla">
        <source>Qibla</source>
        <translation>Kıble</translation>
    </message>
    <message id="zakatCash">
        <source>Cash &amp; savings</source>
        <translation>Nakit ve birikim</translation>
    </message>
    <message id="zakatGold">
        <source>Gold/silver value</source>
        <translation>Altın/gümüş değeri</translation>
    </message>
    <message id="zakatInvest">
        <source>Investments</source>
        <translation>Yatırımlar</translation>
    </message>
    <message id="zakatLiab">
        <source>Liabilities due now</source>
        <translation>Vadesi gelen borçlar</translation>
    </message>
    <message id="zakatNisab">
        <source>Today&apos;s Nisab value</source>
        <translation>Bugünkü nisap değeri</translation>
    </message>
    <message id="toolCalculate">
        <source>Calculate</source>
        <translation>Hesapla</translation>
    </message>
    <message id="hijriToday">
        <source>Today&apos;s date</source>
        <translation>Bugünün tarihi</translation>
    </message>
    <message id="hijriFromGregorian">
        <source>Gregorian date to Hijri</source>
        <translation>Miladi tarihten Hicri&apos;ye</translation>
    </message>
    <message id="ageBirth">
        <source>Date of birth</source>
        <translation>Doğum tarihi</translation>
    </message>
    <message id="qiblaUsesLocation">
        <source>Uses your saved location from Settings.</source>
        <translation>Ayarlar&apos;da kayıtlı konumunuzu kullanır.</translation>
    </message>
    <message id="qiblaCalc">
        <source>Calculate distance</source>
        <translation>Mesafeyi hesapla</translation>
    </message>
    <message id="tipChangeMethod">
        <source>Change calculation method</source>
        <translation>Hesaplama yöntemini değiştir</translation>
    </message>
    <message id="tipChangeAsr">
        <source>Change Asr calculation</source>
        <translation>İkindi hesabını değiştir</translation>
    </message>
    <message id="tipManualAdjust">
        <source>Manual adjustment</source>
        <translation>Elle düzeltme</translation>
    </message>
    <message id="tipReciterFor">
        <source>Reciter for this prayer</source>
        <translation>Bu vakit için müezzin</translation>
    </message>
    <message id="qiblahFromNorth">
        <source>from true north</source>
        <translation>coğrafi kuzeyden</translation>
    </message>
    <message id="qiblahToMakkah">
        <source>to Makkah</source>
        <translation>Mekke&apos;ye</translation>
    </message>
    <message id="cityPlaceholder">
        <source>Search any city…</source>
        <translation>Herhangi bir şehir arayın…</translation>
    </message>
    <message id="a11yCloseNotice">
        <source>Close this notice</source>
        <translation>Bu bildirimi kapat</translation>
    </message>
    <message id="tipChangeLocation">
        <source>Change location</source>
        <translation>Konumu değiştir</translation>
    </message>
    <message id="makruhHint">
        <source>Voluntary prayer is disliked from sunrise until the sun has risen a spear&apos;s length, in the minutes before Dhuhr when the sun stands at its height (zawal), and from the sun&apos;s yellowing until sunset; it is disliked as well after one has prayed Fajr, until sunrise, and after Asr, until sunset. Duha (Ishraq) runs from the end of the first window to the zawal. None of these is announced.</source>
        <translation>Nafile namaz; güneş doğduktan bir mızrak boyu yükselene kadar, Öğleden önce güneşin tepede durduğu dakikalarda (zeval) ve güneşin sararmasından batışına kadar mekruhtur; sabah namazını kıldıktan sonra güneş doğana kadar ve İkindiden sonra güneş batana kadar da mekruhtur. Kuşluk (işrak) vakti ilk vaktin bitiminden zevale kadardır. Bunların hiçbiri duyurulmaz.</translation>
    </message>
    <message id="secDay">
        <source>PRAYER WINDOWS AND FASTING</source>
        <translation>NAMAZ VAKİTLERİ VE ORUÇ</translation>
    </message>
    <message id="makruhLbl">
        <source>Show the disliked (makruh) times and Duha on the dashboard</source>
        <translation>Kerahat vakitlerini ve kuşluk vaktini Ana Sayfa&apos;da göster</translation>
    </message>
    <message id="makruhSunriseLbl">
        <source>After sunrise</source>
        <translation>Güneş doğduktan sonra</translation>
    </message>
    <message id="makruhZawalLbl">
        <source>Before Dhuhr (zawal)</source>
        <translation>Öğleden önce (zeval)</translation>
    </message>
    <message id="makruhSunsetLbl">
        <source>Before sunset</source>
        <translation>Güneş batmadan önce</translation>
    </message>
    <message id="timeLeftLbl">
        <source>Show the time left in the current prayer (“Fajr ends in 32 min”)</source>
        <translation>Şimdiki namaz vaktinden kalan süreyi göster (“İmsak vaktinin bitmesine 32 dk”)</translation>
    </message>
    <message id="timeLeftHint">
        <source>Fajr&apos;s time ends at sunrise, Dhuhr&apos;s at Asr, Asr&apos;s at sunset, Maghrib&apos;s at Isha, and Isha&apos;s as chosen below.</source>
        <translation>İmsak vakti güneş doğunca, Öğle İkindi girince, İkindi güneş batınca, Akşam Yatsı girince, Yatsı ise aşağıda seçildiği gibi biter.</translation>
    </message>
    <message id="ishaEndsLbl">
        <source>Isha&apos;s time ends</source>
        <translation>Yatsı vakti biter</translation>
    </message>
    <message id="ishaEndsMiddle">
        <source>At the middle of the night</source>
        <translation>Gecenin yarısında</translation>
    </message>
    <message id="ishaEndsFajr">
        <source>At Fajr</source>
        <translation>İmsak vaktinde</translation>
    </message>
    <message id="endsLeadLbl">
        <source>Notice before a prayer&apos;s time runs out</source>
        <translation>Namaz vakti çıkmadan önce bildirim</translation>
    </message>
    <message id="suhoorLbl">
        <source>Suhoor notice in Ramadan, before Fajr by</source>
        <translation>Ramazan&apos;da sahur bildirimi, İmsak vaktinden önce</translation>
    </message>
    <message id="iftarLbl">
        <source>Iftar notice in Ramadan at Maghrib, with the dua for breaking the fast</source>
        <translation>Ramazan&apos;da Akşam vaktinde iftar bildirimi, iftar duasıyla</translation>
    </message>
    <message id="sunnahFastsLbl">
        <source>The same on the sunnah fasts</source>
        <translation>Aynısı sünnet oruç günlerinde de</translation>
    </message>
    <message id="sunnahFastsHint">
        <source>Mondays and Thursdays, the 13th to 15th of each Hijri month, the day of Arafah and Ashura; never on the two Eids or the days of Tashriq. The days of Ramadan follow the Hijri date with your adjustment.</source>
        <translation>Pazartesi ve Perşembe günleri, her hicri ayın 13–15&apos;i, Arefe günü ve Aşure; iki bayramda ve teşrik günlerinde asla. Ramazan günleri düzeltmenizle birlikte hicri tarihe göredir.</translation>
    </message>
    <message id="makruhUntil">
        <source>Makruh until %1</source>
        <translation>Kerahat vakti bitişi %1</translation>
    </message>
    <message id="duhaUntil">
        <source>Duha until %1</source>
        <translation>Kuşluk vakti bitişi %1</translation>
    </message>
    <message id="makruhFrom">
        <source>Makruh from %1</source>
        <translation>Kerahat vakti başlangıcı %1</translation>
    </message>
    <message id="duhaFrom">
        <source>Duha from %1</source>
        <translation>Kuşluk vakti başlangıcı %1</translation>
    </message>
    <message id="endsIn">
        <source>%1 ends in %2</source>
        <translation>%1 vaktinin bitmesine %2</translation>
    </message>
    <message id="secDesktop">
        <source>DESKTOP</source>
        <translation>MASAÜSTÜ</translation>
    </message>
    <message id="travelLbl">
        <source>When my computer&apos;s time zone changes, offer that zone&apos;s city</source>
        <translation>Bilgisayarın saat dilimi değişince o dilimin şehrini öner</translation>
    </message>
    <message id="travelHint">
        <source>Asked once for each zone; the place changes only when you say so.</source>
        <translation>Her dilim için bir kez sorulur; konum yalnızca siz isterseniz değişir.</translation>
    </message>
    <message id="quietLbl">
        <source>While do-not-disturb is on</source>
        <translation>Rahatsız etme açıkken</translation>
    </message>
    <message id="quietHint">
        <source>The prayer&apos;s notification still goes to the notification centre.</source>
        <translation>Namaz bildirimi yine bildirim merkezine gider.</translation>
    </message>
    <message id="micLbl">
        <source>A short chime instead of the adhan while a microphone is in use (a call, a recording)</source>
        <translation>Mikrofon kullanılırken (arama, kayıt) ezan yerine kısa bir zil sesi</translation>
    </message>
    <message id="liveCalLbl">
        <source>Keep a calendar file of the next 60 days</source>
        <translation>Önümüzdeki 60 günün takvim dosyasını tut</translation>
    </message>
    <message id="liveCalMinutesLbl">
        <source>Length of each event</source>
        <translation>Her etkinliğin süresi</translation>
    </message>
    <message id="liveCalHint">
        <source>Subscribe to it once in your calendar program (GNOME Calendar, Thunderbird, Evolution, khal); it stays current and nothing leaves your computer: %1</source>
        <translation>Takvim programınızda (GNOME Calendar, Thunderbird, Evolution, khal) bir kez abone olun; güncel kalır ve bilgisayarınızdan hiçbir şey çıkmaz: %1</translation>
    </message>
    <message id="offlineLbl">
        <source>Work offline</source>
        <translation>Çevrimdışı çalış</translation>
    </message>
    <message id="offlineHint">
        <source>Nothing is sent: no verse service, no online city search, no network detection. The built-in Quran text and city list serve instead.</source>
        <translation>Hiçbir şey gönderilmez: ayet hizmeti, çevrimiçi şehir arama ve ağdan konum algılama yok. Yerleşik Kur’an metni ve şehir listesi kullanılır.</translation>
    </message>
    <message id="travelAsk">
        <source>Your computer is now on %1 time. Use %2 for prayer times?</source>
        <translation>Bilgisayarınız artık %1 saatinde. Namaz vakitleri için %2 kullanılsın mı?</translation>
    </message>
    <message id="travelUse">
        <source>Use %1</source>
        <translation>%1 kullan</translation>
    </message>
    <message id="travelKeep">
        <source>Keep %1</source>
        <translation>%1 kalsın</translation>
    </message>
    <message id="quietIgnore">
        <source>Play the adhan all the same</source>
        <translation>Ezanı yine de çal</translation>
    </message>
    <message id="quietChime">
        <source>A short chime instead</source>
        <translation>Yerine kısa bir zil sesi</translation>
    </message>
    <message id="quietSilence">
        <source>Silence (the notification only)</source>
        <translation>Sessiz (yalnızca bildirim)</translation>
    </message>
    <message id="digitsLbl">
        <source>Digits</source>
        <translation>Rakamlar</translation>
    </message>
    <message id="timesFollow">
        <source>Times follow: %1</source>
        <translation>Vakitler şuna göre: %1</translation>
    </message>
    <message id="customAngles">
        <source>Custom angles: %1</source>
        <translation>Özel açılar: %1</translation>
    </message>
    <message id="mosqueTitle">
        <source>Match my mosque&apos;s timetable</source>
        <translation>Camimin vakit çizelgesini eşleştir</translation>
    </message>
    <message id="mosqueIntro">
        <source>Paste your mosque&apos;s timetable (copied from a spreadsheet, or a CSV file) whose first line names the columns date, fajr, sunrise, dhuhr, asr, maghrib and isha, with dates as YYYY-MM-DD. Iqamah columns such as isha_iqamah, or a second line of times beneath a date, become fixed iqamah times.</source>
        <translation>Caminizin vakit çizelgesini yapıştırın (bir elektronik tablodan kopyalanmış ya da bir CSV dosyası): ilk satırı date, fajr, sunrise, dhuhr, asr, maghrib ve isha sütunlarını adlandırsın, tarihler YYYY-MM-DD biçiminde olsun. isha_iqamah gibi kamet sütunları ya da bir tarihin altındaki ikinci vakit satırı sabit kamet vakitleri olur.</translation>
    </message>
    <message id="mosqueOpenFile">
        <source>Open a file…</source>
        <translation>Dosya aç…</translation>
    </message>
    <message id="mosqueName">
        <source>The mosque&apos;s name, as the dashboard should show it</source>
        <translation>Caminin adı, ana sayfada görüneceği gibi</translation>
    </message>
    <message id="mosqueText">
        <source>The timetable&apos;s text</source>
        <translation>Çizelgenin metni</translation>
    </message>
    <message id="mosqueFit">
        <source>Match</source>
        <translation>Eşleştir</translation>
    </message>
    <message id="mosqueFound">
        <source>SETTINGS FOUND</source>
        <translation>BULUNAN AYARLAR</translation>
    </message>
    <message id="mosqueAgree" numerus="yes">
        <source>%1 of %n times agree within a minute</source>
        <translation>
            <numerusform>%n vakitten %1 tanesi bir dakika içinde tutuyor</numerusform>
        </translation>
    </message>
    <message id="mosqueIqamahFound" numerus="yes">
        <source>%n iqamah times in the table: they become fixed iqamah times too</source>
        <translation>
            <numerusform>Çizelgede %n kamet vakti var: bunlar da sabit kamet vakti olur</numerusform>
        </translation>
    </message>
    <message id="mosqueTable">
        <source>The timetable as published</source>
        <translation>Yayımlandığı hâliyle çizelge</translation>
    </message>
    <message id="mosqueWillSay">
        <source>The dashboard will say: Times follow: %1</source>
        <translation>Ana sayfada yazacak: Vakitler şuna göre: %1</translation>
    </message>
    <message id="mosqueUse">
        <source>Use these settings</source>
        <translation>Bu ayarları kullan</translation>
    </message>
    <message id="mosqueRestore">
        <source>Restore my previous settings</source>
        <translation>Önceki ayarlarımı geri yükle</translation>
    </message>
    <message id="mosqueIqamahTitle">
        <source>FIXED IQAMAH TIMES</source>
        <translation>SABİT KAMET VAKİTLERİ</translation>
    </message>
    <message id="mosqueIqamahHint">
        <source>The mosque&apos;s iqamah clock times by date range; where ranges overlap, the one added last counts. A time before its prayer&apos;s adhan or after its time is shown on the card and not used.</source>
        <translation>Caminin kamet saatleri tarih aralığına göre; aralıklar çakıştığında en son eklenen geçerlidir. Namazının ezanından önceki ya da vaktinden sonraki bir saat kartta gösterilir ve kullanılmaz.</translation>
    </message>
    <message id="mosqueRemove">
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message id="mosqueRemoveRange">
        <source>Remove the iqamah times from %1 to %2</source>
        <translation>%1 – %2 arası kamet vakitlerini kaldır</translation>
    </message>
    <message id="mosqueFrom">
        <source>From (YYYY-MM-DD)</source>
        <translation>Başlangıç (YYYY-MM-DD)</translation>
    </message>
    <message id="mosqueTo">
        <source>To (YYYY-MM-DD)</source>
        <translation>Bitiş (YYYY-MM-DD)</translation>
    </message>
    <message id="colIqamah">
        <source>%1 iqamah</source>
        <translation>%1 kameti</translation>
    </message>
    <message id="mosqueAdd">
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message id="mosqueAddRange">
        <source>Add the iqamah times</source>
        <translation>Kamet vakitlerini ekle</translation>
    </message>
    <message id="mosqueOpen">
        <source>Match my mosque&apos;s timetable…</source>
        <translation>Camimin vakit çizelgesini eşleştir…</translation>
    </message>
    <message id="timesSourceName">
        <source>%1 timetable, %2</source>
        <translation>%1 vakit çizelgesi, %2</translation>
    </message>
    <message id="mosqueDefaultName">
        <source>My mosque</source>
        <translation>Camim</translation>
    </message>
</context>
</TS>
