# Every job queued on a port ends exactly once, under stalls, timeouts, flushes and closes.
zan_add_fuzz(jobs_fuzz SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/jobs_fuzz.cpp LIBS zan_link)
