# The reply dispatcher behind the receive engine, with every record's display routine reading it.
zan_add_fuzz(dispatcher_fuzz SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/dispatcher_fuzz.cpp LIBS zan_protocol)
