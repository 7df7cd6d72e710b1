#!/usr/bin/env python3
"""Writes small stored (uncompressed) RAR archives for the tests, from the published layouts of
RAR 4 (blocks with a CRC16 of their header) and RAR 5 (headers with a CRC32 and variable-length
integers). Debian has no RAR writer, so the archives under tests/fixtures/services come from here:

    tools/gerar_rar.py tests/fixtures/services

Each entry is (name, bytes); a name with characters outside ASCII is stored in RAR 4 with the
Unicode name flag and the encoded wide name after the plain one."""
import struct
import sys
import zlib
from pathlib import Path

# 2026-01-02 03:04:06 as a DOS date and time.
HORA_DOS = ((2026 - 1980) << 25) | (1 << 21) | (2 << 16) | (3 << 11) | (4 << 5) | (6 // 2)
HORA_UNIX = 1767323046

# ---- RAR 4 -----------------------------------------------------------------------------------

MARCA_RAR4 = b"Rar!\x1a\x07\x00"
MHD_SOLID = 0x0008
LHD_SOLID = 0x0010
LHD_UNICODE = 0x0200
LONG_BLOCK = 0x8000


def bloco_rar4(tipo, flags, corpo):
    """A block: CRC16 (low half of the CRC32 of what follows it), type, flags, size, body."""
    cabeca = struct.pack("<BHH", tipo, flags, 7 + len(corpo)) + corpo
    return struct.pack("<H", zlib.crc32(cabeca) & 0xFFFF) + cabeca


def nome_unicode_rar4(nome):
    """Plain name (ASCII, '_' for the rest), NUL, then the wide name: a high byte, and per four
    characters one flag byte (2 = both bytes follow) and the characters' low and high bytes."""
    simples = "".join(c if ord(c) < 0x80 else "_" for c in nome).encode("ascii")
    largo = bytearray([0])
    for i in range(0, len(nome), 4):
        grupo = nome[i:i + 4]
        flags = 0
        for j in range(4):
            flags = (flags << 2) | (2 if j < len(grupo) else 0)
        largo.append(flags)
        for c in grupo:
            assert ord(c) <= 0xFFFF
            largo += struct.pack("<H", ord(c))
    return simples + b"\0" + bytes(largo)


def entrada_rar4(nome, dados, solida):
    flags = LONG_BLOCK
    if solida:
        flags |= LHD_SOLID
    if nome.isascii():
        campo_nome = nome.encode("ascii")
    else:
        flags |= LHD_UNICODE
        campo_nome = nome_unicode_rar4(nome)
    corpo = struct.pack(
        "<IIBIIBBHI",
        len(dados),  # packed size
        len(dados),  # unpacked size
        2,  # host: Win32
        zlib.crc32(dados),
        HORA_DOS,
        29,  # version needed: 2.9
        0x30,  # method: store
        len(campo_nome),
        0x20,  # attributes: archive
    ) + campo_nome
    return bloco_rar4(0x74, flags, corpo) + dados


def rar4(entradas, solida=False):
    saida = bytearray(MARCA_RAR4)
    saida += bloco_rar4(0x73, MHD_SOLID if solida else 0, struct.pack("<HI", 0, 0))
    for i, (nome, dados) in enumerate(entradas):
        # In a solid archive every file after the first continues the one before it.
        saida += entrada_rar4(nome, dados, solida and i > 0)
    saida += bloco_rar4(0x7B, 0x4000, b"")
    return bytes(saida)


# ---- RAR 5 -----------------------------------------------------------------------------------

MARCA_RAR5 = b"Rar!\x1a\x07\x01\x00"


def vint(n):
    """Seven bits per byte, low first, the top bit set on every byte but the last."""
    saida = bytearray()
    while True:
        b = n & 0x7F
        n >>= 7
        if n:
            saida.append(b | 0x80)
        else:
            saida.append(b)
            return bytes(saida)


def cabecalho_rar5(tipo, flags, campos, tamanho_dados=None, extra=b""):
    """CRC32 of the rest, size of what follows the size field, type, flags, extra area size,
    data size, the type's fields, then the extra area."""
    if extra:
        flags |= 0x0001
    if tamanho_dados is not None:
        flags |= 0x0002
    resto = vint(tipo) + vint(flags)
    if extra:
        resto += vint(len(extra))
    if tamanho_dados is not None:
        resto += vint(tamanho_dados)
    resto += campos + extra
    corpo = vint(len(resto)) + resto
    return struct.pack("<I", zlib.crc32(corpo)) + corpo


def registo_cifra_rar5():
    """An extra-area record of type 1 (file encryption): AES-256 (version 0), no check value,
    KDF count 15, then a 16-byte salt and a 16-byte IV. Only the header says the data are
    enciphered: the tests need no key."""
    campos = vint(1) + vint(0) + vint(0) + bytes([15]) + bytes(range(16)) + bytes(range(16, 32))
    return vint(len(campos)) + campos


def entrada_rar5(nome, dados, cifrada=False):
    nome_utf8 = nome.encode("utf-8")
    compressao = 0  # version 0, method 0 (store); stored files never continue a solid stream
    campos = (
        vint(0x0002 | 0x0004)  # file flags: time and CRC32 present
        + vint(len(dados))
        + vint(0x20)  # attributes: archive
        + struct.pack("<II", HORA_UNIX, zlib.crc32(dados))
        + vint(compressao)
        + vint(0)  # host: Windows
        + vint(len(nome_utf8))
        + nome_utf8
    )
    extra = registo_cifra_rar5() if cifrada else b""
    return cabecalho_rar5(2, 0, campos, len(dados), extra) + dados


def rar5(entradas, solida=False, cifradas=()):
    saida = bytearray(MARCA_RAR5)
    saida += cabecalho_rar5(1, 0, vint(0x0004 if solida else 0))
    for nome, dados in entradas:
        saida += entrada_rar5(nome, dados, nome in cifradas)
    saida += cabecalho_rar5(5, 0, vint(0))
    return bytes(saida)


# ---- The fixtures ----------------------------------------------------------------------------


def srt(frase, codificacao="utf-8"):
    """Five SubRip entries whose text names `frase`."""
    partes = []
    for i in range(1, 6):
        partes.append(f"{i}\r\n00:00:0{i},000 --> 00:00:0{i},900\r\n{frase} {i}.\r\n\r\n")
    return "".join(partes).encode(codificacao)


def sub(frase):
    """Five MicroDVD entries whose text names `frase`."""
    return "".join(f"{{{i * 25}}}{{{i * 25 + 20}}}{frase} {i}.\r\n" for i in range(1, 6)).encode(
        "cp1252")


FIXTURES = {
    "rar4_uma.rar": rar4([("legendas\\filme.srt", srt("Uma só legenda"))]),
    "rar4_varias.rar": rar4([
        ("leia-me.txt", b"nada\r\n"),
        ("primeira.srt", srt("Primeira legenda")),
        ("pasta\\Coração.SRT", srt("Legenda do coração", "cp1252")),
        ("pasta\\filme.sub", sub("Legenda em MicroDVD")),
    ]),
    "rar4_solida.rar": rar4([
        ("primeira.srt", srt("Primeira da sólida")),
        ("segunda.srt", srt("Segunda da sólida")),
    ], solida=True),
    "rar5_uma.rar": rar5([("filme.srt", srt("Uma só em RAR 5"))]),
    "rar5_varias.rar": rar5([
        ("leia-me.txt", b"nada\r\n"),
        ("episódio 1.srt", srt("Primeiro episódio")),
        ("pasta/episódio 2.srt", srt("Segundo episódio")),
    ]),
    "rar5_solida.rar": rar5([
        ("primeira.srt", srt("Primeira da sólida 5")),
        ("segunda.srt", srt("Segunda da sólida 5")),
    ], solida=True),
    # The second entry's header marks it enciphered; its 32 bytes stand for AES blocks.
    "rar5_cifrada.rar": rar5([
        ("aberta.srt", srt("Legenda aberta")),
        ("fechada.srt", bytes((i * 37 + 11) % 256 for i in range(32))),
    ], cifradas=("fechada.srt",)),
}


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: gerar_rar.py <folder>")
    pasta = Path(sys.argv[1])
    for nome, dados in FIXTURES.items():
        (pasta / nome).write_bytes(dados)


if __name__ == "__main__":
    main()
