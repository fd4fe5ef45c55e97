// The unit that the shared precompiled header of the standard headers is
// made for (cmake/standard_headers.cmake); it defines nothing.
