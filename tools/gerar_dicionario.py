"""Writes the dictionary word files and the phrase files into the program folder.

Word files come from Debian's word lists: small-letter words of the European-Portuguese list
into the general lists, capitalised words into the names lists, each split by first letter
(accent removed) and length; the "br" lists hold the Brazilian words the European list lacks.
The "Ext" lists are the user's and are never written. Phrase files are split by the length of
their first word. File names and prefixes come from the built-in text catalogues.
"""
import argparse
import os
import sys
import tempfile

COMPRIMENTO_MAXIMO = 30
FICHEIROS_FRASES = 10

# The same fold as the program's remover_acentos.
COM_ACENTO = "ÁÀÃÄÂÅáàãäâåÊÉÈËêéèëÍÌÏíìïÓÒÖÕóòöõÚÙÜÛúùüûÇç"
SEM_ACENTO = "AAAAAAaaaaaaEEEEeeeeIIIiiiOOOOooooUUUUuuuuCc"
TIRAR_ACENTO = str.maketrans(COM_ACENTO, SEM_ACENTO)


def ler_catalogo(caminho):
    """name -> value of a built-in text catalogue (name TAB size TAB value)."""
    valores = {}
    with open(caminho, encoding="utf-8") as f:
        for linha in f:
            linha = linha.rstrip("\n")
            if not linha or linha.startswith("#"):
                continue
            nome, _, valor = linha.split("\t", 2)
            valores[nome] = valor.replace("\\s", " ").replace("\\t", "\t")
    return valores


def ler_palavras(caminho):
    with open(caminho, encoding="utf-8") as f:
        return [p for p in (linha.strip() for linha in f) if p]


def gravar(caminho, linhas):
    """Whole file in Windows-1252 with CR LF, replaced atomically."""
    dados = "".join(linha + "\r\n" for linha in linhas).encode("cp1252")
    pasta = os.path.dirname(caminho)
    descritor, temporario = tempfile.mkstemp(dir=pasta, prefix=".gerar_dicionario_")
    with os.fdopen(descritor, "wb") as f:
        f.write(dados)
    os.replace(temporario, caminho)


def dividir(palavras, alfabeto, nome_prefixo, prefixo_tipo):
    """list name -> words, for the words the loader can reach (letter in the alphabet,
    length 1 to 30, every character held by Windows-1252)."""
    listas = {}
    for p in palavras:
        if len(p) > COMPRIMENTO_MAXIMO:
            continue
        try:
            p.encode("cp1252")
        except UnicodeEncodeError:
            continue
        letra = p[0].translate(TIRAR_ACENTO)
        if letra not in alfabeto:
            continue
        if p[0].isupper():
            nome = f"{nome_prefixo}{prefixo_tipo}{letra}-{len(p):02d}"
        else:
            nome = f"{prefixo_tipo}{letra.lower()}-{len(p):02d}"
        listas.setdefault(nome, []).append(p)
    return listas


def frases_por_comprimento(caminho, palavras_por_frase):
    por_n = {n: [] for n in range(1, FICHEIROS_FRASES + 1)}
    with open(caminho, encoding="utf-8") as f:
        for numero, linha in enumerate(f, 1):
            linha = linha.strip()
            if not linha or linha.startswith("#"):
                continue
            palavras = linha.split(" ")
            if len(palavras) != palavras_por_frase or len(palavras[0]) > FICHEIROS_FRASES:
                sys.exit(f"{caminho}:{numero}: expected {palavras_por_frase} words, "
                         f"the first of at most {FICHEIROS_FRASES} characters: {linha}")
            por_n[len(palavras[0])].append(linha)
    return por_n


def main():
    a = argparse.ArgumentParser(description=__doc__)
    a.add_argument("--textos", required=True, help="resources/textos/dicionario.tsv")
    a.add_argument("--textos-regras", required=True, help="resources/textos/regras.tsv")
    a.add_argument("--portugues", required=True)
    a.add_argument("--brasileiro", required=True)
    a.add_argument("--frases-duas", required=True)
    a.add_argument("--frases-tres", required=True)
    a.add_argument("--destino", required=True)
    a.add_argument("--marca", required=True, help="file touched when everything was written")
    args = a.parse_args()

    t = ler_catalogo(args.textos)
    extensao = ler_catalogo(args.textos_regras)["txt_extensao_lista"]
    alfabeto = "'" + t["txt_dic_letras_a"] + t["txt_dic_letras_b"]
    prefixo = t["txt_dic_prefixo"]
    os.makedirs(args.destino, exist_ok=True)

    europeu = ler_palavras(args.portugues)
    conhecidas = set(europeu)
    brasileiro = [p for p in ler_palavras(args.brasileiro) if p not in conhecidas]
    listas = dividir(europeu, alfabeto, t["txt_dic_nome"], "")
    listas.update(dividir(brasileiro, alfabeto, t["txt_dic_nome"], t["txt_dic_br"]))
    for nome, palavras in listas.items():
        gravar(os.path.join(args.destino, prefixo + nome + extensao),
               sorted(set(palavras), key=lambda p: (p.lower(), p)))

    for caminho, palavras, chave in ((args.frases_duas, 2, "txt_prefixo_bigramas"),
                                     (args.frases_tres, 3, "txt_prefixo_trigramas")):
        for n, frases in frases_por_comprimento(caminho, palavras).items():
            gravar(os.path.join(args.destino, f"{t[chave]}{n}{extensao}"), frases)

    with open(args.marca, "w", encoding="utf-8") as f:
        f.write(f"{len(listas)} word files\n")


if __name__ == "__main__":
    main()
