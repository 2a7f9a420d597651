# SPDX-License-Identifier: GPL-3.0-or-later
"""Asks a Wayland compositor for an xdg-activation token, as a launcher does before it starts a
program (and hands it over in XDG_ACTIVATION_TOKEN). A few requests of the Wayland wire
protocol, written out by hand: no client library is needed for them."""

import socket
import struct

DISPLAY_ID, REGISTRY_ID, CALLBACK_ID, ACTIVATION_ID, TOKEN_ID = 1, 2, 3, 4, 5


def _string(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


def _message(obj, opcode, payload=b""):
    return struct.pack("<II", obj, ((8 + len(payload)) << 16) | opcode) + payload


def _events(sock, buffer):
    while True:
        while len(buffer) >= 8:
            obj, word = struct.unpack_from("<II", buffer)
            size = word >> 16
            if len(buffer) < size:
                break
            yield obj, word & 0xFFFF, bytes(buffer[8:size])
            del buffer[:size]
        chunk = sock.recv(65536)
        if not chunk:
            raise RuntimeError("the compositor closed the connection")
        buffer.extend(chunk)


def _read_string(payload, at):
    (length,) = struct.unpack_from("<I", payload, at)
    text = payload[at + 4:at + 4 + length - 1].decode()
    return text, at + 4 + length + (-length % 4)


def activation_token(display_path, app_id=""):
    sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    sock.settimeout(10)
    sock.connect(display_path)
    try:
        sock.sendall(_message(DISPLAY_ID, 1, struct.pack("<I", REGISTRY_ID))  # wl_display.get_registry
                     + _message(DISPLAY_ID, 0, struct.pack("<I", CALLBACK_ID)))  # wl_display.sync
        buffer = bytearray()
        events = _events(sock, buffer)
        activation = None
        for obj, opcode, payload in events:
            if obj == REGISTRY_ID and opcode == 0:  # wl_registry.global
                (name,) = struct.unpack_from("<I", payload)
                interface, at = _read_string(payload, 4)
                if interface == "xdg_activation_v1":
                    activation = name
            elif obj == CALLBACK_ID:  # the sync is done: every global was announced
                break
            elif obj == DISPLAY_ID and opcode == 0:
                raise RuntimeError("the compositor reported an error")
        if activation is None:
            raise RuntimeError("the compositor has no xdg_activation_v1")
        bind = struct.pack("<I", activation) + _string("xdg_activation_v1") + struct.pack("<II", 1, ACTIVATION_ID)
        request = _message(REGISTRY_ID, 0, bind)  # wl_registry.bind
        request += _message(ACTIVATION_ID, 1, struct.pack("<I", TOKEN_ID))  # get_activation_token
        if app_id:
            request += _message(TOKEN_ID, 1, _string(app_id))  # set_app_id
        request += _message(TOKEN_ID, 3)  # commit
        sock.sendall(request)
        for obj, opcode, payload in events:
            if obj == TOKEN_ID and opcode == 0:  # done
                return _read_string(payload, 0)[0]
            if obj == DISPLAY_ID and opcode == 0:
                raise RuntimeError("the compositor reported an error")
    finally:
        sock.close()
