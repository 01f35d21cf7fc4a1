#!/usr/bin/python3
"""Start-up time and memory of Glyphary beside KCharSelect and gucharmap.

Run on an X server (xvfb-run -a -s "-screen 0 1280x1024x24" bench/compare-startup.py [build dir]).
Each program starts once to warm the caches, then five measured times: from the
process start to its first visible window (for Glyphary also to the first painted
cells), and the resident memory (RSS, and PSS, which shares each shared page among
the processes mapping it) two seconds after the window shows. Glyphary is measured
twice: as on every later start (the launch assistant finished) and with the launch
assistant open over the window, as on the first start. Prints the medians and
Glyphary's ratios, from the later start. An empty Qt window of the same size
(bench/EmptyWindow.cpp) shows what the toolkit alone costs. Installs kcharselect
and gucharmap from Debian when they are missing (they are measured here only, not
used by the build).
"""
import os, shutil, statistics, subprocess, sys, tempfile, time

RUNS = 5

def ensure(package, program):
    if shutil.which(program):
        return True
    apt = ["apt-get", "-o", "DPkg::Lock::Timeout=900", "install", "-y", "--no-install-recommends", package]
    if os.geteuid() != 0:
        apt.insert(0, "sudo")
    subprocess.run(apt, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return shutil.which(program) is not None

def visible_window(pid):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], capture_output=True, text=True).stdout
    return out.strip() != ""

def memory_mb(pid):
    """(RSS, PSS) in MB."""
    rss = pss = 0
    with open(f"/proc/{pid}/smaps_rollup") as rollup:
        for line in rollup:
            if line.startswith("Rss:"):
                rss = int(line.split()[1])
            elif line.startswith("Pss:"):
                pss = int(line.split()[1])
    return rss / 1024, pss / 1024

def measure(command, env, painted_marker=None, timeout=30):
    start = time.monotonic()
    process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    shown = painted = None
    os.set_blocking(process.stdout.fileno(), False)
    output = ""
    while time.monotonic() - start < timeout:
        try:
            output += os.read(process.stdout.fileno(), 65536).decode("utf-8", "replace")
        except BlockingIOError:
            pass
        now = time.monotonic()
        if painted_marker and painted is None and painted_marker in output:
            painted = now - start
        if shown is None and visible_window(process.pid):
            shown = now - start
        if shown is not None and (painted_marker is None or painted is not None):
            break
        time.sleep(0.005)
    time.sleep(2)
    memory = memory_mb(process.pid)
    process.terminate()
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()
    return shown, painted, memory

def environment(base, home):
    env = dict(base)
    for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
        env[name] = os.path.join(home, name.lower())
        os.makedirs(env[name], exist_ok=True)
    return env

def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    if not os.environ.get("DISPLAY"):
        sys.exit("needs an X server (run under xvfb-run)")
    base = dict(os.environ)
    base.pop("QT_QPA_PLATFORM", None)
    # A region gives Glyphary its default groups, so its first window opens on Basic Latin.
    base["LANG"] = base["LC_ALL"] = "en_US.UTF-8"
    homes = [tempfile.mkdtemp(prefix="glyphary-bench-") for _ in range(4)]
    glyphary = [os.path.join(build, "bin", "glyphary")]
    painted = "First cells painted"
    later = environment(base, homes[0])
    later["QT_LOGGING_RULES"] = "io.glyphary.app.EntityGridView.debug=true"
    # A user who finished the launch assistant once: the terms were agreed to.
    os.makedirs(os.path.join(later["XDG_CONFIG_HOME"], "glyphary"), exist_ok=True)
    with open(os.path.join(later["XDG_CONFIG_HOME"], "glyphary", "glyphary.json"), "w") as settings:
        settings.write('{"app.terms.consent": {"bool": true}, "app.present.assistant": {"bool": false}}\n')
    first = environment(base, homes[1])
    first["QT_LOGGING_RULES"] = later["QT_LOGGING_RULES"]
    programs = [("Glyphary", glyphary, later, painted), ("  assistant open", glyphary, first, painted)]
    empty = os.path.join(build, "bin", "qt_empty_window")
    if os.path.exists(empty):
        programs.append(("  empty Qt window", [empty], environment(base, homes[1]), None))
    if ensure("kcharselect", "kcharselect"):
        programs.append(("KCharSelect", ["kcharselect"], environment(base, homes[2]), None))
    if ensure("gucharmap", "gucharmap"):
        programs.append(("gucharmap", ["gucharmap"], environment(base, homes[3]), None))
    results = {}
    for name, command, program_env, marker in programs:
        measure(command, program_env, marker)  # warm caches
        runs = [measure(command, program_env, marker) for _ in range(RUNS)]
        shown = statistics.median(r[0] for r in runs if r[0] is not None)
        painted_at = statistics.median(r[1] for r in runs if r[1] is not None) if marker else None
        rss = statistics.median(r[2][0] for r in runs)
        pss = statistics.median(r[2][1] for r in runs)
        results[name] = (shown, painted_at, rss)
        extra = f", cells painted {painted_at * 1000:.0f} ms" if painted_at is not None else ""
        print(f"{name:16s} window {shown * 1000:.0f} ms{extra}, RSS {rss:.1f} MB, PSS {pss:.1f} MB (medians of {RUNS})")
    ours = results["Glyphary"]
    content = ours[1] if ours[1] is not None else ours[0]
    if "KCharSelect" in results:
        print(f"first window with content / KCharSelect window: {content / results['KCharSelect'][0]:.2f} (goal <= 0.6)")
    if "gucharmap" in results:
        print(f"RSS / gucharmap RSS: {ours[2] / results['gucharmap'][2]:.2f} (goal <= 1.0)")
    for home in homes:
        shutil.rmtree(home, ignore_errors=True)

if __name__ == "__main__":
    main()
