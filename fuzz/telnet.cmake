# The telnet decoder of lines on a network serial server, fed what a server might send.
zan_add_fuzz(telnet_fuzz SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/telnet_fuzz.cpp LIBS zan_platform)
