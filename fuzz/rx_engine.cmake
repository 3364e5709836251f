# The receive engine of an open port, with jobs queued and the monitor logging.
zan_add_fuzz(rx_engine_fuzz SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/rx_engine.cpp LIBS zan_link)
