#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets: valid files and each bad shape a reader
must refuse. Names starting with "ok-" must be accepted, "bad-" refused; the corpus
replay test in tests/files checks that. Run from anywhere; rewrites fuzz/corpus."""
import os
import shutil
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")


def u32(v):
    return struct.pack("<I", v & 0xFFFFFFFF)


def i32(v):
    return struct.pack("<i", v)


def text(s, size):
    b = s.encode("cp1252")[: size - 1]
    return b + b"\0" * (size - len(b))


SOCCER = [("Passe", 7000), ("Cruzamento", 7001), ("Drible", 7002), ("Desarme", 7003),
          ("Finalização", 7004), ("Falta", 7005), ("Recepção", 7008), ("Gol", 7007),
          ("Condução", 7006)]
EVENTS = [(7, 1, 12, 30, 7000, 3, 100, 50), (10, 2, 3, 4, 7004, 4, 300, 200)]
PLAYERS = [("Zé Carlos", 7, 7, 0x000000FF), ("Goleiro", 1, 6, 0x00FF0000), ("Ênio", 10, 20, 0x0000FF00)]
BUTTONS = [("Zé Carlos", "7", 7), ("Ênio", "10", 10)]


def event(e):
    p, per, m, s, code, out, x, y = e
    return u32(p) + bytes([per, m, s]) + u32(code) + bytes([out]) + u32(x) + u32(y)


def players_block(players, count=None):
    b = i32(len(players) if count is None else count)
    for name, number, shape, colour in players:
        b += text(name, 40) + i32(number) + u32(shape) + u32(colour)
    return b


def buttons_block(buttons, count=None):
    b = i32(len(buttons) if count is None else count)
    for name, numtext, number in buttons:
        b += u32(0) + text("F18", 24) + text(name, 50) + text(numtext, 50) + i32(number)
    return b


def team(players=PLAYERS, buttons=BUTTONS):
    return players_block(players) + buttons_block(buttons)


def session(sport=0, comments="Jogo de teste\r\nSegundo tempo", actions=SOCCER, events=EVENTS,
            players=PLAYERS, buttons=BUTTONS, action_count=None, event_count=None):
    b = u32(sport) + text(comments, 2048)
    b += u32(len(actions) if action_count is None else action_count)
    for name, code in actions:
        b += text(name, 20) + u32(code)
    b += u32(len(events) if event_count is None else event_count)
    for e in events:
        b += event(e)
    return b + team(players, buttons)


def esf(events, count=None):
    return u32(len(events) if count is None else count) + b"".join(event(e) for e in events)


def write(folder, name, data):
    with open(os.path.join(CORPUS, folder, name), "wb") as f:
        f.write(data)


def main():
    shutil.rmtree(CORPUS, ignore_errors=True)
    for d in ("session", "team", "esf", "batch-args"):
        os.makedirs(os.path.join(CORPUS, d))

    example = session()
    assert len(example) == 2744
    many_players = [("Jogador %d" % i, i, 4 + i % 9, i * 0x010203) for i in range(23)]
    many_buttons = [("Jogador %d" % i, str(i), i) for i in range(12)]
    basket = [("Condução", 7006), ("Passe", 7000), ("Arremesso", 7001)]
    carry = [(5, 1, 0, 1, 7000, 3, 10, 10), (5, 1, 0, 2, 7006, 3, 20, 12), (5, 1, 0, 3, 7001, 4, 30, 14)]

    s = "session"
    write(s, "ok-example-2744.vxs", example)
    write(s, "ok-nothing.vxs", session(sport=1, comments="", actions=[], events=[], players=[], buttons=[]))
    write(s, "ok-basketball-carry-first.vxs", session(sport=3, actions=basket, events=carry))
    write(s, "ok-two-carry-codes.vxs", session(actions=[("Passe", 7006)] + SOCCER[1:]))
    write(s, "ok-capacities.vxs",
          session(sport=2, actions=[("Ação %d" % i, 6000 + i) for i in range(18)], events=EVENTS * 3,
                  players=many_players, buttons=many_buttons))
    write(s, "bad-empty.vxs", b"")
    write(s, "bad-truncated-sport.vxs", example[:3])
    write(s, "bad-truncated-comments.vxs", example[:1000])
    write(s, "bad-truncated-actions.vxs", example[:2100])
    write(s, "bad-truncated-events.vxs", example[:2290])
    write(s, "bad-truncated-last-byte.vxs", example[:-1])
    write(s, "bad-sport-4.vxs", u32(4) + example[4:])
    write(s, "bad-sport-negative.vxs", u32(0xFFFFFFFF) + example[4:])
    write(s, "bad-actions-19.vxs", session(actions=SOCCER * 2 + [("Extra", 1)]))
    write(s, "bad-actions-huge-count.vxs", session(action_count=0xFFFFFFFF))
    write(s, "bad-events-count-huge.vxs", session(event_count=0xFFFFFFFF))
    write(s, "bad-events-more-than-bytes.vxs", session(event_count=3, players=[], buttons=[]))
    write(s, "bad-roster-24.vxs", session(players=many_players + [("Extra", 99, 4, 0)]))
    write(s, "bad-roster-negative.vxs", session(players=[], buttons=[])[:-8] + i32(-1) + i32(0))
    write(s, "bad-buttons-13.vxs", session(buttons=many_buttons + [("Extra", "99", 99)]))
    write(s, "bad-buttons-negative.vxs", session(buttons=[])[:-4] + i32(-5))
    write(s, "bad-players-fewer-bytes.vxs", session(buttons=[])[:-4 - 52])
    write(s, "bad-buttons-fewer-bytes.vxs", example[:-132])
    write(s, "bad-trailing-byte.vxs", example + b"\0")
    # Files are read in pieces of 64 KB: these cross two piece boundaries inside the events,
    # one of them ending a few bytes into the second piece.
    many = [(i % 23, 1 + i % 2, i % 90, i % 60, 7000 + i % 9, 3 + i % 2, i % 331, i % 211) for i in range(7000)]
    big = session(events=many)
    assert len(big) > 2 * 65536
    write(s, "ok-crosses-pieces.vxs", big)
    write(s, "bad-cut-after-first-piece.vxs", big[:65536 + 9])

    t = "team"
    write(t, "ok-empty-8.pse", team([], []))
    write(t, "ok-three-two-428.pse", team())
    write(t, "ok-capacities.pse", team(many_players, many_buttons))
    write(t, "ok-session-tail.pst", example[-428:])
    write(t, "bad-empty.pse", b"")
    write(t, "bad-truncated-count.pse", i32(0)[:3])
    write(t, "bad-no-button-count.pse", players_block(PLAYERS))
    write(t, "bad-roster-24.pse", team(many_players + [("Extra", 99, 4, 0)], []))
    write(t, "bad-roster-negative.pse", i32(-1) + i32(0))
    write(t, "bad-roster-huge.pse", i32(0x7FFFFFFF) + i32(0))
    write(t, "bad-buttons-13.pse", team([], many_buttons + [("Extra", "99", 99)]))
    write(t, "bad-buttons-negative.pse", i32(0) + i32(-1))
    write(t, "bad-players-fewer-bytes.pse", players_block(PLAYERS, 5) + buttons_block([]))
    write(t, "bad-buttons-fewer-bytes.pse", team()[:-1])
    write(t, "bad-trailing-byte.pse", team() + b"x")

    e = "esf"
    write(e, "ok-zero-events.esf", esf([]))
    write(e, "ok-two-records.esf", esf(EVENTS))
    write(e, "ok-outcome-zero.esf", esf([(9, 1, 5, 3, 7002, 0, 165, 105)]))
    write(e, "ok-carry.esf", esf(carry))
    write(e, "ok-short-record.esf", esf(EVENTS, 3)[:-7])
    write(e, "ok-count-huge-no-data.esf", esf([], 0xFFFFFFFF))
    write(e, "bad-trailing-bytes.esf", esf(EVENTS) + b"\1\2\3")
    write(e, "bad-empty.esf", b"")
    write(e, "bad-three-bytes.esf", b"\2\0\0")
    write(e, "ok-crosses-pieces.esf", esf(many, 8000)[:-3])

    # vexto-cli batch words, NUL-separated; after a 0xFF byte, the roster's shirt numbers.
    a = "batch-args"
    def words(*w, numbers=()):
        return b"\0".join(x.encode("utf-8") for x in w) + (b"\xff" + b"".join(i32(n) for n in numbers) if numbers else b"")
    write(a, "ok-plain.args", words("jogo.vxs", "--prefix", "JOGO", "--width", "600", numbers=(7, 10)))
    write(a, "ok-folder-attack.args", words("jogo.vxs", "--prefix", "Final", "--width", "4000", "--attack", "right",
                                            "--dir", "saida/", numbers=(-2147483648, 0, 2147483647)))
    write(a, "ok-accented-19.args", words("j.vxs", "--prefix", "ÁÉÍÓÚáéíóúçÇãõâêôàü", "--width", "112"))
    write(a, "bad-parent.args", words("jogo.vxs", "--prefix", "../esc", "--width", "200", "--dir", "dentro"))
    write(a, "bad-absolute.args", words("jogo.vxs", "--prefix", "/tmp/x", "--width", "200"))
    write(a, "bad-dots.args", words("jogo.vxs", "--prefix", "..", "--width", "200"))
    write(a, "bad-long.args", words("jogo.vxs", "--prefix", "P" * 20, "--width", "200"))
    write(a, "bad-width.args", words("jogo.vxs", "--prefix", "P", "--width", "111"))
    write(a, "bad-no-prefix.args", words("jogo.vxs", "--width", "600"))


if __name__ == "__main__":
    main()
