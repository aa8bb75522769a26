# The desktop window's tests: unit tests of its pure parts, and end-to-end runs
# of the real program under Xvfb.
add_subdirectory(frontend)
add_subdirectory(e2e)
