# Using the throwaway roots that root_tarball.sh makes (sourced by the scripts
# that run things in them):
#   root_unpack <tarball> <folder> [src]   a fresh copy of the root in <folder>, /proc
#                                          mounted; with src, the committed tree in /src
#   root_run <folder> <command...>         the command in the root, with a clean
#                                          environment
#   root_mount <mount options...> <source> <target>
#                                          a further mount into a root, released
#                                          with the others
#   root_release                           unmounts what root_unpack and root_mount
#                                          mounted
# root_env is that clean environment, for a command that has to be one process
# (chroot <folder> "${root_env[@]}" server &, whose $! is the server's pid).
# $root must name the top of the clone.
root_mounts=()
root_env=(env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 HOME=/root)

root_unpack() {
  local tarball=$1 folder=$2
  rm -rf --one-file-system "$folder"
  mkdir -p "$folder"
  tar -C "$folder" -xf "$tarball"
  if [ "${3:-}" = src ]; then
    mkdir -p "$folder/src"
    (cd "$root" && git ls-files -z | tar --null -cf - -T -) | tar -xf - -C "$folder/src"
  fi
  mount -t proc proc "$folder/proc"
  root_mounts+=("$folder/proc")
}

root_run() {
  local folder=$1
  shift
  chroot "$folder" "${root_env[@]}" "$@"
}

root_mount() {
  mount "$@"
  root_mounts+=("${*: -1}")
}

root_release() {
  local i
  # The latest first: a mount made inside another comes off before it.
  for ((i = ${#root_mounts[@]} - 1; i >= 0; i--)); do
    umount "${root_mounts[i]}" 2>/dev/null || umount -l "${root_mounts[i]}" 2>/dev/null || true
  done
  root_mounts=()
}
