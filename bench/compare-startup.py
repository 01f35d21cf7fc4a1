#!/usr/bin/python3
"""Start-up time and memory of Glyphary beside KCharSelect and gucharmap.

Run on an X server (xvfb-run -a -s "-screen 0 1280x1024x24" bench/compare-startup.py [build dir]).
Each program starts once to warm the caches, then five measured times: from the
process start to its first visible window (for Glyphary also to the first painted
cells), and the resident memory two seconds after the window shows. Prints the
medians and Glyphary's ratios. Installs kcharselect and gucharmap from Debian when
they are missing (they are measured here only, not used by the build).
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

def rss_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0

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
    memory = rss_mb(process.pid)
    process.terminate()
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()
    return shown, painted, memory

def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    if not os.environ.get("DISPLAY"):
        sys.exit("needs an X server (run under xvfb-run)")
    home = tempfile.mkdtemp(prefix="glyphary-bench-")
    env = dict(os.environ)
    for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
        env[name] = os.path.join(home, name.lower())
        os.makedirs(env[name], exist_ok=True)
    env.pop("QT_QPA_PLATFORM", None)
    # A region gives Glyphary its default groups, so its first window opens on Basic Latin.
    env["LANG"] = env["LC_ALL"] = "en_US.UTF-8"
    glyphary_env = dict(env, QT_LOGGING_RULES="io.glyphary.app.EntityGridView.debug=true")
    programs = [("Glyphary", [os.path.join(build, "bin", "glyphary")], glyphary_env, "First cells painted")]
    if ensure("kcharselect", "kcharselect"):
        programs.append(("KCharSelect", ["kcharselect"], env, None))
    if ensure("gucharmap", "gucharmap"):
        programs.append(("gucharmap", ["gucharmap"], env, None))
    results = {}
    for name, command, program_env, marker in programs:
        measure(command, program_env, marker)  # warm caches
        runs = [measure(command, program_env, marker) for _ in range(RUNS)]
        shown = statistics.median(r[0] for r in runs if r[0] is not None)
        painted = statistics.median(r[1] for r in runs if r[1] is not None) if marker else None
        memory = statistics.median(r[2] for r in runs)
        results[name] = (shown, painted, memory)
        extra = f", cells painted {painted * 1000:.0f} ms" if painted is not None else ""
        print(f"{name:12s} window {shown * 1000:.0f} ms{extra}, RSS {memory:.1f} MB (medians of {RUNS})")
    glyphary = results["Glyphary"]
    content = glyphary[1] if glyphary[1] is not None else glyphary[0]
    if "KCharSelect" in results:
        print(f"first window with content / KCharSelect window: {content / results['KCharSelect'][0]:.2f} (goal <= 0.6)")
    if "gucharmap" in results:
        print(f"RSS / gucharmap RSS: {glyphary[2] / results['gucharmap'][2]:.2f} (goal <= 1.0)")
    shutil.rmtree(home, ignore_errors=True)

if __name__ == "__main__":
    main()
