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
        <translation>ZAN R2Q Service</translation>
    </message>
    <message>
        <source>Loops</source>
        <translation>Schleifen</translation>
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
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Status row</source>
        <translation>Zeile Status</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>Loop row</source>
        <translation>Zeile Schleife</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>State row</source>
        <translation>Zeile Zustand</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Amplitude row</source>
        <translation>Zeile Amplitude</translation>
    </message>
    <message>
        <source>Max. amplitude</source>
        <translation>Max. Amplitude</translation>
    </message>
    <message>
        <source>Max. amplitude row</source>
        <translation>Zeile Max. Amplitude</translation>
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
        <source>Presence count</source>
        <translation>Belegungszähler</translation>
    </message>
    <message>
        <source>Presence count row</source>
        <translation>Zeile Belegungszähler</translation>
    </message>
    <message>
        <source>Status loop 1</source>
        <translation>Status Schleife 1</translation>
    </message>
    <message>
        <source>Status bit of loop 1: bit 0 of its status byte, lit when set</source>
        <translation>Statusbit der Schleife 1: Bit 0 ihres Statusbytes; leuchtet, wenn es gesetzt ist</translation>
    </message>
    <message>
        <source>Status loop 2</source>
        <translation>Status Schleife 2</translation>
    </message>
    <message>
        <source>Status bit of loop 2: bit 0 of its status byte, lit when set</source>
        <translation>Statusbit der Schleife 2: Bit 0 ihres Statusbytes; leuchtet, wenn es gesetzt ist</translation>
    </message>
    <message>
        <source>Status loop 3</source>
        <translation>Status Schleife 3</translation>
    </message>
    <message>
        <source>Status bit of loop 3: bit 0 of its status byte, lit when set</source>
        <translation>Statusbit der Schleife 3: Bit 0 ihres Statusbytes; leuchtet, wenn es gesetzt ist</translation>
    </message>
    <message>
        <source>Status loop 4</source>
        <translation>Status Schleife 4</translation>
    </message>
    <message>
        <source>Status bit of loop 4: bit 0 of its status byte, lit when set</source>
        <translation>Statusbit der Schleife 4: Bit 0 ihres Statusbytes; leuchtet, wenn es gesetzt ist</translation>
    </message>
    <message>
        <source>Loop LED loop 1</source>
        <translation>Schleifen-LED Schleife 1</translation>
    </message>
    <message>
        <source>Loop bit of loop 1: bit 1 of its status byte, lit when set. Hidden while the detector sets bit 3</source>
        <translation>Schleifenbit der Schleife 1: Bit 1 ihres Statusbytes; leuchtet, wenn es gesetzt ist. Ausgeblendet, solange der Detektor Bit 3 setzt</translation>
    </message>
    <message>
        <source>Loop LED loop 2</source>
        <translation>Schleifen-LED Schleife 2</translation>
    </message>
    <message>
        <source>Loop bit of loop 2: bit 1 of its status byte, lit when set. Hidden while the detector sets bit 3</source>
        <translation>Schleifenbit der Schleife 2: Bit 1 ihres Statusbytes; leuchtet, wenn es gesetzt ist. Ausgeblendet, solange der Detektor Bit 3 setzt</translation>
    </message>
    <message>
        <source>Loop LED loop 3</source>
        <translation>Schleifen-LED Schleife 3</translation>
    </message>
    <message>
        <source>Loop bit of loop 3: bit 1 of its status byte, lit when set. Hidden while the detector sets bit 3</source>
        <translation>Schleifenbit der Schleife 3: Bit 1 ihres Statusbytes; leuchtet, wenn es gesetzt ist. Ausgeblendet, solange der Detektor Bit 3 setzt</translation>
    </message>
    <message>
        <source>Loop LED loop 4</source>
        <translation>Schleifen-LED Schleife 4</translation>
    </message>
    <message>
        <source>Loop bit of loop 4: bit 1 of its status byte, lit when set. Hidden while the detector sets bit 3</source>
        <translation>Schleifenbit der Schleife 4: Bit 1 ihres Statusbytes; leuchtet, wenn es gesetzt ist. Ausgeblendet, solange der Detektor Bit 3 setzt</translation>
    </message>
    <message>
        <source>State loop 1</source>
        <translation>Zustand Schleife 1</translation>
    </message>
    <message>
        <source>State 1</source>
        <translation>Zustand 1</translation>
    </message>
    <message>
        <source>State 2</source>
        <translation>Zustand 2</translation>
    </message>
    <message>
        <source>State 3</source>
        <translation>Zustand 3</translation>
    </message>
    <message>
        <source>State of loop 1 as the detector sends it: state 1 to 3 from bits 4 and 5 of its status byte, else state 3 when bit 2 is set, else none (-)</source>
        <translation>Zustand der Schleife 1, wie der Detektor ihn sendet: Zustand 1 bis 3 aus den Bits 4 und 5 ihres Statusbytes, sonst Zustand 3, wenn Bit 2 gesetzt ist, sonst kein Zustand (-)</translation>
    </message>
    <message>
        <source>State loop 2</source>
        <translation>Zustand Schleife 2</translation>
    </message>
    <message>
        <source>State of loop 2 as the detector sends it: state 1 to 3 from bits 4 and 5 of its status byte, else state 3 when bit 2 is set, else none (-)</source>
        <translation>Zustand der Schleife 2, wie der Detektor ihn sendet: Zustand 1 bis 3 aus den Bits 4 und 5 ihres Statusbytes, sonst Zustand 3, wenn Bit 2 gesetzt ist, sonst kein Zustand (-)</translation>
    </message>
    <message>
        <source>State loop 3</source>
        <translation>Zustand Schleife 3</translation>
    </message>
    <message>
        <source>State of loop 3 as the detector sends it: state 1 to 3 from bits 4 and 5 of its status byte, else state 3 when bit 2 is set, else none (-)</source>
        <translation>Zustand der Schleife 3, wie der Detektor ihn sendet: Zustand 1 bis 3 aus den Bits 4 und 5 ihres Statusbytes, sonst Zustand 3, wenn Bit 2 gesetzt ist, sonst kein Zustand (-)</translation>
    </message>
    <message>
        <source>State loop 4</source>
        <translation>Zustand Schleife 4</translation>
    </message>
    <message>
        <source>State of loop 4 as the detector sends it: state 1 to 3 from bits 4 and 5 of its status byte, else state 3 when bit 2 is set, else none (-)</source>
        <translation>Zustand der Schleife 4, wie der Detektor ihn sendet: Zustand 1 bis 3 aus den Bits 4 und 5 ihres Statusbytes, sonst Zustand 3, wenn Bit 2 gesetzt ist, sonst kein Zustand (-)</translation>
    </message>
    <message>
        <source>Actual amplitude loop 1</source>
        <translation>Aktuelle Amplitude Schleife 1</translation>
    </message>
    <message>
        <source>Actual amplitude of loop 1, as sent by the detector: a signed number, not scaled</source>
        <translation>Aktuelle Amplitude der Schleife 1, wie vom Detektor gesendet: eine Zahl mit Vorzeichen, nicht skaliert</translation>
    </message>
    <message>
        <source>Actual amplitude loop 2</source>
        <translation>Aktuelle Amplitude Schleife 2</translation>
    </message>
    <message>
        <source>Actual amplitude of loop 2, as sent by the detector: a signed number, not scaled</source>
        <translation>Aktuelle Amplitude der Schleife 2, wie vom Detektor gesendet: eine Zahl mit Vorzeichen, nicht skaliert</translation>
    </message>
    <message>
        <source>Actual amplitude loop 3</source>
        <translation>Aktuelle Amplitude Schleife 3</translation>
    </message>
    <message>
        <source>Actual amplitude of loop 3, as sent by the detector: a signed number, not scaled</source>
        <translation>Aktuelle Amplitude der Schleife 3, wie vom Detektor gesendet: eine Zahl mit Vorzeichen, nicht skaliert</translation>
    </message>
    <message>
        <source>Actual amplitude loop 4</source>
        <translation>Aktuelle Amplitude Schleife 4</translation>
    </message>
    <message>
        <source>Actual amplitude of loop 4, as sent by the detector: a signed number, not scaled</source>
        <translation>Aktuelle Amplitude der Schleife 4, wie vom Detektor gesendet: eine Zahl mit Vorzeichen, nicht skaliert</translation>
    </message>
    <message>
        <source>Maximum amplitude loop 1</source>
        <translation>Maximale Amplitude Schleife 1</translation>
    </message>
    <message>
        <source>Maximum amplitude of loop 1, as sent by the detector: a signed number, not scaled</source>
        <translation>Maximale Amplitude der Schleife 1, wie vom Detektor gesendet: eine Zahl mit Vorzeichen, nicht skaliert</translation>
    </message>
    <message>
        <source>Maximum amplitude loop 2</source>
        <translation>Maximale Amplitude Schleife 2</translation>
    </message>
    <message>
        <source>Maximum amplitude of loop 2, as sent by the detector: a signed number, not scaled</source>
        <translation>Maximale Amplitude der Schleife 2, wie vom Detektor gesendet: eine Zahl mit Vorzeichen, nicht skaliert</translation>
    </message>
    <message>
        <source>Maximum amplitude loop 3</source>
        <translation>Maximale Amplitude Schleife 3</translation>
    </message>
    <message>
        <source>Maximum amplitude of loop 3, as sent by the detector: a signed number, not scaled</source>
        <translation>Maximale Amplitude der Schleife 3, wie vom Detektor gesendet: eine Zahl mit Vorzeichen, nicht skaliert</translation>
    </message>
    <message>
        <source>Maximum amplitude loop 4</source>
        <translation>Maximale Amplitude Schleife 4</translation>
    </message>
    <message>
        <source>Maximum amplitude of loop 4, as sent by the detector: a signed number, not scaled</source>
        <translation>Maximale Amplitude der Schleife 4, wie vom Detektor gesendet: eine Zahl mit Vorzeichen, nicht skaliert</translation>
    </message>
    <message>
        <source>Busy time loop 1</source>
        <translation>Belegtzeit Schleife 1</translation>
    </message>
    <message>
        <source>Busy time of loop 1, as sent by the detector: 0 to 65535, not scaled</source>
        <translation>Belegtzeit der Schleife 1, wie vom Detektor gesendet: 0 bis 65535, nicht skaliert</translation>
    </message>
    <message>
        <source>Busy time loop 2</source>
        <translation>Belegtzeit Schleife 2</translation>
    </message>
    <message>
        <source>Busy time of loop 2, as sent by the detector: 0 to 65535, not scaled</source>
        <translation>Belegtzeit der Schleife 2, wie vom Detektor gesendet: 0 bis 65535, nicht skaliert</translation>
    </message>
    <message>
        <source>Busy time loop 3</source>
        <translation>Belegtzeit Schleife 3</translation>
    </message>
    <message>
        <source>Busy time of loop 3, as sent by the detector: 0 to 65535, not scaled</source>
        <translation>Belegtzeit der Schleife 3, wie vom Detektor gesendet: 0 bis 65535, nicht skaliert</translation>
    </message>
    <message>
        <source>Busy time loop 4</source>
        <translation>Belegtzeit Schleife 4</translation>
    </message>
    <message>
        <source>Busy time of loop 4, as sent by the detector: 0 to 65535, not scaled</source>
        <translation>Belegtzeit der Schleife 4, wie vom Detektor gesendet: 0 bis 65535, nicht skaliert</translation>
    </message>
    <message>
        <source>Presence counter loop 1</source>
        <translation>Belegungszähler Schleife 1</translation>
    </message>
    <message>
        <source>Presence counter of loop 1, as sent by the detector: 0 to 65535</source>
        <translation>Belegungszähler der Schleife 1, wie vom Detektor gesendet: 0 bis 65535</translation>
    </message>
    <message>
        <source>Presence counter loop 2</source>
        <translation>Belegungszähler Schleife 2</translation>
    </message>
    <message>
        <source>Presence counter of loop 2, as sent by the detector: 0 to 65535</source>
        <translation>Belegungszähler der Schleife 2, wie vom Detektor gesendet: 0 bis 65535</translation>
    </message>
    <message>
        <source>Presence counter loop 3</source>
        <translation>Belegungszähler Schleife 3</translation>
    </message>
    <message>
        <source>Presence counter of loop 3, as sent by the detector: 0 to 65535</source>
        <translation>Belegungszähler der Schleife 3, wie vom Detektor gesendet: 0 bis 65535</translation>
    </message>
    <message>
        <source>Presence counter loop 4</source>
        <translation>Belegungszähler Schleife 4</translation>
    </message>
    <message>
        <source>Presence counter of loop 4, as sent by the detector: 0 to 65535</source>
        <translation>Belegungszähler der Schleife 4, wie vom Detektor gesendet: 0 bis 65535</translation>
    </message>
    <message>
        <source>Poll loop status</source>
        <translation>Schleifenstatus abfragen</translation>
    </message>
    <message>
        <source>Asks for the loop status at every poll, as the box under Polling does</source>
        <translation>Fragt den Schleifenstatus bei jeder Abfrage ab, wie das Kästchen unter „Abfrage“</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgänge</translation>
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
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Active row</source>
        <translation>Zeile Aktiv</translation>
    </message>
    <message>
        <source>Set by</source>
        <translation>Ansteuerung</translation>
    </message>
    <message>
        <source>Set by row</source>
        <translation>Zeile Ansteuerung</translation>
    </message>
    <message>
        <source>Output 1 active</source>
        <translation>Ausgang 1 aktiv</translation>
    </message>
    <message>
        <source>Output 1 active, as the detector reports it</source>
        <translation>Ausgang 1 aktiv, laut Meldung des Detektors</translation>
    </message>
    <message>
        <source>Output 2 active</source>
        <translation>Ausgang 2 aktiv</translation>
    </message>
    <message>
        <source>Output 2 active, as the detector reports it</source>
        <translation>Ausgang 2 aktiv, laut Meldung des Detektors</translation>
    </message>
    <message>
        <source>Output 3 active</source>
        <translation>Ausgang 3 aktiv</translation>
    </message>
    <message>
        <source>Output 3 active, as the detector reports it</source>
        <translation>Ausgang 3 aktiv, laut Meldung des Detektors</translation>
    </message>
    <message>
        <source>Output 4 active</source>
        <translation>Ausgang 4 aktiv</translation>
    </message>
    <message>
        <source>Output 4 active, as the detector reports it</source>
        <translation>Ausgang 4 aktiv, laut Meldung des Detektors</translation>
    </message>
    <message>
        <source>Output 1 set by</source>
        <translation>Ansteuerung Ausgang 1</translation>
    </message>
    <message>
        <source>Detector</source>
        <translation>Detektor</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>How output 1 is set: by the detector, or by hand to off or on</source>
        <translation>Wie Ausgang 1 geschaltet wird: vom Detektor oder von Hand auf Aus oder Ein</translation>
    </message>
    <message>
        <source>Output 2 set by</source>
        <translation>Ansteuerung Ausgang 2</translation>
    </message>
    <message>
        <source>How output 2 is set: by the detector, or by hand to off or on</source>
        <translation>Wie Ausgang 2 geschaltet wird: vom Detektor oder von Hand auf Aus oder Ein</translation>
    </message>
    <message>
        <source>Output 3 set by</source>
        <translation>Ansteuerung Ausgang 3</translation>
    </message>
    <message>
        <source>How output 3 is set: by the detector, or by hand to off or on</source>
        <translation>Wie Ausgang 3 geschaltet wird: vom Detektor oder von Hand auf Aus oder Ein</translation>
    </message>
    <message>
        <source>Output 4 set by</source>
        <translation>Ansteuerung Ausgang 4</translation>
    </message>
    <message>
        <source>How output 4 is set: by the detector, or by hand to off or on</source>
        <translation>Wie Ausgang 4 geschaltet wird: vom Detektor oder von Hand auf Aus oder Ein</translation>
    </message>
    <message>
        <source>Send outputs</source>
        <translation>Ausgänge senden</translation>
    </message>
    <message>
        <source>Sends the four settings above to the detector</source>
        <translation>Sendet die vier Einstellungen darüber an den Detektor</translation>
    </message>
    <message>
        <source>Direction counters</source>
        <translation>Richtungszähler</translation>
    </message>
    <message>
        <source>Pair 1: A</source>
        <translation>Paar 1: A</translation>
    </message>
    <message>
        <source>Direction counter Pair 1: A</source>
        <translation>Richtungszähler Paar 1: A</translation>
    </message>
    <message>
        <source>Direction counter, first pair, value 1, as sent by the detector: 0 to 65535</source>
        <translation>Richtungszähler, erstes Paar, Wert 1, wie vom Detektor gesendet: 0 bis 65535</translation>
    </message>
    <message>
        <source>Pair 1: B</source>
        <translation>Paar 1: B</translation>
    </message>
    <message>
        <source>Direction counter Pair 1: B</source>
        <translation>Richtungszähler Paar 1: B</translation>
    </message>
    <message>
        <source>Direction counter, first pair, value 2, as sent by the detector: 0 to 65535</source>
        <translation>Richtungszähler, erstes Paar, Wert 2, wie vom Detektor gesendet: 0 bis 65535</translation>
    </message>
    <message>
        <source>Pair 2: A</source>
        <translation>Paar 2: A</translation>
    </message>
    <message>
        <source>Direction counter Pair 2: A</source>
        <translation>Richtungszähler Paar 2: A</translation>
    </message>
    <message>
        <source>Direction counter, second pair, value 1, as sent by the detector: 0 to 65535</source>
        <translation>Richtungszähler, zweites Paar, Wert 1, wie vom Detektor gesendet: 0 bis 65535</translation>
    </message>
    <message>
        <source>Pair 2: B</source>
        <translation>Paar 2: B</translation>
    </message>
    <message>
        <source>Direction counter Pair 2: B</source>
        <translation>Richtungszähler Paar 2: B</translation>
    </message>
    <message>
        <source>Direction counter, second pair, value 2, as sent by the detector: 0 to 65535</source>
        <translation>Richtungszähler, zweites Paar, Wert 2, wie vom Detektor gesendet: 0 bis 65535</translation>
    </message>
    <message>
        <source>Pair P: A</source>
        <translation>Paar P: A</translation>
    </message>
    <message>
        <source>Direction counter Pair P: A</source>
        <translation>Richtungszähler Paar P: A</translation>
    </message>
    <message>
        <source>Direction counter, third (P) pair, value 1, as sent by the detector: 0 to 65535</source>
        <translation>Richtungszähler, drittes Paar (P), Wert 1, wie vom Detektor gesendet: 0 bis 65535</translation>
    </message>
    <message>
        <source>Pair P: B</source>
        <translation>Paar P: B</translation>
    </message>
    <message>
        <source>Direction counter Pair P: B</source>
        <translation>Richtungszähler Paar P: B</translation>
    </message>
    <message>
        <source>Direction counter, third (P) pair, value 2, as sent by the detector: 0 to 65535</source>
        <translation>Richtungszähler, drittes Paar (P), Wert 2, wie vom Detektor gesendet: 0 bis 65535</translation>
    </message>
    <message>
        <source>Polling</source>
        <translation>Abfrage</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Alles lesen</translation>
    </message>
    <message>
        <source>Clears the displays and asks the detector for everything</source>
        <translation>Leert die Anzeigen und fragt alles vom Detektor ab</translation>
    </message>
    <message>
        <source>Amplitudes</source>
        <translation>Amplituden</translation>
    </message>
    <message>
        <source>Loop status</source>
        <translation>Schleifenstatus</translation>
    </message>
    <message>
        <source>Busy times</source>
        <translation>Belegtzeiten</translation>
    </message>
    <message>
        <source>Presence counters</source>
        <translation>Belegungszähler</translation>
    </message>
    <message>
        <source>IO matrix</source>
        <translation>IO-Matrix</translation>
    </message>
    <message>
        <source>Column 1</source>
        <translation>Spalte 1</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>Spalte 2</translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation>Spalte 3</translation>
    </message>
    <message>
        <source>Column 4</source>
        <translation>Spalte 4</translation>
    </message>
    <message>
        <source>Column 5</source>
        <translation>Spalte 5</translation>
    </message>
    <message>
        <source>Column 6</source>
        <translation>Spalte 6</translation>
    </message>
    <message>
        <source>Column 7</source>
        <translation>Spalte 7</translation>
    </message>
    <message>
        <source>Column 8</source>
        <translation>Spalte 8</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Klassifizierung</translation>
    </message>
    <message>
        <source>Classification matrix</source>
        <translation>Klassifizierungsmatrix</translation>
    </message>
    <message>
        <source>Classification row 1</source>
        <translation>Klassifizierung Zeile 1</translation>
    </message>
    <message>
        <source>Classification row 1 column 1</source>
        <translation>Klassifizierung Zeile 1 Spalte 1</translation>
    </message>
    <message>
        <source>Classification row 1 column 2</source>
        <translation>Klassifizierung Zeile 1 Spalte 2</translation>
    </message>
    <message>
        <source>Classification row 1 column 3</source>
        <translation>Klassifizierung Zeile 1 Spalte 3</translation>
    </message>
    <message>
        <source>Classification row 1 column 4</source>
        <translation>Klassifizierung Zeile 1 Spalte 4</translation>
    </message>
    <message>
        <source>Classification row 1 column 5</source>
        <translation>Klassifizierung Zeile 1 Spalte 5</translation>
    </message>
    <message>
        <source>Classification row 1 column 6</source>
        <translation>Klassifizierung Zeile 1 Spalte 6</translation>
    </message>
    <message>
        <source>Classification row 1 column 7</source>
        <translation>Klassifizierung Zeile 1 Spalte 7</translation>
    </message>
    <message>
        <source>Classification row 1 column 8</source>
        <translation>Klassifizierung Zeile 1 Spalte 8</translation>
    </message>
    <message>
        <source>Classification row 2</source>
        <translation>Klassifizierung Zeile 2</translation>
    </message>
    <message>
        <source>Classification row 2 column 1</source>
        <translation>Klassifizierung Zeile 2 Spalte 1</translation>
    </message>
    <message>
        <source>Classification row 2 column 2</source>
        <translation>Klassifizierung Zeile 2 Spalte 2</translation>
    </message>
    <message>
        <source>Classification row 2 column 3</source>
        <translation>Klassifizierung Zeile 2 Spalte 3</translation>
    </message>
    <message>
        <source>Classification row 2 column 4</source>
        <translation>Klassifizierung Zeile 2 Spalte 4</translation>
    </message>
    <message>
        <source>Classification row 2 column 5</source>
        <translation>Klassifizierung Zeile 2 Spalte 5</translation>
    </message>
    <message>
        <source>Classification row 2 column 6</source>
        <translation>Klassifizierung Zeile 2 Spalte 6</translation>
    </message>
    <message>
        <source>Classification row 2 column 7</source>
        <translation>Klassifizierung Zeile 2 Spalte 7</translation>
    </message>
    <message>
        <source>Classification row 2 column 8</source>
        <translation>Klassifizierung Zeile 2 Spalte 8</translation>
    </message>
    <message>
        <source>Classification row 3</source>
        <translation>Klassifizierung Zeile 3</translation>
    </message>
    <message>
        <source>Classification row 3 column 1</source>
        <translation>Klassifizierung Zeile 3 Spalte 1</translation>
    </message>
    <message>
        <source>Classification row 3 column 2</source>
        <translation>Klassifizierung Zeile 3 Spalte 2</translation>
    </message>
    <message>
        <source>Classification row 3 column 3</source>
        <translation>Klassifizierung Zeile 3 Spalte 3</translation>
    </message>
    <message>
        <source>Classification row 3 column 4</source>
        <translation>Klassifizierung Zeile 3 Spalte 4</translation>
    </message>
    <message>
        <source>Classification row 3 column 5</source>
        <translation>Klassifizierung Zeile 3 Spalte 5</translation>
    </message>
    <message>
        <source>Classification row 3 column 6</source>
        <translation>Klassifizierung Zeile 3 Spalte 6</translation>
    </message>
    <message>
        <source>Classification row 3 column 7</source>
        <translation>Klassifizierung Zeile 3 Spalte 7</translation>
    </message>
    <message>
        <source>Classification row 3 column 8</source>
        <translation>Klassifizierung Zeile 3 Spalte 8</translation>
    </message>
    <message>
        <source>Classification row 4</source>
        <translation>Klassifizierung Zeile 4</translation>
    </message>
    <message>
        <source>Classification row 4 column 1</source>
        <translation>Klassifizierung Zeile 4 Spalte 1</translation>
    </message>
    <message>
        <source>Classification row 4 column 2</source>
        <translation>Klassifizierung Zeile 4 Spalte 2</translation>
    </message>
    <message>
        <source>Classification row 4 column 3</source>
        <translation>Klassifizierung Zeile 4 Spalte 3</translation>
    </message>
    <message>
        <source>Classification row 4 column 4</source>
        <translation>Klassifizierung Zeile 4 Spalte 4</translation>
    </message>
    <message>
        <source>Classification row 4 column 5</source>
        <translation>Klassifizierung Zeile 4 Spalte 5</translation>
    </message>
    <message>
        <source>Classification row 4 column 6</source>
        <translation>Klassifizierung Zeile 4 Spalte 6</translation>
    </message>
    <message>
        <source>Classification row 4 column 7</source>
        <translation>Klassifizierung Zeile 4 Spalte 7</translation>
    </message>
    <message>
        <source>Classification row 4 column 8</source>
        <translation>Klassifizierung Zeile 4 Spalte 8</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Direction matrix</source>
        <translation>Richtungsmatrix</translation>
    </message>
    <message>
        <source>Direction row 1</source>
        <translation>Richtung Zeile 1</translation>
    </message>
    <message>
        <source>Direction row 1 column 1</source>
        <translation>Richtung Zeile 1 Spalte 1</translation>
    </message>
    <message>
        <source>Direction row 1 column 2</source>
        <translation>Richtung Zeile 1 Spalte 2</translation>
    </message>
    <message>
        <source>Direction row 1 column 3</source>
        <translation>Richtung Zeile 1 Spalte 3</translation>
    </message>
    <message>
        <source>Direction row 1 column 4</source>
        <translation>Richtung Zeile 1 Spalte 4</translation>
    </message>
    <message>
        <source>Direction row 1 column 5</source>
        <translation>Richtung Zeile 1 Spalte 5</translation>
    </message>
    <message>
        <source>Direction row 1 column 6</source>
        <translation>Richtung Zeile 1 Spalte 6</translation>
    </message>
    <message>
        <source>Direction row 1 column 7</source>
        <translation>Richtung Zeile 1 Spalte 7</translation>
    </message>
    <message>
        <source>Direction row 1 column 8</source>
        <translation>Richtung Zeile 1 Spalte 8</translation>
    </message>
    <message>
        <source>Direction row 2</source>
        <translation>Richtung Zeile 2</translation>
    </message>
    <message>
        <source>Direction row 2 column 1</source>
        <translation>Richtung Zeile 2 Spalte 1</translation>
    </message>
    <message>
        <source>Direction row 2 column 2</source>
        <translation>Richtung Zeile 2 Spalte 2</translation>
    </message>
    <message>
        <source>Direction row 2 column 3</source>
        <translation>Richtung Zeile 2 Spalte 3</translation>
    </message>
    <message>
        <source>Direction row 2 column 4</source>
        <translation>Richtung Zeile 2 Spalte 4</translation>
    </message>
    <message>
        <source>Direction row 2 column 5</source>
        <translation>Richtung Zeile 2 Spalte 5</translation>
    </message>
    <message>
        <source>Direction row 2 column 6</source>
        <translation>Richtung Zeile 2 Spalte 6</translation>
    </message>
    <message>
        <source>Direction row 2 column 7</source>
        <translation>Richtung Zeile 2 Spalte 7</translation>
    </message>
    <message>
        <source>Direction row 2 column 8</source>
        <translation>Richtung Zeile 2 Spalte 8</translation>
    </message>
    <message>
        <source>Direction row 3</source>
        <translation>Richtung Zeile 3</translation>
    </message>
    <message>
        <source>Direction row 3 column 1</source>
        <translation>Richtung Zeile 3 Spalte 1</translation>
    </message>
    <message>
        <source>Direction row 3 column 2</source>
        <translation>Richtung Zeile 3 Spalte 2</translation>
    </message>
    <message>
        <source>Direction row 3 column 3</source>
        <translation>Richtung Zeile 3 Spalte 3</translation>
    </message>
    <message>
        <source>Direction row 3 column 4</source>
        <translation>Richtung Zeile 3 Spalte 4</translation>
    </message>
    <message>
        <source>Direction row 3 column 5</source>
        <translation>Richtung Zeile 3 Spalte 5</translation>
    </message>
    <message>
        <source>Direction row 3 column 6</source>
        <translation>Richtung Zeile 3 Spalte 6</translation>
    </message>
    <message>
        <source>Direction row 3 column 7</source>
        <translation>Richtung Zeile 3 Spalte 7</translation>
    </message>
    <message>
        <source>Direction row 3 column 8</source>
        <translation>Richtung Zeile 3 Spalte 8</translation>
    </message>
    <message>
        <source>Direction row 4</source>
        <translation>Richtung Zeile 4</translation>
    </message>
    <message>
        <source>Direction row 4 column 1</source>
        <translation>Richtung Zeile 4 Spalte 1</translation>
    </message>
    <message>
        <source>Direction row 4 column 2</source>
        <translation>Richtung Zeile 4 Spalte 2</translation>
    </message>
    <message>
        <source>Direction row 4 column 3</source>
        <translation>Richtung Zeile 4 Spalte 3</translation>
    </message>
    <message>
        <source>Direction row 4 column 4</source>
        <translation>Richtung Zeile 4 Spalte 4</translation>
    </message>
    <message>
        <source>Direction row 4 column 5</source>
        <translation>Richtung Zeile 4 Spalte 5</translation>
    </message>
    <message>
        <source>Direction row 4 column 6</source>
        <translation>Richtung Zeile 4 Spalte 6</translation>
    </message>
    <message>
        <source>Direction row 4 column 7</source>
        <translation>Richtung Zeile 4 Spalte 7</translation>
    </message>
    <message>
        <source>Direction row 4 column 8</source>
        <translation>Richtung Zeile 4 Spalte 8</translation>
    </message>
    <message>
        <source>Presence</source>
        <translation>Belegung</translation>
    </message>
    <message>
        <source>Presence matrix</source>
        <translation>Belegungsmatrix</translation>
    </message>
    <message>
        <source>Presence column 1</source>
        <translation>Belegung Spalte 1</translation>
    </message>
    <message>
        <source>Presence column 1, in line with column 5 above</source>
        <translation>Belegung Spalte 1, genau unter Spalte 5</translation>
    </message>
    <message>
        <source>Presence column 2</source>
        <translation>Belegung Spalte 2</translation>
    </message>
    <message>
        <source>Presence column 2, in line with column 6 above</source>
        <translation>Belegung Spalte 2, genau unter Spalte 6</translation>
    </message>
    <message>
        <source>Presence column 3</source>
        <translation>Belegung Spalte 3</translation>
    </message>
    <message>
        <source>Presence column 3, in line with column 7 above</source>
        <translation>Belegung Spalte 3, genau unter Spalte 7</translation>
    </message>
    <message>
        <source>Presence column 4</source>
        <translation>Belegung Spalte 4</translation>
    </message>
    <message>
        <source>Presence column 4, in line with column 8 above</source>
        <translation>Belegung Spalte 4, genau unter Spalte 8</translation>
    </message>
    <message>
        <source>Presence row 1</source>
        <translation>Belegung Zeile 1</translation>
    </message>
    <message>
        <source>Presence row 1 column 1</source>
        <translation>Belegung Zeile 1 Spalte 1</translation>
    </message>
    <message>
        <source>Presence row 1 column 2</source>
        <translation>Belegung Zeile 1 Spalte 2</translation>
    </message>
    <message>
        <source>Presence row 1 column 3</source>
        <translation>Belegung Zeile 1 Spalte 3</translation>
    </message>
    <message>
        <source>Presence row 1 column 4</source>
        <translation>Belegung Zeile 1 Spalte 4</translation>
    </message>
    <message>
        <source>Presence row 2</source>
        <translation>Belegung Zeile 2</translation>
    </message>
    <message>
        <source>Presence row 2 column 1</source>
        <translation>Belegung Zeile 2 Spalte 1</translation>
    </message>
    <message>
        <source>Presence row 2 column 2</source>
        <translation>Belegung Zeile 2 Spalte 2</translation>
    </message>
    <message>
        <source>Presence row 2 column 3</source>
        <translation>Belegung Zeile 2 Spalte 3</translation>
    </message>
    <message>
        <source>Presence row 2 column 4</source>
        <translation>Belegung Zeile 2 Spalte 4</translation>
    </message>
    <message>
        <source>Presence row 3</source>
        <translation>Belegung Zeile 3</translation>
    </message>
    <message>
        <source>Presence row 3 column 1</source>
        <translation>Belegung Zeile 3 Spalte 1</translation>
    </message>
    <message>
        <source>Presence row 3 column 2</source>
        <translation>Belegung Zeile 3 Spalte 2</translation>
    </message>
    <message>
        <source>Presence row 3 column 3</source>
        <translation>Belegung Zeile 3 Spalte 3</translation>
    </message>
    <message>
        <source>Presence row 3 column 4</source>
        <translation>Belegung Zeile 3 Spalte 4</translation>
    </message>
    <message>
        <source>Presence row 4</source>
        <translation>Belegung Zeile 4</translation>
    </message>
    <message>
        <source>Presence row 4 column 1</source>
        <translation>Belegung Zeile 4 Spalte 1</translation>
    </message>
    <message>
        <source>Presence row 4 column 2</source>
        <translation>Belegung Zeile 4 Spalte 2</translation>
    </message>
    <message>
        <source>Presence row 4 column 3</source>
        <translation>Belegung Zeile 4 Spalte 3</translation>
    </message>
    <message>
        <source>Presence row 4 column 4</source>
        <translation>Belegung Zeile 4 Spalte 4</translation>
    </message>
    <message>
        <source>Read matrices</source>
        <translation>Matrizen lesen</translation>
    </message>
    <message>
        <source>Write matrices</source>
        <translation>Matrizen schreiben</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Reset counters</source>
        <translation>Zähler löschen</translation>
    </message>
    <message>
        <source>Live data</source>
        <translation>Live-Daten</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Detector reset</source>
        <translation>Detektor-Reset</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Einstellungsdatei</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Reads every setting of the detector and writes them to a file</source>
        <translation>Liest alle Einstellungen des Detektors und schreibt sie in eine Datei</translation>
    </message>
    <message>
        <source>Compare with file</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Shows where the detector differs from a settings file</source>
        <translation>Zeigt, wo der Detektor von einer Einstellungsdatei abweicht</translation>
    </message>
    <message>
        <source>Restore from file</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Writes a file&apos;s settings to the detector and reads them back</source>
        <translation>Schreibt die Einstellungen aus einer Datei in den Detektor und liest sie zurück</translation>
    </message>
    <message>
        <source>Bus address</source>
        <translation>Busadresse</translation>
    </message>
    <message>
        <source>Restore also writes the bus address</source>
        <translation>Beim Wiederherstellen auch die Busadresse schreiben</translation>
    </message>
    <message>
        <source>RS-485 interface</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Restore also writes the RS-485 interface parameters</source>
        <translation>Beim Wiederherstellen auch die Parameter der RS-485-Schnittstelle schreiben</translation>
    </message>
    <message>
        <source>RS-485 protocol</source>
        <translation>RS-485-Protokoll</translation>
    </message>
    <message>
        <source>Restore also writes the RS-485 protocol (service password needed)</source>
        <translation>Beim Wiederherstellen auch das RS-485-Protokoll schreiben (Servicepasswort nötig)</translation>
    </message>
    <message>
        <source>Settings file watch</source>
        <translation>Überwachung Einstellungsdatei</translation>
    </message>
    <message>
        <source>Every request goes to the detector chosen here</source>
        <translation>Jede Anfrage geht an den hier gewählten Detektor</translation>
    </message>
    <message>
        <source>Interface...</source>
        <translation>Schnittstelle...</translation>
    </message>
    <message>
        <source>Port, bus search and the detector&apos;s RS-485 settings</source>
        <translation>Port, Bussuche und die RS-485-Einstellungen des Detektors</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>Communication error sign</source>
        <translation>Anzeige Kommunikationsfehler</translation>
    </message>
    <message>
        <source>The last exchange with the detector failed</source>
        <translation>Die letzte Übertragung mit dem Detektor ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Moves on by one with every good exchange</source>
        <translation>Rückt bei jeder erfolgreichen Übertragung um eins weiter</translation>
    </message>
    <message>
        <source>● ○ ○ ○</source>
        <translation>● ○ ○ ○</translation>
    </message>
    <message>
        <source>○ ● ○ ○</source>
        <translation>○ ● ○ ○</translation>
    </message>
    <message>
        <source>○ ○ ● ○</source>
        <translation>○ ○ ● ○</translation>
    </message>
    <message>
        <source>○ ○ ○ ●</source>
        <translation>○ ○ ○ ●</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Failed exchanges since the detector was chosen</source>
        <translation>Fehlgeschlagene Übertragungen, seit der Detektor gewählt wurde</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>Hold time</source>
        <translation>Haltezeit</translation>
    </message>
    <message>
        <source>Output timing</source>
        <translation>Ausgangszeiten</translation>
    </message>
    <message>
        <source>Output mode</source>
        <translation>Ausgangsmodus</translation>
    </message>
    <message>
        <source>Multiplex</source>
        <translation>Multiplex</translation>
    </message>
    <message>
        <source>Direction logic</source>
        <translation>Richtungslogik</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Service view is open</source>
        <translation>Serviceansicht ist geöffnet</translation>
    </message>
    <message>
        <source>Service view note</source>
        <translation>Hinweis Serviceansicht</translation>
    </message>
    <message>
        <source>Service bit</source>
        <translation>Servicebit</translation>
    </message>
    <message>
        <source>The detector&apos;s service bit, as it sends it</source>
        <translation>Das Servicebit des Detektors, wie er es sendet</translation>
    </message>
    <message>
        <source>The amplitude diagram of the service data stream, and where its recordings go</source>
        <translation>Das Amplitudendiagramm des Service-Datenstroms und der Ordner seiner Aufzeichnungen</translation>
    </message>
    <message>
        <source>End service</source>
        <translation>Service beenden</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>Settings file progress</source>
        <translation>Fortschritt Einstellungsdatei</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Ends the settings file job after the last complete write</source>
        <translation>Beendet den Vorgang mit der Einstellungsdatei nach dem letzten vollständigen Schreiben</translation>
    </message>
    <message>
        <source>Status line timer</source>
        <translation>Timer Statuszeile</translation>
    </message>
    <message>
        <source>Cycle timer</source>
        <translation>Zyklustimer</translation>
    </message>
    <message>
        <source>Poll timer</source>
        <translation>Abfragetimer</translation>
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
<context>
    <name>app</name>
    <message>
        <source>Set status of loop %d to %s</source>
        <translation>Status von Schleife %d auf %s setzen</translation>
    </message>
    <message>
        <source>COVERED ?</source>
        <translation>BELEGT ?</translation>
    </message>
    <message>
        <source>FREE ?</source>
        <translation>FREI ?</translation>
    </message>
    <message>
        <source>Harware Outputs</source>
        <translation>Hardware-Ausgänge</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>No service password has been set.

Set one with the companion program:
    zanr2q-password
then open this function again.</source>
        <translation>Es ist kein Servicepasswort gesetzt.

Setzen Sie eines mit dem Begleitprogramm:
    zanr2q-password
und öffnen Sie diese Funktion dann erneut.</translation>
    </message>
    <message>
        <source>The service password in the settings file is not a password hash.

Set the password again with the companion program:
    zanr2q-password</source>
        <translation>Das Servicepasswort in der Einstellungsdatei ist kein Passwort-Hash.

Setzen Sie das Passwort mit dem Begleitprogramm neu:
    zanr2q-password</translation>
    </message>
    <message>
        <source>Wrong password.
Password?</source>
        <translation>Falsches Passwort.
Passwort?</translation>
    </message>
    <message>
        <source>Password?</source>
        <translation>Passwort?</translation>
    </message>
    <message>
        <source>                   Attention,
     Possibility of data collision
            on the RS485 bus!

                 Are you sure?
</source>
        <translation>                    Achtung,
      Gefahr einer Datenkollision
           auf dem RS485-Bus!

               Sind Sie sicher?
</translation>
    </message>
    <message>
        <source>Amplitude recording</source>
        <translation>Amplitudenaufzeichnung</translation>
    </message>
    <message>
        <source>No recording open</source>
        <translation>Keine Aufzeichnung offen</translation>
    </message>
    <message>
        <source>The recording %1 could not be written completely and is closed:
%2</source>
        <translation>Die Aufzeichnung %1 konnte nicht vollständig geschrieben werden und ist geschlossen:
%2</translation>
    </message>
    <message>
        <source>The recording %1 cannot be created in %2:
%3</source>
        <translation>Die Aufzeichnung %1 kann in %2 nicht angelegt werden:
%3</translation>
    </message>
    <message>
        <source>The recording %1 could not be written completely:
%2</source>
        <translation>Die Aufzeichnung %1 konnte nicht vollständig geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>Folder for amplitude recordings</source>
        <translation>Ordner für Amplitudenaufzeichnungen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>program end - are you sure?</source>
        <translation>Programm beenden - sind Sie sicher?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Detector reset?</source>
        <translation>Detektor zurücksetzen?</translation>
    </message>
    <message>
        <source>Factory Reset?</source>
        <translation>Werkseinstellungen laden?</translation>
    </message>
    <message>
        <source>Not Implemented!</source>
        <translation>Nicht verfügbar!</translation>
    </message>
    <message>
        <source>Not current: no value received yet</source>
        <translation>Nicht aktuell: noch kein Wert empfangen</translation>
    </message>
    <message>
        <source>Not current: the port is closed</source>
        <translation>Nicht aktuell: der Port ist geschlossen</translation>
    </message>
    <message>
        <source>Not current: polling is off</source>
        <translation>Nicht aktuell: die Abfrage ist aus</translation>
    </message>
    <message>
        <source>Not current: not polled (its box under Polling is unticked)</source>
        <translation>Nicht aktuell: nicht abgefragt (sein Kästchen unter Abfrage ist nicht angekreuzt)</translation>
    </message>
    <message>
        <source>Not current: no new value from the detector yet</source>
        <translation>Nicht aktuell: noch kein neuer Wert vom Detektor</translation>
    </message>
    <message>
        <source>%s; last value at %s</source>
        <translation>%s; letzter Wert um %s</translation>
    </message>
    <message>
        <source>no parity</source>
        <translation>keine Parität</translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation>ungerade Parität</translation>
    </message>
    <message>
        <source>even parity</source>
        <translation>gerade Parität</translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation>Mark-Parität</translation>
    </message>
    <message>
        <source>space parity</source>
        <translation>Space-Parität</translation>
    </message>
    <message>
        <source>parity ?</source>
        <translation>Parität ?</translation>
    </message>
    <message>
        <source>%d bit/s, %s</source>
        <translation>%d Bit/s, %s</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>geschlossen</translation>
    </message>
    <message>
        <source>polling on</source>
        <translation>Abfrage an</translation>
    </message>
    <message>
        <source>polling off</source>
        <translation>Abfrage aus</translation>
    </message>
    <message>
        <source>no good answer yet</source>
        <translation>noch keine gültige Antwort</translation>
    </message>
    <message>
        <source>last good answer &lt; 1 s ago</source>
        <translation>letzte gültige Antwort vor &lt; 1 s</translation>
    </message>
    <message>
        <source>last good answer %lld s ago</source>
        <translation>letzte gültige Antwort vor %lld s</translation>
    </message>
    <message>
        <source>last good answer %lld min ago</source>
        <translation>letzte gültige Antwort vor %lld min</translation>
    </message>
    <message>
        <source>%d error</source>
        <translation>%d Fehler</translation>
    </message>
    <message>
        <source>%d errors</source>
        <translation>%d Fehler</translation>
    </message>
    <message>
        <source>, last at %s: %s</source>
        <translation>, zuletzt um %s: %s</translation>
    </message>
    <message>
        <source>Last failure at %s:
%s</source>
        <translation>Letzter Fehler um %s:
%s</translation>
    </message>
    <message>
        <source>Usage: zanr2q [--check] [--lang en|de|source] [QT-OPTION]...

The service and diagnostic program for the ZAN R2Q four-loop inductive vehicle
detector, on a serial line or an RS-485 bus of several detectors: live loop and
output state, the detector&apos;s parameters, commands, the bus search, the amplitude
diagram of the service stream, and a protocol monitor of every byte for each port.

  --check      load every panel from the resource files, print the path of the
               main resource file that was read, and end; checks an install
               without a person at the screen
  --lang WORD  the language of the texts: en (English), de (German) or source
               (the texts as written: the serial link&apos;s German, the panels&apos;
               English); without it the desktop&apos;s language (LANGUAGE, LC_ALL,
               LC_MESSAGES, LANG), and the C or POSIX locale keeps the source
  --help       show this text and end
  --version    show the version and end

Qt&apos;s own options, such as -platform NAME or -style NAME, are passed on to Qt.

Exit status: 0 when the program ends normally (with --check: when every panel
loaded), 1 when it cannot start.
</source>
        <translation>Aufruf: zanr2q [--check] [--lang en|de|source] [QT-OPTION]...

Das Service- und Diagnoseprogramm für den ZAN R2Q, einen induktiven
Fahrzeugdetektor mit vier Schleifen, an einer seriellen Leitung oder an einem
RS-485-Bus mit mehreren Detektoren: Zustand der Schleifen und Ausgänge live,
die Parameter des Detektors, Befehle, die Bussuche, das Amplitudendiagramm des
Servicedatenstroms und ein Protokollmonitor jedes Bytes für jeden Port.

  --check      alle Fenster aus den Ressourcendateien laden, den Pfad der
               gelesenen Haupt-Ressourcendatei ausgeben und beenden; prüft eine
               Installation, ohne dass jemand am Bildschirm sitzt
  --lang WORT  die Sprache der Texte: en (Englisch), de (Deutsch) oder source
               (die Texte, wie sie geschrieben sind: die serielle Verbindung
               deutsch, die Fenster englisch); ohne die Option die Sprache des
               Desktops (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), und bei der
               Locale C oder POSIX bleiben die Originaltexte
  --help       diesen Text anzeigen und beenden
  --version    die Version anzeigen und beenden

Die Optionen von Qt selbst, etwa -platform NAME oder -style NAME, gehen an Qt.

Exit-Status: 0, wenn das Programm normal endet (mit --check: wenn jedes Fenster
geladen wurde), 1, wenn es nicht starten kann.
</translation>
    </message>
    <message>
        <source>Usage: zanr2q-password [--stdin | --clear] [--lang en|de|source]

Sets the service password of ZAN R2Q Service, which opens the service functions
(the RS-485 protocol panel). It asks for the new password twice without showing
it and keeps only a salted hash (Argon2id) in the program&apos;s settings file, never
the text.

  --stdin      read the password from the first line of standard input, without
               asking twice
  --clear      remove the password; the service functions close again
  --lang WORD  the language of the messages: en (English), de (German) or source
               (the texts as written); without it the desktop&apos;s language, as
               for zanr2q
  --help       show this text and end
  --version    show the version and end

Exit status: 0 when the password was set or removed, 1 when nothing changed, 2
for a bad argument.
</source>
        <translation>Aufruf: zanr2q-password [--stdin | --clear] [--lang en|de|source]

Setzt das Servicepasswort von ZAN R2Q Service, das die Servicefunktionen öffnet
(das Fenster des RS-485-Protokolls). Es fragt das neue Passwort zweimal ab, ohne
es anzuzeigen, und speichert in der Einstellungsdatei des Programms nur einen
gesalzenen Hash (Argon2id), nie den Text.

  --stdin      das Passwort aus der ersten Zeile der Standardeingabe lesen, ohne
               zweimal zu fragen
  --clear      das Passwort entfernen; die Servicefunktionen schließen wieder
  --lang WORT  die Sprache der Meldungen: en (Englisch), de (Deutsch) oder
               source (die Texte, wie sie geschrieben sind); ohne die Option
               die Sprache des Desktops, wie bei zanr2q
  --help       diesen Text anzeigen und beenden
  --version    die Version anzeigen und beenden

Exit-Status: 0, wenn das Passwort gesetzt oder entfernt wurde, 1, wenn sich
nichts geändert hat, 2 bei einem ungültigen Argument.
</translation>
    </message>
    <message>
        <source>usage: zanr2q-password [--stdin | --clear] [--lang en|de|source]
Try &apos;zanr2q-password --help&apos;.
</source>
        <translation>Aufruf: zanr2q-password [--stdin | --clear] [--lang en|de|source]
Mehr dazu: &apos;zanr2q-password --help&apos;.
</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Service password removed from %1</source>
        <translation>Servicepasswort aus %1 entfernt</translation>
    </message>
    <message>
        <source>New service password: </source>
        <translation>Neues Servicepasswort: </translation>
    </message>
    <message>
        <source>no password given</source>
        <translation>kein Passwort eingegeben</translation>
    </message>
    <message>
        <source>Again: </source>
        <translation>Noch einmal: </translation>
    </message>
    <message>
        <source>the two entries differ; nothing changed</source>
        <translation>die beiden Eingaben sind verschieden; nichts geändert</translation>
    </message>
    <message>
        <source>Service password set in %1</source>
        <translation>Servicepasswort in %1 gesetzt</translation>
    </message>
    <message>
        <source>the password must have 1 to %1 characters; nothing changed</source>
        <translation>das Passwort muss 1 bis %1 Zeichen lang sein; nichts geändert</translation>
    </message>
    <message>
        <source>hashing the password failed; nothing changed</source>
        <translation>das Passwort konnte nicht gehasht werden; nichts geändert</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>detector version (block %1)</source>
        <translation>Detektorversion (Block %1)</translation>
    </message>
    <message>
        <source>detector parameters (block %1)</source>
        <translation>Detektorparameter (Block %1)</translation>
    </message>
    <message>
        <source>RS-485 interface (block %1)</source>
        <translation>RS-485-Schnittstelle (Block %1)</translation>
    </message>
    <message>
        <source>crossing parameters (block %1)</source>
        <translation>Überfahrparameter (Block %1)</translation>
    </message>
    <message>
        <source>IO matrices (block %1)</source>
        <translation>IO-Matrizen (Block %1)</translation>
    </message>
    <message>
        <source>block %1</source>
        <translation>Block %1</translation>
    </message>
    <message>
        <source>detector %1 did not answer for the %2</source>
        <translation>Detektor %1 hat auf die Anfrage nicht geantwortet: %2</translation>
    </message>
    <message>
        <source>%1: cannot be opened</source>
        <translation>%1: kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the monitor offers no line speed of %1 bit/s</source>
        <translation>der Protokollmonitor bietet keine Baudrate von %1 bit/s</translation>
    </message>
    <message>
        <source>%1: the port closed</source>
        <translation>%1: der Port wurde geschlossen</translation>
    </message>
    <message>
        <source>--port needs a port: COMn, a device or an address</source>
        <translation>--port braucht einen Port: COMn, ein Gerät oder eine Adresse</translation>
    </message>
    <message>
        <source>--baud needs a line speed in bit/s, such as 9600 or 115200</source>
        <translation>--baud braucht eine Baudrate in bit/s, etwa 9600 oder 115200</translation>
    </message>
    <message>
        <source>--parity takes none, odd, even, mark or space</source>
        <translation>--parity nimmt none, odd, even, mark oder space</translation>
    </message>
    <message>
        <source>--address needs a bus address from 1 to 255</source>
        <translation>--address braucht eine Busadresse von 1 bis 255</translation>
    </message>
    <message>
        <source>--timeout-scale needs a factor from 0.1 to 100</source>
        <translation>--timeout-scale braucht einen Faktor von 0.1 bis 100</translation>
    </message>
    <message>
        <source>--interval needs seconds from 0.05 to 86400</source>
        <translation>--interval braucht Sekunden von 0.05 bis 86400</translation>
    </message>
    <message>
        <source>--count needs a number of lines, 1 or more</source>
        <translation>--count braucht eine Anzahl Zeilen, 1 oder mehr</translation>
    </message>
    <message>
        <source>--seconds needs a time in seconds above 0</source>
        <translation>--seconds braucht eine Zeit in Sekunden über 0</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>at most %1 ports at once</source>
        <translation>höchstens %1 Ports auf einmal</translation>
    </message>
    <message>
        <source>no such port %1 (COM1 to COM256)</source>
        <translation>Port %1 gibt es nicht (COM1 bis COM256)</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>unknown port &apos;%1&apos;: give COMn, a device path or a tcp:// or rfc2217:// address</source>
        <translation>unbekannter Port &apos;%1&apos;: Geben Sie COMn, einen Gerätepfad oder eine tcp://- oder rfc2217://-Adresse an</translation>
    </message>
    <message>
        <source>%1 needs --port</source>
        <translation>%1 braucht --port</translation>
    </message>
    <message>
        <source>%1 works on one port; only scan, monitor and save --all take several</source>
        <translation>%1 arbeitet an einem Port; nur scan, monitor und save --all nehmen mehrere</translation>
    </message>
    <message>
        <source>%1 needs --address</source>
        <translation>%1 braucht --address</translation>
    </message>
    <message>
        <source>save --all needs one folder</source>
        <translation>save --all braucht genau einen Ordner</translation>
    </message>
    <message>
        <source>%1 needs one file</source>
        <translation>%1 braucht genau eine Datei</translation>
    </message>
    <message>
        <source>%1 takes no arguments: %2</source>
        <translation>%1 nimmt keine Argumente: %2</translation>
    </message>
    <message>
        <source>write needs NAME=VALUE</source>
        <translation>write braucht NAME=WERT</translation>
    </message>
    <message>
        <source>--all belongs to save</source>
        <translation>--all gehört zu save</translation>
    </message>
    <message>
        <source>--bus-address, --rs485-interface, --rs485-protocol and --yes belong to restore</source>
        <translation>--bus-address, --rs485-interface, --rs485-protocol und --yes gehören zu restore</translation>
    </message>
    <message>
        <source>Usage: zanr2q-cli [--port PORT]... [OPTION]... COMMAND [ARGUMENTS]

The ZAN R2Q detector&apos;s link, protocol and settings files without a screen: for scripts,
nightly backups and many cabinets at once. Results go to standard output, messages to
standard error.

</source>
        <translation>Aufruf: zanr2q-cli [--port PORT]... [OPTION]... BEFEHL [ARGUMENTE]

Die serielle Verbindung, das Protokoll und die Einstellungsdateien des ZAN-R2Q-Detektors
ohne Bildschirm: für Skripte, nächtliche Sicherungen und viele Schaltschränke auf einmal.
Ergebnisse gehen auf die Standardausgabe, Meldungen auf die Standardfehlerausgabe.

</translation>
    </message>
    <message>
        <source>Options:
  --port PORT         COMn as mapped in the settings file, a device path (/dev/ttyUSB0), or
                      tcp://HOST:PORT or rfc2217://HOST:PORT; several for scan, monitor and
                      save --all, which run every bus at the same time
  --baud N            line speed in bit/s (default 9600)
  --parity P          none, odd, even, mark or space (default none)
  --address N         the detector&apos;s bus address, 1 to 255
  --json              results as JSON instead of text
  --timeout-scale X   answer windows X times as long (0.1 to 100), for slow lines
  --lang WORD         the language of the messages and of this text: en (English), de
                      (German) or source (as written); without it the desktop&apos;s language
                      (LANGUAGE, LC_ALL, LC_MESSAGES, LANG; the C locale keeps the
                      source). Results are the same in every language
  --help              show this text and end
  --version           show the version and end

</source>
        <translation>Optionen:
  --port PORT         COMn wie in der Einstellungsdatei zugeordnet, ein Gerätepfad
                      (/dev/ttyUSB0) oder tcp://HOST:PORT bzw. rfc2217://HOST:PORT; mehrere
                      für scan, monitor und save --all, die alle Busse gleichzeitig bedienen
  --baud N            Baudrate in bit/s (Vorgabe 9600)
  --parity P          Parität: none, odd, even, mark oder space (Vorgabe none)
  --address N         die Busadresse des Detektors, 1 bis 255
  --json              Ergebnisse als JSON statt als Text
  --timeout-scale X   Antwortfenster X-mal so lang (0.1 bis 100), für langsame Leitungen
  --lang WORT         die Sprache der Meldungen und dieses Textes: en (Englisch), de
                      (Deutsch) oder source (wie im Programm geschrieben); ohne die Option
                      die Sprache des Desktops (LANGUAGE, LC_ALL, LC_MESSAGES, LANG; die
                      C-Locale behält die Quelltexte). Die Ergebnisse sind in jeder Sprache
                      gleich
  --help              diesen Text zeigen und beenden
  --version           die Version zeigen und beenden

</translation>
    </message>
    <message>
        <source>Commands:
  ports               the COM numbers mapped in the settings file, and those of the default
                      map whose device exists, each with its device
  scan                the bus search: the addresses that answer, one a line
  version             the detector&apos;s version line
  read [RECORD...]    the detector&apos;s parameter records, decoded, with the names the settings
                      file uses (every record when none is named)
  write NAME=VALUE...
                      sets values by the names read shows, writes their records, reads them
                      back and says whether they took
  save FILE           the detector&apos;s settings to FILE
  save --all DIR      every detector on each --port to DIR/PORT-ADDRESS.zans
  compare FILE        the detector against FILE; status 1 when they differ
  restore FILE [--bus-address] [--rs485-interface] [--rs485-protocol] [--yes]
                      writes what differs from FILE, reads it back and verifies; asks first
                      (on a terminal) unless --yes is given
  watch [--interval S] [--count N]
                      live loop data, outputs and counters, one line each S seconds: CSV with
                      a header, or one JSON object a line with --json
  monitor [--seconds S]
                      every frame on the line, as the monitor panel logs it

</source>
        <translation>Befehle:
  ports               die in der Einstellungsdatei zugeordneten COM-Nummern und die der
                      Standardzuordnung, deren Gerät vorhanden ist, jeweils mit dem Gerät
  scan                die Bussuche: die Adressen, die antworten, eine pro Zeile
  version             die Versionszeile des Detektors
  read [DATENSATZ...] die Parameter-Datensätze des Detektors, dekodiert, mit den Namen der
                      Einstellungsdatei (alle Datensätze, wenn keiner genannt ist)
  write NAME=WERT...
                      setzt Werte unter den Namen, die read zeigt, schreibt ihre
                      Datensätze, liest sie zurück und meldet, ob sie übernommen wurden
  save DATEI          die Einstellungen des Detektors in DATEI
  save --all ORDNER   jeden Detektor an jedem --port nach ORDNER/PORT-ADRESSE.zans
  compare DATEI       den Detektor mit DATEI vergleichen; Status 1, wenn sie abweichen
  restore DATEI [--bus-address] [--rs485-interface] [--rs485-protocol] [--yes]
                      schreibt, was von DATEI abweicht, liest es zurück und prüft es; fragt
                      vorher (an einem Terminal), außer mit --yes
  watch [--interval S] [--count N]
                      Live-Daten der Schleifen, Ausgänge und Zähler, eine Zeile alle S
                      Sekunden: CSV mit Kopfzeile oder mit --json ein JSON-Objekt pro Zeile
  monitor [--seconds S]
                      jedes Telegramm auf der Leitung, wie es der Protokollmonitor
                      protokolliert

</translation>
    </message>
    <message>
        <source>Exit status:
  0    done
  1    a detector, a line or a verification failed, or a restore could not do all it was
       asked (compare: the detector differs from the file)
  2    a usage error or a bad file; nothing went on the wire
  130  stopped by Ctrl-C
</source>
        <translation>Rückgabewert:
  0    erledigt
  1    ein Detektor, eine Leitung oder eine Prüfung ist fehlgeschlagen, oder eine
       Wiederherstellung konnte nicht alles tun, was verlangt war (compare: der Detektor
       weicht von der Datei ab)
  2    ein Aufruffehler oder eine fehlerhafte Datei; nichts ging auf die Leitung
  130  mit Strg+C abgebrochen
</translation>
    </message>
    <message>
        <source>stopped. %1</source>
        <translation>abgebrochen. %1</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1: cannot be opened: %2</source>
        <translation>%1: kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1; its search is not complete</source>
        <translation>%1; die Suche auf diesem Bus ist unvollständig</translation>
    </message>
    <message>
        <source>The search was not complete.</source>
        <translation>Die Suche war unvollständig.</translation>
    </message>
    <message>
        <source>searching: %1 of %2 addresses asked</source>
        <translation>Bussuche: %1 von %2 Adressen abgefragt</translation>
    </message>
    <message>
        <source>detector %1 did not answer for its version</source>
        <translation>Detektor %1 hat auf die Versionsanfrage nicht geantwortet</translation>
    </message>
    <message>
        <source>%1. Nothing was read.</source>
        <translation>%1. Es wurde nichts gelesen.</translation>
    </message>
    <message>
        <source>Nothing was written to the file.</source>
        <translation>In die Datei wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1. Nothing was written.</source>
        <translation>%1. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>the settings could not be written to %1: %2</source>
        <translation>die Einstellungen konnten nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>settings of detector %1 saved to %2</source>
        <translation>Einstellungen von Detektor %1 in %2 gespeichert</translation>
    </message>
    <message>
        <source>%1. Nothing was compared.</source>
        <translation>%1. Es wurde nichts verglichen.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>nothing was written: give --yes to restore without a terminal</source>
        <translation>es wurde nichts geschrieben: Geben Sie --yes an, um ohne Terminal wiederherzustellen</translation>
    </message>
    <message>
        <source>%1 Type yes to write: </source>
        <translation>%1 Zum Schreiben ja eingeben: </translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>y</source>
        <translation>j</translation>
    </message>
    <message>
        <source>every differing record was written (%1), but %2 when read back: the restore is not verified</source>
        <translation>alle abweichenden Datensätze wurden geschrieben (%1), aber das Zurücklesen scheiterte (%2): die Wiederherstellung ist nicht geprüft</translation>
    </message>
    <message>
        <source>detector %1: these records did not take: %2</source>
        <translation>Detektor %1: diese Datensätze wurden nicht übernommen: %2</translation>
    </message>
    <message>
        <source>the bus address was not written: %1</source>
        <translation>die Busadresse wurde nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>%1, during the write of %2. The restore stopped there; the detector keeps the records written before it (%3)</source>
        <translation>%1, beim Schreiben von %2. Die Wiederherstellung wurde dort abgebrochen; der Detektor behält die zuvor geschriebenen Datensätze (%3)</translation>
    </message>
    <message>
        <source>detector %1 did not take the write of %2. The restore stopped there; the detector keeps the records written before it (%3)</source>
        <translation>Detektor %1 hat das Schreiben von %2 nicht übernommen. Die Wiederherstellung wurde dort abgebrochen; der Detektor behält die zuvor geschriebenen Datensätze (%3)</translation>
    </message>
    <message>
        <source>written %1 of %2 records</source>
        <translation>%1 von %2 Datensätzen geschrieben</translation>
    </message>
    <message>
        <source>Nothing was written to the detector.</source>
        <translation>In den Detektor wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>ausgelassen: %1</translation>
    </message>
    <message>
        <source>Detector %1 against %2:</source>
        <translation>Detektor %1 im Vergleich mit %2:</translation>
    </message>
    <message>
        <source>Not restored:</source>
        <translation>Nicht wiederhergestellt:</translation>
    </message>
    <message>
        <source>nothing of it can be written</source>
        <translation>davon kann nichts geschrieben werden</translation>
    </message>
    <message>
        <source>Write %1 records to the detector?</source>
        <translation>%1 Datensätze in den Detektor schreiben?</translation>
    </message>
    <message>
        <source>The detector keeps the records written so far (%1); the write of %2 was on the line and may or may not have taken. Nothing was verified.</source>
        <translation>Der Detektor behält die bisher geschriebenen Datensätze (%1); das Schreiben von %2 war gerade auf der Leitung und wurde vielleicht übernommen, vielleicht nicht. Nichts wurde geprüft.</translation>
    </message>
    <message>
        <source>The detector keeps the records written so far (%1). Nothing was verified.</source>
        <translation>Der Detektor behält die bisher geschriebenen Datensätze (%1). Nichts wurde geprüft.</translation>
    </message>
    <message>
        <source>Nothing was written; the write of %1 was on the line and may or may not have taken.</source>
        <translation>Es wurde nichts geschrieben; das Schreiben von %1 war gerade auf der Leitung und wurde vielleicht übernommen, vielleicht nicht.</translation>
    </message>
    <message>
        <source>The detector took the writes of %1; the write of %2 was on the line and may or may not have taken.</source>
        <translation>Der Detektor hat das Schreiben von %1 übernommen; das Schreiben von %2 war gerade auf der Leitung und wurde vielleicht übernommen, vielleicht nicht.</translation>
    </message>
    <message>
        <source>The detector took the writes of %1.</source>
        <translation>Der Detektor hat das Schreiben von %1 übernommen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not NAME=VALUE</source>
        <translation>&apos;%1&apos; hat nicht die Form NAME=WERT</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number</source>
        <translation>%1: &apos;%2&apos; ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>unknown name &apos;%1&apos;: the names are those read shows, as one word (hold-time-loop-1)</source>
        <translation>unbekannter Name &apos;%1&apos;: Es gelten die Namen, die read zeigt, als ein Wort geschrieben (hold-time-loop-1)</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3 to %4</source>
        <translation>%1: %2 liegt außerhalb von %3 bis %4</translation>
    </message>
    <message>
        <source>%1: %2 is not in steps of %3</source>
        <translation>%1: %2 liegt nicht in Schritten von %3</translation>
    </message>
    <message>
        <source>%1: %2 is none of %3</source>
        <translation>%1: %2 ist keiner der Werte %3</translation>
    </message>
    <message>
        <source>%1: %2 is neither 0 nor 1</source>
        <translation>%1: %2 ist weder 0 noch 1</translation>
    </message>
    <message>
        <source>detector %1 did not answer for %2. Nothing of it was written.</source>
        <translation>Detektor %1 hat auf die Anfrage von %2 nicht geantwortet. Davon wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1: the record could not be built. Nothing was written.</source>
        <translation>%1: der Datensatz ließ sich nicht zusammenstellen. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1, during the write of %2</source>
        <translation>%1, beim Schreiben von %2</translation>
    </message>
    <message>
        <source>detector %1 did not take the write of %2</source>
        <translation>Detektor %1 hat das Schreiben von %2 nicht übernommen</translation>
    </message>
    <message>
        <source>detector %1 did not answer</source>
        <translation>Detektor %1 hat nicht geantwortet</translation>
    </message>
    <message>
        <source>%1 saved, %2 failed</source>
        <translation>%1 gespeichert, %2 fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1; no file written</source>
        <translation>%1; keine Datei geschrieben</translation>
    </message>
    <message>
        <source>saved %1 of %2 detectors found so far</source>
        <translation>%1 von %2 bisher gefundenen Detektoren gespeichert</translation>
    </message>
    <message>
        <source>%1 files had been saved; the detector being read was not.</source>
        <translation>%1 Dateien waren gespeichert; der Detektor, der gerade gelesen wurde, nicht.</translation>
    </message>
    <message>
        <source>no detector answered</source>
        <translation>kein Detektor hat geantwortet</translation>
    </message>
    <message>
        <source>%1: the port closed: %2</source>
        <translation>%1: der Port wurde geschlossen: %2</translation>
    </message>
    <message>
        <source>unknown record &apos;%1&apos;; the records are %2</source>
        <translation>unbekannter Datensatz &apos;%1&apos;; die Datensätze sind %2</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: diesen Ordner gibt es nicht</translation>
    </message>
    <message>
        <source>Try &apos;zanr2q-cli --help&apos;.
</source>
        <translation>Hilfe mit &apos;zanr2q-cli --help&apos;.
</translation>
    </message>
    <message>
        <source>the panel resources could not be loaded: %1</source>
        <translation>die Ressourcen der Panels konnten nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>link</name>
    <message>
        <source>Fenster COM%d lässt sich nicht öffnen!</source>
        <translation>Fenster COM%d lässt sich nicht öffnen!</translation>
    </message>
    <message>
        <source>Fenster COM%d lässt sich nicht öffnen!
%s: the timer %s (id %d) is missing.</source>
        <translation>Fenster COM%d lässt sich nicht öffnen!
%s: Der Timer %s (ID %d) fehlt.</translation>
    </message>
    <message>
        <source>Fenster COM%d lässt sich nicht öffnen!
%s: the control %s (id %d) is missing.</source>
        <translation>Fenster COM%d lässt sich nicht öffnen!
%s: Das Bedienelement %s (ID %d) fehlt.</translation>
    </message>
    <message>
        <source>Schnittstelle COM%1 lässt sich nicht öffnen! 
Entweder ist die Schnittstelle auf dem Rechner nicht vorhanden, oder von einer anderen Anwendung belegt.</source>
        <translation>Schnittstelle COM%1 lässt sich nicht öffnen! 
Entweder ist die Schnittstelle auf dem Rechner nicht vorhanden, oder von einer anderen Anwendung belegt.</translation>
    </message>
    <message>
        <source>Fehler beim Lesen auf COM</source>
        <translation>Fehler beim Lesen auf COM</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Fehler im Sendeprotokoll!</source>
        <translation>Fehler im Sendeprotokoll!</translation>
    </message>
</context>
<context>
    <name>panels</name>
    <message>
        <source>
                   !!!  A  T  T  E  N  T  I  O  N  !!!

This function is only for one detector on the interface!

                Request address - are you shure?</source>
        <translation>
                      !!!  A  C  H  T  U  N  G  !!!

Diese Funktion ist nur für einen einzigen Detektor an der Schnittstelle!

                Adresse anfragen – sind Sie sicher?</translation>
    </message>
    <message>
        <source>about %lld:%02lld left</source>
        <translation>noch etwa %lld:%02lld</translation>
    </message>
    <message>
        <source>Cut short at %d: queue full</source>
        <translation>Abgebrochen bei %d: Warteschlange voll</translation>
    </message>
    <message>
        <source>Cut short at %d: COM%d closed</source>
        <translation>Abgebrochen bei %d: COM%d geschlossen</translation>
    </message>
    <message>
        <source>The address search was cut short at address %d:
the queue of COM%d is full. Addresses %d to %d were not asked.</source>
        <translation>Die Bussuche wurde bei Adresse %d abgebrochen:
Die Warteschlange von COM%d ist voll. Die Adressen %d bis %d wurden nicht abgefragt.</translation>
    </message>
    <message>
        <source>Address search</source>
        <translation>Bussuche</translation>
    </message>
    <message>
        <source>, not on this machine</source>
        <translation>, nicht an diesem Rechner</translation>
    </message>
    <message>
        <source>COM%d is %s%s</source>
        <translation>COM%d ist %s%s</translation>
    </message>
    <message>
        <source>; open</source>
        <translation>; geöffnet</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>cannot open port</source>
        <translation>Port kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Adress Request</source>
        <translation>Adressanfrage</translation>
    </message>
    <message>
        <source>answered for another address</source>
        <translation>hat für eine andere Adresse geantwortet</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>not a ZAN R2Q settings file</source>
        <translation>keine ZAN-R2Q-Einstellungsdatei</translation>
    </message>
    <message>
        <source>the format version is not a number</source>
        <translation>die Formatversion ist keine Zahl</translation>
    </message>
    <message>
        <source>format version %1 is not the one this program reads (%2)</source>
        <translation>Formatversion %1 kann dieses Programm nicht lesen (es liest %2)</translation>
    </message>
    <message>
        <source>text after the end line</source>
        <translation>Text nach der end-Zeile</translation>
    </message>
    <message>
        <source>a decoded value outside a record</source>
        <translation>ein Klartextwert außerhalb eines Datensatzes</translation>
    </message>
    <message>
        <source>a damaged escape</source>
        <translation>eine beschädigte Escape-Folge</translation>
    </message>
    <message>
        <source>an empty line</source>
        <translation>eine leere Zeile</translation>
    </message>
    <message>
        <source>the bus address is not a number from 1 to 255</source>
        <translation>die Busadresse ist keine Zahl von 1 bis 255</translation>
    </message>
    <message>
        <source>a record before the version, address and saved lines</source>
        <translation>ein Datensatz vor den Zeilen version, address und saved</translation>
    </message>
    <message>
        <source>a record line without block and name</source>
        <translation>eine record-Zeile ohne Block und Namen</translation>
    </message>
    <message>
        <source>the record is not named as block.record</source>
        <translation>der Datensatz ist nicht als Block.Datensatz angegeben</translation>
    </message>
    <message>
        <source>block %1 record %2 is not a setting this program knows</source>
        <translation>Block %1, Datensatz %2 ist keine Einstellung, die dieses Programm kennt</translation>
    </message>
    <message>
        <source>record %1 should be named %2</source>
        <translation>Datensatz %1 müsste %2 heißen</translation>
    </message>
    <message>
        <source>record %1 twice</source>
        <translation>Datensatz %1 doppelt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a byte in hex</source>
        <translation>&apos;%1&apos; ist kein Byte in Hex-Schreibweise</translation>
    </message>
    <message>
        <source>%1 has %2 bytes, not %3</source>
        <translation>%1 hat %2 Bytes statt %3</translation>
    </message>
    <message>
        <source>the end line counts %1 records, the file has %2</source>
        <translation>die end-Zeile zählt %1 Datensätze, die Datei enthält %2</translation>
    </message>
    <message>
        <source>the version, address or saved line is missing</source>
        <translation>die Zeile version, address oder saved fehlt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a line of a settings file</source>
        <translation>&apos;%1&apos; ist keine Zeile einer Einstellungsdatei</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file ends without its end line (cut off?)</source>
        <translation>die Datei endet ohne end-Zeile (abgeschnitten?)</translation>
    </message>
    <message>
        <source>ZAN R2Q settings (*.zans);;All files (*)</source>
        <translation>ZAN-R2Q-Einstellungen (*.zans);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Einstellungsdatei</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 loop %2 columns</source>
        <translation>%1 Schleife %2 Spalten</translation>
    </message>
    <message>
        <source>%1 loop %2 row bits</source>
        <translation>%1 Schleife %2 Zeilenbits</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>Byte %1</translation>
    </message>
    <message>
        <source>multiplex-mode</source>
        <translation>Multiplexmodus</translation>
    </message>
    <message>
        <source>frequency-range</source>
        <translation>Frequenzbereich</translation>
    </message>
    <message>
        <source>sensitivity</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>hold-time</source>
        <translation>Haltezeit</translation>
    </message>
    <message>
        <source>output-mode</source>
        <translation>Ausgangsmodus</translation>
    </message>
    <message>
        <source>direction-logic</source>
        <translation>Richtungslogik</translation>
    </message>
    <message>
        <source>output-timing</source>
        <translation>Ausgangszeiten</translation>
    </message>
    <message>
        <source>output-timing-2</source>
        <translation>Ausgangszeiten 2</translation>
    </message>
    <message>
        <source>rs485-interface</source>
        <translation>RS-485-Schnittstelle</translation>
    </message>
    <message>
        <source>bus-address</source>
        <translation>Busadresse</translation>
    </message>
    <message>
        <source>rs485-protocol</source>
        <translation>RS-485-Protokoll</translation>
    </message>
    <message>
        <source>crossing</source>
        <translation>Kreuzungsparameter</translation>
    </message>
    <message>
        <source>presence-matrix</source>
        <translation>Belegungsmatrix</translation>
    </message>
    <message>
        <source>direction-matrix</source>
        <translation>Richtungsmatrix</translation>
    </message>
    <message>
        <source>classification-matrix</source>
        <translation>Klassifizierungsmatrix</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 Datensatz</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 Datensätze</translation>
    </message>
    <message>
        <source>%s (block %02X)</source>
        <translation>%s (Block %02X)</translation>
    </message>
    <message>
        <source>block %02X</source>
        <translation>Block %02X</translation>
    </message>
    <message>
        <source>The request could not be queued: is the port open?</source>
        <translation>Die Anfrage konnte nicht eingereiht werden: Ist der Port geöffnet?</translation>
    </message>
    <message>
        <source>The write could not be queued: is the port open?</source>
        <translation>Der Schreibauftrag konnte nicht eingereiht werden: Ist der Port geöffnet?</translation>
    </message>
    <message>
        <source>%1. Every differing record was written; nothing was verified.</source>
        <translation>%1. Alle abweichenden Datensätze wurden geschrieben; nichts wurde geprüft.</translation>
    </message>
    <message>
        <source>%1. Nothing was written.</source>
        <translation>%1. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Detector %1 did not answer for the %2. Nothing was written.</source>
        <translation>Detektor %1 hat auf die Anfrage nach %2 nicht geantwortet. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Detector %1 did not answer for the %2. Nothing was compared.</source>
        <translation>Detektor %1 hat auf die Anfrage nach %2 nicht geantwortet. Es wurde nichts verglichen.</translation>
    </message>
    <message>
        <source>All differing records were written, but detector %1 did not answer for the %2 when read back: the restore is not verified.</source>
        <translation>Alle abweichenden Datensätze wurden geschrieben, aber Detektor %1 hat beim Zurücklesen auf die Anfrage nach %2 nicht geantwortet: Die Wiederherstellung ist nicht geprüft.</translation>
    </message>
    <message>
        <source>read only, never written</source>
        <translation>nur lesbar, wird nie geschrieben</translation>
    </message>
    <message>
        <source>left out: RS-485 interface not ticked</source>
        <translation>ausgelassen: RS-485-Schnittstelle nicht angehakt</translation>
    </message>
    <message>
        <source>left out: bus address not ticked</source>
        <translation>ausgelassen: Busadresse nicht angehakt</translation>
    </message>
    <message>
        <source>left out: RS-485 protocol not ticked</source>
        <translation>ausgelassen: RS-485-Protokoll nicht angehakt</translation>
    </message>
    <message>
        <source>left out: needs the service password</source>
        <translation>ausgelassen: erfordert das Servicepasswort</translation>
    </message>
    <message>
        <source>Nothing to write: the detector already holds the file&apos;s settings.</source>
        <translation>Nichts zu schreiben: Der Detektor hat bereits die Einstellungen aus der Datei.</translation>
    </message>
    <message>
        <source>Detector %1 could not be reached any more: the port is closed</source>
        <translation>Detektor %1 ist nicht mehr erreichbar: Der Port ist geschlossen</translation>
    </message>
    <message>
        <source>%1, during the write of %2. The restore stopped there; the detector keeps the records written before it (%3); whether %2 took is not known.</source>
        <translation>%1, beim Schreiben von %2. Die Wiederherstellung wurde dort abgebrochen; der Detektor behält die zuvor geschriebenen Datensätze (%3); ob %2 übernommen wurde, ist nicht bekannt.</translation>
    </message>
    <message>
        <source>Detector %1 did not take the write of %2. The restore stopped there; the detector keeps the records written before it (%3).</source>
        <translation>Detektor %1 hat %2 nicht übernommen. Die Wiederherstellung wurde dort abgebrochen; der Detektor behält die zuvor geschriebenen Datensätze (%3).</translation>
    </message>
    <message>
        <source>Detector %1: restored and verified (%2 written).</source>
        <translation>Detektor %1: wiederhergestellt und geprüft (%2 geschrieben).</translation>
    </message>
    <message>
        <source>Detector %1: this record did not take: %2.</source>
        <translation>Detektor %1: Dieser Datensatz wurde nicht übernommen: %2.</translation>
    </message>
    <message>
        <source>Detector %1: these records did not take: %2.</source>
        <translation>Detektor %1: Diese Datensätze wurden nicht übernommen: %2.</translation>
    </message>
    <message>
        <source>%1: left out: %2</source>
        <translation>%1: ausgelassen: %2</translation>
    </message>
    <message>
        <source>Detector %1 against %2: 1 record differs.</source>
        <translation>Detektor %1 im Vergleich mit %2: 1 Datensatz weicht ab.</translation>
    </message>
    <message>
        <source>Detector %1 against %2: %3 records differ.</source>
        <translation>Detektor %1 im Vergleich mit %2: %3 Datensätze weichen ab.</translation>
    </message>
    <message>
        <source>Not restored:</source>
        <translation>Nicht wiederhergestellt:</translation>
    </message>
    <message>
        <source>Nothing of it can be written.</source>
        <translation>Davon kann nichts geschrieben werden.</translation>
    </message>
    <message>
        <source>Write 1 record to the detector?</source>
        <translation>1 Datensatz in den Detektor schreiben?</translation>
    </message>
    <message>
        <source>Write %1 records to the detector?</source>
        <translation>%1 Datensätze in den Detektor schreiben?</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: %2. The file is as it was.</source>
        <translation>Die Einstellungen konnten nicht in %1 geschrieben werden: %2. Die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Settings of detector %1 saved to %2.</source>
        <translation>Einstellungen von Detektor %1 in %2 gespeichert.</translation>
    </message>
    <message>
        <source>Detector %1 against %2: No differences.</source>
        <translation>Detektor %1 im Vergleich mit %2: Keine Abweichungen.</translation>
    </message>
    <message>
        <source>Detector %1 already holds the file&apos;s settings. Nothing was written.</source>
        <translation>Detektor %1 hat bereits die Einstellungen aus der Datei. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>No detector is selected.</source>
        <translation>Kein Detektor ausgewählt.</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>4 loops share the cycle</source>
        <translation>4 Schleifen teilen sich den Zyklus</translation>
    </message>
    <message>
        <source>2 loops share the cycle</source>
        <translation>2 Schleifen teilen sich den Zyklus</translation>
    </message>
    <message>
        <source>1 loop alone</source>
        <translation>1 Schleife allein</translation>
    </message>
    <message>
        <source>speed code 3</source>
        <translation>Geschwindigkeitscode 3</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Cycle flag</source>
        <translation>Zyklus-Flag</translation>
    </message>
    <message>
        <source>set</source>
        <translation>gesetzt</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>Slot sequence</source>
        <translation>Slot-Folge</translation>
    </message>
    <message>
        <source>Frequency range</source>
        <translation>Frequenzbereich</translation>
    </message>
    <message>
        <source>%1 loop %2</source>
        <translation>%1 Schleife %2</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Hysterese</translation>
    </message>
    <message>
        <source>Hold time</source>
        <translation>Haltezeit</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertiert</translation>
    </message>
    <message>
        <source>Error flag 1</source>
        <translation>Fehler-Flag 1</translation>
    </message>
    <message>
        <source>Error flag 2</source>
        <translation>Fehler-Flag 2</translation>
    </message>
    <message>
        <source>Error flag 3</source>
        <translation>Fehler-Flag 3</translation>
    </message>
    <message>
        <source>Error flag 4</source>
        <translation>Fehler-Flag 4</translation>
    </message>
    <message>
        <source>%1 output %2</source>
        <translation>%1 Ausgang %2</translation>
    </message>
    <message>
        <source>Logic</source>
        <translation>Logik</translation>
    </message>
    <message>
        <source>%1 selector %2</source>
        <translation>%1 Selektor %2</translation>
    </message>
    <message>
        <source>On delay</source>
        <translation>Einschaltverzögerung</translation>
    </message>
    <message>
        <source>Off delay</source>
        <translation>Ausschaltverzögerung</translation>
    </message>
    <message>
        <source>Min. signal duration</source>
        <translation>Min. Signaldauer</translation>
    </message>
    <message>
        <source>Crossing parameter 1</source>
        <translation>Kreuzungsparameter 1</translation>
    </message>
    <message>
        <source>Crossing parameter 2</source>
        <translation>Kreuzungsparameter 2</translation>
    </message>
    <message>
        <source>Interface parameter low</source>
        <translation>Schnittstellenparameter niedrig</translation>
    </message>
    <message>
        <source>Interface parameter high</source>
        <translation>Schnittstellenparameter hoch</translation>
    </message>
    <message>
        <source>Bus address</source>
        <translation>Busadresse</translation>
    </message>
    <message>
        <source>Address offset</source>
        <translation>Adressoffset</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Presence</source>
        <translation>Belegung</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Klassifizierung</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Detector</source>
        <translation>Detektor</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Stopped. Nothing was written to the detector or to the file.</source>
        <translation>Gestoppt. Es wurde nichts in den Detektor oder in die Datei geschrieben.</translation>
    </message>
    <message>
        <source>Stopped. Nothing was written to the detector.</source>
        <translation>Gestoppt. Es wurde nichts in den Detektor geschrieben.</translation>
    </message>
    <message>
        <source>Stopped. The detector keeps the records written so far (%1); the write of %2 was on the line and may or may not have taken. Nothing was verified.</source>
        <translation>Gestoppt. Der Detektor behält die bisher geschriebenen Datensätze (%1); das Schreiben von %2 war gerade unterwegs und wurde vielleicht übernommen, vielleicht nicht. Es wurde nichts geprüft.</translation>
    </message>
    <message>
        <source>Stopped while reading back. Every differing record was written (%1); nothing was verified.</source>
        <translation>Beim Zurücklesen gestoppt. Alle abweichenden Datensätze wurden geschrieben (%1); nichts wurde geprüft.</translation>
    </message>
    <message>
        <source>%1 is not a bus address (1 to 254)</source>
        <translation>%1 ist keine Busadresse (1 bis 254)</translation>
    </message>
    <message>
        <source>address %1 is in use by detector %1 of the address list</source>
        <translation>Adresse %1 ist durch Detektor %1 der Adressliste belegt</translation>
    </message>
    <message>
        <source>detector %1 answers at address %1 and is in the way</source>
        <translation>Detektor %1 antwortet unter Adresse %1 und steht im Weg</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>baud rate %1 not supported</source>
        <translation>Baudrate %1 wird nicht unterstützt</translation>
    </message>
    <message>
        <source>parity code %1 not supported</source>
        <translation>Paritätscode %1 wird nicht unterstützt</translation>
    </message>
    <message>
        <source>%1 data bits not supported</source>
        <translation>%1 Datenbits werden nicht unterstützt</translation>
    </message>
    <message>
        <source>%1 stop bits not supported</source>
        <translation>%1 Stoppbits werden nicht unterstützt</translation>
    </message>
    <message>
        <source>no parity</source>
        <translation>keine Parität</translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation>ungerade Parität</translation>
    </message>
    <message>
        <source>even parity</source>
        <translation>gerade Parität</translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation>Mark-Parität</translation>
    </message>
    <message>
        <source>space parity</source>
        <translation>Space-Parität</translation>
    </message>
    <message>
        <source>parity</source>
        <translation>Parität</translation>
    </message>
    <message>
        <source>parity code %1</source>
        <translation>Paritätscode %1</translation>
    </message>
    <message>
        <source>1.5 stop bits</source>
        <translation>1,5 Stoppbits</translation>
    </message>
    <message>
        <source>%1 stop bits</source>
        <translation>%1 Stoppbits</translation>
    </message>
    <message>
        <source>not a network address (tcp://HOST:PORT or rfc2217://HOST:PORT)</source>
        <translation>keine Netzwerkadresse (tcp://HOST:PORT oder rfc2217://HOST:PORT)</translation>
    </message>
    <message>
        <source>an IPv6 address in brackets must be followed by :PORT</source>
        <translation>auf eine IPv6-Adresse in Klammern muss :PORT folgen</translation>
    </message>
    <message>
        <source>no port number after the host (HOST:PORT)</source>
        <translation>keine Portnummer nach dem Host (HOST:PORT)</translation>
    </message>
    <message>
        <source>an IPv6 address goes in brackets ([::1]:PORT)</source>
        <translation>eine IPv6-Adresse gehört in Klammern ([::1]:PORT)</translation>
    </message>
    <message>
        <source>no host</source>
        <translation>kein Host</translation>
    </message>
    <message>
        <source>the host &quot;%1&quot; is no host name or address</source>
        <translation>der Host „%1“ ist kein Hostname und keine Adresse</translation>
    </message>
    <message>
        <source>the port &quot;%1&quot; is no number from 1 to 65535</source>
        <translation>der Port „%1“ ist keine Zahl von 1 bis 65535</translation>
    </message>
    <message>
        <source>roundtrip takes milliseconds from 0 to 60000</source>
        <translation>roundtrip nimmt Millisekunden von 0 bis 60000</translation>
    </message>
    <message>
        <source>timeout takes milliseconds from 1 to 600000</source>
        <translation>timeout nimmt Millisekunden von 1 bis 600000</translation>
    </message>
    <message>
        <source>unknown setting &quot;%1&quot; (roundtrip or timeout)</source>
        <translation>unbekannte Einstellung „%1“ (roundtrip oder timeout)</translation>
    </message>
    <message>
        <source>a connection to the server is being made already</source>
        <translation>eine Verbindung zum Server wird bereits aufgebaut</translation>
    </message>
    <message>
        <source>no connection within %1 ms</source>
        <translation>keine Verbindung innerhalb von %1 ms</translation>
    </message>
    <message>
        <source>closed while connecting</source>
        <translation>beim Verbindungsaufbau geschlossen</translation>
    </message>
    <message>
        <source>the server did not take up COM port control (RFC 2217) within %1 ms</source>
        <translation>der Server hat die COM-Port-Steuerung (RFC 2217) nicht innerhalb von %1 ms übernommen</translation>
    </message>
    <message>
        <source>the server refuses COM port control (RFC 2217)</source>
        <translation>der Server lehnt die COM-Port-Steuerung (RFC 2217) ab</translation>
    </message>
    <message>
        <source>the server did not report its line settings within %1 ms</source>
        <translation>der Server hat seine Leitungseinstellungen nicht innerhalb von %1 ms gemeldet</translation>
    </message>
    <message>
        <source>baud rate %1 refused (the server reports %2)</source>
        <translation>Baudrate %1 abgelehnt (der Server meldet %2)</translation>
    </message>
    <message>
        <source>%1 refused (the server reports %2)</source>
        <translation>%1 abgelehnt (der Server meldet %2)</translation>
    </message>
    <message>
        <source>%1 data bits refused (the server reports %2)</source>
        <translation>%1 Datenbits abgelehnt (der Server meldet %2)</translation>
    </message>
    <message>
        <source>%1 stop bits refused (the server reports %2)</source>
        <translation>%1 Stoppbits abgelehnt (der Server meldet %2)</translation>
    </message>
    <message>
        <source>handshake off refused (the server reports flow control %1)</source>
        <translation>Handshake aus abgelehnt (der Server meldet Flusssteuerung %1)</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>der Server hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>the connection was closed</source>
        <translation>die Verbindung wurde geschlossen</translation>
    </message>
    <message>
        <source> (is the user in the %1 group?)</source>
        <translation> (ist der Benutzer in der Gruppe %1?)</translation>
    </message>
    <message>
        <source>%1 refused (%2)</source>
        <translation>%1 abgelehnt (%2)</translation>
    </message>
    <message>
        <source>baud rate %1</source>
        <translation>Baudrate %1</translation>
    </message>
    <message>
        <source>%1 data bits</source>
        <translation>%1 Datenbits</translation>
    </message>
    <message>
        <source>%1 refused</source>
        <translation>%1 abgelehnt</translation>
    </message>
    <message>
        <source>%1 data bits refused</source>
        <translation>%1 Datenbits abgelehnt</translation>
    </message>
    <message>
        <source>%1 stop bits refused</source>
        <translation>%1 Stoppbits abgelehnt</translation>
    </message>
    <message>
        <source>the device hung up</source>
        <translation>das Gerät hat die Verbindung getrennt</translation>
    </message>
    <message>
        <source>The settings file %1 is not a file and is not read. The defaults are used.</source>
        <translation>Die Einstellungsdatei %1 ist keine Datei und wird nicht gelesen. Es gelten die Voreinstellungen.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than %2 KiB and is not read. The defaults are used.</source>
        <translation>Die Einstellungsdatei %1 ist größer als %2 KiB und wird nicht gelesen. Es gelten die Voreinstellungen.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (%2). The defaults are used.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden (%2). Es gelten die Voreinstellungen.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged (it is not a text file) and is not read. The defaults are used.</source>
        <translation>Die Einstellungsdatei %1 ist beschädigt (keine Textdatei) und wird nicht gelesen. Es gelten die Voreinstellungen.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and is not read. The defaults are used.</source>
        <translation>Die Einstellungsdatei %1 ist beschädigt und wird nicht gelesen. Es gelten die Voreinstellungen.</translation>
    </message>
    <message>
        <source>Range %1%2 to %1%3</source>
        <translation>Bereich %1%2 bis %1%3</translation>
    </message>
    <message>
        <source>Range %1 to %2</source>
        <translation>Bereich %1 bis %2</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>%1: no panel with id %2</source>
        <translation>%1: kein Panel mit der ID %2</translation>
    </message>
    <message>
        <source>%1: panel %2: no callback &apos;%3&apos;</source>
        <translation>%1: Panel %2: kein Callback &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1: %2 %3: no callback &apos;%4&apos;</source>
        <translation>%1: %2 %3: kein Callback &apos;%4&apos;</translation>
    </message>
    <message>
        <source>--lang needs one of en, de, source</source>
        <translation>--lang braucht en, de oder source</translation>
    </message>
    <message>
        <source>--lang %1: not one of en, de, source</source>
        <translation>--lang %1: weder en noch de noch source</translation>
    </message>
</context>
<context>
    <name>protocol</name>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>detector reset</source>
        <translation>Detektor-Reset</translation>
    </message>
    <message>
        <source>factory reset</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>counter reset</source>
        <translation>Zähler-Reset</translation>
    </message>
    <message>
        <source>hello</source>
        <translation>hello</translation>
    </message>
    <message>
        <source>data code 0x%02X, mask 0x%02X, to detector %d</source>
        <translation>Datencode 0x%02X, Maske 0x%02X, an Detektor %d</translation>
    </message>
    <message>
        <source>write %s (0x%02X, mask 0x%02X) to detector %d</source>
        <translation>%s (0x%02X, Maske 0x%02X) an Detektor %d schreiben</translation>
    </message>
    <message>
        <source>request %s (0x%02X, mask 0x%02X) to detector %d</source>
        <translation>Anfrage %s (0x%02X, Maske 0x%02X) an Detektor %d</translation>
    </message>
    <message>
        <source>command %s (0x%02X) to detector %d</source>
        <translation>Befehl %s (0x%02X) an Detektor %d</translation>
    </message>
    <message>
        <source>command 0x%02X to detector %d</source>
        <translation>Befehl 0x%02X an Detektor %d</translation>
    </message>
    <message>
        <source>a job for detector %d</source>
        <translation>Auftrag für Detektor %d</translation>
    </message>
    <message>
        <source>ended, the port closed</source>
        <translation>abgebrochen, der Port wurde geschlossen</translation>
    </message>
    <message>
        <source>answered with a frame, not the acknowledge</source>
        <translation>mit einem Telegramm statt der Quittung beantwortet</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>acknowledged, no data</source>
        <translation>quittiert, keine Daten</translation>
    </message>
    <message>
        <source>answered with a short frame</source>
        <translation>mit einem Kurztelegramm beantwortet</translation>
    </message>
    <message>
        <source>detector parameters</source>
        <translation>Detektorparameter</translation>
    </message>
    <message>
        <source>RS-485 interface</source>
        <translation>RS-485-Schnittstelle</translation>
    </message>
    <message>
        <source>CAN interface</source>
        <translation>CAN-Schnittstelle</translation>
    </message>
    <message>
        <source>crossing parameters</source>
        <translation>Kreuzungsparameter</translation>
    </message>
    <message>
        <source>IO matrices</source>
        <translation>E/A-Matrizen</translation>
    </message>
    <message>
        <source>live loop data</source>
        <translation>Live-Schleifendaten</translation>
    </message>
    <message>
        <source>timer set</source>
        <translation>Timersatz</translation>
    </message>
    <message>
        <source>counters</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>service values</source>
        <translation>Servicewerte</translation>
    </message>
</context>
</TS>
