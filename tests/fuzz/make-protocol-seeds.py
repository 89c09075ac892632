#!/usr/bin/env python3
"""Writes the seed inputs of the protocol fuzz targets into corpus/<target>: valid drive
replies as the drives send them, each after the target's first byte (0: the stream ends
with the total time-out, 1: with the response time-out)."""
import os

STX, ETX, CR, DLE, ACK, NAK, EOT = 0x02, 0x03, 0x0D, 0x10, 0x06, 0x15, 0x04
HEX = "0123456789ABCDEF"


def ascii_frame(body):
    total = ord(":") + sum(body.encode())
    return bytes([STX]) + body.encode() + b":" + HEX[total & 15].encode() + bytes([ETX])


def ascii_reply(node, value):
    return ascii_frame("%02X#RPL%s" % (node, value))


def kest_frame(body):
    check = (-sum(body.encode())) & 0xFF
    return b":" + body.encode() + ("%02X" % check).encode() + bytes([CR])


def df1_slave(data):
    frame = bytearray([DLE, STX])
    for b in data:
        frame.append(b)
        if b == DLE:
            frame.append(DLE)
    frame += bytes([DLE, ETX, (-sum(data)) & 0xFF])
    return bytes(frame)


def pccc_reply(sts, payload, ext=0):
    head = bytes([0x00, 0x01, 0x4F, sts, 0x34, 0x12])
    return head + (bytes([len(payload)]) + payload if sts == 0 else bytes([ext]))


seeds = {
    "fuzz_ascii_reply": [
        bytes([ACK]), bytes([0x1F]), bytes([0x1D]), bytes([NAK]),
        ascii_reply(1, "310"), ascii_reply(1, "-1250"), ascii_reply(1, "3F800000"),
        ascii_frame("01#BSY"), ascii_frame("01#TOK"), ascii_reply(1, "12") + ascii_reply(1, "13"),
    ],
    "fuzz_solt_reply": [
        bytes([ACK]), bytes([0x0F]), bytes([0x1E]), ascii_reply(2, "100"), ascii_frame("02#TOK"),
    ],
    "fuzz_kest_reply": [
        kest_frame("010010"), kest_frame("01001012345678"), kest_frame("01801003"),
        kest_frame("0100101") + kest_frame("010010"),
    ],
    "fuzz_df1_pccc": [
        bytes([DLE, ACK]), bytes([DLE, EOT]), bytes([DLE, NAK]),
        df1_slave(pccc_reply(0, b"\x01\x02\x10\x04")) + bytes([DLE, EOT]),
        df1_slave(pccc_reply(0x10, b"")), df1_slave(pccc_reply(0xF0, b"", 0x07)),
        df1_slave(pccc_reply(0, bytes(range(64)))),
    ],
}

here = os.path.dirname(os.path.abspath(__file__))
for target, inputs in seeds.items():
    folder = os.path.join(here, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    for i, data in enumerate(inputs):
        for end in (0, 1):
            with open(os.path.join(folder, "seed-%02d-%d" % (i, end)), "wb") as f:
                f.write(bytes([end]) + data)
