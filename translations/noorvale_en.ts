<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="languageName">
        <source>English</source>
        <extracomment>The language&apos;s own name in the language selector, as its speakers write it.</extracomment>
        <translation>English</translation>
    </message>
    <message id="a11yAdjEarlier">
        <source>%1: one minute earlier</source>
        <translation>%1: one minute earlier</translation>
    </message>
    <message id="a11yAdjLater">
        <source>%1: one minute later</source>
        <translation>%1: one minute later</translation>
    </message>
    <message id="a11yAdjust">
        <source>%1 adjustment (minutes)</source>
        <translation>%1 adjustment (minutes)</translation>
    </message>
    <message id="a11yChooseDate">
        <source>Choose a date</source>
        <translation>Choose a date</translation>
    </message>
    <message id="a11yCity">
        <source>Search for a city</source>
        <translation>Search for a city</translation>
    </message>
    <message id="a11yClose">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="a11yCountdown">
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message id="a11yHours" numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message id="a11yIsNext">
        <source>%1, %2, next</source>
        <translation>%1, %2, next</translation>
    </message>
    <message id="a11yLeadFor" numerus="yes">
        <source>Notify %n min before %2</source>
        <translation>
            <numerusform>Notify %n min before %2</numerusform>
            <numerusform>Notify %n min before %2</numerusform>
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
        <translation>Mute %1</translation>
    </message>
    <message id="a11yNameOfAllah">
        <source>Click for another name of Allah</source>
        <translation>Click for another name of Allah</translation>
    </message>
    <message id="a11yNav">
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message id="a11yNextMonth">
        <source>Next month</source>
        <translation>Next month</translation>
    </message>
    <message id="a11yPlay">
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message id="a11yPrevMonth">
        <source>Previous month</source>
        <translation>Previous month</translation>
    </message>
    <message id="a11ySeconds" numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message id="a11yStop">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="a11yVoiceFor">
        <source>Voice for %1</source>
        <translation>Voice for %1</translation>
    </message>
    <message id="a11yVolume">
        <source>Adhan volume</source>
        <translation>Adhan volume</translation>
    </message>
    <message id="addIcs">
        <source>Add to calendar (.ics)…</source>
        <translation>Add to calendar (.ics)…</translation>
    </message>
    <message id="adhanSub">
        <source>Plays automatically at each prayer. Choose a reciter and preview.</source>
        <translation>Plays automatically at each prayer. Choose a reciter and preview.</translation>
    </message>
    <message id="adjustSub">
        <source>— sync with your masjid</source>
        <translation>— sync with your masjid</translation>
    </message>
    <message id="asrLbl">
        <source>Asr</source>
        <translation>Asr</translation>
    </message>
    <message id="ayyam">
        <source>Ayyam al-Beed (13–15)</source>
        <translation>Ayyam al-Beed (13–15)</translation>
    </message>
    <message id="beganAgo">
        <source>%1 began %2 ago</source>
        <translation>%1 began %2 ago</translation>
    </message>
    <message id="beganNow">
        <source>%1 began just now</source>
        <translation>%1 began just now</translation>
    </message>
    <message id="byMiddle">
        <source>%1 by middle of the night</source>
        <translation>%1 by middle of the night</translation>
    </message>
    <message id="byRuleTip">
        <source>Here the sky does not get dark enough for the method&apos;s angle, so this time follows the high-latitude rule.</source>
        <translation>Here the sky does not get dark enough for the method&apos;s angle, so this time follows the high-latitude rule.</translation>
    </message>
    <message id="bySeventh">
        <source>%1 by seventh of the night</source>
        <translation>%1 by seventh of the night</translation>
    </message>
    <message id="byTwilight">
        <source>%1 by twilight angle</source>
        <translation>%1 by twilight angle</translation>
    </message>
    <message id="calModalTitle">
        <source>Monthly prayer calendar</source>
        <translation>Monthly prayer calendar</translation>
    </message>
    <message id="calTitle">
        <source>Islamic calendar</source>
        <translation>Islamic calendar</translation>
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
        <translation>Day</translation>
    </message>
    <message id="colDhuhr">
        <source>Dhuhr</source>
        <translation>Dhuhr</translation>
    </message>
    <message id="colFajr">
        <source>Fajr</source>
        <translation>Fajr</translation>
    </message>
    <message id="colHijri">
        <source>Hijri</source>
        <translation>Hijri</translation>
    </message>
    <message id="colIsha">
        <source>Isha</source>
        <translation>Isha</translation>
    </message>
    <message id="colMaghrib">
        <source>Maghrib</source>
        <translation>Maghrib</translation>
    </message>
    <message id="colSunrise">
        <source>Sunrise</source>
        <translation>Sunrise</translation>
    </message>
    <message id="coordHemispheres">
        <source>Give one latitude (N or S) and one longitude (E or W)</source>
        <translation>Give one latitude (N or S) and one longitude (E or W)</translation>
    </message>
    <message id="coordIncomplete">
        <source>Type the longitude too, after a comma: 21.4225, 39.8262</source>
        <translation>Type the longitude too, after a comma: 21.4225, 39.8262</translation>
    </message>
    <message id="coordLatRange">
        <source>Latitude %1 is out of range (-90 to 90)</source>
        <translation>Latitude %1 is out of range (-90 to 90)</translation>
    </message>
    <message id="coordLonRange">
        <source>Longitude %1 is out of range (-180 to 180)</source>
        <translation>Longitude %1 is out of range (-180 to 180)</translation>
    </message>
    <message id="coordMinutes">
        <source>Minutes and seconds run from 0 to 59, after whole degrees</source>
        <translation>Minutes and seconds run from 0 to 59, after whole degrees</translation>
    </message>
    <message id="coordNotNumber">
        <source>“%1” is not a number</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message id="coordSignAndHemisphere">
        <source>Use either a minus sign or S/W, not both</source>
        <translation>Use either a minus sign or S/W, not both</translation>
    </message>
    <message id="coordTooMany">
        <source>Type two numbers, latitude then longitude: 21.4225, 39.8262</source>
        <translation>Type two numbers, latitude then longitude: 21.4225, 39.8262</translation>
    </message>
    <message id="coordUse">
        <source>Use %1</source>
        <translation>Use %1</translation>
    </message>
    <message id="coordZoneOf">
        <source>time zone of %1</source>
        <translation>time zone of %1</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="current">
        <source>Current</source>
        <translation>Current</translation>
    </message>
    <message id="cycleDone">
        <source>Cycle complete — count reset</source>
        <translation>Cycle complete — count reset</translation>
    </message>
    <message id="cyclesCompleted" numerus="yes">
        <source>%n cycles completed</source>
        <translation>
            <numerusform>%n cycle completed</numerusform>
            <numerusform>%n cycles completed</numerusform>
        </translation>
    </message>
    <message id="detectNetwork">
        <source>detect from network</source>
        <translation>detect from network</translation>
    </message>
    <message id="duaAfter2">
        <source>Dua after Adhan</source>
        <translation>Dua after Adhan</translation>
    </message>
    <message id="duaTitle">
        <source>Daily Dua</source>
        <translation>Daily Dua</translation>
    </message>
    <message id="exitApp">
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message id="exitAppConfirm">
        <source>Quit Noorvale? Prayer reminders will stop until you reopen it.</source>
        <translation>Quit Noorvale? Prayer reminders will stop until you reopen it.</translation>
    </message>
    <message id="fasting">
        <source>Fasting · Mon &amp; Thu</source>
        <translation>Fasting · Mon &amp; Thu</translation>
    </message>
    <message id="greeting">
        <source>Assalamu alaikum</source>
        <translation>Assalamu alaikum</translation>
    </message>
    <message id="guidesTitle">
        <source>Islamic Guides</source>
        <translation>Islamic Guides</translation>
    </message>
    <message id="highLatHint">
        <source>Sets Fajr and Isha where the sky stays light (above about 48° in summer).</source>
        <translation>Sets Fajr and Isha where the sky stays light (above about 48° in summer).</translation>
    </message>
    <message id="highLatLbl">
        <source>High-latitude rule</source>
        <translation>High-latitude rule</translation>
    </message>
    <message id="hijriAdjustHint">
        <source>Where the new moon is sighted locally, move the Hijri date by a day or two.</source>
        <translation>Where the new moon is sighted locally, move the Hijri date by a day or two.</translation>
    </message>
    <message id="hijriAdjustLbl">
        <source>Hijri date adjustment</source>
        <translation>Hijri date adjustment</translation>
    </message>
    <message id="hijriAdjustNone">
        <source>None (Umm al-Qura)</source>
        <translation>None (Umm al-Qura)</translation>
    </message>
    <message id="hlAuto">
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message id="hlMiddle">
        <source>Middle of the night</source>
        <translation>Middle of the night</translation>
    </message>
    <message id="hlSeventh">
        <source>Seventh of the night</source>
        <translation>Seventh of the night</translation>
    </message>
    <message id="hlTwilight">
        <source>Twilight angle</source>
        <translation>Twilight angle</translation>
    </message>
    <message id="hour24">
        <source>24-hour clock</source>
        <translation>24-hour clock</translation>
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
        <translation>Iqamah %1</translation>
    </message>
    <message id="jumuah">
        <source>Jumu&apos;ah</source>
        <translation>Jumu&apos;ah</translation>
    </message>
    <message id="lastThird">
        <source>Last third of the night</source>
        <translation>Last third of the night</translation>
    </message>
    <message id="lblAdhanSettings">
        <source>ADHAN</source>
        <translation>ADHAN</translation>
    </message>
    <message id="lblAdjust">
        <source>MINUTE ADJUSTMENTS</source>
        <translation>MINUTE ADJUSTMENTS</translation>
    </message>
    <message id="lblLanguage">
        <source>LANGUAGE</source>
        <translation>LANGUAGE</translation>
    </message>
    <message id="lblLocation">
        <source>LOCATION</source>
        <translation>LOCATION</translation>
    </message>
    <message id="lblMadhab">
        <source>ASR (MADHAB)</source>
        <translation>ASR (MADHAB)</translation>
    </message>
    <message id="lblMethod">
        <source>CALCULATION METHOD</source>
        <translation>CALCULATION METHOD</translation>
    </message>
    <message id="lblTheme">
        <source>THEME</source>
        <translation>THEME</translation>
    </message>
    <message id="lblTimeFormat">
        <source>TIME FORMAT</source>
        <translation>TIME FORMAT</translation>
    </message>
    <message id="manyDays" numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message id="methodFreeNote">
        <source>All methods are free — pick what your local mosque follows.</source>
        <translation>All methods are free — pick what your local mosque follows.</translation>
    </message>
    <message id="methodLbl">
        <source>Method</source>
        <translation>Method</translation>
    </message>
    <message id="middleNight">
        <source>Middle of the night</source>
        <translation>Middle of the night</translation>
    </message>
    <message id="minimizeApp">
        <source>Minimize</source>
        <translation>Minimize</translation>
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
        <translation>Monthly</translation>
    </message>
    <message id="muteCardFajr">
        <source>Until Fajr</source>
        <translation>Until Fajr</translation>
    </message>
    <message id="muteCardHour">
        <source>For 1 hour</source>
        <translation>For 1 hour</translation>
    </message>
    <message id="muteCardLbl">
        <source>Mute the adhan</source>
        <translation>Mute the adhan</translation>
    </message>
    <message id="muteCardTomorrowFajr">
        <source>Until tomorrow&apos;s Fajr</source>
        <translation>Until tomorrow&apos;s Fajr</translation>
    </message>
    <message id="muteFajr">
        <source>Mute the adhan until Fajr</source>
        <translation>Mute the adhan until Fajr</translation>
    </message>
    <message id="muteHour">
        <source>Mute the adhan for 1 hour</source>
        <translation>Mute the adhan for 1 hour</translation>
    </message>
    <message id="muteTomorrowFajr">
        <source>Mute the adhan until tomorrow&apos;s Fajr</source>
        <translation>Mute the adhan until tomorrow&apos;s Fajr</translation>
    </message>
    <message id="mutedUntil">
        <source>Adhan muted until %1</source>
        <translation>Adhan muted until %1</translation>
    </message>
    <message id="nameOfAllahHint">
        <source>Click for another name →</source>
        <translation>Click for another name →</translation>
    </message>
    <message id="nameOfAllahTitle">
        <source>Name of Allah</source>
        <translation>Name of Allah</translation>
    </message>
    <message id="navCalendar">
        <source>Calendar</source>
        <translation>Calendar</translation>
    </message>
    <message id="navDashboard">
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message id="navDua">
        <source>Daily Dua</source>
        <translation>Daily Dua</translation>
    </message>
    <message id="navGuides">
        <source>Guides</source>
        <translation>Guides</translation>
    </message>
    <message id="navPrayers">
        <source>Prayers</source>
        <translation>Prayers</translation>
    </message>
    <message id="navRamadan">
        <source>Ramadan</source>
        <translation>Ramadan</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="navTasbih">
        <source>Tasbih</source>
        <translation>Tasbih</translation>
    </message>
    <message id="navTools">
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message id="next">
        <source>NEXT</source>
        <translation>NEXT</translation>
    </message>
    <message id="nextVerse">
        <source>Next verse ↻</source>
        <translation>Next verse ↻</translation>
    </message>
    <message id="notify5">
        <source>Desktop notification 5 min before</source>
        <translation>Desktop notification 5 min before</translation>
    </message>
    <message id="of">
        <source>of</source>
        <translation>of</translation>
    </message>
    <message id="playAdhan">
        <source>Play Adhan at prayer time</source>
        <translation>Play Adhan at prayer time</translation>
    </message>
    <message id="prayersTitle">
        <source>Daily Prayers</source>
        <translation>Daily Prayers</translation>
    </message>
    <message id="printCalendar">
        <source>Print calendar</source>
        <translation>Print calendar</translation>
    </message>
    <message id="qiblahSub">
        <source>From your location</source>
        <translation>From your location</translation>
    </message>
    <message id="qiblahTitle">
        <source>Qiblah</source>
        <translation>Qiblah</translation>
    </message>
    <message id="ramadanTitle">
        <source>Ramadan Countdown</source>
        <translation>Ramadan Countdown</translation>
    </message>
    <message id="remAdhan">
        <source>Full adhan</source>
        <translation>Full adhan</translation>
    </message>
    <message id="remAlert">
        <source>At prayer time</source>
        <translation>At prayer time</translation>
    </message>
    <message id="remAthanOff">
        <source>“%1” is off: adhan and chime give a notification only.</source>
        <translation>“%1” is off: adhan and chime give a notification only.</translation>
    </message>
    <message id="remChime">
        <source>Short chime</source>
        <translation>Short chime</translation>
    </message>
    <message id="remFadeIn">
        <source>Fade the adhan in over 10 seconds</source>
        <translation>Fade the adhan in over 10 seconds</translation>
    </message>
    <message id="remFajrVoice">
        <source>Fajr voice</source>
        <translation>Fajr voice</translation>
    </message>
    <message id="remIqamah">
        <source>Iqamah after adhan (min)</source>
        <translation>Iqamah after adhan (min)</translation>
    </message>
    <message id="remIqamahLead">
        <source>Notice before the iqamah</source>
        <translation>Notice before the iqamah</translation>
    </message>
    <message id="remJumuah">
        <source>Friday&apos;s Dhuhr is Jumu&apos;ah</source>
        <translation>Friday&apos;s Dhuhr is Jumu&apos;ah</translation>
    </message>
    <message id="remJumuahLead">
        <source>Jumu&apos;ah notice</source>
        <translation>Jumu&apos;ah notice</translation>
    </message>
    <message id="remLeads">
        <source>Notify before (min)</source>
        <translation>Notify before (min)</translation>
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
        <translation>Nothing</translation>
    </message>
    <message id="remNotify">
        <source>Notification only</source>
        <translation>Notification only</translation>
    </message>
    <message id="remNotifyOff">
        <source>“%1” is off: no notice before a prayer or its iqamah.</source>
        <translation>“%1” is off: no notice before a prayer or its iqamah.</translation>
    </message>
    <message id="remOff">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="remSameVoice">
        <source>Same as the other prayers</source>
        <translation>Same as the other prayers</translation>
    </message>
    <message id="remSub">
        <source>Notices before each prayer, and what happens at its time. Changes apply at once.</source>
        <translation>Notices before each prayer, and what happens at its time. Changes apply at once.</translation>
    </message>
    <message id="remTitle">
        <source>REMINDERS</source>
        <translation>REMINDERS</translation>
    </message>
    <message id="resetCount">
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message id="resumeAdhan">
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="savePdf">
        <source>Save as PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message id="searchOnline">
        <source>Search cities online</source>
        <translation>Search cities online</translation>
    </message>
    <message id="secDisplay">
        <source>DISPLAY</source>
        <translation>DISPLAY</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="sinceLbl">
        <source>Show how long ago the prayer began</source>
        <translation>Show how long ago the prayer began</translation>
    </message>
    <message id="startAtLogin">
        <source>Start Noorvale when I log in</source>
        <translation>Start Noorvale when I log in</translation>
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
        <translation>Status</translation>
    </message>
    <message id="statusVerses">
        <source>Verses</source>
        <translation>Verses</translation>
    </message>
    <message id="stopAdhan">
        <source>Stop adhan</source>
        <translation>Stop adhan</translation>
    </message>
    <message id="sunnah">
        <source>Sunnah</source>
        <translation>Sunnah</translation>
    </message>
    <message id="sunnahHint">
        <source>The middle and the last third of the night, and Imsak (10 minutes before Fajr) in Ramadan.</source>
        <translation>The middle and the last third of the night, and Imsak (10 minutes before Fajr) in Ramadan.</translation>
    </message>
    <message id="sunnahLbl">
        <source>Show the night&apos;s Sunnah times</source>
        <translation>Show the night&apos;s Sunnah times</translation>
    </message>
    <message id="supportBody">
        <source>Noorvale is completely free — every feature, every reciter, always. If you&apos;d like to support development, an optional one-time contribution is welcome.</source>
        <translation>Noorvale is completely free — every feature, every reciter, always. If you&apos;d like to support development, an optional one-time contribution is welcome.</translation>
    </message>
    <message id="supportBtn">
        <source>Support the Work</source>
        <translation>Support the Work</translation>
    </message>
    <message id="supportNote">
        <source>Optional · one-time · never required</source>
        <translation>Optional · one-time · never required</translation>
    </message>
    <message id="supportTitle">
        <source>SUPPORT THE WORK</source>
        <translation>SUPPORT THE WORK</translation>
    </message>
    <message id="tapSound">
        <source>Tap sound</source>
        <translation>Tap sound</translation>
    </message>
    <message id="tasbihHint">
        <source>Click the circle, or press Space</source>
        <translation>Click the circle, or press Space</translation>
    </message>
    <message id="tasbihTitle">
        <source>Tasbih counter</source>
        <translation>Tasbih counter</translation>
    </message>
    <message id="textSizeLbl">
        <source>Text size</source>
        <translation>Text size</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message id="themeGreen">
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message id="thisMonth">
        <source>This month</source>
        <translation>This month</translation>
    </message>
    <message id="timeZone">
        <source>Time zone</source>
        <translation>Time zone</translation>
    </message>
    <message id="todaysPrayers">
        <source>Today&apos;s prayers</source>
        <translation>Today&apos;s prayers</translation>
    </message>
    <message id="toolsTitle">
        <source>Islamic Tools</source>
        <translation>Islamic Tools</translation>
    </message>
    <message id="trayInHours" numerus="yes">
        <source>in %n h</source>
        <translation>
            <numerusform>in %n h</numerusform>
            <numerusform>in %n h</numerusform>
        </translation>
    </message>
    <message id="trayInHoursMin" numerus="yes">
        <source>in %n h %2 min</source>
        <translation>
            <numerusform>in %n h %2 min</numerusform>
            <numerusform>in %n h %2 min</numerusform>
        </translation>
    </message>
    <message id="trayInMin" numerus="yes">
        <source>in %n min</source>
        <translation>
            <numerusform>in %n min</numerusform>
            <numerusform>in %n min</numerusform>
        </translation>
    </message>
    <message id="trayNote">
        <source>Closing the window keeps Noorvale running in the system tray.</source>
        <translation>Closing the window keeps Noorvale running in the system tray.</translation>
    </message>
    <message id="verseTitle">
        <source>Verse of the moment</source>
        <translation>Verse of the moment</translation>
    </message>
    <message id="viewMonthly">
        <source>View monthly calendar →</source>
        <translation>View monthly calendar →</translation>
    </message>
    <message id="youtubeChannel">
        <source>YouTube channel</source>
        <translation>YouTube channel</translation>
    </message>
    <message id="notifyOn">
        <source>On</source>
        <translation>On</translation>
    </message>
    <message id="notifyOff">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="athanOn">
        <source>Auto at prayer</source>
        <translation>Auto at prayer</translation>
    </message>
    <message id="athanOff">
        <source>Manual only</source>
        <translation>Manual only</translation>
    </message>
    <message id="searching">
        <source>Searching…</source>
        <translation>Searching…</translation>
    </message>
    <message id="detecting">
        <source>Detecting…</source>
        <translation>Detecting…</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="adhanYours">
        <source>• yours</source>
        <translation>• yours</translation>
    </message>
    <message id="adhanPlaysOwn">
        <source>%1 plays your recording</source>
        <translation>%1 plays your recording</translation>
    </message>
    <message id="adhanPlaysBuiltIn">
        <source>%1 plays the built-in recording</source>
        <translation>%1 plays the built-in recording</translation>
    </message>
    <message id="adhanUseOwn">
        <source>Use my own recording…</source>
        <translation>Use my own recording…</translation>
    </message>
    <message id="adhanResetOwn">
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message id="ramadanNote">
        <source>Estimated from the tabular calendar — confirm with your local mosque.</source>
        <translation>Estimated from the tabular calendar — confirm with your local mosque.</translation>
    </message>
    <message id="rmdUnitDays" numerus="yes">
        <source>Days</source>
        <translation>
            <numerusform>Day</numerusform>
            <numerusform>Days</numerusform>
        </translation>
    </message>
    <message id="rmdUnitHours" numerus="yes">
        <source>Hours</source>
        <translation>
            <numerusform>Hour</numerusform>
            <numerusform>Hours</numerusform>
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
        <translation>Search by situation…</translation>
    </message>
    <message id="guidesNote">
        <source>General overviews — madhabs differ on some details.</source>
        <translation>General overviews — madhabs differ on some details.</translation>
    </message>
    <message id="prayersNote">
        <source>A rak&apos;ah reference — schools of thought differ on some voluntary-prayer details.</source>
        <translation>A rak&apos;ah reference — schools of thought differ on some voluntary-prayer details.</translation>
    </message>
    <message id="toolZakat">
        <source>Zakat</source>
        <translation>Zakat</translation>
    </message>
    <message id="toolHijri">
        <source>Hijri</source>
        <translation>Hijri</translation>
    </message>
    <message id="toolAge">
        <source>Age</source>
        <translation>Age</translation>
    </message>
    <message id="toolQibla">
        <source>Qibla</source>
        <translation>Qibla</translation>
    </message>
    <message id="zakatCash">
        <source>Cash &amp; savings</source>
        <translation>Cash &amp; savings</translation>
    </message>
    <message id="zakatGold">
        <source>Gold/silver value</source>
        <translation>Gold/silver value</translation>
    </message>
    <message id="zakatInvest">
        <source>Investments</source>
        <translation>Investments</translation>
    </message>
    <message id="zakatLiab">
        <source>Liabilities due now</source>
        <translation>Liabilities due now</translation>
    </message>
    <message id="zakatNisab">
        <source>Today&apos;s Nisab value</source>
        <translation>Today&apos;s Nisab value</translation>
    </message>
    <message id="toolCalculate">
        <source>Calculate</source>
        <translation>Calculate</translation>
    </message>
    <message id="hijriToday">
        <source>Today&apos;s date</source>
        <translation>Today&apos;s date</translation>
    </message>
    <message id="hijriFromGregorian">
        <source>Gregorian date to Hijri</source>
        <translation>Gregorian date to Hijri</translation>
    </message>
    <message id="ageBirth">
        <source>Date of birth</source>
        <translation>Date of birth</translation>
    </message>
    <message id="qiblaUsesLocation">
        <source>Uses your saved location from Settings.</source>
        <translation>Uses your saved location from Settings.</translation>
    </message>
    <message id="qiblaCalc">
        <source>Calculate distance</source>
        <translation>Calculate distance</translation>
    </message>
    <message id="tipChangeMethod">
        <source>Change calculation method</source>
        <translation>Change calculation method</translation>
    </message>
    <message id="tipChangeAsr">
        <source>Change Asr calculation</source>
        <translation>Change Asr calculation</translation>
    </message>
    <message id="tipManualAdjust">
        <source>Manual adjustment</source>
        <translation>Manual adjustment</translation>
    </message>
    <message id="tipReciterFor">
        <source>Reciter for this prayer</source>
        <translation>Reciter for this prayer</translation>
    </message>
    <message id="qiblahFromNorth">
        <source>from true north</source>
        <translation>from true north</translation>
    </message>
    <message id="qiblahToMakkah">
        <source>to Makkah</source>
        <translation>to Makkah</translation>
    </message>
    <message id="cityPlaceholder">
        <source>Search any city…</source>
        <translation>Search any city…</translation>
    </message>
    <message id="a11yCloseNotice">
        <source>Close this notice</source>
        <translation>Close this notice</translation>
    </message>
    <message id="tipChangeLocation">
        <source>Change location</source>
        <translation>Change location</translation>
    </message>
    <message id="makruhHint">
        <source>Voluntary prayer is disliked from sunrise until the sun has risen a spear&apos;s length, in the minutes before Dhuhr when the sun stands at its height (zawal), and from the sun&apos;s yellowing until sunset; it is disliked as well after one has prayed Fajr, until sunrise, and after Asr, until sunset. Duha (Ishraq) runs from the end of the first window to the zawal. None of these is announced.</source>
        <translation>Voluntary prayer is disliked from sunrise until the sun has risen a spear&apos;s length, in the minutes before Dhuhr when the sun stands at its height (zawal), and from the sun&apos;s yellowing until sunset; it is disliked as well after one has prayed Fajr, until sunrise, and after Asr, until sunset. Duha (Ishraq) runs from the end of the first window to the zawal. None of these is announced.</translation>
    </message>
    <message id="secDay">
        <source>PRAYER WINDOWS AND FASTING</source>
        <translation>PRAYER WINDOWS AND FASTING</translation>
    </message>
    <message id="makruhLbl">
        <source>Show the disliked (makruh) times and Duha on the dashboard</source>
        <translation>Show the disliked (makruh) times and Duha on the dashboard</translation>
    </message>
    <message id="makruhSunriseLbl">
        <source>After sunrise</source>
        <translation>After sunrise</translation>
    </message>
    <message id="makruhZawalLbl">
        <source>Before Dhuhr (zawal)</source>
        <translation>Before Dhuhr (zawal)</translation>
    </message>
    <message id="makruhSunsetLbl">
        <source>Before sunset</source>
        <translation>Before sunset</translation>
    </message>
    <message id="timeLeftLbl">
        <source>Show the time left in the current prayer (“Fajr ends in 32 min”)</source>
        <translation>Show the time left in the current prayer (“Fajr ends in 32 min”)</translation>
    </message>
    <message id="timeLeftHint">
        <source>Fajr&apos;s time ends at sunrise, Dhuhr&apos;s at Asr, Asr&apos;s at sunset, Maghrib&apos;s at Isha, and Isha&apos;s as chosen below.</source>
        <translation>Fajr&apos;s time ends at sunrise, Dhuhr&apos;s at Asr, Asr&apos;s at sunset, Maghrib&apos;s at Isha, and Isha&apos;s as chosen below.</translation>
    </message>
    <message id="ishaEndsLbl">
        <source>Isha&apos;s time ends</source>
        <translation>Isha&apos;s time ends</translation>
    </message>
    <message id="ishaEndsMiddle">
        <source>At the middle of the night</source>
        <translation>At the middle of the night</translation>
    </message>
    <message id="ishaEndsFajr">
        <source>At Fajr</source>
        <translation>At Fajr</translation>
    </message>
    <message id="endsLeadLbl">
        <source>Notice before a prayer&apos;s time runs out</source>
        <translation>Notice before a prayer&apos;s time runs out</translation>
    </message>
    <message id="suhoorLbl">
        <source>Suhoor notice in Ramadan, before Fajr by</source>
        <translation>Suhoor notice in Ramadan, before Fajr by</translation>
    </message>
    <message id="iftarLbl">
        <source>Iftar notice in Ramadan at Maghrib, with the dua for breaking the fast</source>
        <translation>Iftar notice in Ramadan at Maghrib, with the dua for breaking the fast</translation>
    </message>
    <message id="sunnahFastsLbl">
        <source>The same on the sunnah fasts</source>
        <translation>The same on the sunnah fasts</translation>
    </message>
    <message id="sunnahFastsHint">
        <source>Mondays and Thursdays, the 13th to 15th of each Hijri month, the day of Arafah and Ashura; never on the two Eids or the days of Tashriq. The days of Ramadan follow the Hijri date with your adjustment.</source>
        <translation>Mondays and Thursdays, the 13th to 15th of each Hijri month, the day of Arafah and Ashura; never on the two Eids or the days of Tashriq. The days of Ramadan follow the Hijri date with your adjustment.</translation>
    </message>
    <message id="makruhUntil">
        <source>Makruh until %1</source>
        <translation>Makruh until %1</translation>
    </message>
    <message id="duhaUntil">
        <source>Duha until %1</source>
        <translation>Duha until %1</translation>
    </message>
    <message id="makruhFrom">
        <source>Makruh from %1</source>
        <translation>Makruh from %1</translation>
    </message>
    <message id="duhaFrom">
        <source>Duha from %1</source>
        <translation>Duha from %1</translation>
    </message>
    <message id="endsIn">
        <source>%1 ends in %2</source>
        <translation>%1 ends in %2</translation>
    </message>
    <message id="secDesktop">
        <source>DESKTOP</source>
        <translation>DESKTOP</translation>
    </message>
    <message id="travelLbl">
        <source>When my computer&apos;s time zone changes, offer that zone&apos;s city</source>
        <translation>When my computer&apos;s time zone changes, offer that zone&apos;s city</translation>
    </message>
    <message id="travelHint">
        <source>Asked once for each zone; the place changes only when you say so.</source>
        <translation>Asked once for each zone; the place changes only when you say so.</translation>
    </message>
    <message id="quietLbl">
        <source>While do-not-disturb is on</source>
        <translation>While do-not-disturb is on</translation>
    </message>
    <message id="quietHint">
        <source>The prayer&apos;s notification still goes to the notification centre.</source>
        <translation>The prayer&apos;s notification still goes to the notification centre.</translation>
    </message>
    <message id="micLbl">
        <source>A short chime instead of the adhan while a microphone is in use (a call, a recording)</source>
        <translation>A short chime instead of the adhan while a microphone is in use (a call, a recording)</translation>
    </message>
    <message id="liveCalLbl">
        <source>Keep a calendar file of the next 60 days</source>
        <translation>Keep a calendar file of the next 60 days</translation>
    </message>
    <message id="liveCalMinutesLbl">
        <source>Length of each event</source>
        <translation>Length of each event</translation>
    </message>
    <message id="liveCalHint">
        <source>Subscribe to it once in your calendar program (GNOME Calendar, Thunderbird, Evolution, khal); it stays current and nothing leaves your computer: %1</source>
        <translation>Subscribe to it once in your calendar program (GNOME Calendar, Thunderbird, Evolution, khal); it stays current and nothing leaves your computer: %1</translation>
    </message>
    <message id="offlineLbl">
        <source>Work offline</source>
        <translation>Work offline</translation>
    </message>
    <message id="offlineHint">
        <source>Nothing is sent: no verse service, no online city search, no network detection. The built-in Quran text and city list serve instead.</source>
        <translation>Nothing is sent: no verse service, no online city search, no network detection. The built-in Quran text and city list serve instead.</translation>
    </message>
    <message id="travelAsk">
        <source>Your computer is now on %1 time. Use %2 for prayer times?</source>
        <translation>Your computer is now on %1 time. Use %2 for prayer times?</translation>
    </message>
    <message id="travelUse">
        <source>Use %1</source>
        <translation>Use %1</translation>
    </message>
    <message id="travelKeep">
        <source>Keep %1</source>
        <translation>Keep %1</translation>
    </message>
    <message id="quietIgnore">
        <source>Play the adhan all the same</source>
        <translation>Play the adhan all the same</translation>
    </message>
    <message id="quietChime">
        <source>A short chime instead</source>
        <translation>A short chime instead</translation>
    </message>
    <message id="quietSilence">
        <source>Silence (the notification only)</source>
        <translation>Silence (the notification only)</translation>
    </message>
    <message id="digitsLbl">
        <source>Digits</source>
        <translation>Digits</translation>
    </message>
    <message id="timesFollow">
        <source>Times follow: %1</source>
        <translation>Times follow: %1</translation>
    </message>
    <message id="customAngles">
        <source>Custom angles: %1</source>
        <translation>Custom angles: %1</translation>
    </message>
    <message id="mosqueTitle">
        <source>Match my mosque&apos;s timetable</source>
        <translation>Match my mosque&apos;s timetable</translation>
    </message>
    <message id="mosqueIntro">
        <source>Paste your mosque&apos;s timetable (copied from a spreadsheet, or a CSV file) whose first line names the columns date, fajr, sunrise, dhuhr, asr, maghrib and isha, with dates as YYYY-MM-DD. Iqamah columns such as isha_iqamah, or a second line of times beneath a date, become fixed iqamah times.</source>
        <translation>Paste your mosque&apos;s timetable (copied from a spreadsheet, or a CSV file) whose first line names the columns date, fajr, sunrise, dhuhr, asr, maghrib and isha, with dates as YYYY-MM-DD. Iqamah columns such as isha_iqamah, or a second line of times beneath a date, become fixed iqamah times.</translation>
    </message>
    <message id="mosqueOpenFile">
        <source>Open a file…</source>
        <translation>Open a file…</translation>
    </message>
    <message id="mosqueName">
        <source>The mosque&apos;s name, as the dashboard should show it</source>
        <translation>The mosque&apos;s name, as the dashboard should show it</translation>
    </message>
    <message id="mosqueText">
        <source>The timetable&apos;s text</source>
        <translation>The timetable&apos;s text</translation>
    </message>
    <message id="mosqueFit">
        <source>Match</source>
        <translation>Match</translation>
    </message>
    <message id="mosqueFound">
        <source>SETTINGS FOUND</source>
        <translation>SETTINGS FOUND</translation>
    </message>
    <message id="mosqueAgree" numerus="yes">
        <source>%1 of %n times agree within a minute</source>
        <translation>
            <numerusform>%1 of %n time agrees within a minute</numerusform>
            <numerusform>%1 of %n times agree within a minute</numerusform>
        </translation>
    </message>
    <message id="mosqueIqamahFound" numerus="yes">
        <source>%n iqamah times in the table: they become fixed iqamah times too</source>
        <translation>
            <numerusform>%n iqamah time in the table: it becomes a fixed iqamah time too</numerusform>
            <numerusform>%n iqamah times in the table: they become fixed iqamah times too</numerusform>
        </translation>
    </message>
    <message id="mosqueTable">
        <source>The timetable as published</source>
        <translation>The timetable as published</translation>
    </message>
    <message id="mosqueWillSay">
        <source>The dashboard will say: Times follow: %1</source>
        <translation>The dashboard will say: Times follow: %1</translation>
    </message>
    <message id="mosqueUse">
        <source>Use these settings</source>
        <translation>Use these settings</translation>
    </message>
    <message id="mosqueRestore">
        <source>Restore my previous settings</source>
        <translation>Restore my previous settings</translation>
    </message>
    <message id="mosqueIqamahTitle">
        <source>FIXED IQAMAH TIMES</source>
        <translation>FIXED IQAMAH TIMES</translation>
    </message>
    <message id="mosqueIqamahHint">
        <source>The mosque&apos;s iqamah clock times by date range; where ranges overlap, the one added last counts. A time before its prayer&apos;s adhan or after its time is shown on the card and not used.</source>
        <translation>The mosque&apos;s iqamah clock times by date range; where ranges overlap, the one added last counts. A time before its prayer&apos;s adhan or after its time is shown on the card and not used.</translation>
    </message>
    <message id="mosqueRemove">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="mosqueRemoveRange">
        <source>Remove the iqamah times from %1 to %2</source>
        <translation>Remove the iqamah times from %1 to %2</translation>
    </message>
    <message id="mosqueFrom">
        <source>From (YYYY-MM-DD)</source>
        <translation>From (YYYY-MM-DD)</translation>
    </message>
    <message id="mosqueTo">
        <source>To (YYYY-MM-DD)</source>
        <translation>To (YYYY-MM-DD)</translation>
    </message>
    <message id="colIqamah">
        <source>%1 iqamah</source>
        <translation>%1 iqamah</translation>
    </message>
    <message id="mosqueAdd">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="mosqueAddRange">
        <source>Add the iqamah times</source>
        <translation>Add the iqamah times</translation>
    </message>
    <message id="mosqueOpen">
        <source>Match my mosque&apos;s timetable…</source>
        <translation>Match my mosque&apos;s timetable…</translation>
    </message>
    <message id="timesSourceName">
        <source>%1 timetable, %2</source>
        <translation>%1 timetable, %2</translation>
    </message>
    <message id="mosqueDefaultName">
        <source>My mosque</source>
        <translation>My mosque</translation>
    </message>
</context>
</TS>
