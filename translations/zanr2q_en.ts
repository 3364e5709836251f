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
        <translation type="unfinished">ZAN R2Q Service</translation>
    </message>
    <message>
        <source>Loops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop 1</source>
        <translation type="unfinished">Loop 1</translation>
    </message>
    <message>
        <source>Loop 1 column</source>
        <translation type="unfinished">Loop 1 column</translation>
    </message>
    <message>
        <source>Loop 2</source>
        <translation type="unfinished">Loop 2</translation>
    </message>
    <message>
        <source>Loop 2 column</source>
        <translation type="unfinished">Loop 2 column</translation>
    </message>
    <message>
        <source>Loop 3</source>
        <translation type="unfinished">Loop 3</translation>
    </message>
    <message>
        <source>Loop 3 column</source>
        <translation type="unfinished">Loop 3 column</translation>
    </message>
    <message>
        <source>Loop 4</source>
        <translation type="unfinished">Loop 4</translation>
    </message>
    <message>
        <source>Loop 4 column</source>
        <translation type="unfinished">Loop 4 column</translation>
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
        <translation type="unfinished">Busy time</translation>
    </message>
    <message>
        <source>Busy time row</source>
        <translation type="unfinished">Busy time row</translation>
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
        <translation type="unfinished">Output 1</translation>
    </message>
    <message>
        <source>Output 1 column</source>
        <translation type="unfinished">Output 1 column</translation>
    </message>
    <message>
        <source>Output 2</source>
        <translation type="unfinished">Output 2</translation>
    </message>
    <message>
        <source>Output 2 column</source>
        <translation type="unfinished">Output 2 column</translation>
    </message>
    <message>
        <source>Output 3</source>
        <translation type="unfinished">Output 3</translation>
    </message>
    <message>
        <source>Output 3 column</source>
        <translation type="unfinished">Output 3 column</translation>
    </message>
    <message>
        <source>Output 4</source>
        <translation type="unfinished">Output 4</translation>
    </message>
    <message>
        <source>Output 4 column</source>
        <translation type="unfinished">Output 4 column</translation>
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
        <translation type="unfinished">Off</translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished">On</translation>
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
        <translation type="unfinished">Bus address</translation>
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
        <translation type="unfinished">RS-485 protocol</translation>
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
        <translation type="unfinished">Frequency</translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished">Level</translation>
    </message>
    <message>
        <source>Hold time</source>
        <translation type="unfinished">Hold time</translation>
    </message>
    <message>
        <source>Output timing</source>
        <translation type="unfinished">Output timing</translation>
    </message>
    <message>
        <source>Output mode</source>
        <translation type="unfinished">Output mode</translation>
    </message>
    <message>
        <source>Multiplex</source>
        <translation type="unfinished">Multiplex</translation>
    </message>
    <message>
        <source>Direction logic</source>
        <translation type="unfinished">Direction logic</translation>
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
</TS>
