#!/usr/bin/env python3
"""Hostile traffic against a running `bestiary serve`, on loopback only.

Usage: hostile_traffic.py PART BASE PID
  BASE is the address the server printed (http://127.0.0.1:PORT), PID its
  process. PART is one of: malformed, slowloris, flood, hold SECONDS.
Every part is bounded in connections, bytes and time; a failure prints
FAIL: and exits 1.
"""
import resource
import socket
import sys
import threading
import time

PAGES = [
    "/?seed=1",
    "/set?seed=1&set=2",
    "/sheet?seed=1&set=2&entry=1",
    "/sheet?seed=1&set=2&entry=1&format=doc",
    "/habitats?seed=1",
    "/table?seed=1&habitat=5",
    "/animal?seed=1&habitat=5&place=2",
    "/profile?seed=1&code=777777",
]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


part, base, pid = sys.argv[1], sys.argv[2], int(sys.argv[3])
hostport = base.split("//", 1)[1].rstrip("/")
address, port = hostport.rsplit(":", 1)
address, port = address.strip("[]"), int(port)
HOST = hostport

# Hundreds of sockets at once.
soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))


def rss_kb():
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    fail("the server is gone")


def connect(source="127.0.0.1", timeout=5.0):
    return socket.create_connection((address, port), timeout=timeout, source_address=(source, 0))


def request(target, more="", method="GET"):
    return f"{method} {target} HTTP/1.1\r\nHost: {HOST}\r\n{more}\r\n".encode()


class Reader:
    """Answers read one at a time from a connection, by Content-Length."""

    def __init__(self, sock):
        self.sock = sock
        self.buffer = b""

    def _more(self):
        data = self.sock.recv(65536)
        if not data:
            raise EOFError("closed")
        self.buffer += data

    def reply(self, head=False):
        while b"\r\n\r\n" not in self.buffer:
            self._more()
        top, self.buffer = self.buffer.split(b"\r\n\r\n", 1)
        lines = top.decode("latin-1").split("\r\n")
        status = int(lines[0].split()[1])
        headers = {}
        for line in lines[1:]:
            name, _, value = line.partition(":")
            headers.setdefault(name.strip().lower(), []).append(value.strip())
        length = 0 if head else int(headers.get("content-length", ["0"])[0])
        while len(self.buffer) < length:
            self._more()
        body, self.buffer = self.buffer[:length], self.buffer[length:]
        return status, headers, body


def fetch(target, more="", method="GET"):
    with connect() as sock:
        sock.sendall(request(target, more, method))
        return Reader(sock).reply(head=method == "HEAD")


def closed_within(sock, seconds):
    sock.settimeout(0.05)
    until = time.monotonic() + seconds
    while time.monotonic() < until:
        try:
            if not sock.recv(65536):
                return True
        except socket.timeout:
            continue
        except OSError:
            return True
    return False


def warm_rss():
    for _ in range(3):
        for page in PAGES:
            fetch(page)
    time.sleep(0.3)
    return rss_kb()


def malformed():
    idle = warm_rss()
    peak = [idle]
    watching = [True]

    def watch():
        while watching[0]:
            peak[0] = max(peak[0], rss_kb())
            time.sleep(0.02)

    watcher = threading.Thread(target=watch)
    watcher.start()

    # 40 MB of header lines, three at once: each is refused once a
    # connection's memory is full, long before the 40 MB.
    def header_flood(results, index):
        lines = b"X-Line: " + b"a" * 56 + b"\r\n"
        chunk = lines * (1 << 14)  # 1 MB
        sent = 0
        sock = connect()
        sock.settimeout(10)
        try:
            sock.sendall(f"GET /?seed=1 HTTP/1.1\r\nHost: {HOST}\r\n".encode())
            while sent < 40 << 20:
                sock.sendall(chunk)
                sent += len(chunk)
            sock.sendall(b"\r\n")
            results[index] = ("sent", sent, Reader(sock).reply()[0])
        except (OSError, EOFError):
            try:
                results[index] = ("cut", sent, Reader(sock).reply()[0] if sock.fileno() >= 0 else None)
            except (OSError, EOFError, ValueError, IndexError):
                results[index] = ("cut", sent, None)
        finally:
            sock.close()

    results = [None] * 3
    flooders = [threading.Thread(target=header_flood, args=(results, i)) for i in range(3)]
    began = time.monotonic()
    for flooder in flooders:
        flooder.start()
    for flooder in flooders:
        flooder.join(30)
    for result in results:
        if result is None:
            fail("a 40 MB header flood was still going after 30 s")
        if result[0] == "sent" and result[2] != 431:
            fail(f"40 MB of header lines were answered {result[2]}, not 431")
        if result[0] == "cut" and result[2] not in (None, 431):
            fail(f"a cut header flood was answered {result[2]}")
    print(f"40 MB of header lines x3: {[(r[0], r[1] >> 20, r[2]) for r in results]} "
          f"in {time.monotonic() - began:.1f} s")

    # A 1 MB request line.
    with connect() as sock:
        sock.settimeout(10)
        try:
            sock.sendall(b"GET /?seed=1&x=" + b"a" * (1 << 20) + f" HTTP/1.1\r\nHost: {HOST}\r\n\r\n".encode())
            status = Reader(sock).reply()[0]
        except (OSError, EOFError):
            status = None
        if status not in (None, 414):
            fail(f"a 1 MB request line was answered {status}, not 414")
        print(f"1 MB request line: {status or 'cut off'}")

    watching[0] = False
    watcher.join()
    grown = (peak[0] - idle) / 1024
    print(f"memory: idle {idle / 1024:.1f} MB, peak {peak[0] / 1024:.1f} MB during the floods")
    if grown > 10:
        fail(f"memory grew by {grown:.1f} MB under the floods (limit 10 MB)")

    # Ambiguous lengths and a chunked GET: one answer, and what follows the
    # head is never taken for a request of its own.
    smuggled = request("/set?seed=1&set=2").decode()
    chunk = f"{len(smuggled):x}\r\n{smuggled}\r\n0\r\n\r\n"
    framings = {
        "Content-Length with Transfer-Encoding": (f"Content-Length: 4\r\nTransfer-Encoding: chunked\r\n", "0\r\n\r\n" + smuggled, {400}),
        "two Content-Lengths": (f"Content-Length: 0\r\nContent-Length: {len(smuggled)}\r\n", smuggled, {400}),
        "a chunked GET": ("Transfer-Encoding: chunked\r\n", chunk, {200, 400}),
    }
    for name, (more, body, statuses) in framings.items():
        with connect() as sock:
            sock.sendall(request("/?seed=1", more) + body.encode())
            reader = Reader(sock)
            status = reader.reply()[0]
            if status not in statuses:
                fail(f"{name}: answered {status}")
            if reader.buffer or not closed_within(sock, 3):
                fail(f"{name}: what followed the head was answered as a request")
            print(f"{name}: {status}, then closed")

    # Percent-encoded CR LF and NUL reach the site as text, never a header line.
    for target in ["/?x=%0D%0ASet-Cookie:%20a=b", "/?seed=1&x=%0d%0aSet-Cookie:%20a=b",
                   "/sheet?seed=1&set=2%00&entry=1", "/%00", "/sheet?seed=1%0D%0A&set=2&entry=1",
                   "/%0D%0ASet-Cookie:%20a=b"]:
        status, headers, _ = fetch(target)
        if status >= 500 or "set-cookie" in headers:
            fail(f"{target}: {status} {headers}")
        for values in headers.values():
            for value in values:
                if any(c in value for c in "\r\n\0"):
                    fail(f"{target}: a header carries a control character")
        print(f"{target}: {status}")

    # Two requests in one write: two answers, in order.
    with connect() as sock:
        sock.sendall(request("/set?seed=1&set=2") + request("/nothing"))
        reader = Reader(sock)
        first, second = reader.reply()[0], reader.reply()[0]
        if (first, second) != (200, 404):
            fail(f"pipelined requests answered {first}, {second}")
        print("pipelined: 200, 404")

    status = fetch("/?seed=1")[0]
    if status != 200:
        fail(f"the server answers {status} after the hostile requests")


def slowloris(connections=500, seconds=20, read_limit=5):
    """Connections that send a never-ending request a byte a second, each
    replaced when cut off, while a normal client asks for every page."""
    line = (f"GET /?seed=1 HTTP/1.1\r\nHost: {HOST}\r\n" + "X-Slow: " + "s" * 200).encode()
    # Two client addresses: the server lets one address hold only so many
    # connections, and the point here is the server holding all of them.
    sources = ["127.0.0.2", "127.0.0.3"]
    slow = []  # [socket, opened, bytes sent]
    cut_after = []

    def open_slow(i):
        sock = connect(sources[i % len(sources)])
        sock.setblocking(False)
        return [sock, time.monotonic(), 0]

    for i in range(connections):
        slow.append(open_slow(i))
    stop_at = time.monotonic() + seconds
    slowest = [0.0]
    served = [0]
    errors = []

    def normal_client():
        while time.monotonic() < stop_at and not errors:
            for page in PAGES:
                began = time.monotonic()
                try:
                    status = fetch(page)[0]
                except (OSError, EOFError) as error:
                    errors.append(f"{page}: {error}")
                    return
                took = time.monotonic() - began
                slowest[0] = max(slowest[0], took)
                if status != 200:
                    errors.append(f"{page}: {status}")
                if took > 0.1:
                    errors.append(f"{page} took {took * 1000:.0f} ms")
                served[0] += 1
            time.sleep(0.05)

    client = threading.Thread(target=normal_client)
    client.start()
    while time.monotonic() < stop_at:
        tick = time.monotonic()
        for i, entry in enumerate(slow):
            sock, opened, sent = entry
            try:
                if sock.recv(4096) == b"":
                    raise ConnectionResetError
            except BlockingIOError:
                pass
            except OSError:
                cut_after.append(time.monotonic() - opened)
                sock.close()
                slow[i] = open_slow(i)
                continue
            try:
                sock.send(line[sent % len(line):sent % len(line) + 1])
                entry[2] += 1
            except BlockingIOError:
                pass
            except OSError:
                cut_after.append(time.monotonic() - opened)
                sock.close()
                slow[i] = open_slow(i)
        time.sleep(max(0.0, 1.0 - (time.monotonic() - tick)))
    client.join()
    for sock, _, _ in slow:
        sock.close()
    if errors:
        fail("while a slowloris ran: " + "; ".join(errors[:5]))
    print(f"slowloris of {connections} for {seconds} s: {served[0]} pages, slowest {slowest[0] * 1000:.1f} ms; "
          f"{len(cut_after)} trickling requests cut off, after {min(cut_after, default=0):.1f}-"
          f"{max(cut_after, default=0):.1f} s")
    if len(cut_after) < connections:
        fail(f"only {len(cut_after)} of {connections} trickling requests were cut off")
    if max(cut_after) > read_limit + 2:
        fail(f"a trickling request was open {max(cut_after):.1f} s, past the {read_limit} s read limit")


def flood(total=200000, connections=8, batch=100):
    """Many pipelined requests of every kind; memory stays flat."""
    kinds = [
        ("/?seed=1", "GET"), ("/nothing", "GET"), ("/set?seed=1&set=3", "HEAD"),
        ("/sheet?seed=1&set=2&entry=99999", "GET"), ("/", "GET"), ("/?seed=1", "POST"),
        ("/habitats?seed=1", "GET"), ("/sheet?seed=7&set=5&entry=3", "GET"),
    ]
    idle = warm_rss()
    done = [0]
    samples = []
    lock = threading.Lock()
    problems = []

    def worker(share):
        sent = 0
        while sent < share:
            # A connection carries 100 requests at most, then the server closes it.
            sock = connect()
            reader = Reader(sock)
            n = min(batch, share - sent)
            chosen = [kinds[(sent + i) % len(kinds)] for i in range(n)]
            sock.sendall(b"".join(request(t, "Content-Length: 0\r\n" if m == "POST" else "", m) for t, m in chosen))
            for target, method in chosen:
                status = reader.reply(head=method == "HEAD")[0]
                if status >= 500:
                    problems.append(f"{method} {target}: {status}")
            sent += n
            with lock:
                done[0] += n
                if done[0] // 20000 != (done[0] - n) // 20000:
                    samples.append((done[0], rss_kb()))
            sock.close()

    began = time.monotonic()
    workers = [threading.Thread(target=worker, args=(total // connections,)) for _ in range(connections)]
    for w in workers:
        w.start()
    for w in workers:
        w.join()
    took = time.monotonic() - began
    if problems:
        fail("; ".join(problems[:5]))
    after = rss_kb()
    early = samples[0][1] if samples else idle
    print(f"{done[0]} mixed requests in {took:.1f} s ({done[0] / took:.0f}/s); memory idle {idle / 1024:.1f} MB, "
          f"after 20,000 {early / 1024:.1f} MB, after all {after / 1024:.1f} MB")
    if done[0] != total:
        fail(f"{done[0]} of {total} answered")
    if after - early > 2048:
        fail(f"memory grew by {(after - early) / 1024:.1f} MB from 20,000 to {total} requests")


def hold(seconds):
    """A slowloris that runs until it is killed or the time is up, for the
    stop test."""
    line = f"GET /?seed=1 HTTP/1.1\r\nHost: {HOST}\r\nX-Slow: ".encode() + b"s" * 100
    socks = [connect(["127.0.0.2", "127.0.0.3"][i % 2]) for i in range(500)]
    print("holding", flush=True)
    for second in range(int(seconds)):
        for sock in socks:
            try:
                sock.send(line[second:second + 1])
            except OSError:
                pass
        time.sleep(1)


if part == "malformed":
    malformed()
elif part == "slowloris":
    slowloris()
elif part == "flood":
    flood()
elif part == "hold":
    hold(float(sys.argv[4]))
else:
    fail(f"no part {part}")
