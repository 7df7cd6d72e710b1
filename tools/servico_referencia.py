#!/usr/bin/env python3
"""Reference service of the update check and of spoken playback, for tests and local use.

    python3 tools/servico_referencia.py --porta 8080

then point the program's service address at http://127.0.0.1:8080/servico?versao= .

/servico?versao=V               "ok" when V is the published version, else the newer-version
                                answer (the query may carry actual=P to publish P instead)
/servico?versao=V&ouvir_texto=T the text T spoken by espeak-ng's European Portuguese voice (WAV)
/teste/404, /teste/500          that status
/teste/ciclo                    a redirect to itself, forever
/teste/lento?segundos=S         answers "ok" after S seconds (default 10)
/teste/grande?bytes=N           a body of N bytes (default 32 MiB)
/teste/malformado               bytes that are neither a known answer nor valid UTF-8

With --porta 0 a free port is chosen; the first line on standard output is "PORTA <n>".
"""
import argparse
import subprocess
import sys
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit

RESPOSTA_ACTUAL = "ok"
RESPOSTA_NOVA = "nova"  # the program's txt_versao_nova
PARAMETRO_TEXTO = "ouvir_texto"  # the program's txt_parametro_texto, without "&" and "="
TEXTO_MAX = 2000


def wav_com_tamanhos(wav):
    """espeak-ng writes a stream to standard output with placeholder sizes: fill in the real ones."""
    dados = wav.find(b"data", 12)
    if not wav.startswith(b"RIFF") or dados < 0:
        return wav
    corpo = bytearray(wav)
    corpo[4:8] = (len(wav) - 8).to_bytes(4, "little")
    corpo[dados + 4:dados + 8] = (len(wav) - dados - 8).to_bytes(4, "little")
    return bytes(corpo)


class Servico(BaseHTTPRequestHandler):
    versao_publicada = "1.0 Beta 44"

    def log_message(self, formato, *args):
        pass

    def responder(self, estado, corpo=b"", tipo="text/plain; charset=utf-8", extra=None):
        self.send_response(estado)
        self.send_header("Content-Type", tipo)
        self.send_header("Content-Length", str(len(corpo)))
        for nome, valor in (extra or {}).items():
            self.send_header(nome, valor)
        self.end_headers()
        if corpo:
            try:
                self.wfile.write(corpo)
            except (BrokenPipeError, ConnectionResetError):
                pass

    def do_GET(self):
        partes = urlsplit(self.path)
        consulta = parse_qs(partes.query, keep_blank_values=True)
        rotas = {
            "/servico": self.servico,
            "/teste/404": lambda c: self.responder(404, b"nao encontrado"),
            "/teste/500": lambda c: self.responder(500, b"erro interno"),
            "/teste/ciclo": lambda c: self.responder(302, extra={"Location": self.path}),
            "/teste/lento": self.lento,
            "/teste/grande": self.grande,
            "/teste/malformado": lambda c: self.responder(
                200, b"\xff\xfe<b>resposta\x00inesperada</b>\r\n" + b"x" * 500),
        }
        rota = rotas.get(partes.path)
        if rota is None:
            self.responder(404, b"nao encontrado")
        else:
            rota(consulta)

    def servico(self, consulta):
        versao = consulta.get("versao", [""])[0]
        if PARAMETRO_TEXTO in consulta:
            self.falar(consulta[PARAMETRO_TEXTO][0])
            return
        publicada = consulta.get("actual", [self.versao_publicada])[0]
        resposta = RESPOSTA_ACTUAL if versao == publicada else RESPOSTA_NOVA
        self.responder(200, (resposta + "\r\n").encode())

    def falar(self, texto):
        if not texto.strip() or len(texto) > TEXTO_MAX:
            self.responder(400, b"texto em falta ou demasiado longo")
            return
        # The text goes on standard input: never an argument that could read as an option.
        try:
            fala = subprocess.run(["espeak-ng", "-v", "pt", "--stdout"], input=texto.encode(),
                                  capture_output=True, timeout=60, check=True)
        except (OSError, subprocess.SubprocessError):
            self.responder(503, b"sintese de voz indisponivel")
            return
        self.responder(200, wav_com_tamanhos(fala.stdout), "audio/wav")

    def lento(self, consulta):
        time.sleep(float(consulta.get("segundos", ["10"])[0]))
        self.responder(200, b"ok")

    def grande(self, consulta):
        bytes_ = int(consulta.get("bytes", [str(32 * 1024 * 1024)])[0])
        self.responder(200, b"a" * bytes_)


def main():
    argumentos = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    argumentos.add_argument("--porta", type=int, default=8080)
    argumentos.add_argument("--versao", default=Servico.versao_publicada,
                            help="the published version (default: the program's own)")
    a = argumentos.parse_args()
    Servico.versao_publicada = a.versao
    servidor = ThreadingHTTPServer(("127.0.0.1", a.porta), Servico)
    servidor.daemon_threads = True
    print(f"PORTA {servidor.server_address[1]}", flush=True)
    try:
        servidor.serve_forever()
    except KeyboardInterrupt:
        pass
    servidor.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
