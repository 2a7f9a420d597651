<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="languageName">
        <source>English</source>
        <extracomment>The language&apos;s own name in the language selector, as its speakers write it.</extracomment>
        <translation>Français</translation>
    </message>
    <message id="a11yAdjEarlier">
        <source>%1: one minute earlier</source>
        <translation>%1&#xa0;: une minute plus tôt</translation>
    </message>
    <message id="a11yAdjLater">
        <source>%1: one minute later</source>
        <translation>%1&#xa0;: une minute plus tard</translation>
    </message>
    <message id="a11yAdjust">
        <source>%1 adjustment (minutes)</source>
        <translation>Ajustement de %1 (minutes)</translation>
    </message>
    <message id="a11yChooseDate">
        <source>Choose a date</source>
        <translation>Choisir une date</translation>
    </message>
    <message id="a11yCity">
        <source>Search for a city</source>
        <translation>Rechercher une ville</translation>
    </message>
    <message id="a11yClose">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="a11yCountdown">
        <source>%1 in %2</source>
        <translation>%1 dans %2</translation>
    </message>
    <message id="a11yHours" numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message id="a11yIsNext">
        <source>%1, %2, next</source>
        <translation>%1, %2, suivante</translation>
    </message>
    <message id="a11yLeadFor" numerus="yes">
        <source>Notify %n min before %2</source>
        <translation>
            <numerusform>Prévenir %n&#xa0;min avant %2</numerusform>
            <numerusform>Prévenir %n&#xa0;min avant %2</numerusform>
        </translation>
    </message>
    <message id="a11yMinutes" numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message id="a11yMute">
        <source>Mute %1</source>
        <translation>Mettre %1 en sourdine</translation>
    </message>
    <message id="a11yNameOfAllah">
        <source>Click for another name of Allah</source>
        <translation>Cliquer pour un autre nom d’Allah</translation>
    </message>
    <message id="a11yNav">
        <source>Navigation</source>
        <translation>Menu de navigation</translation>
    </message>
    <message id="a11yNextMonth">
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message id="a11yPlay">
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
    <message id="a11yPrevMonth">
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message id="a11ySeconds" numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message id="a11yStop">
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message id="a11yVoiceFor">
        <source>Voice for %1</source>
        <translation>Voix pour %1</translation>
    </message>
    <message id="a11yVolume">
        <source>Adhan volume</source>
        <translation>Volume de l’adhan</translation>
    </message>
    <message id="addIcs">
        <source>Add to calendar (.ics)…</source>
        <translation>Ajouter au calendrier (.ics)…</translation>
    </message>
    <message id="adhanSub">
        <source>Plays automatically at each prayer. Choose a reciter and preview.</source>
        <translation>L’adhan retentit automatiquement à chaque prière. Choisissez un muezzin et écoutez un extrait.</translation>
    </message>
    <message id="adjustSub">
        <source>— sync with your masjid</source>
        <translation>— alignez-vous sur votre mosquée</translation>
    </message>
    <message id="asrLbl">
        <source>Asr</source>
        <translation>Asr</translation>
    </message>
    <message id="ayyam">
        <source>Ayyam al-Beed (13–15)</source>
        <translation>Jours blancs (13–15)</translation>
    </message>
    <message id="beganAgo">
        <source>%1 began %2 ago</source>
        <translation>%1 a commencé il y a %2</translation>
    </message>
    <message id="beganNow">
        <source>%1 began just now</source>
        <translation>%1 vient de commencer</translation>
    </message>
    <message id="byMiddle">
        <source>%1 by middle of the night</source>
        <translation>%1 selon le milieu de la nuit</translation>
    </message>
    <message id="byRuleTip">
        <source>Here the sky does not get dark enough for the method&apos;s angle, so this time follows the high-latitude rule.</source>
        <translation>Ici, le ciel ne s’assombrit pas assez pour l’angle de la méthode&#xa0;: cet horaire suit la règle des hautes latitudes.</translation>
    </message>
    <message id="bySeventh">
        <source>%1 by seventh of the night</source>
        <translation>%1 selon le septième de la nuit</translation>
    </message>
    <message id="byTwilight">
        <source>%1 by twilight angle</source>
        <translation>%1 selon l’angle du crépuscule</translation>
    </message>
    <message id="calModalTitle">
        <source>Monthly prayer calendar</source>
        <translation>Calendrier mensuel des prières</translation>
    </message>
    <message id="calTitle">
        <source>Islamic calendar</source>
        <translation>Calendrier hégirien</translation>
    </message>
    <message id="colAsr">
        <source>Asr</source>
        <translation>Asr</translation>
    </message>
    <message id="colDate">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="colDay">
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message id="colDhuhr">
        <source>Dhuhr</source>
        <translation>Dhohr</translation>
    </message>
    <message id="colFajr">
        <source>Fajr</source>
        <translation>Fajr</translation>
    </message>
    <message id="colHijri">
        <source>Hijri</source>
        <translation>Date hégirienne</translation>
    </message>
    <message id="colIsha">
        <source>Isha</source>
        <translation>Icha</translation>
    </message>
    <message id="colMaghrib">
        <source>Maghrib</source>
        <translation>Maghrib</translation>
    </message>
    <message id="colSunrise">
        <source>Sunrise</source>
        <translation>Chourouq</translation>
    </message>
    <message id="coordHemispheres">
        <source>Give one latitude (N or S) and one longitude (E or W)</source>
        <translation>Indiquez une latitude (N ou S) et une longitude (E ou W)</translation>
    </message>
    <message id="coordIncomplete">
        <source>Type the longitude too, after a comma: 21.4225, 39.8262</source>
        <translation>Saisissez aussi la longitude, après une virgule&#xa0;: 21.4225, 39.8262</translation>
    </message>
    <message id="coordLatRange">
        <source>Latitude %1 is out of range (-90 to 90)</source>
        <translation>La latitude %1 est hors limites (-90 à 90)</translation>
    </message>
    <message id="coordLonRange">
        <source>Longitude %1 is out of range (-180 to 180)</source>
        <translation>La longitude %1 est hors limites (-180 à 180)</translation>
    </message>
    <message id="coordMinutes">
        <source>Minutes and seconds run from 0 to 59, after whole degrees</source>
        <translation>Les minutes et secondes vont de 0 à 59, après des degrés entiers</translation>
    </message>
    <message id="coordNotNumber">
        <source>“%1” is not a number</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre</translation>
    </message>
    <message id="coordSignAndHemisphere">
        <source>Use either a minus sign or S/W, not both</source>
        <translation>Utilisez soit le signe moins, soit S/W, pas les deux</translation>
    </message>
    <message id="coordTooMany">
        <source>Type two numbers, latitude then longitude: 21.4225, 39.8262</source>
        <translation>Saisissez deux nombres, la latitude puis la longitude&#xa0;: 21.4225, 39.8262</translation>
    </message>
    <message id="coordUse">
        <source>Use %1</source>
        <translation>Utiliser %1</translation>
    </message>
    <message id="coordZoneOf">
        <source>time zone of %1</source>
        <translation>fuseau horaire de %1</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message id="current">
        <source>Current</source>
        <translation>Position actuelle</translation>
    </message>
    <message id="cycleDone">
        <source>Cycle complete — count reset</source>
        <translation>Cycle terminé — compteur remis à zéro</translation>
    </message>
    <message id="cyclesCompleted" numerus="yes">
        <source>%n cycles completed</source>
        <translation>
            <numerusform>%n cycle terminé</numerusform>
            <numerusform>%n cycles terminés</numerusform>
        </translation>
    </message>
    <message id="detectNetwork">
        <source>detect from network</source>
        <translation>détecter via le réseau</translation>
    </message>
    <message id="duaAfter2">
        <source>Dua after Adhan</source>
        <translation>Doua après l’adhan</translation>
    </message>
    <message id="duaTitle">
        <source>Daily Dua</source>
        <translation>Douas du quotidien</translation>
    </message>
    <message id="exitApp">
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message id="exitAppConfirm">
        <source>Quit Noorvale? Prayer reminders will stop until you reopen it.</source>
        <translation>Quitter Noorvale&#xa0;? Les rappels de prière s’arrêteront jusqu’à sa réouverture.</translation>
    </message>
    <message id="fasting">
        <source>Fasting · Mon &amp; Thu</source>
        <translation>Jeûne · lun. et jeu.</translation>
    </message>
    <message id="greeting">
        <source>Assalamu alaikum</source>
        <translation>Assalamou alaykoum</translation>
    </message>
    <message id="guidesTitle">
        <source>Islamic Guides</source>
        <translation>Guides islamiques</translation>
    </message>
    <message id="highLatHint">
        <source>Sets Fajr and Isha where the sky stays light (above about 48° in summer).</source>
        <translation>Fixe Fajr et Icha là où le ciel reste clair (au-delà d’environ 48° en été).</translation>
    </message>
    <message id="highLatLbl">
        <source>High-latitude rule</source>
        <translation>Règle des hautes latitudes</translation>
    </message>
    <message id="hijriAdjustHint">
        <source>Where the new moon is sighted locally, move the Hijri date by a day or two.</source>
        <translation>Là où la nouvelle lune est observée localement, décalez la date hégirienne d’un ou deux jours.</translation>
    </message>
    <message id="hijriAdjustLbl">
        <source>Hijri date adjustment</source>
        <translation>Ajustement de la date hégirienne</translation>
    </message>
    <message id="hijriAdjustNone">
        <source>None (Umm al-Qura)</source>
        <translation>Aucun (Umm al-Qura)</translation>
    </message>
    <message id="hlAuto">
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message id="hlMiddle">
        <source>Middle of the night</source>
        <translation>Milieu de la nuit</translation>
    </message>
    <message id="hlSeventh">
        <source>Seventh of the night</source>
        <translation>Septième de la nuit</translation>
    </message>
    <message id="hlTwilight">
        <source>Twilight angle</source>
        <translation>Angle du crépuscule</translation>
    </message>
    <message id="hour24">
        <source>24-hour clock</source>
        <translation>Format 24&#xa0;heures</translation>
    </message>
    <message id="hoursShort" numerus="yes">
        <source>%n h</source>
        <translation>
            <numerusform>%n h</numerusform>
            <numerusform>%n h</numerusform>
        </translation>
    </message>
    <message id="imsak">
        <source>Imsak</source>
        <translation>Imsak</translation>
    </message>
    <message id="iqamahAt">
        <source>Iqamah %1</source>
        <translation>Iqama %1</translation>
    </message>
    <message id="jumuah">
        <source>Jumu&apos;ah</source>
        <translation>Joumou’a</translation>
    </message>
    <message id="lastThird">
        <source>Last third of the night</source>
        <translation>Dernier tiers de la nuit</translation>
    </message>
    <message id="lblAdhanSettings">
        <source>ADHAN</source>
        <translation>ADHAN</translation>
    </message>
    <message id="lblAdjust">
        <source>MINUTE ADJUSTMENTS</source>
        <translation>AJUSTEMENTS EN MINUTES</translation>
    </message>
    <message id="lblLanguage">
        <source>LANGUAGE</source>
        <translation>LANGUE</translation>
    </message>
    <message id="lblLocation">
        <source>LOCATION</source>
        <translation>LOCALISATION</translation>
    </message>
    <message id="lblMadhab">
        <source>ASR (MADHAB)</source>
        <translation>ASR (MADHAB)</translation>
    </message>
    <message id="lblMethod">
        <source>CALCULATION METHOD</source>
        <translation>MÉTHODE DE CALCUL</translation>
    </message>
    <message id="lblTheme">
        <source>THEME</source>
        <translation>THÈME</translation>
    </message>
    <message id="lblTimeFormat">
        <source>TIME FORMAT</source>
        <translation>FORMAT DE L’HEURE</translation>
    </message>
    <message id="manyDays" numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message id="methodFreeNote">
        <source>All methods are free — pick what your local mosque follows.</source>
        <translation>Toutes les méthodes sont gratuites — choisissez celle que suit votre mosquée.</translation>
    </message>
    <message id="methodLbl">
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message id="middleNight">
        <source>Middle of the night</source>
        <translation>Milieu de la nuit</translation>
    </message>
    <message id="minimizeApp">
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message id="minutesShort" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message id="monthly">
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message id="muteCardFajr">
        <source>Until Fajr</source>
        <translation>Jusqu’au Fajr</translation>
    </message>
    <message id="muteCardHour">
        <source>For 1 hour</source>
        <translation>Pendant 1 heure</translation>
    </message>
    <message id="muteCardLbl">
        <source>Mute the adhan</source>
        <translation>Couper l’adhan</translation>
    </message>
    <message id="muteCardTomorrowFajr">
        <source>Until tomorrow&apos;s Fajr</source>
        <translation>Jusqu’au Fajr de demain</translation>
    </message>
    <message id="muteFajr">
        <source>Mute the adhan until Fajr</source>
        <translation>Couper l’adhan jusqu’au Fajr</translation>
    </message>
    <message id="muteHour">
        <source>Mute the adhan for 1 hour</source>
        <translation>Couper l’adhan pendant 1 heure</translation>
    </message>
    <message id="muteTomorrowFajr">
        <source>Mute the adhan until tomorrow&apos;s Fajr</source>
        <translation>Couper l’adhan jusqu’au Fajr de demain</translation>
    </message>
    <message id="mutedUntil">
        <source>Adhan muted until %1</source>
        <translation>Adhan coupé jusqu’à %1</translation>
    </message>
    <message id="nameOfAllahHint">
        <source>Click for another name →</source>
        <translation>Cliquez pour un autre nom →</translation>
    </message>
    <message id="nameOfAllahTitle">
        <source>Name of Allah</source>
        <translation>Un nom d’Allah</translation>
    </message>
    <message id="navCalendar">
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message id="navDashboard">
        <source>Dashboard</source>
        <translation>Accueil</translation>
    </message>
    <message id="navDua">
        <source>Daily Dua</source>
        <translation>Douas</translation>
    </message>
    <message id="navGuides">
        <source>Guides</source>
        <translation>Guides</translation>
    </message>
    <message id="navPrayers">
        <source>Prayers</source>
        <translation>Prières</translation>
    </message>
    <message id="navRamadan">
        <source>Ramadan</source>
        <translation>Ramadan</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message id="navTasbih">
        <source>Tasbih</source>
        <translation>Tasbih</translation>
    </message>
    <message id="navTools">
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message id="next">
        <source>NEXT</source>
        <translation>PROCHAINE</translation>
    </message>
    <message id="nextVerse">
        <source>Next verse ↻</source>
        <translation>Verset suivant ↻</translation>
    </message>
    <message id="notify5">
        <source>Desktop notification 5 min before</source>
        <translation>Notification sur le bureau 5&#xa0;min avant</translation>
    </message>
    <message id="of">
        <source>of</source>
        <translation>sur</translation>
    </message>
    <message id="playAdhan">
        <source>Play Adhan at prayer time</source>
        <translation>Diffuser l’adhan à l’heure de la prière</translation>
    </message>
    <message id="prayersTitle">
        <source>Daily Prayers</source>
        <translation>Prières quotidiennes</translation>
    </message>
    <message id="printCalendar">
        <source>Print calendar</source>
        <translation>Imprimer le calendrier</translation>
    </message>
    <message id="qiblahSub">
        <source>From your location</source>
        <translation>Depuis votre position</translation>
    </message>
    <message id="qiblahTitle">
        <source>Qiblah</source>
        <translation>Qibla</translation>
    </message>
    <message id="ramadanTitle">
        <source>Ramadan Countdown</source>
        <translation>Compte à rebours du Ramadan</translation>
    </message>
    <message id="remAdhan">
        <source>Full adhan</source>
        <translation>Adhan complet</translation>
    </message>
    <message id="remAlert">
        <source>At prayer time</source>
        <translation>À l’heure de la prière</translation>
    </message>
    <message id="remAthanOff">
        <source>“%1” is off: adhan and chime give a notification only.</source>
        <translation>«&#xa0;%1&#xa0;» est désactivé&#x202f;: adhan et carillon ne donnent qu’une notification.</translation>
    </message>
    <message id="remChime">
        <source>Short chime</source>
        <translation>Carillon court</translation>
    </message>
    <message id="remFadeIn">
        <source>Fade the adhan in over 10 seconds</source>
        <translation>Monter l’adhan progressivement sur 10 secondes</translation>
    </message>
    <message id="remFajrVoice">
        <source>Fajr voice</source>
        <translation>Voix du Fajr</translation>
    </message>
    <message id="remIqamah">
        <source>Iqamah after adhan (min)</source>
        <translation>Iqama après l’adhan (min)</translation>
    </message>
    <message id="remIqamahLead">
        <source>Notice before the iqamah</source>
        <translation>Avis avant l’iqama</translation>
    </message>
    <message id="remJumuah">
        <source>Friday&apos;s Dhuhr is Jumu&apos;ah</source>
        <translation>Le Dhuhr du vendredi est le Joumou’a</translation>
    </message>
    <message id="remJumuahLead">
        <source>Jumu&apos;ah notice</source>
        <translation>Avis du Joumou’a</translation>
    </message>
    <message id="remLeads">
        <source>Notify before (min)</source>
        <translation>Avis avant (min)</translation>
    </message>
    <message id="remMinutes" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message id="remNone">
        <source>Nothing</source>
        <translation>Rien</translation>
    </message>
    <message id="remNotify">
        <source>Notification only</source>
        <translation>Notification seule</translation>
    </message>
    <message id="remNotifyOff">
        <source>“%1” is off: no notice before a prayer or its iqamah.</source>
        <translation>«&#xa0;%1&#xa0;» est désactivé&#x202f;: aucun avis avant la prière ni avant l’iqama.</translation>
    </message>
    <message id="remOff">
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message id="remSameVoice">
        <source>Same as the other prayers</source>
        <translation>Comme les autres prières</translation>
    </message>
    <message id="remSub">
        <source>Notices before each prayer, and what happens at its time. Changes apply at once.</source>
        <translation>Avis avant chaque prière, et ce qui se passe à son heure. Les changements s’appliquent aussitôt.</translation>
    </message>
    <message id="remTitle">
        <source>REMINDERS</source>
        <translation>RAPPELS</translation>
    </message>
    <message id="resetCount">
        <source>Reset</source>
        <translation>Remettre à zéro</translation>
    </message>
    <message id="resumeAdhan">
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="savePdf">
        <source>Save as PDF…</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message id="searchOnline">
        <source>Search cities online</source>
        <translation>Rechercher les villes en ligne</translation>
    </message>
    <message id="secDisplay">
        <source>DISPLAY</source>
        <translation>AFFICHAGE</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message id="sinceLbl">
        <source>Show how long ago the prayer began</source>
        <translation>Afficher depuis combien de temps la prière a commencé</translation>
    </message>
    <message id="startAtLogin">
        <source>Start Noorvale when I log in</source>
        <translation>Lancer Noorvale à l’ouverture de session</translation>
    </message>
    <message id="statusAdhan">
        <source>Adhan</source>
        <translation>Adhan</translation>
    </message>
    <message id="statusNotify">
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message id="statusTitle">
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message id="statusVerses">
        <source>Verses</source>
        <translation>Versets</translation>
    </message>
    <message id="stopAdhan">
        <source>Stop adhan</source>
        <translation>Arrêter l’adhan</translation>
    </message>
    <message id="sunnah">
        <source>Sunnah</source>
        <translation>Sunna</translation>
    </message>
    <message id="sunnahHint">
        <source>The middle and the last third of the night, and Imsak (10 minutes before Fajr) in Ramadan.</source>
        <translation>Le milieu et le dernier tiers de la nuit, et l’imsak (10 minutes avant Fajr) pendant le Ramadan.</translation>
    </message>
    <message id="sunnahLbl">
        <source>Show the night&apos;s Sunnah times</source>
        <translation>Afficher les heures sunna de la nuit</translation>
    </message>
    <message id="supportBody">
        <source>Noorvale is completely free — every feature, every reciter, always. If you&apos;d like to support development, an optional one-time contribution is welcome.</source>
        <translation>Noorvale est entièrement gratuit — toutes les fonctionnalités, tous les muezzins, pour toujours. Si vous souhaitez soutenir son développement, une contribution ponctuelle et facultative est la bienvenue.</translation>
    </message>
    <message id="supportBtn">
        <source>Support the Work</source>
        <translation>Soutenir le projet</translation>
    </message>
    <message id="supportNote">
        <source>Optional · one-time · never required</source>
        <translation>Facultatif · ponctuel · jamais obligatoire</translation>
    </message>
    <message id="supportTitle">
        <source>SUPPORT THE WORK</source>
        <translation>SOUTENIR LE PROJET</translation>
    </message>
    <message id="tapSound">
        <source>Tap sound</source>
        <translation>Son des clics</translation>
    </message>
    <message id="tasbihHint">
        <source>Click the circle, or press Space</source>
        <translation>Cliquez sur le cercle ou appuyez sur Espace</translation>
    </message>
    <message id="tasbihTitle">
        <source>Tasbih counter</source>
        <translation>Compteur de tasbih</translation>
    </message>
    <message id="textSizeLbl">
        <source>Text size</source>
        <translation>Taille du texte</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message id="themeGreen">
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message id="thisMonth">
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message id="timeZone">
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message id="todaysPrayers">
        <source>Today&apos;s prayers</source>
        <translation>Prières du jour</translation>
    </message>
    <message id="toolsTitle">
        <source>Islamic Tools</source>
        <translation>Outils islamiques</translation>
    </message>
    <message id="trayInHours" numerus="yes">
        <source>in %n h</source>
        <translation>
            <numerusform>dans %n h</numerusform>
            <numerusform>dans %n h</numerusform>
        </translation>
    </message>
    <message id="trayInHoursMin" numerus="yes">
        <source>in %n h %2 min</source>
        <translation>
            <numerusform>dans %n h %2 min</numerusform>
            <numerusform>dans %n h %2 min</numerusform>
        </translation>
    </message>
    <message id="trayInMin" numerus="yes">
        <source>in %n min</source>
        <translation>
            <numerusform>dans %n min</numerusform>
            <numerusform>dans %n min</numerusform>
        </translation>
    </message>
    <message id="trayNote">
        <source>Closing the window keeps Noorvale running in the system tray.</source>
        <translation>Noorvale reste actif dans la zone de notification lorsque vous fermez la fenêtre.</translation>
    </message>
    <message id="verseTitle">
        <source>Verse of the moment</source>
        <translation>Verset du moment</translation>
    </message>
    <message id="viewMonthly">
        <source>View monthly calendar →</source>
        <translation>Voir le calendrier mensuel →</translation>
    </message>
    <message id="youtubeChannel">
        <source>YouTube channel</source>
        <translation>Chaîne YouTube</translation>
    </message>
    <message id="notifyOn">
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message id="notifyOff">
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message id="athanOn">
        <source>Auto at prayer</source>
        <translation>Auto à la prière</translation>
    </message>
    <message id="athanOff">
        <source>Manual only</source>
        <translation>Manuel seulement</translation>
    </message>
    <message id="searching">
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
    <message id="detecting">
        <source>Detecting…</source>
        <translation>Détection…</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="adhanYours">
        <source>• yours</source>
        <translation>• la vôtre</translation>
    </message>
    <message id="adhanPlaysOwn">
        <source>%1 plays your recording</source>
        <translation>%1 joue votre enregistrement</translation>
    </message>
    <message id="adhanPlaysBuiltIn">
        <source>%1 plays the built-in recording</source>
        <translation>%1 joue l’enregistrement intégré</translation>
    </message>
    <message id="adhanUseOwn">
        <source>Use my own recording…</source>
        <translation>Utiliser mon enregistrement…</translation>
    </message>
    <message id="adhanResetOwn">
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message id="ramadanNote">
        <source>Estimated from the tabular calendar — confirm with your local mosque.</source>
        <translation>Estimation d’après le calendrier tabulaire — vérifiez auprès de votre mosquée.</translation>
    </message>
    <message id="rmdUnitDays" numerus="yes">
        <source>Days</source>
        <translation>
            <numerusform>Jour</numerusform>
            <numerusform>Jours</numerusform>
        </translation>
    </message>
    <message id="rmdUnitHours" numerus="yes">
        <source>Hours</source>
        <translation>
            <numerusform>Heure</numerusform>
            <numerusform>Heures</numerusform>
        </translation>
    </message>
    <message id="rmdUnitMins" numerus="yes">
        <source>Min</source>
        <translation>
            <numerusform>Min</numerusform>
            <numerusform>Min</numerusform>
        </translation>
    </message>
    <message id="rmdUnitSecs" numerus="yes">
        <source>Sec</source>
        <translation>
            <numerusform>Sec</numerusform>
            <numerusform>Sec</numerusform>
        </translation>
    </message>
    <message id="duaSearch">
        <source>Search by situation…</source>
        <translation>Rechercher par situation…</translation>
    </message>
    <message id="guidesNote">
        <source>General overviews — madhabs differ on some details.</source>
        <translation>Aperçus généraux — les écoles divergent sur certains détails.</translation>
    </message>
    <message id="prayersNote">
        <source>A rak&apos;ah reference — schools of thought differ on some voluntary-prayer details.</source>
        <translation>Repère des rakats — les écoles divergent sur certains détails des prières surérogatoires.</translation>
    </message>
    <message id="toolZakat">
        <source>Zakat</source>
        <translation>Zakat</translation>
    </message>
    <message id="toolHijri">
        <source>Hijri</source>
        <translation>Hégire</translation>
    </message>
    <message id="toolAge">
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message id="toolQibla">
        <source>Qibla</source>
        <translation>Qibla</translation>
    </message>
    <message id="zakatCash">
        <source>Cash &amp; savings</source>
        <translation>Liquidités et épargne</translation>
    </message>
    <message id="zakatGold">
        <source>Gold/silver value</source>
        <translation>Valeur or/argent</translation>
    </message>
    <message id="zakatInvest">
        <source>Investments</source>
        <translation>Placements</translation>
    </message>
    <message id="zakatLiab">
        <source>Liabilities due now</source>
        <translation>Dettes exigibles</translation>
    </message>
    <message id="zakatNisab">
        <source>Today&apos;s Nisab value</source>
        <translation>Valeur du nisab ce jour</translation>
    </message>
    <message id="toolCalculate">
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message id="hijriToday">
        <source>Today&apos;s date</source>
        <translation>Date du jour</translation>
    </message>
    <message id="hijriFromGregorian">
        <source>Gregorian date to Hijri</source>
        <translation>Date grégorienne en hégirien</translation>
    </message>
    <message id="ageBirth">
        <source>Date of birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message id="qiblaUsesLocation">
        <source>Uses your saved location from Settings.</source>
        <translation>Utilise le lieu enregistré dans les Réglages.</translation>
    </message>
    <message id="qiblaCalc">
        <source>Calculate distance</source>
        <translation>Calculer la distance</translation>
    </message>
    <message id="tipChangeMethod">
        <source>Change calculation method</source>
        <translation>Changer de méthode de calcul</translation>
    </message>
    <message id="tipChangeAsr">
        <source>Change Asr calculation</source>
        <translation>Changer le calcul de l’Asr</translation>
    </message>
    <message id="tipManualAdjust">
        <source>Manual adjustment</source>
        <translation>Ajustement manuel</translation>
    </message>
    <message id="tipReciterFor">
        <source>Reciter for this prayer</source>
        <translation>Muezzin pour cette prière</translation>
    </message>
    <message id="qiblahFromNorth">
        <source>from true north</source>
        <translation>du nord vrai</translation>
    </message>
    <message id="qiblahToMakkah">
        <source>to Makkah</source>
        <translation>de La Mecque</translation>
    </message>
    <message id="cityPlaceholder">
        <source>Search any city…</source>
        <translation>Rechercher une ville…</translation>
    </message>
    <message id="a11yCloseNotice">
        <source>Close this notice</source>
        <translation>Fermer cet avis</translation>
    </message>
    <message id="tipChangeLocation">
        <source>Change location</source>
        <translation>Changer de lieu</translation>
    </message>
    <message id="makruhHint">
        <source>Voluntary prayer is disliked from sunrise until the sun has risen a spear&apos;s length, in the minutes before Dhuhr when the sun stands at its height (zawal), and from the sun&apos;s yellowing until sunset; it is disliked as well after one has prayed Fajr, until sunrise, and after Asr, until sunset. Duha (Ishraq) runs from the end of the first window to the zawal. None of these is announced.</source>
        <translation>La prière surérogatoire est déconseillée du lever du soleil jusqu’à ce qu’il se soit élevé d’une lance, dans les minutes avant Dhohr où le soleil est au plus haut (zawal), et du jaunissement du soleil jusqu’à son coucher&#xa0;; elle l’est aussi après avoir prié Fajr, jusqu’au lever, et après Asr, jusqu’au coucher. Doha (Ichraq) va de la fin de la première plage jusqu’au zawal. Rien de cela n’est annoncé.</translation>
    </message>
    <message id="secDay">
        <source>PRAYER WINDOWS AND FASTING</source>
        <translation>PLAGES DE PRIÈRE ET JEÛNE</translation>
    </message>
    <message id="makruhLbl">
        <source>Show the disliked (makruh) times and Duha on the dashboard</source>
        <translation>Afficher les moments déconseillés (makrouh) et Doha à l’accueil</translation>
    </message>
    <message id="makruhSunriseLbl">
        <source>After sunrise</source>
        <translation>Après le lever du soleil</translation>
    </message>
    <message id="makruhZawalLbl">
        <source>Before Dhuhr (zawal)</source>
        <translation>Avant Dhohr (zawal)</translation>
    </message>
    <message id="makruhSunsetLbl">
        <source>Before sunset</source>
        <translation>Avant le coucher du soleil</translation>
    </message>
    <message id="timeLeftLbl">
        <source>Show the time left in the current prayer (“Fajr ends in 32 min”)</source>
        <translation>Afficher le temps restant de la prière en cours (« Fajr se termine dans 32 min »)</translation>
    </message>
    <message id="timeLeftHint">
        <source>Fajr&apos;s time ends at sunrise, Dhuhr&apos;s at Asr, Asr&apos;s at sunset, Maghrib&apos;s at Isha, and Isha&apos;s as chosen below.</source>
        <translation>Le temps de Fajr finit au lever du soleil, celui de Dhohr à Asr, celui d’Asr au coucher du soleil, celui de Maghrib à Icha, et celui d’Icha comme choisi ci-dessous.</translation>
    </message>
    <message id="ishaEndsLbl">
        <source>Isha&apos;s time ends</source>
        <translation>Le temps d’Icha finit</translation>
    </message>
    <message id="ishaEndsMiddle">
        <source>At the middle of the night</source>
        <translation>Au milieu de la nuit</translation>
    </message>
    <message id="ishaEndsFajr">
        <source>At Fajr</source>
        <translation>À Fajr</translation>
    </message>
    <message id="endsLeadLbl">
        <source>Notice before a prayer&apos;s time runs out</source>
        <translation>Avis avant la fin du temps d’une prière</translation>
    </message>
    <message id="suhoorLbl">
        <source>Suhoor notice in Ramadan, before Fajr by</source>
        <translation>Avis du suhour pendant le Ramadan, avant Fajr de</translation>
    </message>
    <message id="iftarLbl">
        <source>Iftar notice in Ramadan at Maghrib, with the dua for breaking the fast</source>
        <translation>Avis de l’iftar pendant le Ramadan à Maghrib, avec l’invocation de la rupture du jeûne</translation>
    </message>
    <message id="sunnahFastsLbl">
        <source>The same on the sunnah fasts</source>
        <translation>De même les jours de jeûne sunna</translation>
    </message>
    <message id="sunnahFastsHint">
        <source>Mondays and Thursdays, the 13th to 15th of each Hijri month, the day of Arafah and Ashura; never on the two Eids or the days of Tashriq. The days of Ramadan follow the Hijri date with your adjustment.</source>
        <translation>Les lundis et jeudis, du 13 au 15 de chaque mois de l’hégire, le jour d’Arafat et Achoura&#xa0;; jamais les deux Aïds ni les jours de Tachriq. Les jours du Ramadan suivent la date de l’hégire avec votre ajustement.</translation>
    </message>
    <message id="makruhUntil">
        <source>Makruh until %1</source>
        <translation>Makrouh jusqu’à %1</translation>
    </message>
    <message id="duhaUntil">
        <source>Duha until %1</source>
        <translation>Doha jusqu’à %1</translation>
    </message>
    <message id="makruhFrom">
        <source>Makruh from %1</source>
        <translation>Makrouh à partir de %1</translation>
    </message>
    <message id="duhaFrom">
        <source>Duha from %1</source>
        <translation>Doha à partir de %1</translation>
    </message>
    <message id="endsIn">
        <source>%1 ends in %2</source>
        <translation>%1 se termine dans %2</translation>
    </message>
    <message id="secDesktop">
        <source>DESKTOP</source>
        <translation>BUREAU</translation>
    </message>
    <message id="travelLbl">
        <source>When my computer&apos;s time zone changes, offer that zone&apos;s city</source>
        <translation>Quand le fuseau horaire de l’ordinateur change, proposer la ville de ce fuseau</translation>
    </message>
    <message id="travelHint">
        <source>Asked once for each zone; the place changes only when you say so.</source>
        <translation>Une seule question par fuseau&#x202f;; le lieu ne change que si vous le voulez.</translation>
    </message>
    <message id="quietLbl">
        <source>While do-not-disturb is on</source>
        <translation>Quand «&#xa0;Ne pas déranger&#xa0;» est activé</translation>
    </message>
    <message id="quietHint">
        <source>The prayer&apos;s notification still goes to the notification centre.</source>
        <translation>La notification de la prière va tout de même au centre de notifications.</translation>
    </message>
    <message id="micLbl">
        <source>A short chime instead of the adhan while a microphone is in use (a call, a recording)</source>
        <translation>Un carillon court au lieu de l’adhan quand un micro est utilisé (appel, enregistrement)</translation>
    </message>
    <message id="liveCalLbl">
        <source>Keep a calendar file of the next 60 days</source>
        <translation>Tenir un fichier d’agenda des 60 prochains jours</translation>
    </message>
    <message id="liveCalMinutesLbl">
        <source>Length of each event</source>
        <translation>Durée de chaque événement</translation>
    </message>
    <message id="liveCalHint">
        <source>Subscribe to it once in your calendar program (GNOME Calendar, Thunderbird, Evolution, khal); it stays current and nothing leaves your computer: %1</source>
        <translation>Abonnez-vous-y une fois dans votre agenda (GNOME Calendar, Thunderbird, Evolution, khal)&#x202f;; il reste à jour et rien ne quitte votre ordinateur&#x202f;: %1</translation>
    </message>
    <message id="offlineLbl">
        <source>Work offline</source>
        <translation>Travailler hors ligne</translation>
    </message>
    <message id="offlineHint">
        <source>Nothing is sent: no verse service, no online city search, no network detection. The built-in Quran text and city list serve instead.</source>
        <translation>Rien n’est envoyé&#x202f;: ni service des versets, ni recherche de villes en ligne, ni détection par le réseau. Le texte du Coran et la liste des villes intégrés les remplacent.</translation>
    </message>
    <message id="travelAsk">
        <source>Your computer is now on %1 time. Use %2 for prayer times?</source>
        <translation>Votre ordinateur est maintenant à l’heure de %1. Utiliser %2 pour les heures de prière&#x202f;?</translation>
    </message>
    <message id="travelUse">
        <source>Use %1</source>
        <translation>Utiliser %1</translation>
    </message>
    <message id="travelKeep">
        <source>Keep %1</source>
        <translation>Garder %1</translation>
    </message>
    <message id="quietIgnore">
        <source>Play the adhan all the same</source>
        <translation>Jouer l’adhan malgré tout</translation>
    </message>
    <message id="quietChime">
        <source>A short chime instead</source>
        <translation>Un carillon court à la place</translation>
    </message>
    <message id="quietSilence">
        <source>Silence (the notification only)</source>
        <translation>Silence (la notification seule)</translation>
    </message>
    <message id="digitsLbl">
        <source>Digits</source>
        <translation>Chiffres</translation>
    </message>
    <message id="timesFollow">
        <source>Times follow: %1</source>
        <translation>Horaires suivis : %1</translation>
    </message>
    <message id="customAngles">
        <source>Custom angles: %1</source>
        <translation>Angles personnalisés : %1</translation>
    </message>
    <message id="mosqueTitle">
        <source>Match my mosque&apos;s timetable</source>
        <translation>Suivre les horaires de ma mosquée</translation>
    </message>
    <message id="mosqueIntro">
        <source>Paste your mosque&apos;s timetable (copied from a spreadsheet, or a CSV file) whose first line names the columns date, fajr, sunrise, dhuhr, asr, maghrib and isha, with dates as YYYY-MM-DD. Iqamah columns such as isha_iqamah, or a second line of times beneath a date, become fixed iqamah times.</source>
        <translation>Collez les horaires de votre mosquée (copiés d’un tableur, ou un fichier CSV) : la première ligne nomme les colonnes date, fajr, sunrise, dhuhr, asr, maghrib et isha, les dates au format YYYY-MM-DD. Des colonnes d’iqama comme isha_iqamah, ou une seconde ligne d’horaires sous une date, deviennent des heures d’iqama fixes.</translation>
    </message>
    <message id="mosqueOpenFile">
        <source>Open a file…</source>
        <translation>Ouvrir un fichier…</translation>
    </message>
    <message id="mosqueName">
        <source>The mosque&apos;s name, as the dashboard should show it</source>
        <translation>Nom de la mosquée, tel que l’accueil l’affichera</translation>
    </message>
    <message id="mosqueText">
        <source>The timetable&apos;s text</source>
        <translation>Texte des horaires</translation>
    </message>
    <message id="mosqueFit">
        <source>Match</source>
        <translation>Comparer</translation>
    </message>
    <message id="mosqueFound">
        <source>SETTINGS FOUND</source>
        <translation>RÉGLAGES TROUVÉS</translation>
    </message>
    <message id="mosqueAgree" numerus="yes">
        <source>%1 of %n times agree within a minute</source>
        <translation>
            <numerusform>%1 horaire sur %n concorde à la minute près</numerusform>
            <numerusform>%1 horaires sur %n concordent à la minute près</numerusform>
        </translation>
    </message>
    <message id="mosqueIqamahFound" numerus="yes">
        <source>%n iqamah times in the table: they become fixed iqamah times too</source>
        <translation>
            <numerusform>%n heure d’iqama dans le tableau : elle devient aussi une heure d’iqama fixe</numerusform>
            <numerusform>%n heures d’iqama dans le tableau : elles deviennent aussi des heures d’iqama fixes</numerusform>
        </translation>
    </message>
    <message id="mosqueTable">
        <source>The timetable as published</source>
        <translation>Les horaires tels que publiés</translation>
    </message>
    <message id="mosqueWillSay">
        <source>The dashboard will say: Times follow: %1</source>
        <translation>L’accueil indiquera : Horaires suivis : %1</translation>
    </message>
    <message id="mosqueUse">
        <source>Use these settings</source>
        <translation>Utiliser ces réglages</translation>
    </message>
    <message id="mosqueRestore">
        <source>Restore my previous settings</source>
        <translation>Rétablir mes réglages précédents</translation>
    </message>
    <message id="mosqueIqamahTitle">
        <source>FIXED IQAMAH TIMES</source>
        <translation>HEURES D’IQAMA FIXES</translation>
    </message>
    <message id="mosqueIqamahHint">
        <source>The mosque&apos;s iqamah clock times by date range; where ranges overlap, the one added last counts. A time before its prayer&apos;s adhan or after its time is shown on the card and not used.</source>
        <translation>Les heures d’iqama de la mosquée par période ; là où des périodes se chevauchent, la dernière ajoutée compte. Une heure avant l’adhan de sa prière ou après son temps est signalée sur la carte et n’est pas utilisée.</translation>
    </message>
    <message id="mosqueRemove">
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message id="mosqueRemoveRange">
        <source>Remove the iqamah times from %1 to %2</source>
        <translation>Retirer les heures d’iqama du %1 au %2</translation>
    </message>
    <message id="mosqueFrom">
        <source>From (YYYY-MM-DD)</source>
        <translation>Du (YYYY-MM-DD)</translation>
    </message>
    <message id="mosqueTo">
        <source>To (YYYY-MM-DD)</source>
        <translation>Au (YYYY-MM-DD)</translation>
    </message>
    <message id="colIqamah">
        <source>%1 iqamah</source>
        <translation>Iqama %1</translation>
    </message>
    <message id="mosqueAdd">
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message id="mosqueAddRange">
        <source>Add the iqamah times</source>
        <translation>Ajouter les heures d’iqama</translation>
    </message>
    <message id="mosqueOpen">
        <source>Match my mosque&apos;s timetable…</source>
        <translation>Suivre les horaires de ma mosquée…</translation>
    </message>
    <message id="timesSourceName">
        <source>%1 timetable, %2</source>
        <translation>Horaires de %1, %2</translation>
    </message>
    <message id="mosqueDefaultName">
        <source>My mosque</source>
        <translation>Ma mosquée</translation>
    </message>
</context>
</TS>
