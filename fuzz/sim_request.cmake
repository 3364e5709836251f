# The simulator's request parser and bus behind its line, on arbitrary bytes from the program.
zan_add_fuzz(sim_request_fuzz SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/sim_request_fuzz.cpp LIBS zan_sim_core)
set_target_properties(sim_request_fuzz PROPERTIES AUTOMOC OFF)
