<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AMPLITUDE</name>
    <message>
        <source>Amplitude diagram</source>
        <translation>Amplitude diagram</translation>
    </message>
    <message>
        <source>Amplitude chart</source>
        <translation>Amplitude chart</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Y maximum</source>
        <translation>Y maximum</translation>
    </message>
    <message>
        <source>Upper end of the amplitude axis; samples above it enter the curves at this value</source>
        <translation>Upper end of the amplitude axis; samples above it enter the curves at this value</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>While on, the next sample opens a recording</source>
        <translation>While on, the next sample opens a recording</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Recording file name</source>
        <translation>Recording file name</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Recording folder</source>
        <translation>Recording folder</translation>
    </message>
    <message>
        <source>Folder...</source>
        <translation>Folder...</translation>
    </message>
    <message>
        <source>Where the next recording goes</source>
        <translation>Where the next recording goes</translation>
    </message>
    <message>
        <source>Recording close timer</source>
        <translation>Recording close timer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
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
        <translation>Line</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Number n of the port COMn</source>
        <translation>Number n of the port COMn</translation>
    </message>
    <message>
        <source>Baud rate (bit/s)</source>
        <translation>Baud rate (bit/s)</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Even</translation>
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
        <translation>Log</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Master switch: nothing is logged while it is off</source>
        <translation>Master switch: nothing is logged while it is off</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receive</translation>
    </message>
    <message>
        <source>Log received bytes</source>
        <translation>Log received bytes</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Transmit</translation>
    </message>
    <message>
        <source>Log transmitted frames</source>
        <translation>Log transmitted frames</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Clear log</translation>
    </message>
    <message>
        <source>Protocol log</source>
        <translation>Protocol log</translation>
    </message>
    <message>
        <source>Transmitted frames (T) in blue, received bytes (R) in green. Scrolling up holds the view; Ctrl+End follows again. Ctrl+F finds bytes; the context menu copies and saves</source>
        <translation>Transmitted frames (T) in blue, received bytes (R) in green. Scrolling up holds the view; Ctrl+End follows again. Ctrl+F finds bytes; the context menu copies and saves</translation>
    </message>
    <message>
        <source>Answer timer</source>
        <translation>Answer timer</translation>
    </message>
    <message>
        <source>Send-gap timer</source>
        <translation>Send-gap timer</translation>
    </message>
    <message>
        <source>End-of-burst timer</source>
        <translation>End-of-burst timer</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Frame (hex bytes)</source>
        <translation>Frame (hex bytes)</translation>
    </message>
    <message>
        <source>Two hex digits and a blank per byte; Insert adds a byte, Backspace and Delete remove one</source>
        <translation>Two hex digits and a blank per byte; Insert adds a byte, Backspace and Delete remove one</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Bytes in the frame; a new length pads with 00 or cuts</source>
        <translation>Bytes in the frame; a new length pads with 00 or cuts</translation>
    </message>
    <message>
        <source>Byte at cursor</source>
        <translation>Byte at cursor</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>First content byte: command or data code</source>
        <translation>First content byte: command or data code</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Second content byte: detector address</source>
        <translation>Second content byte: detector address</translation>
    </message>
    <message>
        <source>Short frame</source>
        <translation>Short frame</translation>
    </message>
    <message>
        <source>Rebuilds the text as a short frame from code and address</source>
        <translation>Rebuilds the text as a short frame from code and address</translation>
    </message>
    <message>
        <source>Long frame</source>
        <translation>Long frame</translation>
    </message>
    <message>
        <source>Rebuilds the text as a long frame of the given length from code and address</source>
        <translation>Rebuilds the text as a long frame of the given length from code and address</translation>
    </message>
    <message>
        <source>Queues the frame on this port; the reply shows in the log</source>
        <translation>Queues the frame on this port; the reply shows in the log</translation>
    </message>
</context>
<context>
    <name>DIRECTION</name>
    <message>
        <source>Direction logic</source>
        <translation>Direction logic</translation>
    </message>
    <message>
        <source>Direction logic 1</source>
        <translation>Direction logic 1</translation>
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
        <translation>Direction logic 2</translation>
    </message>
    <message>
        <source>Direction logic 3</source>
        <translation>Direction logic 3</translation>
    </message>
    <message>
        <source>Direction logic 4</source>
        <translation>Direction logic 4</translation>
    </message>
    <message>
        <source>Copy logic 1 to all</source>
        <translation>Copy logic 1 to all</translation>
    </message>
    <message>
        <source>Write direction logic</source>
        <translation>Write direction logic</translation>
    </message>
    <message>
        <source>Crossing parameter 1</source>
        <translation>Crossing parameter 1</translation>
    </message>
    <message>
        <source>Crossing parameter 2</source>
        <translation>Crossing parameter 2</translation>
    </message>
    <message>
        <source>Write crossing parameters</source>
        <translation>Write crossing parameters</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>FREQ</name>
    <message>
        <source>Frequency</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Frequency range</source>
        <translation>Frequency range</translation>
    </message>
    <message>
        <source>Ranges</source>
        <translation>Ranges</translation>
    </message>
    <message>
        <source>Ranges row</source>
        <translation>Ranges row</translation>
    </message>
    <message>
        <source>Ranges: common or individual</source>
        <translation>Ranges: common or individual</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Common</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>All loops</source>
        <translation>All loops</translation>
    </message>
    <message>
        <source>All loops row</source>
        <translation>All loops row</translation>
    </message>
    <message>
        <source>Frequency range of all loops</source>
        <translation>Frequency range of all loops</translation>
    </message>
    <message>
        <source>Range 0</source>
        <translation>Range 0</translation>
    </message>
    <message>
        <source>Range 1</source>
        <translation>Range 1</translation>
    </message>
    <message>
        <source>Range 2</source>
        <translation>Range 2</translation>
    </message>
    <message>
        <source>Range 3</source>
        <translation>Range 3</translation>
    </message>
    <message>
        <source>Range 4</source>
        <translation>Range 4</translation>
    </message>
    <message>
        <source>Range 5</source>
        <translation>Range 5</translation>
    </message>
    <message>
        <source>Range 6</source>
        <translation>Range 6</translation>
    </message>
    <message>
        <source>Range 7</source>
        <translation>Range 7</translation>
    </message>
    <message>
        <source>Range 8</source>
        <translation>Range 8</translation>
    </message>
    <message>
        <source>Range 9</source>
        <translation>Range 9</translation>
    </message>
    <message>
        <source>Range 10</source>
        <translation>Range 10</translation>
    </message>
    <message>
        <source>Range 11</source>
        <translation>Range 11</translation>
    </message>
    <message>
        <source>Range 12</source>
        <translation>Range 12</translation>
    </message>
    <message>
        <source>Range 13</source>
        <translation>Range 13</translation>
    </message>
    <message>
        <source>Range 14</source>
        <translation>Range 14</translation>
    </message>
    <message>
        <source>Range 15</source>
        <translation>Range 15</translation>
    </message>
    <message>
        <source>Loop 1</source>
        <translation>Loop 1</translation>
    </message>
    <message>
        <source>Loop 1 column</source>
        <translation>Loop 1 column</translation>
    </message>
    <message>
        <source>Loop 2</source>
        <translation>Loop 2</translation>
    </message>
    <message>
        <source>Loop 2 column</source>
        <translation>Loop 2 column</translation>
    </message>
    <message>
        <source>Loop 3</source>
        <translation>Loop 3</translation>
    </message>
    <message>
        <source>Loop 3 column</source>
        <translation>Loop 3 column</translation>
    </message>
    <message>
        <source>Loop 4</source>
        <translation>Loop 4</translation>
    </message>
    <message>
        <source>Loop 4 column</source>
        <translation>Loop 4 column</translation>
    </message>
    <message>
        <source>Loop 1 frequency range</source>
        <translation>Loop 1 frequency range</translation>
    </message>
    <message>
        <source>Loop 2 frequency range</source>
        <translation>Loop 2 frequency range</translation>
    </message>
    <message>
        <source>Loop 3 frequency range</source>
        <translation>Loop 3 frequency range</translation>
    </message>
    <message>
        <source>Loop 4 frequency range</source>
        <translation>Loop 4 frequency range</translation>
    </message>
    <message>
        <source>Each loop</source>
        <translation>Each loop</translation>
    </message>
    <message>
        <source>Each loop row</source>
        <translation>Each loop row</translation>
    </message>
    <message>
        <source>Current frequency</source>
        <translation>Current frequency</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Measured</translation>
    </message>
    <message>
        <source>Measured row</source>
        <translation>Measured row</translation>
    </message>
    <message>
        <source>Loop 1 current frequency</source>
        <translation>Loop 1 current frequency</translation>
    </message>
    <message>
        <source>Loop 2 current frequency</source>
        <translation>Loop 2 current frequency</translation>
    </message>
    <message>
        <source>Loop 3 current frequency</source>
        <translation>Loop 3 current frequency</translation>
    </message>
    <message>
        <source>Loop 4 current frequency</source>
        <translation>Loop 4 current frequency</translation>
    </message>
    <message>
        <source>Write ranges</source>
        <translation>Write ranges</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>HOLD</name>
    <message>
        <source>Hold time</source>
        <translation>Hold time</translation>
    </message>
    <message>
        <source>Loop 1</source>
        <translation>Loop 1</translation>
    </message>
    <message>
        <source>Loop 1 column</source>
        <translation>Loop 1 column</translation>
    </message>
    <message>
        <source>Loop 2</source>
        <translation>Loop 2</translation>
    </message>
    <message>
        <source>Loop 2 column</source>
        <translation>Loop 2 column</translation>
    </message>
    <message>
        <source>Loop 3</source>
        <translation>Loop 3</translation>
    </message>
    <message>
        <source>Loop 3 column</source>
        <translation>Loop 3 column</translation>
    </message>
    <message>
        <source>Loop 4</source>
        <translation>Loop 4</translation>
    </message>
    <message>
        <source>Loop 4 column</source>
        <translation>Loop 4 column</translation>
    </message>
    <message>
        <source>Hold time row</source>
        <translation>Hold time row</translation>
    </message>
    <message>
        <source>Loop 1 hold time</source>
        <translation>Loop 1 hold time</translation>
    </message>
    <message>
        <source>Loop 2 hold time</source>
        <translation>Loop 2 hold time</translation>
    </message>
    <message>
        <source>Loop 3 hold time</source>
        <translation>Loop 3 hold time</translation>
    </message>
    <message>
        <source>Loop 4 hold time</source>
        <translation>Loop 4 hold time</translation>
    </message>
    <message>
        <source>Write hold times</source>
        <translation>Write hold times</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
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
        <translation>Program name</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Program version</translation>
    </message>
    <message>
        <source>What the program is for</source>
        <translation>What the program is for</translation>
    </message>
    <message>
        <source>A service and diagnostic tool for the ZAN R2Q four-loop inductive vehicle detector, on a serial line or an RS-485 bus of several detectors. It shows the live state of the loops and outputs, reads and writes the detector&apos;s parameters, sends commands, searches the bus for detectors, draws the amplitude curves of the service stream and logs every byte on the line in each port&apos;s protocol monitor.

Start on the interface panel: open the port, search the bus or add an address, close the panel.</source>
        <translation>A service and diagnostic tool for the ZAN R2Q four-loop inductive vehicle detector, on a serial line or an RS-485 bus of several detectors. It shows the live state of the loops and outputs, reads and writes the detector&apos;s parameters, sends commands, searches the bus for detectors, draws the amplitude curves of the service stream and logs every byte on the line in each port&apos;s protocol monitor.

Start on the interface panel: open the port, search the bus or add an address, close the panel.</translation>
    </message>
    <message>
        <source>About the simulator</source>
        <translation>About the simulator</translation>
    </message>
    <message>
        <source>No detector at hand? zanr2q-sim plays a bus of detectors on a pseudo-terminal. scripts/run starts it with the detectors 3, 17 and 200 and maps COM1 to it for this program.</source>
        <translation>No detector at hand? zanr2q-sim plays a bus of detectors on a pseudo-terminal. scripts/run starts it with the detectors 3, 17 and 200 and maps COM1 to it for this program.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later; it comes with no warranty.</source>
        <translation>Free software under the GNU General Public License, version 3 or later; it comes with no warranty.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>INTERFACE</name>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>1  Serial port</source>
        <translation>1  Serial port</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Choosing another port closes every open port</source>
        <translation>Choosing another port closes every open port</translation>
    </message>
    <message>
        <source>Open port</source>
        <translation>Open port</translation>
    </message>
    <message>
        <source>Close port</source>
        <translation>Close port</translation>
    </message>
    <message>
        <source>Closes the chosen port; opening it again reads its device from the settings file anew</source>
        <translation>Closes the chosen port; opening it again reads its device from the settings file anew</translation>
    </message>
    <message>
        <source>Show monitor</source>
        <translation>Show monitor</translation>
    </message>
    <message>
        <source>Port open</source>
        <translation>Port open</translation>
    </message>
    <message>
        <source>Device of the chosen port</source>
        <translation>Device of the chosen port</translation>
    </message>
    <message>
        <source>2  Detectors on the bus</source>
        <translation>2  Detectors on the bus</translation>
    </message>
    <message>
        <source>Search bus</source>
        <translation>Search bus</translation>
    </message>
    <message>
        <source>Asks the bus addresses 1 to 254 one after the other</source>
        <translation>Asks the bus addresses 1 to 254 one after the other</translation>
    </message>
    <message>
        <source>Stop search</source>
        <translation>Stop search</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Add address</source>
        <translation>Add address</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Search progress</translation>
    </message>
    <message>
        <source>Address %v of %m</source>
        <translation>Address %v of %m</translation>
    </message>
    <message>
        <source>Search time left</source>
        <translation>Search time left</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Found:</translation>
    </message>
    <message>
        <source>Found addresses caption</source>
        <translation>Found addresses caption</translation>
    </message>
    <message>
        <source>Found addresses</source>
        <translation>Found addresses</translation>
    </message>
    <message>
        <source>Selected detector</source>
        <translation>Selected detector</translation>
    </message>
    <message>
        <source>Detector list ready</source>
        <translation>Detector list ready</translation>
    </message>
    <message>
        <source>3  Selected detector: RS-485 settings</source>
        <translation>3  Selected detector: RS-485 settings</translation>
    </message>
    <message>
        <source>Read address and offset</source>
        <translation>Read address and offset</translation>
    </message>
    <message>
        <source>Read address of the single detector</source>
        <translation>Read address of the single detector</translation>
    </message>
    <message>
        <source>Only with one detector on the line</source>
        <translation>Only with one detector on the line</translation>
    </message>
    <message>
        <source>Interface parameter, bits 0-2</source>
        <translation>Interface parameter, bits 0-2</translation>
    </message>
    <message>
        <source>bits 4-5</source>
        <translation>bits 4-5</translation>
    </message>
    <message>
        <source>Interface parameter, bits 4-5</source>
        <translation>Interface parameter, bits 4-5</translation>
    </message>
    <message>
        <source>Send parameters</source>
        <translation>Send parameters</translation>
    </message>
    <message>
        <source>Bus address</source>
        <translation>Bus address</translation>
    </message>
    <message>
        <source>Offset to write</source>
        <translation>Offset to write</translation>
    </message>
    <message>
        <source>Offset read</source>
        <translation>Offset read</translation>
    </message>
    <message>
        <source>Send address</source>
        <translation>Send address</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>LEVEL</name>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>Loop 1</source>
        <translation>Loop 1</translation>
    </message>
    <message>
        <source>Loop 1 column</source>
        <translation>Loop 1 column</translation>
    </message>
    <message>
        <source>Loop 2</source>
        <translation>Loop 2</translation>
    </message>
    <message>
        <source>Loop 2 column</source>
        <translation>Loop 2 column</translation>
    </message>
    <message>
        <source>Loop 3</source>
        <translation>Loop 3</translation>
    </message>
    <message>
        <source>Loop 3 column</source>
        <translation>Loop 3 column</translation>
    </message>
    <message>
        <source>Loop 4</source>
        <translation>Loop 4</translation>
    </message>
    <message>
        <source>Loop 4 column</source>
        <translation>Loop 4 column</translation>
    </message>
    <message>
        <source>Level row</source>
        <translation>Level row</translation>
    </message>
    <message>
        <source>Loop 1 level</source>
        <translation>Loop 1 level</translation>
    </message>
    <message>
        <source>Loop 2 level</source>
        <translation>Loop 2 level</translation>
    </message>
    <message>
        <source>Loop 3 level</source>
        <translation>Loop 3 level</translation>
    </message>
    <message>
        <source>Loop 4 level</source>
        <translation>Loop 4 level</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Hysteresis</translation>
    </message>
    <message>
        <source>Hysteresis row</source>
        <translation>Hysteresis row</translation>
    </message>
    <message>
        <source>Loop 1 hysteresis</source>
        <translation>Loop 1 hysteresis</translation>
    </message>
    <message>
        <source>Loop 2 hysteresis</source>
        <translation>Loop 2 hysteresis</translation>
    </message>
    <message>
        <source>Loop 3 hysteresis</source>
        <translation>Loop 3 hysteresis</translation>
    </message>
    <message>
        <source>Loop 4 hysteresis</source>
        <translation>Loop 4 hysteresis</translation>
    </message>
    <message>
        <source>Levels 4, 10, 20 ... 2550; other entries go to the nearest of them.</source>
        <translation>Levels 4, 10, 20 ... 2550; other entries go to the nearest of them.</translation>
    </message>
    <message>
        <source>Level note</source>
        <translation>Level note</translation>
    </message>
    <message>
        <source>Write level</source>
        <translation>Write level</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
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
        <translation>Loops</translation>
    </message>
    <message>
        <source>Loop 1</source>
        <translation>Loop 1</translation>
    </message>
    <message>
        <source>Loop 1 column</source>
        <translation>Loop 1 column</translation>
    </message>
    <message>
        <source>Loop 2</source>
        <translation>Loop 2</translation>
    </message>
    <message>
        <source>Loop 2 column</source>
        <translation>Loop 2 column</translation>
    </message>
    <message>
        <source>Loop 3</source>
        <translation>Loop 3</translation>
    </message>
    <message>
        <source>Loop 3 column</source>
        <translation>Loop 3 column</translation>
    </message>
    <message>
        <source>Loop 4</source>
        <translation>Loop 4</translation>
    </message>
    <message>
        <source>Loop 4 column</source>
        <translation>Loop 4 column</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Status row</source>
        <translation>Status row</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>Loop row</source>
        <translation>Loop row</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>State row</source>
        <translation>State row</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Amplitude row</source>
        <translation>Amplitude row</translation>
    </message>
    <message>
        <source>Max. amplitude</source>
        <translation>Max. amplitude</translation>
    </message>
    <message>
        <source>Max. amplitude row</source>
        <translation>Max. amplitude row</translation>
    </message>
    <message>
        <source>Busy time</source>
        <translation>Busy time</translation>
    </message>
    <message>
        <source>Busy time row</source>
        <translation>Busy time row</translation>
    </message>
    <message>
        <source>Presence count</source>
        <translation>Presence count</translation>
    </message>
    <message>
        <source>Presence count row</source>
        <translation>Presence count row</translation>
    </message>
    <message>
        <source>Status loop 1</source>
        <translation>Status loop 1</translation>
    </message>
    <message>
        <source>Status bit of loop 1: bit 0 of its status byte, lit when set</source>
        <translation>Status bit of loop 1: bit 0 of its status byte, lit when set</translation>
    </message>
    <message>
        <source>Status loop 2</source>
        <translation>Status loop 2</translation>
    </message>
    <message>
        <source>Status bit of loop 2: bit 0 of its status byte, lit when set</source>
        <translation>Status bit of loop 2: bit 0 of its status byte, lit when set</translation>
    </message>
    <message>
        <source>Status loop 3</source>
        <translation>Status loop 3</translation>
    </message>
    <message>
        <source>Status bit of loop 3: bit 0 of its status byte, lit when set</source>
        <translation>Status bit of loop 3: bit 0 of its status byte, lit when set</translation>
    </message>
    <message>
        <source>Status loop 4</source>
        <translation>Status loop 4</translation>
    </message>
    <message>
        <source>Status bit of loop 4: bit 0 of its status byte, lit when set</source>
        <translation>Status bit of loop 4: bit 0 of its status byte, lit when set</translation>
    </message>
    <message>
        <source>Loop LED loop 1</source>
        <translation>Loop LED loop 1</translation>
    </message>
    <message>
        <source>Loop bit of loop 1: bit 1 of its status byte, lit when set. Hidden while the detector sets bit 3</source>
        <translation>Loop bit of loop 1: bit 1 of its status byte, lit when set. Hidden while the detector sets bit 3</translation>
    </message>
    <message>
        <source>Loop LED loop 2</source>
        <translation>Loop LED loop 2</translation>
    </message>
    <message>
        <source>Loop bit of loop 2: bit 1 of its status byte, lit when set. Hidden while the detector sets bit 3</source>
        <translation>Loop bit of loop 2: bit 1 of its status byte, lit when set. Hidden while the detector sets bit 3</translation>
    </message>
    <message>
        <source>Loop LED loop 3</source>
        <translation>Loop LED loop 3</translation>
    </message>
    <message>
        <source>Loop bit of loop 3: bit 1 of its status byte, lit when set. Hidden while the detector sets bit 3</source>
        <translation>Loop bit of loop 3: bit 1 of its status byte, lit when set. Hidden while the detector sets bit 3</translation>
    </message>
    <message>
        <source>Loop LED loop 4</source>
        <translation>Loop LED loop 4</translation>
    </message>
    <message>
        <source>Loop bit of loop 4: bit 1 of its status byte, lit when set. Hidden while the detector sets bit 3</source>
        <translation>Loop bit of loop 4: bit 1 of its status byte, lit when set. Hidden while the detector sets bit 3</translation>
    </message>
    <message>
        <source>State loop 1</source>
        <translation>State loop 1</translation>
    </message>
    <message>
        <source>State 1</source>
        <translation>State 1</translation>
    </message>
    <message>
        <source>State 2</source>
        <translation>State 2</translation>
    </message>
    <message>
        <source>State 3</source>
        <translation>State 3</translation>
    </message>
    <message>
        <source>State of loop 1 as the detector sends it: state 1 to 3 from bits 4 and 5 of its status byte, else state 3 when bit 2 is set, else none (-)</source>
        <translation>State of loop 1 as the detector sends it: state 1 to 3 from bits 4 and 5 of its status byte, else state 3 when bit 2 is set, else none (-)</translation>
    </message>
    <message>
        <source>State loop 2</source>
        <translation>State loop 2</translation>
    </message>
    <message>
        <source>State of loop 2 as the detector sends it: state 1 to 3 from bits 4 and 5 of its status byte, else state 3 when bit 2 is set, else none (-)</source>
        <translation>State of loop 2 as the detector sends it: state 1 to 3 from bits 4 and 5 of its status byte, else state 3 when bit 2 is set, else none (-)</translation>
    </message>
    <message>
        <source>State loop 3</source>
        <translation>State loop 3</translation>
    </message>
    <message>
        <source>State of loop 3 as the detector sends it: state 1 to 3 from bits 4 and 5 of its status byte, else state 3 when bit 2 is set, else none (-)</source>
        <translation>State of loop 3 as the detector sends it: state 1 to 3 from bits 4 and 5 of its status byte, else state 3 when bit 2 is set, else none (-)</translation>
    </message>
    <message>
        <source>State loop 4</source>
        <translation>State loop 4</translation>
    </message>
    <message>
        <source>State of loop 4 as the detector sends it: state 1 to 3 from bits 4 and 5 of its status byte, else state 3 when bit 2 is set, else none (-)</source>
        <translation>State of loop 4 as the detector sends it: state 1 to 3 from bits 4 and 5 of its status byte, else state 3 when bit 2 is set, else none (-)</translation>
    </message>
    <message>
        <source>Actual amplitude loop 1</source>
        <translation>Actual amplitude loop 1</translation>
    </message>
    <message>
        <source>Actual amplitude of loop 1, as sent by the detector: a signed number, not scaled</source>
        <translation>Actual amplitude of loop 1, as sent by the detector: a signed number, not scaled</translation>
    </message>
    <message>
        <source>Actual amplitude loop 2</source>
        <translation>Actual amplitude loop 2</translation>
    </message>
    <message>
        <source>Actual amplitude of loop 2, as sent by the detector: a signed number, not scaled</source>
        <translation>Actual amplitude of loop 2, as sent by the detector: a signed number, not scaled</translation>
    </message>
    <message>
        <source>Actual amplitude loop 3</source>
        <translation>Actual amplitude loop 3</translation>
    </message>
    <message>
        <source>Actual amplitude of loop 3, as sent by the detector: a signed number, not scaled</source>
        <translation>Actual amplitude of loop 3, as sent by the detector: a signed number, not scaled</translation>
    </message>
    <message>
        <source>Actual amplitude loop 4</source>
        <translation>Actual amplitude loop 4</translation>
    </message>
    <message>
        <source>Actual amplitude of loop 4, as sent by the detector: a signed number, not scaled</source>
        <translation>Actual amplitude of loop 4, as sent by the detector: a signed number, not scaled</translation>
    </message>
    <message>
        <source>Maximum amplitude loop 1</source>
        <translation>Maximum amplitude loop 1</translation>
    </message>
    <message>
        <source>Maximum amplitude of loop 1, as sent by the detector: a signed number, not scaled</source>
        <translation>Maximum amplitude of loop 1, as sent by the detector: a signed number, not scaled</translation>
    </message>
    <message>
        <source>Maximum amplitude loop 2</source>
        <translation>Maximum amplitude loop 2</translation>
    </message>
    <message>
        <source>Maximum amplitude of loop 2, as sent by the detector: a signed number, not scaled</source>
        <translation>Maximum amplitude of loop 2, as sent by the detector: a signed number, not scaled</translation>
    </message>
    <message>
        <source>Maximum amplitude loop 3</source>
        <translation>Maximum amplitude loop 3</translation>
    </message>
    <message>
        <source>Maximum amplitude of loop 3, as sent by the detector: a signed number, not scaled</source>
        <translation>Maximum amplitude of loop 3, as sent by the detector: a signed number, not scaled</translation>
    </message>
    <message>
        <source>Maximum amplitude loop 4</source>
        <translation>Maximum amplitude loop 4</translation>
    </message>
    <message>
        <source>Maximum amplitude of loop 4, as sent by the detector: a signed number, not scaled</source>
        <translation>Maximum amplitude of loop 4, as sent by the detector: a signed number, not scaled</translation>
    </message>
    <message>
        <source>Busy time loop 1</source>
        <translation>Busy time loop 1</translation>
    </message>
    <message>
        <source>Busy time of loop 1, as sent by the detector: 0 to 65535, not scaled</source>
        <translation>Busy time of loop 1, as sent by the detector: 0 to 65535, not scaled</translation>
    </message>
    <message>
        <source>Busy time loop 2</source>
        <translation>Busy time loop 2</translation>
    </message>
    <message>
        <source>Busy time of loop 2, as sent by the detector: 0 to 65535, not scaled</source>
        <translation>Busy time of loop 2, as sent by the detector: 0 to 65535, not scaled</translation>
    </message>
    <message>
        <source>Busy time loop 3</source>
        <translation>Busy time loop 3</translation>
    </message>
    <message>
        <source>Busy time of loop 3, as sent by the detector: 0 to 65535, not scaled</source>
        <translation>Busy time of loop 3, as sent by the detector: 0 to 65535, not scaled</translation>
    </message>
    <message>
        <source>Busy time loop 4</source>
        <translation>Busy time loop 4</translation>
    </message>
    <message>
        <source>Busy time of loop 4, as sent by the detector: 0 to 65535, not scaled</source>
        <translation>Busy time of loop 4, as sent by the detector: 0 to 65535, not scaled</translation>
    </message>
    <message>
        <source>Presence counter loop 1</source>
        <translation>Presence counter loop 1</translation>
    </message>
    <message>
        <source>Presence counter of loop 1, as sent by the detector: 0 to 65535</source>
        <translation>Presence counter of loop 1, as sent by the detector: 0 to 65535</translation>
    </message>
    <message>
        <source>Presence counter loop 2</source>
        <translation>Presence counter loop 2</translation>
    </message>
    <message>
        <source>Presence counter of loop 2, as sent by the detector: 0 to 65535</source>
        <translation>Presence counter of loop 2, as sent by the detector: 0 to 65535</translation>
    </message>
    <message>
        <source>Presence counter loop 3</source>
        <translation>Presence counter loop 3</translation>
    </message>
    <message>
        <source>Presence counter of loop 3, as sent by the detector: 0 to 65535</source>
        <translation>Presence counter of loop 3, as sent by the detector: 0 to 65535</translation>
    </message>
    <message>
        <source>Presence counter loop 4</source>
        <translation>Presence counter loop 4</translation>
    </message>
    <message>
        <source>Presence counter of loop 4, as sent by the detector: 0 to 65535</source>
        <translation>Presence counter of loop 4, as sent by the detector: 0 to 65535</translation>
    </message>
    <message>
        <source>Poll loop status</source>
        <translation>Poll loop status</translation>
    </message>
    <message>
        <source>Asks for the loop status at every poll, as the box under Polling does</source>
        <translation>Asks for the loop status at every poll, as the box under Polling does</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Output 1</source>
        <translation>Output 1</translation>
    </message>
    <message>
        <source>Output 1 column</source>
        <translation>Output 1 column</translation>
    </message>
    <message>
        <source>Output 2</source>
        <translation>Output 2</translation>
    </message>
    <message>
        <source>Output 2 column</source>
        <translation>Output 2 column</translation>
    </message>
    <message>
        <source>Output 3</source>
        <translation>Output 3</translation>
    </message>
    <message>
        <source>Output 3 column</source>
        <translation>Output 3 column</translation>
    </message>
    <message>
        <source>Output 4</source>
        <translation>Output 4</translation>
    </message>
    <message>
        <source>Output 4 column</source>
        <translation>Output 4 column</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Active row</source>
        <translation>Active row</translation>
    </message>
    <message>
        <source>Set by</source>
        <translation>Set by</translation>
    </message>
    <message>
        <source>Set by row</source>
        <translation>Set by row</translation>
    </message>
    <message>
        <source>Output 1 active</source>
        <translation>Output 1 active</translation>
    </message>
    <message>
        <source>Output 1 active, as the detector reports it</source>
        <translation>Output 1 active, as the detector reports it</translation>
    </message>
    <message>
        <source>Output 2 active</source>
        <translation>Output 2 active</translation>
    </message>
    <message>
        <source>Output 2 active, as the detector reports it</source>
        <translation>Output 2 active, as the detector reports it</translation>
    </message>
    <message>
        <source>Output 3 active</source>
        <translation>Output 3 active</translation>
    </message>
    <message>
        <source>Output 3 active, as the detector reports it</source>
        <translation>Output 3 active, as the detector reports it</translation>
    </message>
    <message>
        <source>Output 4 active</source>
        <translation>Output 4 active</translation>
    </message>
    <message>
        <source>Output 4 active, as the detector reports it</source>
        <translation>Output 4 active, as the detector reports it</translation>
    </message>
    <message>
        <source>Output 1 set by</source>
        <translation>Output 1 set by</translation>
    </message>
    <message>
        <source>Detector</source>
        <translation>Detector</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>How output 1 is set: by the detector, or by hand to off or on</source>
        <translation>How output 1 is set: by the detector, or by hand to off or on</translation>
    </message>
    <message>
        <source>Output 2 set by</source>
        <translation>Output 2 set by</translation>
    </message>
    <message>
        <source>How output 2 is set: by the detector, or by hand to off or on</source>
        <translation>How output 2 is set: by the detector, or by hand to off or on</translation>
    </message>
    <message>
        <source>Output 3 set by</source>
        <translation>Output 3 set by</translation>
    </message>
    <message>
        <source>How output 3 is set: by the detector, or by hand to off or on</source>
        <translation>How output 3 is set: by the detector, or by hand to off or on</translation>
    </message>
    <message>
        <source>Output 4 set by</source>
        <translation>Output 4 set by</translation>
    </message>
    <message>
        <source>How output 4 is set: by the detector, or by hand to off or on</source>
        <translation>How output 4 is set: by the detector, or by hand to off or on</translation>
    </message>
    <message>
        <source>Send outputs</source>
        <translation>Send outputs</translation>
    </message>
    <message>
        <source>Sends the four settings above to the detector</source>
        <translation>Sends the four settings above to the detector</translation>
    </message>
    <message>
        <source>Direction counters</source>
        <translation>Direction counters</translation>
    </message>
    <message>
        <source>Pair 1: A</source>
        <translation>Pair 1: A</translation>
    </message>
    <message>
        <source>Direction counter Pair 1: A</source>
        <translation>Direction counter Pair 1: A</translation>
    </message>
    <message>
        <source>Direction counter, first pair, value 1, as sent by the detector: 0 to 65535</source>
        <translation>Direction counter, first pair, value 1, as sent by the detector: 0 to 65535</translation>
    </message>
    <message>
        <source>Pair 1: B</source>
        <translation>Pair 1: B</translation>
    </message>
    <message>
        <source>Direction counter Pair 1: B</source>
        <translation>Direction counter Pair 1: B</translation>
    </message>
    <message>
        <source>Direction counter, first pair, value 2, as sent by the detector: 0 to 65535</source>
        <translation>Direction counter, first pair, value 2, as sent by the detector: 0 to 65535</translation>
    </message>
    <message>
        <source>Pair 2: A</source>
        <translation>Pair 2: A</translation>
    </message>
    <message>
        <source>Direction counter Pair 2: A</source>
        <translation>Direction counter Pair 2: A</translation>
    </message>
    <message>
        <source>Direction counter, second pair, value 1, as sent by the detector: 0 to 65535</source>
        <translation>Direction counter, second pair, value 1, as sent by the detector: 0 to 65535</translation>
    </message>
    <message>
        <source>Pair 2: B</source>
        <translation>Pair 2: B</translation>
    </message>
    <message>
        <source>Direction counter Pair 2: B</source>
        <translation>Direction counter Pair 2: B</translation>
    </message>
    <message>
        <source>Direction counter, second pair, value 2, as sent by the detector: 0 to 65535</source>
        <translation>Direction counter, second pair, value 2, as sent by the detector: 0 to 65535</translation>
    </message>
    <message>
        <source>Pair P: A</source>
        <translation>Pair P: A</translation>
    </message>
    <message>
        <source>Direction counter Pair P: A</source>
        <translation>Direction counter Pair P: A</translation>
    </message>
    <message>
        <source>Direction counter, third (P) pair, value 1, as sent by the detector: 0 to 65535</source>
        <translation>Direction counter, third (P) pair, value 1, as sent by the detector: 0 to 65535</translation>
    </message>
    <message>
        <source>Pair P: B</source>
        <translation>Pair P: B</translation>
    </message>
    <message>
        <source>Direction counter Pair P: B</source>
        <translation>Direction counter Pair P: B</translation>
    </message>
    <message>
        <source>Direction counter, third (P) pair, value 2, as sent by the detector: 0 to 65535</source>
        <translation>Direction counter, third (P) pair, value 2, as sent by the detector: 0 to 65535</translation>
    </message>
    <message>
        <source>Polling</source>
        <translation>Polling</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Read all</translation>
    </message>
    <message>
        <source>Clears the displays and asks the detector for everything</source>
        <translation>Clears the displays and asks the detector for everything</translation>
    </message>
    <message>
        <source>Amplitudes</source>
        <translation>Amplitudes</translation>
    </message>
    <message>
        <source>Loop status</source>
        <translation>Loop status</translation>
    </message>
    <message>
        <source>Busy times</source>
        <translation>Busy times</translation>
    </message>
    <message>
        <source>Presence counters</source>
        <translation>Presence counters</translation>
    </message>
    <message>
        <source>IO matrix</source>
        <translation>IO matrix</translation>
    </message>
    <message>
        <source>Column 1</source>
        <translation>Column 1</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>Column 2</translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation>Column 3</translation>
    </message>
    <message>
        <source>Column 4</source>
        <translation>Column 4</translation>
    </message>
    <message>
        <source>Column 5</source>
        <translation>Column 5</translation>
    </message>
    <message>
        <source>Column 6</source>
        <translation>Column 6</translation>
    </message>
    <message>
        <source>Column 7</source>
        <translation>Column 7</translation>
    </message>
    <message>
        <source>Column 8</source>
        <translation>Column 8</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Classification matrix</source>
        <translation>Classification matrix</translation>
    </message>
    <message>
        <source>Classification row 1</source>
        <translation>Classification row 1</translation>
    </message>
    <message>
        <source>Classification row 1 column 1</source>
        <translation>Classification row 1 column 1</translation>
    </message>
    <message>
        <source>Classification row 1 column 2</source>
        <translation>Classification row 1 column 2</translation>
    </message>
    <message>
        <source>Classification row 1 column 3</source>
        <translation>Classification row 1 column 3</translation>
    </message>
    <message>
        <source>Classification row 1 column 4</source>
        <translation>Classification row 1 column 4</translation>
    </message>
    <message>
        <source>Classification row 1 column 5</source>
        <translation>Classification row 1 column 5</translation>
    </message>
    <message>
        <source>Classification row 1 column 6</source>
        <translation>Classification row 1 column 6</translation>
    </message>
    <message>
        <source>Classification row 1 column 7</source>
        <translation>Classification row 1 column 7</translation>
    </message>
    <message>
        <source>Classification row 1 column 8</source>
        <translation>Classification row 1 column 8</translation>
    </message>
    <message>
        <source>Classification row 2</source>
        <translation>Classification row 2</translation>
    </message>
    <message>
        <source>Classification row 2 column 1</source>
        <translation>Classification row 2 column 1</translation>
    </message>
    <message>
        <source>Classification row 2 column 2</source>
        <translation>Classification row 2 column 2</translation>
    </message>
    <message>
        <source>Classification row 2 column 3</source>
        <translation>Classification row 2 column 3</translation>
    </message>
    <message>
        <source>Classification row 2 column 4</source>
        <translation>Classification row 2 column 4</translation>
    </message>
    <message>
        <source>Classification row 2 column 5</source>
        <translation>Classification row 2 column 5</translation>
    </message>
    <message>
        <source>Classification row 2 column 6</source>
        <translation>Classification row 2 column 6</translation>
    </message>
    <message>
        <source>Classification row 2 column 7</source>
        <translation>Classification row 2 column 7</translation>
    </message>
    <message>
        <source>Classification row 2 column 8</source>
        <translation>Classification row 2 column 8</translation>
    </message>
    <message>
        <source>Classification row 3</source>
        <translation>Classification row 3</translation>
    </message>
    <message>
        <source>Classification row 3 column 1</source>
        <translation>Classification row 3 column 1</translation>
    </message>
    <message>
        <source>Classification row 3 column 2</source>
        <translation>Classification row 3 column 2</translation>
    </message>
    <message>
        <source>Classification row 3 column 3</source>
        <translation>Classification row 3 column 3</translation>
    </message>
    <message>
        <source>Classification row 3 column 4</source>
        <translation>Classification row 3 column 4</translation>
    </message>
    <message>
        <source>Classification row 3 column 5</source>
        <translation>Classification row 3 column 5</translation>
    </message>
    <message>
        <source>Classification row 3 column 6</source>
        <translation>Classification row 3 column 6</translation>
    </message>
    <message>
        <source>Classification row 3 column 7</source>
        <translation>Classification row 3 column 7</translation>
    </message>
    <message>
        <source>Classification row 3 column 8</source>
        <translation>Classification row 3 column 8</translation>
    </message>
    <message>
        <source>Classification row 4</source>
        <translation>Classification row 4</translation>
    </message>
    <message>
        <source>Classification row 4 column 1</source>
        <translation>Classification row 4 column 1</translation>
    </message>
    <message>
        <source>Classification row 4 column 2</source>
        <translation>Classification row 4 column 2</translation>
    </message>
    <message>
        <source>Classification row 4 column 3</source>
        <translation>Classification row 4 column 3</translation>
    </message>
    <message>
        <source>Classification row 4 column 4</source>
        <translation>Classification row 4 column 4</translation>
    </message>
    <message>
        <source>Classification row 4 column 5</source>
        <translation>Classification row 4 column 5</translation>
    </message>
    <message>
        <source>Classification row 4 column 6</source>
        <translation>Classification row 4 column 6</translation>
    </message>
    <message>
        <source>Classification row 4 column 7</source>
        <translation>Classification row 4 column 7</translation>
    </message>
    <message>
        <source>Classification row 4 column 8</source>
        <translation>Classification row 4 column 8</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Direction matrix</source>
        <translation>Direction matrix</translation>
    </message>
    <message>
        <source>Direction row 1</source>
        <translation>Direction row 1</translation>
    </message>
    <message>
        <source>Direction row 1 column 1</source>
        <translation>Direction row 1 column 1</translation>
    </message>
    <message>
        <source>Direction row 1 column 2</source>
        <translation>Direction row 1 column 2</translation>
    </message>
    <message>
        <source>Direction row 1 column 3</source>
        <translation>Direction row 1 column 3</translation>
    </message>
    <message>
        <source>Direction row 1 column 4</source>
        <translation>Direction row 1 column 4</translation>
    </message>
    <message>
        <source>Direction row 1 column 5</source>
        <translation>Direction row 1 column 5</translation>
    </message>
    <message>
        <source>Direction row 1 column 6</source>
        <translation>Direction row 1 column 6</translation>
    </message>
    <message>
        <source>Direction row 1 column 7</source>
        <translation>Direction row 1 column 7</translation>
    </message>
    <message>
        <source>Direction row 1 column 8</source>
        <translation>Direction row 1 column 8</translation>
    </message>
    <message>
        <source>Direction row 2</source>
        <translation>Direction row 2</translation>
    </message>
    <message>
        <source>Direction row 2 column 1</source>
        <translation>Direction row 2 column 1</translation>
    </message>
    <message>
        <source>Direction row 2 column 2</source>
        <translation>Direction row 2 column 2</translation>
    </message>
    <message>
        <source>Direction row 2 column 3</source>
        <translation>Direction row 2 column 3</translation>
    </message>
    <message>
        <source>Direction row 2 column 4</source>
        <translation>Direction row 2 column 4</translation>
    </message>
    <message>
        <source>Direction row 2 column 5</source>
        <translation>Direction row 2 column 5</translation>
    </message>
    <message>
        <source>Direction row 2 column 6</source>
        <translation>Direction row 2 column 6</translation>
    </message>
    <message>
        <source>Direction row 2 column 7</source>
        <translation>Direction row 2 column 7</translation>
    </message>
    <message>
        <source>Direction row 2 column 8</source>
        <translation>Direction row 2 column 8</translation>
    </message>
    <message>
        <source>Direction row 3</source>
        <translation>Direction row 3</translation>
    </message>
    <message>
        <source>Direction row 3 column 1</source>
        <translation>Direction row 3 column 1</translation>
    </message>
    <message>
        <source>Direction row 3 column 2</source>
        <translation>Direction row 3 column 2</translation>
    </message>
    <message>
        <source>Direction row 3 column 3</source>
        <translation>Direction row 3 column 3</translation>
    </message>
    <message>
        <source>Direction row 3 column 4</source>
        <translation>Direction row 3 column 4</translation>
    </message>
    <message>
        <source>Direction row 3 column 5</source>
        <translation>Direction row 3 column 5</translation>
    </message>
    <message>
        <source>Direction row 3 column 6</source>
        <translation>Direction row 3 column 6</translation>
    </message>
    <message>
        <source>Direction row 3 column 7</source>
        <translation>Direction row 3 column 7</translation>
    </message>
    <message>
        <source>Direction row 3 column 8</source>
        <translation>Direction row 3 column 8</translation>
    </message>
    <message>
        <source>Direction row 4</source>
        <translation>Direction row 4</translation>
    </message>
    <message>
        <source>Direction row 4 column 1</source>
        <translation>Direction row 4 column 1</translation>
    </message>
    <message>
        <source>Direction row 4 column 2</source>
        <translation>Direction row 4 column 2</translation>
    </message>
    <message>
        <source>Direction row 4 column 3</source>
        <translation>Direction row 4 column 3</translation>
    </message>
    <message>
        <source>Direction row 4 column 4</source>
        <translation>Direction row 4 column 4</translation>
    </message>
    <message>
        <source>Direction row 4 column 5</source>
        <translation>Direction row 4 column 5</translation>
    </message>
    <message>
        <source>Direction row 4 column 6</source>
        <translation>Direction row 4 column 6</translation>
    </message>
    <message>
        <source>Direction row 4 column 7</source>
        <translation>Direction row 4 column 7</translation>
    </message>
    <message>
        <source>Direction row 4 column 8</source>
        <translation>Direction row 4 column 8</translation>
    </message>
    <message>
        <source>Presence</source>
        <translation>Presence</translation>
    </message>
    <message>
        <source>Presence matrix</source>
        <translation>Presence matrix</translation>
    </message>
    <message>
        <source>Presence column 1</source>
        <translation>Presence column 1</translation>
    </message>
    <message>
        <source>Presence column 1, in line with column 5 above</source>
        <translation>Presence column 1, in line with column 5 above</translation>
    </message>
    <message>
        <source>Presence column 2</source>
        <translation>Presence column 2</translation>
    </message>
    <message>
        <source>Presence column 2, in line with column 6 above</source>
        <translation>Presence column 2, in line with column 6 above</translation>
    </message>
    <message>
        <source>Presence column 3</source>
        <translation>Presence column 3</translation>
    </message>
    <message>
        <source>Presence column 3, in line with column 7 above</source>
        <translation>Presence column 3, in line with column 7 above</translation>
    </message>
    <message>
        <source>Presence column 4</source>
        <translation>Presence column 4</translation>
    </message>
    <message>
        <source>Presence column 4, in line with column 8 above</source>
        <translation>Presence column 4, in line with column 8 above</translation>
    </message>
    <message>
        <source>Presence row 1</source>
        <translation>Presence row 1</translation>
    </message>
    <message>
        <source>Presence row 1 column 1</source>
        <translation>Presence row 1 column 1</translation>
    </message>
    <message>
        <source>Presence row 1 column 2</source>
        <translation>Presence row 1 column 2</translation>
    </message>
    <message>
        <source>Presence row 1 column 3</source>
        <translation>Presence row 1 column 3</translation>
    </message>
    <message>
        <source>Presence row 1 column 4</source>
        <translation>Presence row 1 column 4</translation>
    </message>
    <message>
        <source>Presence row 2</source>
        <translation>Presence row 2</translation>
    </message>
    <message>
        <source>Presence row 2 column 1</source>
        <translation>Presence row 2 column 1</translation>
    </message>
    <message>
        <source>Presence row 2 column 2</source>
        <translation>Presence row 2 column 2</translation>
    </message>
    <message>
        <source>Presence row 2 column 3</source>
        <translation>Presence row 2 column 3</translation>
    </message>
    <message>
        <source>Presence row 2 column 4</source>
        <translation>Presence row 2 column 4</translation>
    </message>
    <message>
        <source>Presence row 3</source>
        <translation>Presence row 3</translation>
    </message>
    <message>
        <source>Presence row 3 column 1</source>
        <translation>Presence row 3 column 1</translation>
    </message>
    <message>
        <source>Presence row 3 column 2</source>
        <translation>Presence row 3 column 2</translation>
    </message>
    <message>
        <source>Presence row 3 column 3</source>
        <translation>Presence row 3 column 3</translation>
    </message>
    <message>
        <source>Presence row 3 column 4</source>
        <translation>Presence row 3 column 4</translation>
    </message>
    <message>
        <source>Presence row 4</source>
        <translation>Presence row 4</translation>
    </message>
    <message>
        <source>Presence row 4 column 1</source>
        <translation>Presence row 4 column 1</translation>
    </message>
    <message>
        <source>Presence row 4 column 2</source>
        <translation>Presence row 4 column 2</translation>
    </message>
    <message>
        <source>Presence row 4 column 3</source>
        <translation>Presence row 4 column 3</translation>
    </message>
    <message>
        <source>Presence row 4 column 4</source>
        <translation>Presence row 4 column 4</translation>
    </message>
    <message>
        <source>Read matrices</source>
        <translation>Read matrices</translation>
    </message>
    <message>
        <source>Write matrices</source>
        <translation>Write matrices</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Reset counters</source>
        <translation>Reset counters</translation>
    </message>
    <message>
        <source>Live data</source>
        <translation>Live data</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Detector reset</source>
        <translation>Detector reset</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Settings file</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Reads every setting of the detector and writes them to a file</source>
        <translation>Reads every setting of the detector and writes them to a file</translation>
    </message>
    <message>
        <source>Compare with file</source>
        <translation>Compare with file</translation>
    </message>
    <message>
        <source>Shows where the detector differs from a settings file</source>
        <translation>Shows where the detector differs from a settings file</translation>
    </message>
    <message>
        <source>Restore from file</source>
        <translation>Restore from file</translation>
    </message>
    <message>
        <source>Writes a file&apos;s settings to the detector and reads them back</source>
        <translation>Writes a file&apos;s settings to the detector and reads them back</translation>
    </message>
    <message>
        <source>Bus address</source>
        <translation>Bus address</translation>
    </message>
    <message>
        <source>Restore also writes the bus address</source>
        <translation>Restore also writes the bus address</translation>
    </message>
    <message>
        <source>RS-485 interface</source>
        <translation>RS-485 interface</translation>
    </message>
    <message>
        <source>Restore also writes the RS-485 interface parameters</source>
        <translation>Restore also writes the RS-485 interface parameters</translation>
    </message>
    <message>
        <source>RS-485 protocol</source>
        <translation>RS-485 protocol</translation>
    </message>
    <message>
        <source>Restore also writes the RS-485 protocol (service password needed)</source>
        <translation>Restore also writes the RS-485 protocol (service password needed)</translation>
    </message>
    <message>
        <source>Settings file watch</source>
        <translation>Settings file watch</translation>
    </message>
    <message>
        <source>Every request goes to the detector chosen here</source>
        <translation>Every request goes to the detector chosen here</translation>
    </message>
    <message>
        <source>Interface...</source>
        <translation>Interface...</translation>
    </message>
    <message>
        <source>Port, bus search and the detector&apos;s RS-485 settings</source>
        <translation>Port, bus search and the detector&apos;s RS-485 settings</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Communication error</translation>
    </message>
    <message>
        <source>Communication error sign</source>
        <translation>Communication error sign</translation>
    </message>
    <message>
        <source>The last exchange with the detector failed</source>
        <translation>The last exchange with the detector failed</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>Moves on by one with every good exchange</source>
        <translation>Moves on by one with every good exchange</translation>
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
        <translation>Errors</translation>
    </message>
    <message>
        <source>Failed exchanges since the detector was chosen</source>
        <translation>Failed exchanges since the detector was chosen</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Hold time</source>
        <translation>Hold time</translation>
    </message>
    <message>
        <source>Output timing</source>
        <translation>Output timing</translation>
    </message>
    <message>
        <source>Output mode</source>
        <translation>Output mode</translation>
    </message>
    <message>
        <source>Multiplex</source>
        <translation>Multiplex</translation>
    </message>
    <message>
        <source>Direction logic</source>
        <translation>Direction logic</translation>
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
        <translation>Service view is open</translation>
    </message>
    <message>
        <source>Service view note</source>
        <translation>Service view note</translation>
    </message>
    <message>
        <source>Service bit</source>
        <translation>Service bit</translation>
    </message>
    <message>
        <source>The detector&apos;s service bit, as it sends it</source>
        <translation>The detector&apos;s service bit, as it sends it</translation>
    </message>
    <message>
        <source>The amplitude diagram of the service data stream, and where its recordings go</source>
        <translation>The amplitude diagram of the service data stream, and where its recordings go</translation>
    </message>
    <message>
        <source>End service</source>
        <translation>End service</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Status line</translation>
    </message>
    <message>
        <source>Settings file progress</source>
        <translation>Settings file progress</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Ends the settings file job after the last complete write</source>
        <translation>Ends the settings file job after the last complete write</translation>
    </message>
    <message>
        <source>Status line timer</source>
        <translation>Status line timer</translation>
    </message>
    <message>
        <source>Cycle timer</source>
        <translation>Cycle timer</translation>
    </message>
    <message>
        <source>Poll timer</source>
        <translation>Poll timer</translation>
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
        <translation>Close</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>4 loops share the cycle</source>
        <translation>4 loops share the cycle</translation>
    </message>
    <message>
        <source>2 loops share the cycle</source>
        <translation>2 loops share the cycle</translation>
    </message>
    <message>
        <source>1 loop alone</source>
        <translation>1 loop alone</translation>
    </message>
    <message>
        <source>Speed code 3</source>
        <translation>Speed code 3</translation>
    </message>
    <message>
        <source>Cycle flag</source>
        <translation>Cycle flag</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>When set, the cycle value doubles</source>
        <translation>When set, the cycle value doubles</translation>
    </message>
    <message>
        <source>Cycle value</source>
        <translation>Cycle value</translation>
    </message>
    <message>
        <source>Loop measured in each slot</source>
        <translation>Loop measured in each slot</translation>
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
        <translation>Loop 1 in use</translation>
    </message>
    <message>
        <source>Loop 2 in use</source>
        <translation>Loop 2 in use</translation>
    </message>
    <message>
        <source>Loop 3 in use</source>
        <translation>Loop 3 in use</translation>
    </message>
    <message>
        <source>Loop 4 in use</source>
        <translation>Loop 4 in use</translation>
    </message>
    <message>
        <source>Loop 1</source>
        <translation>Loop 1</translation>
    </message>
    <message>
        <source>Row of loop 1</source>
        <translation>Row of loop 1</translation>
    </message>
    <message>
        <source>Loop 2</source>
        <translation>Loop 2</translation>
    </message>
    <message>
        <source>Row of loop 2</source>
        <translation>Row of loop 2</translation>
    </message>
    <message>
        <source>Loop 3</source>
        <translation>Loop 3</translation>
    </message>
    <message>
        <source>Row of loop 3</source>
        <translation>Row of loop 3</translation>
    </message>
    <message>
        <source>Loop 4</source>
        <translation>Loop 4</translation>
    </message>
    <message>
        <source>Row of loop 4</source>
        <translation>Row of loop 4</translation>
    </message>
    <message>
        <source>Loop 1 in slot 1</source>
        <translation>Loop 1 in slot 1</translation>
    </message>
    <message>
        <source>Loop 1 in slot 2</source>
        <translation>Loop 1 in slot 2</translation>
    </message>
    <message>
        <source>Loop 1 in slot 3</source>
        <translation>Loop 1 in slot 3</translation>
    </message>
    <message>
        <source>Loop 1 in slot 4</source>
        <translation>Loop 1 in slot 4</translation>
    </message>
    <message>
        <source>Loop 2 in slot 1</source>
        <translation>Loop 2 in slot 1</translation>
    </message>
    <message>
        <source>Loop 2 in slot 2</source>
        <translation>Loop 2 in slot 2</translation>
    </message>
    <message>
        <source>Loop 2 in slot 3</source>
        <translation>Loop 2 in slot 3</translation>
    </message>
    <message>
        <source>Loop 2 in slot 4</source>
        <translation>Loop 2 in slot 4</translation>
    </message>
    <message>
        <source>Loop 3 in slot 1</source>
        <translation>Loop 3 in slot 1</translation>
    </message>
    <message>
        <source>Loop 3 in slot 2</source>
        <translation>Loop 3 in slot 2</translation>
    </message>
    <message>
        <source>Loop 3 in slot 3</source>
        <translation>Loop 3 in slot 3</translation>
    </message>
    <message>
        <source>Loop 3 in slot 4</source>
        <translation>Loop 3 in slot 4</translation>
    </message>
    <message>
        <source>Loop 4 in slot 1</source>
        <translation>Loop 4 in slot 1</translation>
    </message>
    <message>
        <source>Loop 4 in slot 2</source>
        <translation>Loop 4 in slot 2</translation>
    </message>
    <message>
        <source>Loop 4 in slot 3</source>
        <translation>Loop 4 in slot 3</translation>
    </message>
    <message>
        <source>Loop 4 in slot 4</source>
        <translation>Loop 4 in slot 4</translation>
    </message>
    <message>
        <source>Slot sequence:</source>
        <translation>Slot sequence:</translation>
    </message>
    <message>
        <source>Slot sequence caption</source>
        <translation>Slot sequence caption</translation>
    </message>
    <message>
        <source>Slot sequence</source>
        <translation>Slot sequence</translation>
    </message>
    <message>
        <source>Write multiplex mode</source>
        <translation>Write multiplex mode</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>OUTMODE</name>
    <message>
        <source>Output mode</source>
        <translation>Output mode</translation>
    </message>
    <message>
        <source>Output 1</source>
        <translation>Output 1</translation>
    </message>
    <message>
        <source>Output 1 column</source>
        <translation>Output 1 column</translation>
    </message>
    <message>
        <source>Output 2</source>
        <translation>Output 2</translation>
    </message>
    <message>
        <source>Output 2 column</source>
        <translation>Output 2 column</translation>
    </message>
    <message>
        <source>Output 3</source>
        <translation>Output 3</translation>
    </message>
    <message>
        <source>Output 3 column</source>
        <translation>Output 3 column</translation>
    </message>
    <message>
        <source>Output 4</source>
        <translation>Output 4</translation>
    </message>
    <message>
        <source>Output 4 column</source>
        <translation>Output 4 column</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Mode row</source>
        <translation>Mode row</translation>
    </message>
    <message>
        <source>Output 1 mode</source>
        <translation>Output 1 mode</translation>
    </message>
    <message>
        <source>Mode 0</source>
        <translation>Mode 0</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>Mode 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Mode 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>Mode 3</translation>
    </message>
    <message>
        <source>Mode 4</source>
        <translation>Mode 4</translation>
    </message>
    <message>
        <source>Mode 5</source>
        <translation>Mode 5</translation>
    </message>
    <message>
        <source>Mode 6</source>
        <translation>Mode 6</translation>
    </message>
    <message>
        <source>Mode 7</source>
        <translation>Mode 7</translation>
    </message>
    <message>
        <source>Output 2 mode</source>
        <translation>Output 2 mode</translation>
    </message>
    <message>
        <source>Output 3 mode</source>
        <translation>Output 3 mode</translation>
    </message>
    <message>
        <source>Output 4 mode</source>
        <translation>Output 4 mode</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Inverted</translation>
    </message>
    <message>
        <source>Inverted row</source>
        <translation>Inverted row</translation>
    </message>
    <message>
        <source>Output 1 inverted</source>
        <translation>Output 1 inverted</translation>
    </message>
    <message>
        <source>Output 2 inverted</source>
        <translation>Output 2 inverted</translation>
    </message>
    <message>
        <source>Output 3 inverted</source>
        <translation>Output 3 inverted</translation>
    </message>
    <message>
        <source>Output 4 inverted</source>
        <translation>Output 4 inverted</translation>
    </message>
    <message>
        <source>Error mode flag 1</source>
        <translation>Error mode flag 1</translation>
    </message>
    <message>
        <source>Error mode flag 1 row</source>
        <translation>Error mode flag 1 row</translation>
    </message>
    <message>
        <source>Output 1 error mode flag 1</source>
        <translation>Output 1 error mode flag 1</translation>
    </message>
    <message>
        <source>Output 2 error mode flag 1</source>
        <translation>Output 2 error mode flag 1</translation>
    </message>
    <message>
        <source>Output 3 error mode flag 1</source>
        <translation>Output 3 error mode flag 1</translation>
    </message>
    <message>
        <source>Output 4 error mode flag 1</source>
        <translation>Output 4 error mode flag 1</translation>
    </message>
    <message>
        <source>Error mode flag 2</source>
        <translation>Error mode flag 2</translation>
    </message>
    <message>
        <source>Error mode flag 2 row</source>
        <translation>Error mode flag 2 row</translation>
    </message>
    <message>
        <source>Output 1 error mode flag 2</source>
        <translation>Output 1 error mode flag 2</translation>
    </message>
    <message>
        <source>Output 2 error mode flag 2</source>
        <translation>Output 2 error mode flag 2</translation>
    </message>
    <message>
        <source>Output 3 error mode flag 2</source>
        <translation>Output 3 error mode flag 2</translation>
    </message>
    <message>
        <source>Output 4 error mode flag 2</source>
        <translation>Output 4 error mode flag 2</translation>
    </message>
    <message>
        <source>Error mode flag 3</source>
        <translation>Error mode flag 3</translation>
    </message>
    <message>
        <source>Error mode flag 3 row</source>
        <translation>Error mode flag 3 row</translation>
    </message>
    <message>
        <source>Output 1 error mode flag 3</source>
        <translation>Output 1 error mode flag 3</translation>
    </message>
    <message>
        <source>Output 2 error mode flag 3</source>
        <translation>Output 2 error mode flag 3</translation>
    </message>
    <message>
        <source>Output 3 error mode flag 3</source>
        <translation>Output 3 error mode flag 3</translation>
    </message>
    <message>
        <source>Output 4 error mode flag 3</source>
        <translation>Output 4 error mode flag 3</translation>
    </message>
    <message>
        <source>Error mode flag 4</source>
        <translation>Error mode flag 4</translation>
    </message>
    <message>
        <source>Error mode flag 4 row</source>
        <translation>Error mode flag 4 row</translation>
    </message>
    <message>
        <source>Output 1 error mode flag 4</source>
        <translation>Output 1 error mode flag 4</translation>
    </message>
    <message>
        <source>Output 2 error mode flag 4</source>
        <translation>Output 2 error mode flag 4</translation>
    </message>
    <message>
        <source>Output 3 error mode flag 4</source>
        <translation>Output 3 error mode flag 4</translation>
    </message>
    <message>
        <source>Output 4 error mode flag 4</source>
        <translation>Output 4 error mode flag 4</translation>
    </message>
    <message>
        <source>Write output modes</source>
        <translation>Write output modes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>OUTTIM</name>
    <message>
        <source>Output timing</source>
        <translation>Output timing</translation>
    </message>
    <message>
        <source>Output 1</source>
        <translation>Output 1</translation>
    </message>
    <message>
        <source>Output 1 column</source>
        <translation>Output 1 column</translation>
    </message>
    <message>
        <source>Output 2</source>
        <translation>Output 2</translation>
    </message>
    <message>
        <source>Output 2 column</source>
        <translation>Output 2 column</translation>
    </message>
    <message>
        <source>Output 3</source>
        <translation>Output 3</translation>
    </message>
    <message>
        <source>Output 3 column</source>
        <translation>Output 3 column</translation>
    </message>
    <message>
        <source>Output 4</source>
        <translation>Output 4</translation>
    </message>
    <message>
        <source>Output 4 column</source>
        <translation>Output 4 column</translation>
    </message>
    <message>
        <source>On delay</source>
        <translation>On delay</translation>
    </message>
    <message>
        <source>On delay row</source>
        <translation>On delay row</translation>
    </message>
    <message>
        <source>Output 1 on delay</source>
        <translation>Output 1 on delay</translation>
    </message>
    <message>
        <source>Output 2 on delay</source>
        <translation>Output 2 on delay</translation>
    </message>
    <message>
        <source>Output 3 on delay</source>
        <translation>Output 3 on delay</translation>
    </message>
    <message>
        <source>Output 4 on delay</source>
        <translation>Output 4 on delay</translation>
    </message>
    <message>
        <source>Off delay</source>
        <translation>Off delay</translation>
    </message>
    <message>
        <source>Off delay row</source>
        <translation>Off delay row</translation>
    </message>
    <message>
        <source>Output 1 off delay</source>
        <translation>Output 1 off delay</translation>
    </message>
    <message>
        <source>Output 2 off delay</source>
        <translation>Output 2 off delay</translation>
    </message>
    <message>
        <source>Output 3 off delay</source>
        <translation>Output 3 off delay</translation>
    </message>
    <message>
        <source>Output 4 off delay</source>
        <translation>Output 4 off delay</translation>
    </message>
    <message>
        <source>Min. signal duration</source>
        <translation>Min. signal duration</translation>
    </message>
    <message>
        <source>Min. signal duration row</source>
        <translation>Min. signal duration row</translation>
    </message>
    <message>
        <source>Output 1 min. signal duration</source>
        <translation>Output 1 min. signal duration</translation>
    </message>
    <message>
        <source>Output 2 min. signal duration</source>
        <translation>Output 2 min. signal duration</translation>
    </message>
    <message>
        <source>Output 3 min. signal duration</source>
        <translation>Output 3 min. signal duration</translation>
    </message>
    <message>
        <source>Output 4 min. signal duration</source>
        <translation>Output 4 min. signal duration</translation>
    </message>
    <message>
        <source>In steps of 100; other entries go to the nearest step.</source>
        <translation>In steps of 100; other entries go to the nearest step.</translation>
    </message>
    <message>
        <source>Timing note</source>
        <translation>Timing note</translation>
    </message>
    <message>
        <source>Write timing</source>
        <translation>Write timing</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>RS485PROT</name>
    <message>
        <source>RS-485 protocol</source>
        <translation>RS-485 protocol</translation>
    </message>
    <message>
        <source>Bus protocol</source>
        <translation>Bus protocol</translation>
    </message>
    <message>
        <source>Protocol 0</source>
        <translation>Protocol 0</translation>
    </message>
    <message>
        <source>Protocol 1</source>
        <translation>Protocol 1</translation>
    </message>
    <message>
        <source>Protocol 2</source>
        <translation>Protocol 2</translation>
    </message>
    <message>
        <source>Protocol 3</source>
        <translation>Protocol 3</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Option 1 (bit 0)</source>
        <translation>Option 1 (bit 0)</translation>
    </message>
    <message>
        <source>Option 2 (bit 1)</source>
        <translation>Option 2 (bit 1)</translation>
    </message>
    <message>
        <source>Option 3 (bit 2)</source>
        <translation>Option 3 (bit 2)</translation>
    </message>
    <message>
        <source>Option 4 (bit 3)</source>
        <translation>Option 4 (bit 3)</translation>
    </message>
    <message>
        <source>Option 5 (bit 4)</source>
        <translation>Option 5 (bit 4)</translation>
    </message>
    <message>
        <source>Option 6 (bit 5)</source>
        <translation>Option 6 (bit 5)</translation>
    </message>
    <message>
        <source>Option 7 (bit 6)</source>
        <translation>Option 7 (bit 6)</translation>
    </message>
    <message>
        <source>Option 8 (bit 7)</source>
        <translation>Option 8 (bit 7)</translation>
    </message>
    <message>
        <source>Shown as the detector holds it; always written as 0</source>
        <translation>Shown as the detector holds it; always written as 0</translation>
    </message>
    <message>
        <source>Option 8 is read only: a write sends it as 0.</source>
        <translation>Option 8 is read only: a write sends it as 0.</translation>
    </message>
    <message>
        <source>Option 8 note</source>
        <translation>Option 8 note</translation>
    </message>
    <message>
        <source>Write protocol</source>
        <translation>Write protocol</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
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
        <translation>Timer set</translation>
    </message>
    <message>
        <source>Timer set 1</source>
        <translation>Timer set 1</translation>
    </message>
    <message>
        <source>Timer set 2</source>
        <translation>Timer set 2</translation>
    </message>
    <message>
        <source>Timer set 3</source>
        <translation>Timer set 3</translation>
    </message>
    <message>
        <source>Time base</source>
        <translation>Time base</translation>
    </message>
    <message>
        <source>Per loop</source>
        <translation>Per loop</translation>
    </message>
    <message>
        <source>Loop 1</source>
        <translation>Loop 1</translation>
    </message>
    <message>
        <source>Loop 1 column</source>
        <translation>Loop 1 column</translation>
    </message>
    <message>
        <source>Loop 2</source>
        <translation>Loop 2</translation>
    </message>
    <message>
        <source>Loop 2 column</source>
        <translation>Loop 2 column</translation>
    </message>
    <message>
        <source>Loop 3</source>
        <translation>Loop 3</translation>
    </message>
    <message>
        <source>Loop 3 column</source>
        <translation>Loop 3 column</translation>
    </message>
    <message>
        <source>Loop 4</source>
        <translation>Loop 4</translation>
    </message>
    <message>
        <source>Loop 4 column</source>
        <translation>Loop 4 column</translation>
    </message>
    <message>
        <source>State bit 0</source>
        <translation>State bit 0</translation>
    </message>
    <message>
        <source>State bit 0 row</source>
        <translation>State bit 0 row</translation>
    </message>
    <message>
        <source>State 0 or 2</source>
        <translation>State 0 or 2</translation>
    </message>
    <message>
        <source>State 0 or 2 row</source>
        <translation>State 0 or 2 row</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Start time row</source>
        <translation>Start time row</translation>
    </message>
    <message>
        <source>Stop time</source>
        <translation>Stop time</translation>
    </message>
    <message>
        <source>Stop time row</source>
        <translation>Stop time row</translation>
    </message>
    <message>
        <source>Busy time</source>
        <translation>Busy time</translation>
    </message>
    <message>
        <source>Busy time row</source>
        <translation>Busy time row</translation>
    </message>
    <message>
        <source>Gap time</source>
        <translation>Gap time</translation>
    </message>
    <message>
        <source>Gap time row</source>
        <translation>Gap time row</translation>
    </message>
    <message>
        <source>Loop 1 state bit 0</source>
        <translation>Loop 1 state bit 0</translation>
    </message>
    <message>
        <source>Loop 2 state bit 0</source>
        <translation>Loop 2 state bit 0</translation>
    </message>
    <message>
        <source>Loop 3 state bit 0</source>
        <translation>Loop 3 state bit 0</translation>
    </message>
    <message>
        <source>Loop 4 state bit 0</source>
        <translation>Loop 4 state bit 0</translation>
    </message>
    <message>
        <source>Loop 1 state 0 or 2</source>
        <translation>Loop 1 state 0 or 2</translation>
    </message>
    <message>
        <source>Loop 2 state 0 or 2</source>
        <translation>Loop 2 state 0 or 2</translation>
    </message>
    <message>
        <source>Loop 3 state 0 or 2</source>
        <translation>Loop 3 state 0 or 2</translation>
    </message>
    <message>
        <source>Loop 4 state 0 or 2</source>
        <translation>Loop 4 state 0 or 2</translation>
    </message>
    <message>
        <source>Loop 1 start time</source>
        <translation>Loop 1 start time</translation>
    </message>
    <message>
        <source>Loop 2 start time</source>
        <translation>Loop 2 start time</translation>
    </message>
    <message>
        <source>Loop 3 start time</source>
        <translation>Loop 3 start time</translation>
    </message>
    <message>
        <source>Loop 4 start time</source>
        <translation>Loop 4 start time</translation>
    </message>
    <message>
        <source>Loop 1 stop time</source>
        <translation>Loop 1 stop time</translation>
    </message>
    <message>
        <source>Loop 2 stop time</source>
        <translation>Loop 2 stop time</translation>
    </message>
    <message>
        <source>Loop 3 stop time</source>
        <translation>Loop 3 stop time</translation>
    </message>
    <message>
        <source>Loop 4 stop time</source>
        <translation>Loop 4 stop time</translation>
    </message>
    <message>
        <source>Loop 1 busy time</source>
        <translation>Loop 1 busy time</translation>
    </message>
    <message>
        <source>Loop 2 busy time</source>
        <translation>Loop 2 busy time</translation>
    </message>
    <message>
        <source>Loop 3 busy time</source>
        <translation>Loop 3 busy time</translation>
    </message>
    <message>
        <source>Loop 4 busy time</source>
        <translation>Loop 4 busy time</translation>
    </message>
    <message>
        <source>Loop 1 gap time</source>
        <translation>Loop 1 gap time</translation>
    </message>
    <message>
        <source>Loop 2 gap time</source>
        <translation>Loop 2 gap time</translation>
    </message>
    <message>
        <source>Loop 3 gap time</source>
        <translation>Loop 3 gap time</translation>
    </message>
    <message>
        <source>Loop 4 gap time</source>
        <translation>Loop 4 gap time</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TextBoxWidget</name>
    <message>
        <source>Save log</source>
        <translation>Save log</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Text files (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>%1 cannot be written.</translation>
    </message>
    <message>
        <source>Find bytes (02 03 11) or text</source>
        <translation>Find bytes (02 03 11) or text</translation>
    </message>
    <message>
        <source>Enter: the next older line that holds it; Shift+Enter: the next newer; Escape closes</source>
        <translation>Enter: the next older line that holds it; Shift+Enter: the next newer; Escape closes</translation>
    </message>
    <message>
        <source>Find in log</source>
        <translation>Find in log</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>not found</translation>
    </message>
    <message>
        <source>Held: 1 new line below. Ctrl+End or a click here follows again</source>
        <translation>Held: 1 new line below. Ctrl+End or a click here follows again</translation>
    </message>
    <message>
        <source>Held: %1 new lines below. Ctrl+End or a click here follows again</source>
        <translation>Held: %1 new lines below. Ctrl+End or a click here follows again</translation>
    </message>
    <message>
        <source>Copy selected lines</source>
        <translation>Copy selected lines</translation>
    </message>
    <message>
        <source>Copy all lines</source>
        <translation>Copy all lines</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Find...</translation>
    </message>
    <message>
        <source>Save log as...</source>
        <translation>Save log as...</translation>
    </message>
    <message>
        <source>Follow new lines</source>
        <translation>Follow new lines</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>Set status of loop %d to %s</source>
        <translation>Set status of loop %d to %s</translation>
    </message>
    <message>
        <source>COVERED ?</source>
        <translation>COVERED ?</translation>
    </message>
    <message>
        <source>FREE ?</source>
        <translation>FREE ?</translation>
    </message>
    <message>
        <source>Harware Outputs</source>
        <translation>Harware Outputs</translation>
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
        <translation>No service password has been set.

Set one with the companion program:
    zanr2q-password
then open this function again.</translation>
    </message>
    <message>
        <source>The service password in the settings file is not a password hash.

Set the password again with the companion program:
    zanr2q-password</source>
        <translation>The service password in the settings file is not a password hash.

Set the password again with the companion program:
    zanr2q-password</translation>
    </message>
    <message>
        <source>Wrong password.
Password?</source>
        <translation>Wrong password.
Password?</translation>
    </message>
    <message>
        <source>Password?</source>
        <translation>Password?</translation>
    </message>
    <message>
        <source>                   Attention,
     Possibility of data collision
            on the RS485 bus!

                 Are you sure?
</source>
        <translation>                   Attention,
     Possibility of data collision
            on the RS485 bus!

                 Are you sure?
</translation>
    </message>
    <message>
        <source>Amplitude recording</source>
        <translation>Amplitude recording</translation>
    </message>
    <message>
        <source>No recording open</source>
        <translation>No recording open</translation>
    </message>
    <message>
        <source>The recording %1 could not be written completely and is closed:
%2</source>
        <translation>The recording %1 could not be written completely and is closed:
%2</translation>
    </message>
    <message>
        <source>The recording %1 cannot be created in %2:
%3</source>
        <translation>The recording %1 cannot be created in %2:
%3</translation>
    </message>
    <message>
        <source>The recording %1 could not be written completely:
%2</source>
        <translation>The recording %1 could not be written completely:
%2</translation>
    </message>
    <message>
        <source>Folder for amplitude recordings</source>
        <translation>Folder for amplitude recordings</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>program end - are you sure?</source>
        <translation>program end - are you sure?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Detector reset?</source>
        <translation>Detector reset?</translation>
    </message>
    <message>
        <source>Factory Reset?</source>
        <translation>Factory Reset?</translation>
    </message>
    <message>
        <source>Not Implemented!</source>
        <translation>Not Implemented!</translation>
    </message>
    <message>
        <source>Not current: no value received yet</source>
        <translation>Not current: no value received yet</translation>
    </message>
    <message>
        <source>Not current: the port is closed</source>
        <translation>Not current: the port is closed</translation>
    </message>
    <message>
        <source>Not current: polling is off</source>
        <translation>Not current: polling is off</translation>
    </message>
    <message>
        <source>Not current: not polled (its box under Polling is unticked)</source>
        <translation>Not current: not polled (its box under Polling is unticked)</translation>
    </message>
    <message>
        <source>Not current: no new value from the detector yet</source>
        <translation>Not current: no new value from the detector yet</translation>
    </message>
    <message>
        <source>%s; last value at %s</source>
        <translation>%s; last value at %s</translation>
    </message>
    <message>
        <source>no parity</source>
        <translation>no parity</translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation>odd parity</translation>
    </message>
    <message>
        <source>even parity</source>
        <translation>even parity</translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation>mark parity</translation>
    </message>
    <message>
        <source>space parity</source>
        <translation>space parity</translation>
    </message>
    <message>
        <source>parity ?</source>
        <translation>parity ?</translation>
    </message>
    <message>
        <source>%d bit/s, %s</source>
        <translation>%d bit/s, %s</translation>
    </message>
    <message>
        <source>open</source>
        <translation>open</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>closed</translation>
    </message>
    <message>
        <source>polling on</source>
        <translation>polling on</translation>
    </message>
    <message>
        <source>polling off</source>
        <translation>polling off</translation>
    </message>
    <message>
        <source>no good answer yet</source>
        <translation>no good answer yet</translation>
    </message>
    <message>
        <source>last good answer &lt; 1 s ago</source>
        <translation>last good answer &lt; 1 s ago</translation>
    </message>
    <message>
        <source>last good answer %lld s ago</source>
        <translation>last good answer %lld s ago</translation>
    </message>
    <message>
        <source>last good answer %lld min ago</source>
        <translation>last good answer %lld min ago</translation>
    </message>
    <message>
        <source>%d error</source>
        <translation>%d error</translation>
    </message>
    <message>
        <source>%d errors</source>
        <translation>%d errors</translation>
    </message>
    <message>
        <source>, last at %s: %s</source>
        <translation>, last at %s: %s</translation>
    </message>
    <message>
        <source>Last failure at %s:
%s</source>
        <translation>Last failure at %s:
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
        <translation>Usage: zanr2q [--check] [--lang en|de|source] [QT-OPTION]...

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
        <translation>Usage: zanr2q-password [--stdin | --clear] [--lang en|de|source]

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
</translation>
    </message>
    <message>
        <source>usage: zanr2q-password [--stdin | --clear] [--lang en|de|source]
Try &apos;zanr2q-password --help&apos;.
</source>
        <translation>usage: zanr2q-password [--stdin | --clear] [--lang en|de|source]
Try &apos;zanr2q-password --help&apos;.
</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>cannot write %1</translation>
    </message>
    <message>
        <source>Service password removed from %1</source>
        <translation>Service password removed from %1</translation>
    </message>
    <message>
        <source>New service password: </source>
        <translation>New service password: </translation>
    </message>
    <message>
        <source>no password given</source>
        <translation>no password given</translation>
    </message>
    <message>
        <source>Again: </source>
        <translation>Again: </translation>
    </message>
    <message>
        <source>the two entries differ; nothing changed</source>
        <translation>the two entries differ; nothing changed</translation>
    </message>
    <message>
        <source>Service password set in %1</source>
        <translation>Service password set in %1</translation>
    </message>
    <message>
        <source>the password must have 1 to %1 characters; nothing changed</source>
        <translation>the password must have 1 to %1 characters; nothing changed</translation>
    </message>
    <message>
        <source>hashing the password failed; nothing changed</source>
        <translation>hashing the password failed; nothing changed</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>detector version (block %1)</source>
        <translation>detector version (block %1)</translation>
    </message>
    <message>
        <source>detector parameters (block %1)</source>
        <translation>detector parameters (block %1)</translation>
    </message>
    <message>
        <source>RS-485 interface (block %1)</source>
        <translation>RS-485 interface (block %1)</translation>
    </message>
    <message>
        <source>crossing parameters (block %1)</source>
        <translation>crossing parameters (block %1)</translation>
    </message>
    <message>
        <source>IO matrices (block %1)</source>
        <translation>IO matrices (block %1)</translation>
    </message>
    <message>
        <source>block %1</source>
        <translation>block %1</translation>
    </message>
    <message>
        <source>detector %1 did not answer for the %2</source>
        <translation>detector %1 did not answer for the %2</translation>
    </message>
    <message>
        <source>%1: cannot be opened</source>
        <translation>%1: cannot be opened</translation>
    </message>
    <message>
        <source>the monitor offers no line speed of %1 bit/s</source>
        <translation>the monitor offers no line speed of %1 bit/s</translation>
    </message>
    <message>
        <source>%1: the port closed</source>
        <translation>%1: the port closed</translation>
    </message>
    <message>
        <source>--port needs a port: COMn, a device or an address</source>
        <translation>--port needs a port: COMn, a device or an address</translation>
    </message>
    <message>
        <source>--baud needs a line speed in bit/s, such as 9600 or 115200</source>
        <translation>--baud needs a line speed in bit/s, such as 9600 or 115200</translation>
    </message>
    <message>
        <source>--parity takes none, odd, even, mark or space</source>
        <translation>--parity takes none, odd, even, mark or space</translation>
    </message>
    <message>
        <source>--address needs a bus address from 1 to 255</source>
        <translation>--address needs a bus address from 1 to 255</translation>
    </message>
    <message>
        <source>--timeout-scale needs a factor from 0.1 to 100</source>
        <translation>--timeout-scale needs a factor from 0.1 to 100</translation>
    </message>
    <message>
        <source>--interval needs seconds from 0.05 to 86400</source>
        <translation>--interval needs seconds from 0.05 to 86400</translation>
    </message>
    <message>
        <source>--count needs a number of lines, 1 or more</source>
        <translation>--count needs a number of lines, 1 or more</translation>
    </message>
    <message>
        <source>--seconds needs a time in seconds above 0</source>
        <translation>--seconds needs a time in seconds above 0</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unknown command &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no command given</translation>
    </message>
    <message>
        <source>at most %1 ports at once</source>
        <translation>at most %1 ports at once</translation>
    </message>
    <message>
        <source>no such port %1 (COM1 to COM256)</source>
        <translation>no such port %1 (COM1 to COM256)</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 is given twice</translation>
    </message>
    <message>
        <source>unknown port &apos;%1&apos;: give COMn, a device path or a tcp:// or rfc2217:// address</source>
        <translation>unknown port &apos;%1&apos;: give COMn, a device path or a tcp:// or rfc2217:// address</translation>
    </message>
    <message>
        <source>%1 needs --port</source>
        <translation>%1 needs --port</translation>
    </message>
    <message>
        <source>%1 works on one port; only scan, monitor and save --all take several</source>
        <translation>%1 works on one port; only scan, monitor and save --all take several</translation>
    </message>
    <message>
        <source>%1 needs --address</source>
        <translation>%1 needs --address</translation>
    </message>
    <message>
        <source>save --all needs one folder</source>
        <translation>save --all needs one folder</translation>
    </message>
    <message>
        <source>%1 needs one file</source>
        <translation>%1 needs one file</translation>
    </message>
    <message>
        <source>%1 takes no arguments: %2</source>
        <translation>%1 takes no arguments: %2</translation>
    </message>
    <message>
        <source>write needs NAME=VALUE</source>
        <translation>write needs NAME=VALUE</translation>
    </message>
    <message>
        <source>--all belongs to save</source>
        <translation>--all belongs to save</translation>
    </message>
    <message>
        <source>--bus-address, --rs485-interface, --rs485-protocol and --yes belong to restore</source>
        <translation>--bus-address, --rs485-interface, --rs485-protocol and --yes belong to restore</translation>
    </message>
    <message>
        <source>Usage: zanr2q-cli [--port PORT]... [OPTION]... COMMAND [ARGUMENTS]

The ZAN R2Q detector&apos;s link, protocol and settings files without a screen: for scripts,
nightly backups and many cabinets at once. Results go to standard output, messages to
standard error.

</source>
        <translation>Usage: zanr2q-cli [--port PORT]... [OPTION]... COMMAND [ARGUMENTS]

The ZAN R2Q detector&apos;s link, protocol and settings files without a screen: for scripts,
nightly backups and many cabinets at once. Results go to standard output, messages to
standard error.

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
        <translation>Options:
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
        <translation>Commands:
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
        <translation>Exit status:
  0    done
  1    a detector, a line or a verification failed, or a restore could not do all it was
       asked (compare: the detector differs from the file)
  2    a usage error or a bad file; nothing went on the wire
  130  stopped by Ctrl-C
</translation>
    </message>
    <message>
        <source>stopped. %1</source>
        <translation>stopped. %1</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Nothing was written.</translation>
    </message>
    <message>
        <source>%1: cannot be opened: %2</source>
        <translation>%1: cannot be opened: %2</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>cannot be opened</translation>
    </message>
    <message>
        <source>%1; its search is not complete</source>
        <translation>%1; its search is not complete</translation>
    </message>
    <message>
        <source>The search was not complete.</source>
        <translation>The search was not complete.</translation>
    </message>
    <message>
        <source>searching: %1 of %2 addresses asked</source>
        <translation>searching: %1 of %2 addresses asked</translation>
    </message>
    <message>
        <source>detector %1 did not answer for its version</source>
        <translation>detector %1 did not answer for its version</translation>
    </message>
    <message>
        <source>%1. Nothing was read.</source>
        <translation>%1. Nothing was read.</translation>
    </message>
    <message>
        <source>Nothing was written to the file.</source>
        <translation>Nothing was written to the file.</translation>
    </message>
    <message>
        <source>%1. Nothing was written.</source>
        <translation>%1. Nothing was written.</translation>
    </message>
    <message>
        <source>the settings could not be written to %1: %2</source>
        <translation>the settings could not be written to %1: %2</translation>
    </message>
    <message>
        <source>settings of detector %1 saved to %2</source>
        <translation>settings of detector %1 saved to %2</translation>
    </message>
    <message>
        <source>%1. Nothing was compared.</source>
        <translation>%1. Nothing was compared.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>nothing was written: give --yes to restore without a terminal</source>
        <translation>nothing was written: give --yes to restore without a terminal</translation>
    </message>
    <message>
        <source>%1 Type yes to write: </source>
        <translation>%1 Type yes to write: </translation>
    </message>
    <message>
        <source>yes</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>every differing record was written (%1), but %2 when read back: the restore is not verified</source>
        <translation>every differing record was written (%1), but %2 when read back: the restore is not verified</translation>
    </message>
    <message>
        <source>detector %1: these records did not take: %2</source>
        <translation>detector %1: these records did not take: %2</translation>
    </message>
    <message>
        <source>the bus address was not written: %1</source>
        <translation>the bus address was not written: %1</translation>
    </message>
    <message>
        <source>%1, during the write of %2. The restore stopped there; the detector keeps the records written before it (%3)</source>
        <translation>%1, during the write of %2. The restore stopped there; the detector keeps the records written before it (%3)</translation>
    </message>
    <message>
        <source>detector %1 did not take the write of %2. The restore stopped there; the detector keeps the records written before it (%3)</source>
        <translation>detector %1 did not take the write of %2. The restore stopped there; the detector keeps the records written before it (%3)</translation>
    </message>
    <message>
        <source>written %1 of %2 records</source>
        <translation>written %1 of %2 records</translation>
    </message>
    <message>
        <source>Nothing was written to the detector.</source>
        <translation>Nothing was written to the detector.</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>left out: %1</translation>
    </message>
    <message>
        <source>Detector %1 against %2:</source>
        <translation>Detector %1 against %2:</translation>
    </message>
    <message>
        <source>Not restored:</source>
        <translation>Not restored:</translation>
    </message>
    <message>
        <source>nothing of it can be written</source>
        <translation>nothing of it can be written</translation>
    </message>
    <message>
        <source>Write %1 records to the detector?</source>
        <translation>Write %1 records to the detector?</translation>
    </message>
    <message>
        <source>The detector keeps the records written so far (%1); the write of %2 was on the line and may or may not have taken. Nothing was verified.</source>
        <translation>The detector keeps the records written so far (%1); the write of %2 was on the line and may or may not have taken. Nothing was verified.</translation>
    </message>
    <message>
        <source>The detector keeps the records written so far (%1). Nothing was verified.</source>
        <translation>The detector keeps the records written so far (%1). Nothing was verified.</translation>
    </message>
    <message>
        <source>Nothing was written; the write of %1 was on the line and may or may not have taken.</source>
        <translation>Nothing was written; the write of %1 was on the line and may or may not have taken.</translation>
    </message>
    <message>
        <source>The detector took the writes of %1; the write of %2 was on the line and may or may not have taken.</source>
        <translation>The detector took the writes of %1; the write of %2 was on the line and may or may not have taken.</translation>
    </message>
    <message>
        <source>The detector took the writes of %1.</source>
        <translation>The detector took the writes of %1.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not NAME=VALUE</source>
        <translation>&apos;%1&apos; is not NAME=VALUE</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number</source>
        <translation>%1: &apos;%2&apos; is not a whole number</translation>
    </message>
    <message>
        <source>unknown name &apos;%1&apos;: the names are those read shows, as one word (hold-time-loop-1)</source>
        <translation>unknown name &apos;%1&apos;: the names are those read shows, as one word (hold-time-loop-1)</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3 to %4</source>
        <translation>%1: %2 is outside %3 to %4</translation>
    </message>
    <message>
        <source>%1: %2 is not in steps of %3</source>
        <translation>%1: %2 is not in steps of %3</translation>
    </message>
    <message>
        <source>%1: %2 is none of %3</source>
        <translation>%1: %2 is none of %3</translation>
    </message>
    <message>
        <source>%1: %2 is neither 0 nor 1</source>
        <translation>%1: %2 is neither 0 nor 1</translation>
    </message>
    <message>
        <source>detector %1 did not answer for %2. Nothing of it was written.</source>
        <translation>detector %1 did not answer for %2. Nothing of it was written.</translation>
    </message>
    <message>
        <source>%1: the record could not be built. Nothing was written.</source>
        <translation>%1: the record could not be built. Nothing was written.</translation>
    </message>
    <message>
        <source>%1, during the write of %2</source>
        <translation>%1, during the write of %2</translation>
    </message>
    <message>
        <source>detector %1 did not take the write of %2</source>
        <translation>detector %1 did not take the write of %2</translation>
    </message>
    <message>
        <source>detector %1 did not answer</source>
        <translation>detector %1 did not answer</translation>
    </message>
    <message>
        <source>%1 saved, %2 failed</source>
        <translation>%1 saved, %2 failed</translation>
    </message>
    <message>
        <source>%1; no file written</source>
        <translation>%1; no file written</translation>
    </message>
    <message>
        <source>saved %1 of %2 detectors found so far</source>
        <translation>saved %1 of %2 detectors found so far</translation>
    </message>
    <message>
        <source>%1 files had been saved; the detector being read was not.</source>
        <translation>%1 files had been saved; the detector being read was not.</translation>
    </message>
    <message>
        <source>no detector answered</source>
        <translation>no detector answered</translation>
    </message>
    <message>
        <source>%1: the port closed: %2</source>
        <translation>%1: the port closed: %2</translation>
    </message>
    <message>
        <source>unknown record &apos;%1&apos;; the records are %2</source>
        <translation>unknown record &apos;%1&apos;; the records are %2</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 could not be read: %2</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: no such folder</translation>
    </message>
    <message>
        <source>Try &apos;zanr2q-cli --help&apos;.
</source>
        <translation>Try &apos;zanr2q-cli --help&apos;.
</translation>
    </message>
    <message>
        <source>the panel resources could not be loaded: %1</source>
        <translation>the panel resources could not be loaded: %1</translation>
    </message>
</context>
<context>
    <name>link</name>
    <message>
        <source>Fenster COM%d lässt sich nicht öffnen!</source>
        <translation>The COM%d window cannot be opened!</translation>
    </message>
    <message>
        <source>Fenster COM%d lässt sich nicht öffnen!
%s: the timer %s (id %d) is missing.</source>
        <translation>The COM%d window cannot be opened!
%s: the timer %s (id %d) is missing.</translation>
    </message>
    <message>
        <source>Fenster COM%d lässt sich nicht öffnen!
%s: the control %s (id %d) is missing.</source>
        <translation>The COM%d window cannot be opened!
%s: the control %s (id %d) is missing.</translation>
    </message>
    <message>
        <source>Schnittstelle COM%1 lässt sich nicht öffnen! 
Entweder ist die Schnittstelle auf dem Rechner nicht vorhanden, oder von einer anderen Anwendung belegt.</source>
        <translation>Port COM%1 cannot be opened!
Either the port does not exist on this computer, or another application is using it.</translation>
    </message>
    <message>
        <source>Fehler beim Lesen auf COM</source>
        <translation>Error reading from the COM port</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Fehler im Sendeprotokoll!</source>
        <translation>Error in the frame to send!</translation>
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
                   !!!  A  T  T  E  N  T  I  O  N  !!!

This function is only for one detector on the interface!

                Request address - are you shure?</translation>
    </message>
    <message>
        <source>about %lld:%02lld left</source>
        <translation>about %lld:%02lld left</translation>
    </message>
    <message>
        <source>Cut short at %d: queue full</source>
        <translation>Cut short at %d: queue full</translation>
    </message>
    <message>
        <source>Cut short at %d: COM%d closed</source>
        <translation>Cut short at %d: COM%d closed</translation>
    </message>
    <message>
        <source>The address search was cut short at address %d:
the queue of COM%d is full. Addresses %d to %d were not asked.</source>
        <translation>The address search was cut short at address %d:
the queue of COM%d is full. Addresses %d to %d were not asked.</translation>
    </message>
    <message>
        <source>Address search</source>
        <translation>Address search</translation>
    </message>
    <message>
        <source>, not on this machine</source>
        <translation>, not on this machine</translation>
    </message>
    <message>
        <source>COM%d is %s%s</source>
        <translation>COM%d is %s%s</translation>
    </message>
    <message>
        <source>; open</source>
        <translation>; open</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>cannot open port</source>
        <translation>cannot open port</translation>
    </message>
    <message>
        <source>Adress Request</source>
        <translation>Adress Request</translation>
    </message>
    <message>
        <source>answered for another address</source>
        <translation>answered for another address</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>not a ZAN R2Q settings file</source>
        <translation>not a ZAN R2Q settings file</translation>
    </message>
    <message>
        <source>the format version is not a number</source>
        <translation>the format version is not a number</translation>
    </message>
    <message>
        <source>format version %1 is not the one this program reads (%2)</source>
        <translation>format version %1 is not the one this program reads (%2)</translation>
    </message>
    <message>
        <source>text after the end line</source>
        <translation>text after the end line</translation>
    </message>
    <message>
        <source>a decoded value outside a record</source>
        <translation>a decoded value outside a record</translation>
    </message>
    <message>
        <source>a damaged escape</source>
        <translation>a damaged escape</translation>
    </message>
    <message>
        <source>an empty line</source>
        <translation>an empty line</translation>
    </message>
    <message>
        <source>the bus address is not a number from 1 to 255</source>
        <translation>the bus address is not a number from 1 to 255</translation>
    </message>
    <message>
        <source>a record before the version, address and saved lines</source>
        <translation>a record before the version, address and saved lines</translation>
    </message>
    <message>
        <source>a record line without block and name</source>
        <translation>a record line without block and name</translation>
    </message>
    <message>
        <source>the record is not named as block.record</source>
        <translation>the record is not named as block.record</translation>
    </message>
    <message>
        <source>block %1 record %2 is not a setting this program knows</source>
        <translation>block %1 record %2 is not a setting this program knows</translation>
    </message>
    <message>
        <source>record %1 should be named %2</source>
        <translation>record %1 should be named %2</translation>
    </message>
    <message>
        <source>record %1 twice</source>
        <translation>record %1 twice</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a byte in hex</source>
        <translation>&apos;%1&apos; is not a byte in hex</translation>
    </message>
    <message>
        <source>%1 has %2 bytes, not %3</source>
        <translation>%1 has %2 bytes, not %3</translation>
    </message>
    <message>
        <source>the end line counts %1 records, the file has %2</source>
        <translation>the end line counts %1 records, the file has %2</translation>
    </message>
    <message>
        <source>the version, address or saved line is missing</source>
        <translation>the version, address or saved line is missing</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a line of a settings file</source>
        <translation>&apos;%1&apos; is not a line of a settings file</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>the file ends without its end line (cut off?)</source>
        <translation>the file ends without its end line (cut off?)</translation>
    </message>
    <message>
        <source>ZAN R2Q settings (*.zans);;All files (*)</source>
        <translation>ZAN R2Q settings (*.zans);;All files (*)</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Settings file</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1 loop %2 columns</source>
        <translation>%1 loop %2 columns</translation>
    </message>
    <message>
        <source>%1 loop %2 row bits</source>
        <translation>%1 loop %2 row bits</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>byte %1</translation>
    </message>
    <message>
        <source>multiplex-mode</source>
        <translation>multiplex-mode</translation>
    </message>
    <message>
        <source>frequency-range</source>
        <translation>frequency-range</translation>
    </message>
    <message>
        <source>sensitivity</source>
        <translation>sensitivity</translation>
    </message>
    <message>
        <source>hold-time</source>
        <translation>hold-time</translation>
    </message>
    <message>
        <source>output-mode</source>
        <translation>output-mode</translation>
    </message>
    <message>
        <source>direction-logic</source>
        <translation>direction-logic</translation>
    </message>
    <message>
        <source>output-timing</source>
        <translation>output-timing</translation>
    </message>
    <message>
        <source>output-timing-2</source>
        <translation>output-timing-2</translation>
    </message>
    <message>
        <source>rs485-interface</source>
        <translation>rs485-interface</translation>
    </message>
    <message>
        <source>bus-address</source>
        <translation>bus-address</translation>
    </message>
    <message>
        <source>rs485-protocol</source>
        <translation>rs485-protocol</translation>
    </message>
    <message>
        <source>crossing</source>
        <translation>crossing</translation>
    </message>
    <message>
        <source>presence-matrix</source>
        <translation>presence-matrix</translation>
    </message>
    <message>
        <source>direction-matrix</source>
        <translation>direction-matrix</translation>
    </message>
    <message>
        <source>classification-matrix</source>
        <translation>classification-matrix</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 record</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 records</translation>
    </message>
    <message>
        <source>%s (block %02X)</source>
        <translation>%s (block %02X)</translation>
    </message>
    <message>
        <source>block %02X</source>
        <translation>block %02X</translation>
    </message>
    <message>
        <source>The request could not be queued: is the port open?</source>
        <translation>The request could not be queued: is the port open?</translation>
    </message>
    <message>
        <source>The write could not be queued: is the port open?</source>
        <translation>The write could not be queued: is the port open?</translation>
    </message>
    <message>
        <source>%1. Every differing record was written; nothing was verified.</source>
        <translation>%1. Every differing record was written; nothing was verified.</translation>
    </message>
    <message>
        <source>%1. Nothing was written.</source>
        <translation>%1. Nothing was written.</translation>
    </message>
    <message>
        <source>Detector %1 did not answer for the %2. Nothing was written.</source>
        <translation>Detector %1 did not answer for the %2. Nothing was written.</translation>
    </message>
    <message>
        <source>Detector %1 did not answer for the %2. Nothing was compared.</source>
        <translation>Detector %1 did not answer for the %2. Nothing was compared.</translation>
    </message>
    <message>
        <source>All differing records were written, but detector %1 did not answer for the %2 when read back: the restore is not verified.</source>
        <translation>All differing records were written, but detector %1 did not answer for the %2 when read back: the restore is not verified.</translation>
    </message>
    <message>
        <source>read only, never written</source>
        <translation>read only, never written</translation>
    </message>
    <message>
        <source>left out: RS-485 interface not ticked</source>
        <translation>left out: RS-485 interface not ticked</translation>
    </message>
    <message>
        <source>left out: bus address not ticked</source>
        <translation>left out: bus address not ticked</translation>
    </message>
    <message>
        <source>left out: RS-485 protocol not ticked</source>
        <translation>left out: RS-485 protocol not ticked</translation>
    </message>
    <message>
        <source>left out: needs the service password</source>
        <translation>left out: needs the service password</translation>
    </message>
    <message>
        <source>Nothing to write: the detector already holds the file&apos;s settings.</source>
        <translation>Nothing to write: the detector already holds the file&apos;s settings.</translation>
    </message>
    <message>
        <source>Detector %1 could not be reached any more: the port is closed</source>
        <translation>Detector %1 could not be reached any more: the port is closed</translation>
    </message>
    <message>
        <source>%1, during the write of %2. The restore stopped there; the detector keeps the records written before it (%3); whether %2 took is not known.</source>
        <translation>%1, during the write of %2. The restore stopped there; the detector keeps the records written before it (%3); whether %2 took is not known.</translation>
    </message>
    <message>
        <source>Detector %1 did not take the write of %2. The restore stopped there; the detector keeps the records written before it (%3).</source>
        <translation>Detector %1 did not take the write of %2. The restore stopped there; the detector keeps the records written before it (%3).</translation>
    </message>
    <message>
        <source>Detector %1: restored and verified (%2 written).</source>
        <translation>Detector %1: restored and verified (%2 written).</translation>
    </message>
    <message>
        <source>Detector %1: this record did not take: %2.</source>
        <translation>Detector %1: this record did not take: %2.</translation>
    </message>
    <message>
        <source>Detector %1: these records did not take: %2.</source>
        <translation>Detector %1: these records did not take: %2.</translation>
    </message>
    <message>
        <source>%1: left out: %2</source>
        <translation>%1: left out: %2</translation>
    </message>
    <message>
        <source>Detector %1 against %2: 1 record differs.</source>
        <translation>Detector %1 against %2: 1 record differs.</translation>
    </message>
    <message>
        <source>Detector %1 against %2: %3 records differ.</source>
        <translation>Detector %1 against %2: %3 records differ.</translation>
    </message>
    <message>
        <source>Not restored:</source>
        <translation>Not restored:</translation>
    </message>
    <message>
        <source>Nothing of it can be written.</source>
        <translation>Nothing of it can be written.</translation>
    </message>
    <message>
        <source>Write 1 record to the detector?</source>
        <translation>Write 1 record to the detector?</translation>
    </message>
    <message>
        <source>Write %1 records to the detector?</source>
        <translation>Write %1 records to the detector?</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Nothing was written.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: %2. The file is as it was.</source>
        <translation>The settings could not be written to %1: %2. The file is as it was.</translation>
    </message>
    <message>
        <source>Settings of detector %1 saved to %2.</source>
        <translation>Settings of detector %1 saved to %2.</translation>
    </message>
    <message>
        <source>Detector %1 against %2: No differences.</source>
        <translation>Detector %1 against %2: No differences.</translation>
    </message>
    <message>
        <source>Detector %1 already holds the file&apos;s settings. Nothing was written.</source>
        <translation>Detector %1 already holds the file&apos;s settings. Nothing was written.</translation>
    </message>
    <message>
        <source>No detector is selected.</source>
        <translation>No detector is selected.</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 could not be read: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>4 loops share the cycle</source>
        <translation>4 loops share the cycle</translation>
    </message>
    <message>
        <source>2 loops share the cycle</source>
        <translation>2 loops share the cycle</translation>
    </message>
    <message>
        <source>1 loop alone</source>
        <translation>1 loop alone</translation>
    </message>
    <message>
        <source>speed code 3</source>
        <translation>speed code 3</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Cycle flag</source>
        <translation>Cycle flag</translation>
    </message>
    <message>
        <source>set</source>
        <translation>set</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>Slot sequence</source>
        <translation>Slot sequence</translation>
    </message>
    <message>
        <source>Frequency range</source>
        <translation>Frequency range</translation>
    </message>
    <message>
        <source>%1 loop %2</source>
        <translation>%1 loop %2</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Hysteresis</translation>
    </message>
    <message>
        <source>Hold time</source>
        <translation>Hold time</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Error flag 1</source>
        <translation>Error flag 1</translation>
    </message>
    <message>
        <source>Error flag 2</source>
        <translation>Error flag 2</translation>
    </message>
    <message>
        <source>Error flag 3</source>
        <translation>Error flag 3</translation>
    </message>
    <message>
        <source>Error flag 4</source>
        <translation>Error flag 4</translation>
    </message>
    <message>
        <source>%1 output %2</source>
        <translation>%1 output %2</translation>
    </message>
    <message>
        <source>Logic</source>
        <translation>Logic</translation>
    </message>
    <message>
        <source>%1 selector %2</source>
        <translation>%1 selector %2</translation>
    </message>
    <message>
        <source>On delay</source>
        <translation>On delay</translation>
    </message>
    <message>
        <source>Off delay</source>
        <translation>Off delay</translation>
    </message>
    <message>
        <source>Min. signal duration</source>
        <translation>Min. signal duration</translation>
    </message>
    <message>
        <source>Crossing parameter 1</source>
        <translation>Crossing parameter 1</translation>
    </message>
    <message>
        <source>Crossing parameter 2</source>
        <translation>Crossing parameter 2</translation>
    </message>
    <message>
        <source>Interface parameter low</source>
        <translation>Interface parameter low</translation>
    </message>
    <message>
        <source>Interface parameter high</source>
        <translation>Interface parameter high</translation>
    </message>
    <message>
        <source>Bus address</source>
        <translation>Bus address</translation>
    </message>
    <message>
        <source>Address offset</source>
        <translation>Address offset</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Presence</source>
        <translation>Presence</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Detector</source>
        <translation>Detector</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>Stopped. Nothing was written to the detector or to the file.</source>
        <translation>Stopped. Nothing was written to the detector or to the file.</translation>
    </message>
    <message>
        <source>Stopped. Nothing was written to the detector.</source>
        <translation>Stopped. Nothing was written to the detector.</translation>
    </message>
    <message>
        <source>Stopped. The detector keeps the records written so far (%1); the write of %2 was on the line and may or may not have taken. Nothing was verified.</source>
        <translation>Stopped. The detector keeps the records written so far (%1); the write of %2 was on the line and may or may not have taken. Nothing was verified.</translation>
    </message>
    <message>
        <source>Stopped while reading back. Every differing record was written (%1); nothing was verified.</source>
        <translation>Stopped while reading back. Every differing record was written (%1); nothing was verified.</translation>
    </message>
    <message>
        <source>%1 is not a bus address (1 to 254)</source>
        <translation>%1 is not a bus address (1 to 254)</translation>
    </message>
    <message>
        <source>address %1 is in use by detector %1 of the address list</source>
        <translation>address %1 is in use by detector %1 of the address list</translation>
    </message>
    <message>
        <source>detector %1 answers at address %1 and is in the way</source>
        <translation>detector %1 answers at address %1 and is in the way</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>baud rate %1 not supported</source>
        <translation>baud rate %1 not supported</translation>
    </message>
    <message>
        <source>parity code %1 not supported</source>
        <translation>parity code %1 not supported</translation>
    </message>
    <message>
        <source>%1 data bits not supported</source>
        <translation>%1 data bits not supported</translation>
    </message>
    <message>
        <source>%1 stop bits not supported</source>
        <translation>%1 stop bits not supported</translation>
    </message>
    <message>
        <source>no parity</source>
        <translation>no parity</translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation>odd parity</translation>
    </message>
    <message>
        <source>even parity</source>
        <translation>even parity</translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation>mark parity</translation>
    </message>
    <message>
        <source>space parity</source>
        <translation>space parity</translation>
    </message>
    <message>
        <source>parity</source>
        <translation>parity</translation>
    </message>
    <message>
        <source>parity code %1</source>
        <translation>parity code %1</translation>
    </message>
    <message>
        <source>1.5 stop bits</source>
        <translation>1.5 stop bits</translation>
    </message>
    <message>
        <source>%1 stop bits</source>
        <translation>%1 stop bits</translation>
    </message>
    <message>
        <source>not a network address (tcp://HOST:PORT or rfc2217://HOST:PORT)</source>
        <translation>not a network address (tcp://HOST:PORT or rfc2217://HOST:PORT)</translation>
    </message>
    <message>
        <source>an IPv6 address in brackets must be followed by :PORT</source>
        <translation>an IPv6 address in brackets must be followed by :PORT</translation>
    </message>
    <message>
        <source>no port number after the host (HOST:PORT)</source>
        <translation>no port number after the host (HOST:PORT)</translation>
    </message>
    <message>
        <source>an IPv6 address goes in brackets ([::1]:PORT)</source>
        <translation>an IPv6 address goes in brackets ([::1]:PORT)</translation>
    </message>
    <message>
        <source>no host</source>
        <translation>no host</translation>
    </message>
    <message>
        <source>the host &quot;%1&quot; is no host name or address</source>
        <translation>the host &quot;%1&quot; is no host name or address</translation>
    </message>
    <message>
        <source>the port &quot;%1&quot; is no number from 1 to 65535</source>
        <translation>the port &quot;%1&quot; is no number from 1 to 65535</translation>
    </message>
    <message>
        <source>roundtrip takes milliseconds from 0 to 60000</source>
        <translation>roundtrip takes milliseconds from 0 to 60000</translation>
    </message>
    <message>
        <source>timeout takes milliseconds from 1 to 600000</source>
        <translation>timeout takes milliseconds from 1 to 600000</translation>
    </message>
    <message>
        <source>unknown setting &quot;%1&quot; (roundtrip or timeout)</source>
        <translation>unknown setting &quot;%1&quot; (roundtrip or timeout)</translation>
    </message>
    <message>
        <source>a connection to the server is being made already</source>
        <translation>a connection to the server is being made already</translation>
    </message>
    <message>
        <source>no connection within %1 ms</source>
        <translation>no connection within %1 ms</translation>
    </message>
    <message>
        <source>closed while connecting</source>
        <translation>closed while connecting</translation>
    </message>
    <message>
        <source>the server did not take up COM port control (RFC 2217) within %1 ms</source>
        <translation>the server did not take up COM port control (RFC 2217) within %1 ms</translation>
    </message>
    <message>
        <source>the server refuses COM port control (RFC 2217)</source>
        <translation>the server refuses COM port control (RFC 2217)</translation>
    </message>
    <message>
        <source>the server did not report its line settings within %1 ms</source>
        <translation>the server did not report its line settings within %1 ms</translation>
    </message>
    <message>
        <source>baud rate %1 refused (the server reports %2)</source>
        <translation>baud rate %1 refused (the server reports %2)</translation>
    </message>
    <message>
        <source>%1 refused (the server reports %2)</source>
        <translation>%1 refused (the server reports %2)</translation>
    </message>
    <message>
        <source>%1 data bits refused (the server reports %2)</source>
        <translation>%1 data bits refused (the server reports %2)</translation>
    </message>
    <message>
        <source>%1 stop bits refused (the server reports %2)</source>
        <translation>%1 stop bits refused (the server reports %2)</translation>
    </message>
    <message>
        <source>handshake off refused (the server reports flow control %1)</source>
        <translation>handshake off refused (the server reports flow control %1)</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>the server closed the connection</translation>
    </message>
    <message>
        <source>the connection was closed</source>
        <translation>the connection was closed</translation>
    </message>
    <message>
        <source> (is the user in the %1 group?)</source>
        <translation> (is the user in the %1 group?)</translation>
    </message>
    <message>
        <source>%1 refused (%2)</source>
        <translation>%1 refused (%2)</translation>
    </message>
    <message>
        <source>baud rate %1</source>
        <translation>baud rate %1</translation>
    </message>
    <message>
        <source>%1 data bits</source>
        <translation>%1 data bits</translation>
    </message>
    <message>
        <source>%1 refused</source>
        <translation>%1 refused</translation>
    </message>
    <message>
        <source>%1 data bits refused</source>
        <translation>%1 data bits refused</translation>
    </message>
    <message>
        <source>%1 stop bits refused</source>
        <translation>%1 stop bits refused</translation>
    </message>
    <message>
        <source>the device hung up</source>
        <translation>the device hung up</translation>
    </message>
    <message>
        <source>The settings file %1 is not a file and is not read. The defaults are used.</source>
        <translation>The settings file %1 is not a file and is not read. The defaults are used.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than %2 KiB and is not read. The defaults are used.</source>
        <translation>The settings file %1 is larger than %2 KiB and is not read. The defaults are used.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (%2). The defaults are used.</source>
        <translation>The settings file %1 cannot be read (%2). The defaults are used.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged (it is not a text file) and is not read. The defaults are used.</source>
        <translation>The settings file %1 is damaged (it is not a text file) and is not read. The defaults are used.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and is not read. The defaults are used.</source>
        <translation>The settings file %1 is damaged and is not read. The defaults are used.</translation>
    </message>
    <message>
        <source>Range %1%2 to %1%3</source>
        <translation>Range %1%2 to %1%3</translation>
    </message>
    <message>
        <source>Range %1 to %2</source>
        <translation>Range %1 to %2</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copy all</translation>
    </message>
    <message>
        <source>%1: no panel with id %2</source>
        <translation>%1: no panel with id %2</translation>
    </message>
    <message>
        <source>%1: panel %2: no callback &apos;%3&apos;</source>
        <translation>%1: panel %2: no callback &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1: %2 %3: no callback &apos;%4&apos;</source>
        <translation>%1: %2 %3: no callback &apos;%4&apos;</translation>
    </message>
    <message>
        <source>--lang needs one of en, de, source</source>
        <translation>--lang needs one of en, de, source</translation>
    </message>
    <message>
        <source>--lang %1: not one of en, de, source</source>
        <translation>--lang %1: not one of en, de, source</translation>
    </message>
</context>
<context>
    <name>protocol</name>
    <message>
        <source>failed</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>detector reset</source>
        <translation>detector reset</translation>
    </message>
    <message>
        <source>factory reset</source>
        <translation>factory reset</translation>
    </message>
    <message>
        <source>counter reset</source>
        <translation>counter reset</translation>
    </message>
    <message>
        <source>hello</source>
        <translation>hello</translation>
    </message>
    <message>
        <source>data code 0x%02X, mask 0x%02X, to detector %d</source>
        <translation>data code 0x%02X, mask 0x%02X, to detector %d</translation>
    </message>
    <message>
        <source>write %s (0x%02X, mask 0x%02X) to detector %d</source>
        <translation>write %s (0x%02X, mask 0x%02X) to detector %d</translation>
    </message>
    <message>
        <source>request %s (0x%02X, mask 0x%02X) to detector %d</source>
        <translation>request %s (0x%02X, mask 0x%02X) to detector %d</translation>
    </message>
    <message>
        <source>command %s (0x%02X) to detector %d</source>
        <translation>command %s (0x%02X) to detector %d</translation>
    </message>
    <message>
        <source>command 0x%02X to detector %d</source>
        <translation>command 0x%02X to detector %d</translation>
    </message>
    <message>
        <source>a job for detector %d</source>
        <translation>a job for detector %d</translation>
    </message>
    <message>
        <source>ended, the port closed</source>
        <translation>ended, the port closed</translation>
    </message>
    <message>
        <source>answered with a frame, not the acknowledge</source>
        <translation>answered with a frame, not the acknowledge</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>acknowledged, no data</source>
        <translation>acknowledged, no data</translation>
    </message>
    <message>
        <source>answered with a short frame</source>
        <translation>answered with a short frame</translation>
    </message>
    <message>
        <source>detector parameters</source>
        <translation>detector parameters</translation>
    </message>
    <message>
        <source>RS-485 interface</source>
        <translation>RS-485 interface</translation>
    </message>
    <message>
        <source>CAN interface</source>
        <translation>CAN interface</translation>
    </message>
    <message>
        <source>crossing parameters</source>
        <translation>crossing parameters</translation>
    </message>
    <message>
        <source>IO matrices</source>
        <translation>IO matrices</translation>
    </message>
    <message>
        <source>live loop data</source>
        <translation>live loop data</translation>
    </message>
    <message>
        <source>timer set</source>
        <translation>timer set</translation>
    </message>
    <message>
        <source>counters</source>
        <translation>counters</translation>
    </message>
    <message>
        <source>service values</source>
        <translation>service values</translation>
    </message>
</context>
</TS>
