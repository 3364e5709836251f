# The settings file as the program reads it, with arbitrary contents.
zan_add_fuzz(settings_fuzz SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/settings_fuzz.cpp LIBS zan_platform)
