# The compiler cache for the builds of the test scripts. Sourced. The test build, the install
# test's and the package's compile the same sources with the same flags in folders of their own:
# with the paths under the project taken relative to it, each compile after the first is a hit.
export CCACHE_BASEDIR=$PWD
