#!/usr/bin/awk -f
# Reads ctest's report and keeps what a reader needs: each test that did
# not pass (its status line without the padding dots, and its output) and
# the closing summary. Lines of passed tests, the "Start" lines and the
# project line are dropped.
/^ *Start +[0-9]+: / { next }
/^Test project / { next }
/^Internal ctest changing into directory/ { next }
/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$/ { next }
/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / {
  sub(/ \.+/, " ")
  gsub(/  +/, " ")
}
{ print; fflush() }
