#!/usr/bin/env python3
"""Writes the about box's pictures and music: a 274x54 logo and two 76x41 badges as GIFs, drawn
from shapes and a small bitmap font, and a short looping XM tracker module with synthesized
samples. The output is the same, byte for byte, on every run.

Use: gerar_acerca.py [FOLDER]   (default: resources/acerca beside this script's repository)
"""
import os
import struct
import sys

# ---- 5x7 bitmap font: capitals, digits and a few signs --------------------------------------
FONTE = {
    'A': ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    'B': ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    'C': ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    'D': ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    'E': ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    'F': ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    'G': ["01111", "10000", "10000", "10011", "10001", "10001", "01111"],
    'I': ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    'L': ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    'M': ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    'N': ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    'O': ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    'P': ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    'R': ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    'S': ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    'T': ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    'U': ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    'V': ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    'X': ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    ' ': ["00000"] * 7,
}

# Palette: index -> (r, g, b); 16 entries (GIF wants a power of two).
PALETA = [
    (0, 0, 0), (255, 255, 255), (16, 40, 88), (28, 64, 128), (44, 92, 168), (255, 196, 40),
    (230, 120, 20), (200, 40, 40), (60, 150, 80), (190, 200, 215), (110, 120, 140),
    (12, 24, 56), (250, 235, 180), (0, 0, 0), (0, 0, 0), (0, 0, 0),
]
PRETO, BRANCO, AZUL_ESCURO, AZUL, AZUL_CLARO, AMARELO, LARANJA, VERMELHO, VERDE, CINZA_CLARO, \
    CINZA, AZUL_NOITE, CREME = range(13)


class Tela:
    def __init__(self, largura, altura, fundo):
        self.largura, self.altura = largura, altura
        self.px = [[fundo] * largura for _ in range(altura)]

    def ponto(self, x, y, cor):
        if 0 <= x < self.largura and 0 <= y < self.altura:
            self.px[y][x] = cor

    def rectangulo(self, x0, y0, x1, y1, cor, raio=0):
        for y in range(y0, y1):
            for x in range(x0, x1):
                # Rounded corners: leave out the points outside the corner circles.
                cx = x0 + raio if x < x0 + raio else (x1 - 1 - raio if x > x1 - 1 - raio else x)
                cy = y0 + raio if y < y0 + raio else (y1 - 1 - raio if y > y1 - 1 - raio else y)
                if (x - cx) ** 2 + (y - cy) ** 2 <= raio * raio:
                    self.ponto(x, y, cor)

    def texto(self, x, y, texto, cor, escala=1):
        for letra in texto:
            if letra == 'Ê':  # E with a circumflex drawn above the letter box
                letra = 'E'
                for dx, dy in ((1, -2), (2, -3), (3, -2)):
                    for ey in range(escala):
                        for ex in range(escala):
                            self.ponto(x + dx * escala + ex, y + dy * escala + ey, cor)
            for linha, bits in enumerate(FONTE[letra]):
                for coluna, bit in enumerate(bits):
                    if bit == '1':
                        for dy in range(escala):
                            for dx in range(escala):
                                self.ponto(x + coluna * escala + dx, y + linha * escala + dy, cor)
            x += 6 * escala

    @staticmethod
    def largura_texto(texto, escala=1):
        return len(texto) * 6 * escala - escala


def lzw_gif(indices, tamanho_minimo):
    """GIF's variable-width LZW, with a clear code at the start and whenever the table fills."""
    limpar = 1 << tamanho_minimo
    fim = limpar + 1
    saida = bytearray()
    acumulado, n_bits = 0, 0

    def emitir(codigo, largura):
        nonlocal acumulado, n_bits
        acumulado |= codigo << n_bits
        n_bits += largura
        while n_bits >= 8:
            saida.append(acumulado & 0xFF)
            acumulado >>= 8
            n_bits -= 8

    def nova_tabela():
        return {(i,): i for i in range(limpar)}

    tabela = nova_tabela()
    proximo = fim + 1
    largura = tamanho_minimo + 1
    emitir(limpar, largura)
    actual = ()
    for i in indices:
        candidato = actual + (i,)
        if candidato in tabela:
            actual = candidato
            continue
        emitir(tabela[actual], largura)
        if proximo < 4096:
            tabela[candidato] = proximo
            proximo += 1
            if proximo > (1 << largura) and largura < 12:
                largura += 1
        else:
            emitir(limpar, largura)
            tabela = nova_tabela()
            proximo = fim + 1
            largura = tamanho_minimo + 1
        actual = (i,)
    if actual:
        emitir(tabela[actual], largura)
    emitir(fim, largura)
    if n_bits:
        saida.append(acumulado & 0xFF)
    return bytes(saida)


def gravar_gif(caminho, tela):
    tamanho_minimo = 4
    dados = lzw_gif([c for linha in tela.px for c in linha], tamanho_minimo)
    with open(caminho, 'wb') as f:
        f.write(b'GIF89a')
        f.write(struct.pack('<HHBBB', tela.largura, tela.altura, 0xF3, 0, 0))
        for r, g, b in PALETA:
            f.write(bytes((r, g, b)))
        f.write(b',' + struct.pack('<HHHHB', 0, 0, tela.largura, tela.altura, 0))
        f.write(bytes((tamanho_minimo,)))
        for i in range(0, len(dados), 255):
            bloco = dados[i:i + 255]
            f.write(bytes((len(bloco),)) + bloco)
        f.write(b'\x00;')


def logotipo():
    t = Tela(274, 54, AZUL_NOITE)
    for y in range(54):  # a banded sky from dark to lighter blue
        cor = (AZUL_NOITE, AZUL_ESCURO, AZUL, AZUL_CLARO)[min(3, y * 4 // 54)]
        for x in range(274):
            t.ponto(x, y, cor)
    # A subtitle bar: two light lines on a dark rounded panel, left of the name.
    t.rectangulo(8, 10, 62, 44, AZUL_NOITE, raio=6)
    t.rectangulo(14, 18, 56, 24, CREME, raio=2)
    t.rectangulo(20, 30, 50, 36, CREME, raio=2)
    t.rectangulo(50, 40, 56, 46, AMARELO, raio=2)
    t.texto(74, 9, 'VENDROLIX', BRANCO, escala=3)
    t.texto(74, 37, 'LEGENDAS EM PORTUGUÊS', AMARELO, escala=1)
    return t


def insignia(palavra, cor):
    t = Tela(76, 41, PRETO)
    t.rectangulo(0, 0, 76, 41, CINZA, raio=8)
    t.rectangulo(2, 2, 74, 39, cor, raio=7)
    escala = 2
    x = (76 - Tela.largura_texto(palavra, escala)) // 2
    t.texto(x, (41 - 7 * escala) // 2, palavra, BRANCO, escala)
    return t


# ---- XM module ------------------------------------------------------------------------------
def c_delta(amostras):
    """Signed 8-bit samples as XM stores them: each byte the difference from the previous."""
    saida, anterior = bytearray(), 0
    for a in amostras:
        saida.append((a - anterior) & 0xFF)
        anterior = a
    return bytes(saida)


def onda(forma, periodo=32, amplitude=48):
    if forma == 'quadrada':
        return [amplitude if i < periodo // 2 else -amplitude for i in range(periodo)]
    if forma == 'triangular':
        return [int(amplitude * (1 - 4 * abs(i / periodo - 0.5))) for i in range(periodo)]
    if forma == 'dente':
        return [int(amplitude * (2 * i / periodo - 1)) for i in range(periodo)]
    raise ValueError(forma)


def ruido(n, semente=12345):
    amostras, x = [], semente
    for i in range(n):
        x = (1103515245 * x + 12345) & 0x7FFFFFFF
        envolvente = (n - i) / n
        amostras.append(int(((x >> 16) % 127 - 63) * envolvente))
    return amostras


def instrumento(nome, amostras, ciclo, volume, envolvente):
    cabecalho = struct.pack('<I', 263) + nome.encode('ascii').ljust(22, b'\0') + b'\0'
    cabecalho += struct.pack('<HI', 1, 40) + bytes(96)
    pontos = bytearray()
    for x, y in envolvente:
        pontos += struct.pack('<HH', x, y)
    cabecalho += bytes(pontos).ljust(48, b'\0') + bytes(48)
    cabecalho += bytes((len(envolvente), 0, 0, 0, 0, 0, 0, 0, 1 if envolvente else 0, 0, 0, 0, 0, 0))
    cabecalho += struct.pack('<H', 256) + bytes(22)
    assert len(cabecalho) == 263
    tipo = 1 if ciclo else 0
    amostra = struct.pack('<IIIBbBBbB', len(amostras), 0, len(amostras) if ciclo else 0, volume,
                          0, tipo, 128, 0, 0) + nome.encode('ascii').ljust(22, b'\0')
    assert len(amostra) == 40
    return cabecalho + amostra + c_delta(amostras)


NOTAS = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}


def nota(texto):
    """'C-4', 'F#3' -> XM note number (C-0 = 1)."""
    return 1 + NOTAS[texto[0]] + (1 if texto[1] == '#' else 0) + 12 * int(texto[2])


def padrao(linhas, canais):
    """`canais`: one dict per channel, row -> (note text or 'off', instrument)."""
    dados = bytearray()
    for linha in range(linhas):
        for canal in canais:
            celula = canal.get(linha)
            if celula is None:
                dados.append(0x80)
            elif celula[0] == 'off':
                dados += bytes((0x81, 97))
            else:
                dados += bytes((0x83, nota(celula[0]), celula[1]))
    return struct.pack('<IBHH', 9, 0, linhas, len(dados)) + bytes(dados)


def seq(notas, passo, instr):
    return {i * passo: (n, instr) for i, n in enumerate(notas) if n}


def modulo():
    linhas = 32
    melodias = [
        ['E-5', 'G-5', 'A-5', 'G-5', 'E-5', 'D-5', 'C-5', 'D-5'],
        ['E-5', 'E-5', 'G-5', 'C-6', 'B-5', 'G-5', 'A-5', None],
        ['C-5', 'D-5', 'E-5', 'G-5', 'A-5', 'G-5', 'E-5', 'D-5'],
        ['C-5', 'E-5', 'D-5', 'B-4', 'C-5', None, 'C-5', None],
    ]
    baixos = [
        ['C-3', 'C-3', 'A-2', 'A-2', 'F-2', 'F-2', 'G-2', 'G-2'],
        ['C-3', 'C-3', 'E-3', 'E-3', 'F-2', 'F-2', 'G-2', 'G-2'],
        ['A-2', 'A-2', 'E-2', 'E-2', 'F-2', 'F-2', 'G-2', 'G-2'],
        ['F-2', 'F-2', 'G-2', 'G-2', 'C-3', 'C-3', 'C-3', None],
    ]
    acordes = [['C-4', 'E-4', 'G-4', 'E-4'] * 4, ['A-3', 'C-4', 'E-4', 'C-4'] * 4,
               ['F-3', 'A-3', 'C-4', 'A-3'] * 4, ['G-3', 'B-3', 'D-4', 'B-3'] * 4]
    bateria = {i: ('C-5', 4) for i in range(0, linhas, 4)}
    padroes = []
    for k in range(4):
        padroes.append(padrao(linhas, [
            seq(melodias[k], 4, 1),
            seq(baixos[k], 4, 2),
            seq(acordes[k], 2, 3),
            bateria,
        ]))
    ordem = [0, 1, 2, 3]
    cabecalho = b'Extended Module: ' + b'Vendrolix'.ljust(20, b'\0') + b'\x1a'
    cabecalho += b'gerar_acerca.py'.ljust(20, b'\0') + struct.pack('<H', 0x0104)
    cabecalho += struct.pack('<IHHHHHHHH', 276, len(ordem), 0, 4, len(padroes), 4, 1, 6, 125)
    cabecalho += bytes(ordem).ljust(256, b'\0')
    decaimento = [(0, 64), (12, 44), (48, 16), (96, 0)]
    instrumentos = [
        instrumento('melodia', onda('quadrada', amplitude=40), True, 40, decaimento),
        instrumento('baixo', onda('triangular', amplitude=60), True, 56, decaimento),
        instrumento('acordes', onda('dente', amplitude=30), True, 24, [(0, 64), (8, 20), (24, 0)]),
        instrumento('tambor', ruido(1800), False, 36, []),
    ]
    return cabecalho + b''.join(padroes) + b''.join(instrumentos)


def main():
    raiz = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    pasta = sys.argv[1] if len(sys.argv) > 1 else os.path.join(raiz, 'resources', 'acerca')
    os.makedirs(pasta, exist_ok=True)
    gravar_gif(os.path.join(pasta, 'logo.gif'), logotipo())
    gravar_gif(os.path.join(pasta, 'alfa.gif'), insignia('ALFA', VERDE))
    gravar_gif(os.path.join(pasta, 'beta.gif'), insignia('BETA', LARANJA))
    with open(os.path.join(pasta, 'musica.xm'), 'wb') as f:
        f.write(modulo())


if __name__ == '__main__':
    main()
