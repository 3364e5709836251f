# The resource file reader on arbitrary text.
zan_add_fuzz(resource_fuzz SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/resource_fuzz.cpp LIBS zan_platform)
