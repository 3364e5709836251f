<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AMPLITUDE</name>
    <message>
        <source>Amplitude diagram</source>
        <translation>Amplitudendiagramm</translation>
    </message>
    <message>
        <source>Amplitude chart</source>
        <translation>Amplitudenkurven</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Y maximum</source>
        <translation>Y-Maximum</translation>
    </message>
    <message>
        <source>Upper end of the amplitude axis; samples above it enter the curves at this value</source>
        <translation>Oberes Ende der Amplitudenachse; größere Messwerte gehen mit diesem Wert in die Kurven ein</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufzeichnen</translation>
    </message>
    <message>
        <source>While on, the next sample opens a recording</source>
        <translation>Solange eingeschaltet, beginnt mit dem nächsten Messwert eine Aufzeichnung</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Recording file name</source>
        <translation>Dateiname der Aufzeichnung</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Recording folder</source>
        <translation>Ordner der Aufzeichnung</translation>
    </message>
    <message>
        <source>Folder...</source>
        <translation>Ordner...</translation>
    </message>
    <message>
        <source>Where the next recording goes</source>
        <translation>Ordner für die nächste Aufzeichnung wählen</translation>
    </message>
    <message>
        <source>Recording close timer</source>
        <translation>Timer zum Schließen der Aufzeichnung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>COMPANEL</name>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Leitung</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Number n of the port COMn</source>
        <translation>Nummer n des Ports COMn</translation>
    </message>
    <message>
        <source>Baud rate (bit/s)</source>
        <translation>Baudrate (bit/s)</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parität</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Ungerade</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Master switch: nothing is logged while it is off</source>
        <translation>Hauptschalter: Solange er aus ist, wird nichts protokolliert</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Log received bytes</source>
        <translation>Empfangene Bytes protokollieren</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Log transmitted frames</source>
        <translation>Gesendete Telegramme protokollieren</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Protokoll löschen</translation>
    </message>
    <message>
        <source>Protocol log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Transmitted frames (T) in blue, received bytes (R) in green. Scrolling up holds the view; Ctrl+End follows again. Ctrl+F finds bytes; the context menu copies and saves</source>
        <translation>Gesendete Telegramme (T) in Blau, empfangene Bytes (R) in Grün. Hochscrollen hält die Ansicht an, mit Strg+Ende folgt sie wieder. Strg+F sucht Bytes; das Kontextmenü kopiert und speichert</translation>
    </message>
    <message>
        <source>Answer timer</source>
        <translation>Antwort-Timer</translation>
    </message>
    <message>
        <source>Send-gap timer</source>
        <translation>Sendepausen-Timer</translation>
    </message>
    <message>
        <source>End-of-burst timer</source>
        <translation>Empfangsende-Timer</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Frame (hex bytes)</source>
        <translation>Telegramm (Hex-Bytes)</translation>
    </message>
    <message>
        <source>Two hex digits and a blank per byte; Insert adds a byte, Backspace and Delete remove one</source>
        <translation>Zwei Hex-Ziffern und ein Leerzeichen je Byte; Einfg fügt ein Byte ein, Rück und Entf entfernen eines</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Bytes in the frame; a new length pads with 00 or cuts</source>
        <translation>Bytes im Telegramm; eine neue Länge füllt mit 00 auf oder kürzt</translation>
    </message>
    <message>
        <source>Byte at cursor</source>
        <translation>Byte am Cursor</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>First content byte: command or data code</source>
        <translation>Erstes Nutzbyte: Befehls- oder Datencode</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Second content byte: detector address</source>
        <translation>Zweites Nutzbyte: Detektoradresse</translation>
    </message>
    <message>
        <source>Short frame</source>
        <translation>Kurztelegramm</translation>
    </message>
    <message>
        <source>Rebuilds the text as a short frame from code and address</source>
        <translation>Baut den Text aus Code und Adresse neu als Kurztelegramm auf</translation>
    </message>
    <message>
        <source>Long frame</source>
        <translation>Langtelegramm</translation>
    </message>
    <message>
        <source>Rebuilds the text as a long frame of the given length from code and address</source>
        <translation>Baut den Text aus Code und Adresse neu als Langtelegramm der eingestellten Länge auf</translation>
    </message>
    <message>
        <source>Queues the frame on this port; the reply shows in the log</source>
        <translation>Reiht das Telegramm an diesem Port zum Senden ein; die Antwort erscheint im Protokoll</translation>
    </message>
</context>
<context>
    <name>DIRECTION</name>
    <message>
        <source>Direction logic</source>
        <translation>Richtungslogik</translation>
    </message>
    <message>
        <source>Direction logic 1</source>
        <translation>Richtungslogik 1</translation>
    </message>
    <message>
        <source>Code 0</source>
        <translation>Code 0</translation>
    </message>
    <message>
        <source>Code 1</source>
        <translation>Code 1</translation>
    </message>
    <message>
        <source>Code 2</source>
        <translation>Code 2</translation>
    </message>
    <message>
        <source>Code 3</source>
        <translation>Code 3</translation>
    </message>
    <message>
        <source>Code 4</source>
        <translation>Code 4</translation>
    </message>
    <message>
        <source>Code 5</source>
        <translation>Code 5</translation>
    </message>
    <message>
        <source>Code 6</source>
        <translation>Code 6</translation>
    </message>
    <message>
        <source>Code 7</source>
        <translation>Code 7</translation>
    </message>
    <message>
        <source>Code 8</source>
        <translation>Code 8</translation>
    </message>
    <message>
        <source>Code 9</source>
        <translation>Code 9</translation>
    </message>
    <message>
        <source>Code 10</source>
        <translation>Code 10</translation>
    </message>
    <message>
        <source>Code 11</source>
        <translation>Code 11</translation>
    </message>
    <message>
        <source>Code 12</source>
        <translation>Code 12</translation>
    </message>
    <message>
        <source>Code 13</source>
        <translation>Code 13</translation>
    </message>
    <message>
        <source>Code 14</source>
        <translation>Code 14</translation>
    </message>
    <message>
        <source>Code 15</source>
        <translation>Code 15</translation>
    </message>
    <message>
        <source>Direction logic 2</source>
        <translation>Richtungslogik 2</translation>
    </message>
    <message>
        <source>Direction logic 3</source>
        <translation>Richtungslogik 3</translation>
    </message>
    <message>
        <source>Direction logic 4</source>
        <translation>Richtungslogik 4</translation>
    </message>
    <message>
        <source>Copy logic 1 to all</source>
        <translation>Logik 1 auf alle kopieren</translation>
    </message>
    <message>
        <source>Write direction logic</source>
        <translation>Richtungslogik schreiben</translation>
    </message>
    <message>
        <source>Crossing parameter 1</source>
        <translation>Überfahrparameter 1</translation>
    </message>
    <message>
        <source>Crossing parameter 2</source>
        <translation>Überfahrparameter 2</translation>
    </message>
    <message>
        <source>Write crossing parameters</source>
        <translation>Überfahrparameter schreiben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>FREQ</name>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Frequency range</source>
        <translation>Frequenzbereich</translation>
    </message>
    <message>
        <source>Ranges</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>Ranges row</source>
        <translation>Zeile Bereiche</translation>
    </message>
    <message>
        <source>Ranges: common or individual</source>
        <translation>Bereiche: gemeinsam oder einzeln</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Gemeinsam</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>All loops</source>
        <translation>Alle Schleifen</translation>
    </message>
    <message>
        <source>All loops row</source>
        <translation>Zeile Alle Schleifen</translation>
    </message>
    <message>
        <source>Frequency range of all loops</source>
        <translation>Frequenzbereich aller Schleifen</translation>
    </message>
    <message>
        <source>Range 0</source>
        <translation>Bereich 0</translation>
    </message>
    <message>
        <source>Range 1</source>
        <translation>Bereich 1</translation>
    </message>
    <message>
        <source>Range 2</source>
        <translation>Bereich 2</translation>
    </message>
    <message>
        <source>Range 3</source>
        <translation>Bereich 3</translation>
    </message>
    <message>
        <source>Range 4</source>
        <translation>Bereich 4</translation>
    </message>
    <message>
        <source>Range 5</source>
        <translation>Bereich 5</translation>
    </message>
    <message>
        <source>Range 6</source>
        <translation>Bereich 6</translation>
    </message>
    <message>
        <source>Range 7</source>
        <translation>Bereich 7</translation>
    </message>
    <message>
        <source>Range 8</source>
        <translation>Bereich 8</translation>
    </message>
    <message>
        <source>Range 9</source>
        <translation>Bereich 9</translation>
    </message>
    <message>
        <source>Range 10</source>
        <translation>Bereich 10</translation>
    </message>
    <message>
        <source>Range 11</source>
        <translation>Bereich 11</translation>
    </message>
    <message>
        <source>Range 12</source>
        <translation>Bereich 12</translation>
    </message>
    <message>
        <source>Range 13</source>
        <translation>Bereich 13</translation>
    </message>
    <message>
        <source>Range 14</source>
        <translation>Bereich 14</translation>
    </message>
    <message>
        <source>Range 15</source>
        <translation>Bereich 15</translation>
    </message>
    <message>
        <source>Loop 1</source>
        <translation>Schleife 1</translation>
    </message>
    <message>
        <source>Loop 1 column</source>
        <translation>Spalte Schleife 1</translation>
    </message>
    <message>
        <source>Loop 2</source>
        <translation>Schleife 2</translation>
    </message>
    <message>
        <source>Loop 2 column</source>
        <translation>Spalte Schleife 2</translation>
    </message>
    <message>
        <source>Loop 3</source>
        <translation>Schleife 3</translation>
    </message>
    <message>
        <source>Loop 3 column</source>
        <translation>Spalte Schleife 3</translation>
    </message>
    <message>
        <source>Loop 4</source>
        <translation>Schleife 4</translation>
    </message>
    <message>
        <source>Loop 4 column</source>
        <translation>Spalte Schleife 4</translation>
    </message>
    <message>
        <source>Loop 1 frequency range</source>
        <translation>Frequenzbereich Schleife 1</translation>
    </message>
    <message>
        <source>Loop 2 frequency range</source>
        <translation>Frequenzbereich Schleife 2</translation>
    </message>
    <message>
        <source>Loop 3 frequency range</source>
        <translation>Frequenzbereich Schleife 3</translation>
    </message>
    <message>
        <source>Loop 4 frequency range</source>
        <translation>Frequenzbereich Schleife 4</translation>
    </message>
    <message>
        <source>Each loop</source>
        <translation>Je Schleife</translation>
    </message>
    <message>
        <source>Each loop row</source>
        <translation>Zeile Je Schleife</translation>
    </message>
    <message>
        <source>Current frequency</source>
        <translation>Aktuelle Frequenz</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Gemessen</translation>
    </message>
    <message>
        <source>Measured row</source>
        <translation>Zeile Gemessen</translation>
    </message>
    <message>
        <source>Loop 1 current frequency</source>
        <translation>Aktuelle Frequenz Schleife 1</translation>
    </message>
    <message>
        <source>Loop 2 current frequency</source>
        <translation>Aktuelle Frequenz Schleife 2</translation>
    </message>
    <message>
        <source>Loop 3 current frequency</source>
        <translation>Aktuelle Frequenz Schleife 3</translation>
    </message>
    <message>
        <source>Loop 4 current frequency</source>
        <translation>Aktuelle Frequenz Schleife 4</translation>
    </message>
    <message>
        <source>Write ranges</source>
        <translation>Bereiche schreiben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>HOLD</name>
    <message>
        <source>Hold time</source>
        <translation>Haltezeit</translation>
    </message>
    <message>
        <source>Loop 1</source>
        <translation>Schleife 1</translation>
    </message>
    <message>
        <source>Loop 1 column</source>
        <translation>Spalte Schleife 1</translation>
    </message>
    <message>
        <source>Loop 2</source>
        <translation>Schleife 2</translation>
    </message>
    <message>
        <source>Loop 2 column</source>
        <translation>Spalte Schleife 2</translation>
    </message>
    <message>
        <source>Loop 3</source>
        <translation>Schleife 3</translation>
    </message>
    <message>
        <source>Loop 3 column</source>
        <translation>Spalte Schleife 3</translation>
    </message>
    <message>
        <source>Loop 4</source>
        <translation>Schleife 4</translation>
    </message>
    <message>
        <source>Loop 4 column</source>
        <translation>Spalte Schleife 4</translation>
    </message>
    <message>
        <source>Hold time row</source>
        <translation>Zeile Haltezeit</translation>
    </message>
    <message>
        <source>Loop 1 hold time</source>
        <translation>Haltezeit Schleife 1</translation>
    </message>
    <message>
        <source>Loop 2 hold time</source>
        <translation>Haltezeit Schleife 2</translation>
    </message>
    <message>
        <source>Loop 3 hold time</source>
        <translation>Haltezeit Schleife 3</translation>
    </message>
    <message>
        <source>Loop 4 hold time</source>
        <translation>Haltezeit Schleife 4</translation>
    </message>
    <message>
        <source>Write hold times</source>
        <translation>Haltezeiten schreiben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>INFO</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>ZAN R2Q Service</source>
        <translation>ZAN R2Q Service</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>Programmname</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Programmversion</translation>
    </message>
    <message>
        <source>What the program is for</source>
        <translation>Wozu das Programm dient</translation>
    </message>
    <message>
        <source>A service and diagnostic tool for the ZAN R2Q four-loop inductive vehicle detector, on a serial line or an RS-485 bus of several detectors. It shows the live state of the loops and outputs, reads and writes the detector&apos;s parameters, sends commands, searches the bus for detectors, draws the amplitude curves of the service stream and logs every byte on the line in each port&apos;s protocol monitor.

Start on the interface panel: open the port, search the bus or add an address, close the panel.</source>
        <translation>Ein Service- und Diagnosewerkzeug für den induktiven Vierschleifen-Fahrzeugdetektor ZAN R2Q, an einer seriellen Leitung oder an einem RS-485-Bus mit mehreren Detektoren. Es zeigt den aktuellen Zustand der Schleifen und Ausgänge, liest und schreibt die Parameter des Detektors, sendet Befehle, durchsucht den Bus nach Detektoren, zeichnet die Amplitudenkurven des Servicedatenstroms und protokolliert im Protokollmonitor jedes Ports jedes Byte auf der Leitung.

Beginnen Sie im Fenster „Schnittstelle“: Port öffnen, Bus durchsuchen oder Adresse hinzufügen, Fenster schließen.</translation>
    </message>
    <message>
        <source>About the simulator</source>
        <translation>Zum Simulator</translation>
    </message>
    <message>
        <source>No detector at hand? zanr2q-sim plays a bus of detectors on a pseudo-terminal. scripts/run starts it with the detectors 3, 17 and 200 and maps COM1 to it for this program.</source>
        <translation>Kein Detektor zur Hand? zanr2q-sim spielt einen Bus mit Detektoren an einem Pseudoterminal nach. scripts/run startet ihn mit den Detektoren 3, 17 und 200 und legt COM1 dieses Programms darauf.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later; it comes with no warranty.</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder später; ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>INTERFACE</name>
    <message>
        <source>Interface</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>1  Serial port</source>
        <translation>1  Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Choosing another port closes every open port</source>
        <translation>Die Wahl eines anderen Ports schließt alle offenen Ports</translation>
    </message>
    <message>
        <source>Open port</source>
        <translation>Port öffnen</translation>
    </message>
    <message>
        <source>Close port</source>
        <translation>Port schließen</translation>
    </message>
    <message>
        <source>Closes the chosen port; opening it again reads its device from the settings file anew</source>
        <translation>Schließt den gewählten Port; beim erneuten Öffnen wird sein Gerät neu aus der Einstellungsdatei gelesen</translation>
    </message>
    <message>
        <source>Show monitor</source>
        <translation>Monitor anzeigen</translation>
    </message>
    <message>
        <source>Port open</source>
        <translation>Port offen</translation>
    </message>
    <message>
        <source>Device of the chosen port</source>
        <translation>Gerät des gewählten Ports</translation>
    </message>
    <message>
        <source>2  Detectors on the bus</source>
        <translation>2  Detektoren am Bus</translation>
    </message>
    <message>
        <source>Search bus</source>
        <translation>Bus durchsuchen</translation>
    </message>
    <message>
        <source>Asks the bus addresses 1 to 254 one after the other</source>
        <translation>Fragt die Busadressen 1 bis 254 nacheinander ab</translation>
    </message>
    <message>
        <source>Stop search</source>
        <translation>Suche stoppen</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Add address</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Fortschritt der Bussuche</translation>
    </message>
    <message>
        <source>Address %v of %m</source>
        <translation>Adresse %v von %m</translation>
    </message>
    <message>
        <source>Search time left</source>
        <translation>Restzeit der Bussuche</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Gefunden:</translation>
    </message>
    <message>
        <source>Found addresses caption</source>
        <translation>Beschriftung Gefundene Adressen</translation>
    </message>
    <message>
        <source>Found addresses</source>
        <translation>Gefundene Adressen</translation>
    </message>
    <message>
        <source>Selected detector</source>
        <translation>Gewählter Detektor</translation>
    </message>
    <message>
        <source>Detector list ready</source>
        <translation>Detektorliste bereit</translation>
    </message>
    <message>
        <source>3  Selected detector: RS-485 settings</source>
        <translation>3  Gewählter Detektor: RS-485-Einstellungen</translation>
    </message>
    <message>
        <source>Read address and offset</source>
        <translation>Adresse und Offset lesen</translation>
    </message>
    <message>
        <source>Read address of the single detector</source>
        <translation>Adresse des einzelnen Detektors lesen</translation>
    </message>
    <message>
        <source>Only with one detector on the line</source>
        <translation>Nur wenn genau ein Detektor an der Leitung hängt</translation>
    </message>
    <message>
        <source>Interface parameter, bits 0-2</source>
        <translation>Schnittstellenparameter, Bits 0-2</translation>
    </message>
    <message>
        <source>bits 4-5</source>
        <translation>Bits 4-5</translation>
    </message>
    <message>
        <source>Interface parameter, bits 4-5</source>
        <translation>Schnittstellenparameter, Bits 4-5</translation>
    </message>
    <message>
        <source>Send parameters</source>
        <translation>Parameter senden</translation>
    </message>
    <message>
        <source>Bus address</source>
        <translation>Busadresse</translation>
    </message>
    <message>
        <source>Offset to write</source>
        <translation>Neuer Offset</translation>
    </message>
    <message>
        <source>Offset read</source>
        <translation>Gelesener Offset</translation>
    </message>
    <message>
        <source>Send address</source>
        <translation>Adresse senden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>LEVEL</name>
    <message>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>Loop 1</source>
        <translation>Schleife 1</translation>
    </message>
    <message>
        <source>Loop 1 column</source>
        <translation>Spalte Schleife 1</translation>
    </message>
    <message>
        <source>Loop 2</source>
        <translation>Schleife 2</translation>
    </message>
    <message>
        <source>Loop 2 column</source>
        <translation>Spalte Schleife 2</translation>
    </message>
    <message>
        <source>Loop 3</source>
        <translation>Schleife 3</translation>
    </message>
    <message>
        <source>Loop 3 column</source>
        <translation>Spalte Schleife 3</translation>
    </message>
    <message>
        <source>Loop 4</source>
        <translation>Schleife 4</translation>
    </message>
    <message>
        <source>Loop 4 column</source>
        <translation>Spalte Schleife 4</translation>
    </message>
    <message>
        <source>Level row</source>
        <translation>Zeile Pegel</translation>
    </message>
    <message>
        <source>Loop 1 level</source>
        <translation>Pegel Schleife 1</translation>
    </message>
    <message>
        <source>Loop 2 level</source>
        <translation>Pegel Schleife 2</translation>
    </message>
    <message>
        <source>Loop 3 level</source>
        <translation>Pegel Schleife 3</translation>
    </message>
    <message>
        <source>Loop 4 level</source>
        <translation>Pegel Schleife 4</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Hysterese</translation>
    </message>
    <message>
        <source>Hysteresis row</source>
        <translation>Zeile Hysterese</translation>
    </message>
    <message>
        <source>Loop 1 hysteresis</source>
        <translation>Hysterese Schleife 1</translation>
    </message>
    <message>
        <source>Loop 2 hysteresis</source>
        <translation>Hysterese Schleife 2</translation>
    </message>
    <message>
        <source>Loop 3 hysteresis</source>
        <translation>Hysterese Schleife 3</translation>
    </message>
    <message>
        <source>Loop 4 hysteresis</source>
        <translation>Hysterese Schleife 4</translation>
    </message>
    <message>
        <source>Levels 4, 10, 20 ... 2550; other entries go to the nearest of them.</source>
        <translation>Pegel 4, 10, 20 ... 2550; andere Eingaben werden auf den nächstliegenden Pegel gerundet.</translation>
    </message>
    <message>
        <source>Level note</source>
        <translation>Hinweis zum Pegel</translation>
    </message>
    <message>
        <source>Write level</source>
        <translation>Pegel schreiben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>MAIN</name>
    <message>
        <source>ZAN R2Q Service</source>
        <translation type="unfinished">ZAN R2Q Service</translation>
    </message>
    <message>
        <source>Loops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 1</source>
        <translation type="unfinished">Schleife 1</translation>
    </message>
    <message>
        <source>Loop 1 column</source>
        <translation type="unfinished">Spalte Schleife 1</translation>
    </message>
    <message>
        <source>Loop 2</source>
        <translation type="unfinished">Schleife 2</translation>
    </message>
    <message>
        <source>Loop 2 column</source>
        <translation type="unfinished">Spalte Schleife 2</translation>
    </message>
    <message>
        <source>Loop 3</source>
        <translation type="unfinished">Schleife 3</translation>
    </message>
    <message>
        <source>Loop 3 column</source>
        <translation type="unfinished">Spalte Schleife 3</translation>
    </message>
    <message>
        <source>Loop 4</source>
        <translation type="unfinished">Schleife 4</translation>
    </message>
    <message>
        <source>Loop 4 column</source>
        <translation type="unfinished">Spalte Schleife 4</translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation type="unfinished">Amplitude</translation>
    </message>
    <message>
        <source>Amplitude row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. amplitude row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy time</source>
        <translation type="unfinished">Belegtzeit</translation>
    </message>
    <message>
        <source>Busy time row</source>
        <translation type="unfinished">Zeile Belegtzeit</translation>
    </message>
    <message>
        <source>Presence count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence count row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status loop 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status bit of loop 1: bit 0 of its status byte, lit when set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status loop 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status bit of loop 2: bit 0 of its status byte, lit when set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status loop 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status bit of loop 3: bit 0 of its status byte, lit when set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status loop 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status bit of loop 4: bit 0 of its status byte, lit when set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop LED loop 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop bit of loop 1: bit 1 of its status byte, lit when set. Hidden while the detector sets bit 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop LED loop 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop bit of loop 2: bit 1 of its status byte, lit when set. Hidden while the detector sets bit 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop LED loop 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop bit of loop 3: bit 1 of its status byte, lit when set. Hidden while the detector sets bit 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop LED loop 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop bit of loop 4: bit 1 of its status byte, lit when set. Hidden while the detector sets bit 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State loop 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State of loop 1 as the detector sends it: state 1 to 3 from bits 4 and 5 of its status byte, else state 3 when bit 2 is set, else none (-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State loop 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State of loop 2 as the detector sends it: state 1 to 3 from bits 4 and 5 of its status byte, else state 3 when bit 2 is set, else none (-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State loop 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State of loop 3 as the detector sends it: state 1 to 3 from bits 4 and 5 of its status byte, else state 3 when bit 2 is set, else none (-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State loop 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State of loop 4 as the detector sends it: state 1 to 3 from bits 4 and 5 of its status byte, else state 3 when bit 2 is set, else none (-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual amplitude loop 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual amplitude of loop 1, as sent by the detector: a signed number, not scaled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual amplitude loop 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual amplitude of loop 2, as sent by the detector: a signed number, not scaled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual amplitude loop 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual amplitude of loop 3, as sent by the detector: a signed number, not scaled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual amplitude loop 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual amplitude of loop 4, as sent by the detector: a signed number, not scaled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum amplitude loop 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum amplitude of loop 1, as sent by the detector: a signed number, not scaled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum amplitude loop 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum amplitude of loop 2, as sent by the detector: a signed number, not scaled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum amplitude loop 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum amplitude of loop 3, as sent by the detector: a signed number, not scaled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum amplitude loop 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum amplitude of loop 4, as sent by the detector: a signed number, not scaled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy time loop 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy time of loop 1, as sent by the detector: 0 to 65535, not scaled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy time loop 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy time of loop 2, as sent by the detector: 0 to 65535, not scaled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy time loop 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy time of loop 3, as sent by the detector: 0 to 65535, not scaled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy time loop 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy time of loop 4, as sent by the detector: 0 to 65535, not scaled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence counter loop 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence counter of loop 1, as sent by the detector: 0 to 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence counter loop 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence counter of loop 2, as sent by the detector: 0 to 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence counter loop 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence counter of loop 3, as sent by the detector: 0 to 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence counter loop 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence counter of loop 4, as sent by the detector: 0 to 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poll loop status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asks for the loop status at every poll, as the box under Polling does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 1</source>
        <translation type="unfinished">Ausgang 1</translation>
    </message>
    <message>
        <source>Output 1 column</source>
        <translation type="unfinished">Spalte Ausgang 1</translation>
    </message>
    <message>
        <source>Output 2</source>
        <translation type="unfinished">Ausgang 2</translation>
    </message>
    <message>
        <source>Output 2 column</source>
        <translation type="unfinished">Spalte Ausgang 2</translation>
    </message>
    <message>
        <source>Output 3</source>
        <translation type="unfinished">Ausgang 3</translation>
    </message>
    <message>
        <source>Output 3 column</source>
        <translation type="unfinished">Spalte Ausgang 3</translation>
    </message>
    <message>
        <source>Output 4</source>
        <translation type="unfinished">Ausgang 4</translation>
    </message>
    <message>
        <source>Output 4 column</source>
        <translation type="unfinished">Spalte Ausgang 4</translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set by row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 1 active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 1 active, as the detector reports it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 2 active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 2 active, as the detector reports it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 3 active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 3 active, as the detector reports it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 4 active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 4 active, as the detector reports it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 1 set by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished">Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished">Ein</translation>
    </message>
    <message>
        <source>How output 1 is set: by the detector, or by hand to off or on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 2 set by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How output 2 is set: by the detector, or by hand to off or on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 3 set by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How output 3 is set: by the detector, or by hand to off or on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 4 set by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How output 4 is set: by the detector, or by hand to off or on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends the four settings above to the detector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair 1: A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction counter Pair 1: A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction counter, first pair, value 1, as sent by the detector: 0 to 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair 1: B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction counter Pair 1: B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction counter, first pair, value 2, as sent by the detector: 0 to 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair 2: A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction counter Pair 2: A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction counter, second pair, value 1, as sent by the detector: 0 to 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair 2: B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction counter Pair 2: B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction counter, second pair, value 2, as sent by the detector: 0 to 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair P: A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction counter Pair P: A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction counter, third (P) pair, value 1, as sent by the detector: 0 to 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair P: B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction counter Pair P: B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction counter, third (P) pair, value 2, as sent by the detector: 0 to 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clears the displays and asks the detector for everything</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitudes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IO matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 1 column 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 1 column 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 1 column 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 1 column 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 1 column 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 1 column 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 1 column 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 1 column 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 2 column 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 2 column 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 2 column 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 2 column 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 2 column 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 2 column 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 2 column 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 2 column 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 3 column 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 3 column 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 3 column 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 3 column 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 3 column 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 3 column 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 3 column 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 3 column 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 4 column 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 4 column 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 4 column 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 4 column 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 4 column 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 4 column 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 4 column 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification row 4 column 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 1 column 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 1 column 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 1 column 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 1 column 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 1 column 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 1 column 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 1 column 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 1 column 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 2 column 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 2 column 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 2 column 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 2 column 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 2 column 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 2 column 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 2 column 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 2 column 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 3 column 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 3 column 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 3 column 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 3 column 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 3 column 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 3 column 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 3 column 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 3 column 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 4 column 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 4 column 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 4 column 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 4 column 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 4 column 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 4 column 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 4 column 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction row 4 column 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence column 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence column 1, in line with column 5 above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence column 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence column 2, in line with column 6 above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence column 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence column 3, in line with column 7 above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence column 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence column 4, in line with column 8 above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence row 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence row 1 column 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence row 1 column 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence row 1 column 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence row 1 column 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence row 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence row 2 column 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence row 2 column 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence row 2 column 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence row 2 column 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence row 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence row 3 column 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence row 3 column 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence row 3 column 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence row 3 column 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence row 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence row 4 column 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence row 4 column 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence row 4 column 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence row 4 column 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read matrices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write matrices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished">Version</translation>
    </message>
    <message>
        <source>Detector reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads every setting of the detector and writes them to a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare with file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows where the detector differs from a settings file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes a file&apos;s settings to the detector and reads them back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bus address</source>
        <translation type="unfinished">Busadresse</translation>
    </message>
    <message>
        <source>Restore also writes the bus address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS-485 interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore also writes the RS-485 interface parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS-485 protocol</source>
        <translation type="unfinished">RS-485-Protokoll</translation>
    </message>
    <message>
        <source>Restore also writes the RS-485 protocol (service password needed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings file watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every request goes to the detector chosen here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port, bus search and the detector&apos;s RS-485 settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication error sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last exchange with the detector failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves on by one with every good exchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>● ○ ○ ○</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>○ ● ○ ○</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>○ ○ ● ○</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>○ ○ ○ ●</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed exchanges since the detector was chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished">Frequenz</translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished">Pegel</translation>
    </message>
    <message>
        <source>Hold time</source>
        <translation type="unfinished">Haltezeit</translation>
    </message>
    <message>
        <source>Output timing</source>
        <translation type="unfinished">Ausgangszeiten</translation>
    </message>
    <message>
        <source>Output mode</source>
        <translation type="unfinished">Ausgangsmodus</translation>
    </message>
    <message>
        <source>Multiplex</source>
        <translation type="unfinished">Multiplex</translation>
    </message>
    <message>
        <source>Direction logic</source>
        <translation type="unfinished">Richtungslogik</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished">Timer</translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service view is open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service view note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The detector&apos;s service bit, as it sends it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amplitude diagram of the service data stream, and where its recordings go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished">Info</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings file progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends the settings file job after the last complete write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status line timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poll timer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MUX</name>
    <message>
        <source>Multiplex</source>
        <translation>Multiplex</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>4 loops share the cycle</source>
        <translation>4 Schleifen im Zyklus</translation>
    </message>
    <message>
        <source>2 loops share the cycle</source>
        <translation>2 Schleifen im Zyklus</translation>
    </message>
    <message>
        <source>1 loop alone</source>
        <translation>1 Schleife allein</translation>
    </message>
    <message>
        <source>Speed code 3</source>
        <translation>Tempo-Code 3</translation>
    </message>
    <message>
        <source>Cycle flag</source>
        <translation>Zyklus-Flag</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Gesetzt</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>When set, the cycle value doubles</source>
        <translation>Wenn gesetzt, verdoppelt sich der Zykluswert</translation>
    </message>
    <message>
        <source>Cycle value</source>
        <translation>Zykluswert</translation>
    </message>
    <message>
        <source>Loop measured in each slot</source>
        <translation>Gemessene Schleife je Slot</translation>
    </message>
    <message>
        <source>Slot 1</source>
        <translation>Slot 1</translation>
    </message>
    <message>
        <source>Slot 2</source>
        <translation>Slot 2</translation>
    </message>
    <message>
        <source>Slot 3</source>
        <translation>Slot 3</translation>
    </message>
    <message>
        <source>Slot 4</source>
        <translation>Slot 4</translation>
    </message>
    <message>
        <source>Loop 1 in use</source>
        <translation>Schleife 1 aktiv</translation>
    </message>
    <message>
        <source>Loop 2 in use</source>
        <translation>Schleife 2 aktiv</translation>
    </message>
    <message>
        <source>Loop 3 in use</source>
        <translation>Schleife 3 aktiv</translation>
    </message>
    <message>
        <source>Loop 4 in use</source>
        <translation>Schleife 4 aktiv</translation>
    </message>
    <message>
        <source>Loop 1</source>
        <translation>Schleife 1</translation>
    </message>
    <message>
        <source>Row of loop 1</source>
        <translation>Zeile Schleife 1</translation>
    </message>
    <message>
        <source>Loop 2</source>
        <translation>Schleife 2</translation>
    </message>
    <message>
        <source>Row of loop 2</source>
        <translation>Zeile Schleife 2</translation>
    </message>
    <message>
        <source>Loop 3</source>
        <translation>Schleife 3</translation>
    </message>
    <message>
        <source>Row of loop 3</source>
        <translation>Zeile Schleife 3</translation>
    </message>
    <message>
        <source>Loop 4</source>
        <translation>Schleife 4</translation>
    </message>
    <message>
        <source>Row of loop 4</source>
        <translation>Zeile Schleife 4</translation>
    </message>
    <message>
        <source>Loop 1 in slot 1</source>
        <translation>Schleife 1 in Slot 1</translation>
    </message>
    <message>
        <source>Loop 1 in slot 2</source>
        <translation>Schleife 1 in Slot 2</translation>
    </message>
    <message>
        <source>Loop 1 in slot 3</source>
        <translation>Schleife 1 in Slot 3</translation>
    </message>
    <message>
        <source>Loop 1 in slot 4</source>
        <translation>Schleife 1 in Slot 4</translation>
    </message>
    <message>
        <source>Loop 2 in slot 1</source>
        <translation>Schleife 2 in Slot 1</translation>
    </message>
    <message>
        <source>Loop 2 in slot 2</source>
        <translation>Schleife 2 in Slot 2</translation>
    </message>
    <message>
        <source>Loop 2 in slot 3</source>
        <translation>Schleife 2 in Slot 3</translation>
    </message>
    <message>
        <source>Loop 2 in slot 4</source>
        <translation>Schleife 2 in Slot 4</translation>
    </message>
    <message>
        <source>Loop 3 in slot 1</source>
        <translation>Schleife 3 in Slot 1</translation>
    </message>
    <message>
        <source>Loop 3 in slot 2</source>
        <translation>Schleife 3 in Slot 2</translation>
    </message>
    <message>
        <source>Loop 3 in slot 3</source>
        <translation>Schleife 3 in Slot 3</translation>
    </message>
    <message>
        <source>Loop 3 in slot 4</source>
        <translation>Schleife 3 in Slot 4</translation>
    </message>
    <message>
        <source>Loop 4 in slot 1</source>
        <translation>Schleife 4 in Slot 1</translation>
    </message>
    <message>
        <source>Loop 4 in slot 2</source>
        <translation>Schleife 4 in Slot 2</translation>
    </message>
    <message>
        <source>Loop 4 in slot 3</source>
        <translation>Schleife 4 in Slot 3</translation>
    </message>
    <message>
        <source>Loop 4 in slot 4</source>
        <translation>Schleife 4 in Slot 4</translation>
    </message>
    <message>
        <source>Slot sequence:</source>
        <translation>Slot-Folge:</translation>
    </message>
    <message>
        <source>Slot sequence caption</source>
        <translation>Beschriftung Slot-Folge</translation>
    </message>
    <message>
        <source>Slot sequence</source>
        <translation>Slot-Folge</translation>
    </message>
    <message>
        <source>Write multiplex mode</source>
        <translation>Multiplexmodus schreiben</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>OUTMODE</name>
    <message>
        <source>Output mode</source>
        <translation>Ausgangsmodus</translation>
    </message>
    <message>
        <source>Output 1</source>
        <translation>Ausgang 1</translation>
    </message>
    <message>
        <source>Output 1 column</source>
        <translation>Spalte Ausgang 1</translation>
    </message>
    <message>
        <source>Output 2</source>
        <translation>Ausgang 2</translation>
    </message>
    <message>
        <source>Output 2 column</source>
        <translation>Spalte Ausgang 2</translation>
    </message>
    <message>
        <source>Output 3</source>
        <translation>Ausgang 3</translation>
    </message>
    <message>
        <source>Output 3 column</source>
        <translation>Spalte Ausgang 3</translation>
    </message>
    <message>
        <source>Output 4</source>
        <translation>Ausgang 4</translation>
    </message>
    <message>
        <source>Output 4 column</source>
        <translation>Spalte Ausgang 4</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Mode row</source>
        <translation>Zeile Modus</translation>
    </message>
    <message>
        <source>Output 1 mode</source>
        <translation>Modus Ausgang 1</translation>
    </message>
    <message>
        <source>Mode 0</source>
        <translation>Modus 0</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>Modus 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Modus 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>Modus 3</translation>
    </message>
    <message>
        <source>Mode 4</source>
        <translation>Modus 4</translation>
    </message>
    <message>
        <source>Mode 5</source>
        <translation>Modus 5</translation>
    </message>
    <message>
        <source>Mode 6</source>
        <translation>Modus 6</translation>
    </message>
    <message>
        <source>Mode 7</source>
        <translation>Modus 7</translation>
    </message>
    <message>
        <source>Output 2 mode</source>
        <translation>Modus Ausgang 2</translation>
    </message>
    <message>
        <source>Output 3 mode</source>
        <translation>Modus Ausgang 3</translation>
    </message>
    <message>
        <source>Output 4 mode</source>
        <translation>Modus Ausgang 4</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Invertiert</translation>
    </message>
    <message>
        <source>Inverted row</source>
        <translation>Zeile Invertiert</translation>
    </message>
    <message>
        <source>Output 1 inverted</source>
        <translation>Ausgang 1 invertiert</translation>
    </message>
    <message>
        <source>Output 2 inverted</source>
        <translation>Ausgang 2 invertiert</translation>
    </message>
    <message>
        <source>Output 3 inverted</source>
        <translation>Ausgang 3 invertiert</translation>
    </message>
    <message>
        <source>Output 4 inverted</source>
        <translation>Ausgang 4 invertiert</translation>
    </message>
    <message>
        <source>Error mode flag 1</source>
        <translation>Fehlermodus-Flag 1</translation>
    </message>
    <message>
        <source>Error mode flag 1 row</source>
        <translation>Zeile Fehlermodus-Flag 1</translation>
    </message>
    <message>
        <source>Output 1 error mode flag 1</source>
        <translation>Fehlermodus-Flag 1 Ausgang 1</translation>
    </message>
    <message>
        <source>Output 2 error mode flag 1</source>
        <translation>Fehlermodus-Flag 1 Ausgang 2</translation>
    </message>
    <message>
        <source>Output 3 error mode flag 1</source>
        <translation>Fehlermodus-Flag 1 Ausgang 3</translation>
    </message>
    <message>
        <source>Output 4 error mode flag 1</source>
        <translation>Fehlermodus-Flag 1 Ausgang 4</translation>
    </message>
    <message>
        <source>Error mode flag 2</source>
        <translation>Fehlermodus-Flag 2</translation>
    </message>
    <message>
        <source>Error mode flag 2 row</source>
        <translation>Zeile Fehlermodus-Flag 2</translation>
    </message>
    <message>
        <source>Output 1 error mode flag 2</source>
        <translation>Fehlermodus-Flag 2 Ausgang 1</translation>
    </message>
    <message>
        <source>Output 2 error mode flag 2</source>
        <translation>Fehlermodus-Flag 2 Ausgang 2</translation>
    </message>
    <message>
        <source>Output 3 error mode flag 2</source>
        <translation>Fehlermodus-Flag 2 Ausgang 3</translation>
    </message>
    <message>
        <source>Output 4 error mode flag 2</source>
        <translation>Fehlermodus-Flag 2 Ausgang 4</translation>
    </message>
    <message>
        <source>Error mode flag 3</source>
        <translation>Fehlermodus-Flag 3</translation>
    </message>
    <message>
        <source>Error mode flag 3 row</source>
        <translation>Zeile Fehlermodus-Flag 3</translation>
    </message>
    <message>
        <source>Output 1 error mode flag 3</source>
        <translation>Fehlermodus-Flag 3 Ausgang 1</translation>
    </message>
    <message>
        <source>Output 2 error mode flag 3</source>
        <translation>Fehlermodus-Flag 3 Ausgang 2</translation>
    </message>
    <message>
        <source>Output 3 error mode flag 3</source>
        <translation>Fehlermodus-Flag 3 Ausgang 3</translation>
    </message>
    <message>
        <source>Output 4 error mode flag 3</source>
        <translation>Fehlermodus-Flag 3 Ausgang 4</translation>
    </message>
    <message>
        <source>Error mode flag 4</source>
        <translation>Fehlermodus-Flag 4</translation>
    </message>
    <message>
        <source>Error mode flag 4 row</source>
        <translation>Zeile Fehlermodus-Flag 4</translation>
    </message>
    <message>
        <source>Output 1 error mode flag 4</source>
        <translation>Fehlermodus-Flag 4 Ausgang 1</translation>
    </message>
    <message>
        <source>Output 2 error mode flag 4</source>
        <translation>Fehlermodus-Flag 4 Ausgang 2</translation>
    </message>
    <message>
        <source>Output 3 error mode flag 4</source>
        <translation>Fehlermodus-Flag 4 Ausgang 3</translation>
    </message>
    <message>
        <source>Output 4 error mode flag 4</source>
        <translation>Fehlermodus-Flag 4 Ausgang 4</translation>
    </message>
    <message>
        <source>Write output modes</source>
        <translation>Modi schreiben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>OUTTIM</name>
    <message>
        <source>Output timing</source>
        <translation>Ausgangszeiten</translation>
    </message>
    <message>
        <source>Output 1</source>
        <translation>Ausgang 1</translation>
    </message>
    <message>
        <source>Output 1 column</source>
        <translation>Spalte Ausgang 1</translation>
    </message>
    <message>
        <source>Output 2</source>
        <translation>Ausgang 2</translation>
    </message>
    <message>
        <source>Output 2 column</source>
        <translation>Spalte Ausgang 2</translation>
    </message>
    <message>
        <source>Output 3</source>
        <translation>Ausgang 3</translation>
    </message>
    <message>
        <source>Output 3 column</source>
        <translation>Spalte Ausgang 3</translation>
    </message>
    <message>
        <source>Output 4</source>
        <translation>Ausgang 4</translation>
    </message>
    <message>
        <source>Output 4 column</source>
        <translation>Spalte Ausgang 4</translation>
    </message>
    <message>
        <source>On delay</source>
        <translation>Einschaltverzögerung</translation>
    </message>
    <message>
        <source>On delay row</source>
        <translation>Zeile Einschaltverzögerung</translation>
    </message>
    <message>
        <source>Output 1 on delay</source>
        <translation>Einschaltverzögerung Ausgang 1</translation>
    </message>
    <message>
        <source>Output 2 on delay</source>
        <translation>Einschaltverzögerung Ausgang 2</translation>
    </message>
    <message>
        <source>Output 3 on delay</source>
        <translation>Einschaltverzögerung Ausgang 3</translation>
    </message>
    <message>
        <source>Output 4 on delay</source>
        <translation>Einschaltverzögerung Ausgang 4</translation>
    </message>
    <message>
        <source>Off delay</source>
        <translation>Ausschaltverzögerung</translation>
    </message>
    <message>
        <source>Off delay row</source>
        <translation>Zeile Ausschaltverzögerung</translation>
    </message>
    <message>
        <source>Output 1 off delay</source>
        <translation>Ausschaltverzögerung Ausgang 1</translation>
    </message>
    <message>
        <source>Output 2 off delay</source>
        <translation>Ausschaltverzögerung Ausgang 2</translation>
    </message>
    <message>
        <source>Output 3 off delay</source>
        <translation>Ausschaltverzögerung Ausgang 3</translation>
    </message>
    <message>
        <source>Output 4 off delay</source>
        <translation>Ausschaltverzögerung Ausgang 4</translation>
    </message>
    <message>
        <source>Min. signal duration</source>
        <translation>Min. Signaldauer</translation>
    </message>
    <message>
        <source>Min. signal duration row</source>
        <translation>Zeile Min. Signaldauer</translation>
    </message>
    <message>
        <source>Output 1 min. signal duration</source>
        <translation>Min. Signaldauer Ausgang 1</translation>
    </message>
    <message>
        <source>Output 2 min. signal duration</source>
        <translation>Min. Signaldauer Ausgang 2</translation>
    </message>
    <message>
        <source>Output 3 min. signal duration</source>
        <translation>Min. Signaldauer Ausgang 3</translation>
    </message>
    <message>
        <source>Output 4 min. signal duration</source>
        <translation>Min. Signaldauer Ausgang 4</translation>
    </message>
    <message>
        <source>In steps of 100; other entries go to the nearest step.</source>
        <translation>In Schritten von 100; andere Eingaben werden auf den nächsten Schritt gerundet.</translation>
    </message>
    <message>
        <source>Timing note</source>
        <translation>Hinweis zu den Zeiten</translation>
    </message>
    <message>
        <source>Write timing</source>
        <translation>Zeiten schreiben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>RS485PROT</name>
    <message>
        <source>RS-485 protocol</source>
        <translation>RS-485-Protokoll</translation>
    </message>
    <message>
        <source>Bus protocol</source>
        <translation>Busprotokoll</translation>
    </message>
    <message>
        <source>Protocol 0</source>
        <translation>Protokoll 0</translation>
    </message>
    <message>
        <source>Protocol 1</source>
        <translation>Protokoll 1</translation>
    </message>
    <message>
        <source>Protocol 2</source>
        <translation>Protokoll 2</translation>
    </message>
    <message>
        <source>Protocol 3</source>
        <translation>Protokoll 3</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Option 1 (bit 0)</source>
        <translation>Option 1 (Bit 0)</translation>
    </message>
    <message>
        <source>Option 2 (bit 1)</source>
        <translation>Option 2 (Bit 1)</translation>
    </message>
    <message>
        <source>Option 3 (bit 2)</source>
        <translation>Option 3 (Bit 2)</translation>
    </message>
    <message>
        <source>Option 4 (bit 3)</source>
        <translation>Option 4 (Bit 3)</translation>
    </message>
    <message>
        <source>Option 5 (bit 4)</source>
        <translation>Option 5 (Bit 4)</translation>
    </message>
    <message>
        <source>Option 6 (bit 5)</source>
        <translation>Option 6 (Bit 5)</translation>
    </message>
    <message>
        <source>Option 7 (bit 6)</source>
        <translation>Option 7 (Bit 6)</translation>
    </message>
    <message>
        <source>Option 8 (bit 7)</source>
        <translation>Option 8 (Bit 7)</translation>
    </message>
    <message>
        <source>Shown as the detector holds it; always written as 0</source>
        <translation>Zeigt den Wert im Detektor; wird immer als 0 geschrieben</translation>
    </message>
    <message>
        <source>Option 8 is read only: a write sends it as 0.</source>
        <translation>Option 8 ist nur lesbar: Beim Schreiben wird sie als 0 gesendet.</translation>
    </message>
    <message>
        <source>Option 8 note</source>
        <translation>Hinweis zu Option 8</translation>
    </message>
    <message>
        <source>Write protocol</source>
        <translation>Protokoll schreiben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TIMER</name>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Timer set</source>
        <translation>Timersatz</translation>
    </message>
    <message>
        <source>Timer set 1</source>
        <translation>Timersatz 1</translation>
    </message>
    <message>
        <source>Timer set 2</source>
        <translation>Timersatz 2</translation>
    </message>
    <message>
        <source>Timer set 3</source>
        <translation>Timersatz 3</translation>
    </message>
    <message>
        <source>Time base</source>
        <translation>Zeitbasis</translation>
    </message>
    <message>
        <source>Per loop</source>
        <translation>Je Schleife</translation>
    </message>
    <message>
        <source>Loop 1</source>
        <translation>Schleife 1</translation>
    </message>
    <message>
        <source>Loop 1 column</source>
        <translation>Spalte Schleife 1</translation>
    </message>
    <message>
        <source>Loop 2</source>
        <translation>Schleife 2</translation>
    </message>
    <message>
        <source>Loop 2 column</source>
        <translation>Spalte Schleife 2</translation>
    </message>
    <message>
        <source>Loop 3</source>
        <translation>Schleife 3</translation>
    </message>
    <message>
        <source>Loop 3 column</source>
        <translation>Spalte Schleife 3</translation>
    </message>
    <message>
        <source>Loop 4</source>
        <translation>Schleife 4</translation>
    </message>
    <message>
        <source>Loop 4 column</source>
        <translation>Spalte Schleife 4</translation>
    </message>
    <message>
        <source>State bit 0</source>
        <translation>Zustand Bit 0</translation>
    </message>
    <message>
        <source>State bit 0 row</source>
        <translation>Zeile Zustand Bit 0</translation>
    </message>
    <message>
        <source>State 0 or 2</source>
        <translation>Zustand 0 oder 2</translation>
    </message>
    <message>
        <source>State 0 or 2 row</source>
        <translation>Zeile Zustand 0 oder 2</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>Start time row</source>
        <translation>Zeile Startzeit</translation>
    </message>
    <message>
        <source>Stop time</source>
        <translation>Stoppzeit</translation>
    </message>
    <message>
        <source>Stop time row</source>
        <translation>Zeile Stoppzeit</translation>
    </message>
    <message>
        <source>Busy time</source>
        <translation>Belegtzeit</translation>
    </message>
    <message>
        <source>Busy time row</source>
        <translation>Zeile Belegtzeit</translation>
    </message>
    <message>
        <source>Gap time</source>
        <translation>Zeitlücke</translation>
    </message>
    <message>
        <source>Gap time row</source>
        <translation>Zeile Zeitlücke</translation>
    </message>
    <message>
        <source>Loop 1 state bit 0</source>
        <translation>Zustand Bit 0 Schleife 1</translation>
    </message>
    <message>
        <source>Loop 2 state bit 0</source>
        <translation>Zustand Bit 0 Schleife 2</translation>
    </message>
    <message>
        <source>Loop 3 state bit 0</source>
        <translation>Zustand Bit 0 Schleife 3</translation>
    </message>
    <message>
        <source>Loop 4 state bit 0</source>
        <translation>Zustand Bit 0 Schleife 4</translation>
    </message>
    <message>
        <source>Loop 1 state 0 or 2</source>
        <translation>Zustand 0 oder 2 Schleife 1</translation>
    </message>
    <message>
        <source>Loop 2 state 0 or 2</source>
        <translation>Zustand 0 oder 2 Schleife 2</translation>
    </message>
    <message>
        <source>Loop 3 state 0 or 2</source>
        <translation>Zustand 0 oder 2 Schleife 3</translation>
    </message>
    <message>
        <source>Loop 4 state 0 or 2</source>
        <translation>Zustand 0 oder 2 Schleife 4</translation>
    </message>
    <message>
        <source>Loop 1 start time</source>
        <translation>Startzeit Schleife 1</translation>
    </message>
    <message>
        <source>Loop 2 start time</source>
        <translation>Startzeit Schleife 2</translation>
    </message>
    <message>
        <source>Loop 3 start time</source>
        <translation>Startzeit Schleife 3</translation>
    </message>
    <message>
        <source>Loop 4 start time</source>
        <translation>Startzeit Schleife 4</translation>
    </message>
    <message>
        <source>Loop 1 stop time</source>
        <translation>Stoppzeit Schleife 1</translation>
    </message>
    <message>
        <source>Loop 2 stop time</source>
        <translation>Stoppzeit Schleife 2</translation>
    </message>
    <message>
        <source>Loop 3 stop time</source>
        <translation>Stoppzeit Schleife 3</translation>
    </message>
    <message>
        <source>Loop 4 stop time</source>
        <translation>Stoppzeit Schleife 4</translation>
    </message>
    <message>
        <source>Loop 1 busy time</source>
        <translation>Belegtzeit Schleife 1</translation>
    </message>
    <message>
        <source>Loop 2 busy time</source>
        <translation>Belegtzeit Schleife 2</translation>
    </message>
    <message>
        <source>Loop 3 busy time</source>
        <translation>Belegtzeit Schleife 3</translation>
    </message>
    <message>
        <source>Loop 4 busy time</source>
        <translation>Belegtzeit Schleife 4</translation>
    </message>
    <message>
        <source>Loop 1 gap time</source>
        <translation>Zeitlücke Schleife 1</translation>
    </message>
    <message>
        <source>Loop 2 gap time</source>
        <translation>Zeitlücke Schleife 2</translation>
    </message>
    <message>
        <source>Loop 3 gap time</source>
        <translation>Zeitlücke Schleife 3</translation>
    </message>
    <message>
        <source>Loop 4 gap time</source>
        <translation>Zeitlücke Schleife 4</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TextBoxWidget</name>
    <message>
        <source>Save log</source>
        <translation>Protokoll speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Find bytes (02 03 11) or text</source>
        <translation>Bytes (02 03 11) oder Text suchen</translation>
    </message>
    <message>
        <source>Enter: the next older line that holds it; Shift+Enter: the next newer; Escape closes</source>
        <translation>Eingabe: nächste ältere Zeile mit dem Suchtext; Umschalt+Eingabe: nächste neuere; Esc schließt</translation>
    </message>
    <message>
        <source>Find in log</source>
        <translation>Im Protokoll suchen</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>Held: 1 new line below. Ctrl+End or a click here follows again</source>
        <translation>Angehalten: 1 neue Zeile darunter. Mit Strg+Ende oder einem Klick hier wieder folgen</translation>
    </message>
    <message>
        <source>Held: %1 new lines below. Ctrl+End or a click here follows again</source>
        <translation>Angehalten: %1 neue Zeilen darunter. Mit Strg+Ende oder einem Klick hier wieder folgen</translation>
    </message>
    <message>
        <source>Copy selected lines</source>
        <translation>Gewählte Zeilen kopieren</translation>
    </message>
    <message>
        <source>Copy all lines</source>
        <translation>Alle Zeilen kopieren</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Save log as...</source>
        <translation>Protokoll speichern unter...</translation>
    </message>
    <message>
        <source>Follow new lines</source>
        <translation>Neuen Zeilen folgen</translation>
    </message>
</context>
</TS>
