<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AMPLITUDE</name>
    <message>
        <source>Amplitude diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper end of the amplitude axis; samples above it enter the curves at this value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While on, the next sample opens a recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the next recording goes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording close timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COMPANEL</name>
    <message>
        <source>COM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number n of the port COMn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud rate (bit/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master switch: nothing is logged while it is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log received bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log transmitted frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmitted frames (T) in blue, received bytes (R) in green. Scrolling up holds the view; Ctrl+End follows again. Ctrl+F finds bytes; the context menu copies and saves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send-gap timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End-of-burst timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame (hex bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two hex digits and a blank per byte; Insert adds a byte, Backspace and Delete remove one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes in the frame; a new length pads with 00 or cuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte at cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First content byte: command or data code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second content byte: detector address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuilds the text as a short frame from code and address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuilds the text as a long frame of the given length from code and address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queues the frame on this port; the reply shows in the log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DIRECTION</name>
    <message>
        <source>Direction logic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction logic 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code 13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code 14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code 15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction logic 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction logic 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction logic 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy logic 1 to all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write direction logic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossing parameter 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossing parameter 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write crossing parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FREQ</name>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranges row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranges: common or individual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Individual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All loops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All loops row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency range of all loops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range 13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range 14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range 15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 1 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 2 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 3 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 4 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 1 frequency range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 2 frequency range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 3 frequency range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 4 frequency range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each loop row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 1 current frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 2 current frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 3 current frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 4 current frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HOLD</name>
    <message>
        <source>Hold time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 1 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 2 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 3 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 4 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold time row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 1 hold time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 2 hold time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 3 hold time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 4 hold time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write hold times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>INFO</name>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZAN R2Q Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the program is for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A service and diagnostic tool for the ZAN R2Q four-loop inductive vehicle detector, on a serial line or an RS-485 bus of several detectors. It shows the live state of the loops and outputs, reads and writes the detector&apos;s parameters, sends commands, searches the bus for detectors, draws the amplitude curves of the service stream and logs every byte on the line in each port&apos;s protocol monitor.

Start on the interface panel: open the port, search the bus or add an address, close the panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About the simulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No detector at hand? zanr2q-sim plays a bus of detectors on a pseudo-terminal. scripts/run starts it with the detectors 3, 17 and 200 and maps COM1 to it for this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later; it comes with no warranty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>INTERFACE</name>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1  Serial port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choosing another port closes every open port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the chosen port; opening it again reads its device from the settings file anew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device of the chosen port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2  Detectors on the bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asks the bus addresses 1 to 254 one after the other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address %v of %m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search time left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found addresses caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected detector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detector list ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3  Selected detector: RS-485 settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read address and offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read address of the single detector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only with one detector on the line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface parameter, bits 0-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bits 4-5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface parameter, bits 4-5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bus address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset to write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LEVEL</name>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 1 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 2 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 3 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 4 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 1 level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 2 level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 3 level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 4 level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hysteresis row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 1 hysteresis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 2 hysteresis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 3 hysteresis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 4 hysteresis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels 4, 10, 20 ... 2550; other entries go to the nearest of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MAIN</name>
    <message>
        <source>ZAN R2Q Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 1 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 2 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 3 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 4 column</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy time row</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 1 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 2 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 3 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 4 column</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction logic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 loops share the cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 loops share the cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 loop alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed code 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle flag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When set, the cycle value doubles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop measured in each slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 1 in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 2 in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 3 in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 4 in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row of loop 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row of loop 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row of loop 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row of loop 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 1 in slot 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 1 in slot 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 1 in slot 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 1 in slot 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 2 in slot 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 2 in slot 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 2 in slot 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 2 in slot 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 3 in slot 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 3 in slot 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 3 in slot 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 3 in slot 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 4 in slot 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 4 in slot 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 4 in slot 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 4 in slot 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot sequence:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot sequence caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write multiplex mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OUTMODE</name>
    <message>
        <source>Output mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 1 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 2 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 3 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 4 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 1 mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 2 mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 3 mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 4 mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 1 inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 2 inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 3 inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 4 inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error mode flag 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error mode flag 1 row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 1 error mode flag 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 2 error mode flag 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 3 error mode flag 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 4 error mode flag 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error mode flag 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error mode flag 2 row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 1 error mode flag 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 2 error mode flag 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 3 error mode flag 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 4 error mode flag 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error mode flag 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error mode flag 3 row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 1 error mode flag 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 2 error mode flag 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 3 error mode flag 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 4 error mode flag 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error mode flag 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error mode flag 4 row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 1 error mode flag 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 2 error mode flag 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 3 error mode flag 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 4 error mode flag 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write output modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OUTTIM</name>
    <message>
        <source>Output timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 1 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 2 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 3 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 4 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On delay row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 1 on delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 2 on delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 3 on delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 4 on delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off delay row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 1 off delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 2 off delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 3 off delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 4 off delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. signal duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. signal duration row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 1 min. signal duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 2 min. signal duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 3 min. signal duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 4 min. signal duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In steps of 100; other entries go to the nearest step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timing note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RS485PROT</name>
    <message>
        <source>RS-485 protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bus protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option 1 (bit 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option 2 (bit 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option 3 (bit 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option 4 (bit 3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option 5 (bit 4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option 6 (bit 5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option 7 (bit 6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option 8 (bit 7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown as the detector holds it; always written as 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option 8 is read only: a write sends it as 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option 8 note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TIMER</name>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer set 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer set 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer set 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 1 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 2 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 3 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 4 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State bit 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State bit 0 row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State 0 or 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State 0 or 2 row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop time row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy time row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap time row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 1 state bit 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 2 state bit 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 3 state bit 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 4 state bit 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 1 state 0 or 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 2 state 0 or 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 3 state 0 or 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 4 state 0 or 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 1 start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 2 start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 3 start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 4 start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 1 stop time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 2 stop time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 3 stop time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 4 stop time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 1 busy time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 2 busy time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 3 busy time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 4 busy time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 1 gap time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 2 gap time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 3 gap time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 4 gap time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextBoxWidget</name>
    <message>
        <source>Save log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find bytes (02 03 11) or text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter: the next older line that holds it; Shift+Enter: the next newer; Escape closes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find in log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Held: 1 new line below. Ctrl+End or a click here follows again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Held: %1 new lines below. Ctrl+End or a click here follows again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy all lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save log as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow new lines</source>
        <translation type="unfinished"></translation>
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
    <name>platform</name>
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
</TS>
