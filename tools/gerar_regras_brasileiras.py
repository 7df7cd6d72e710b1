#!/usr/bin/env python3
"""Appends to regras_palavras_brasileiras.tsv the everyday vocabulary of vocabulario_brasileiro.py
(its words that are also European in another sense go to regras_pode_ser_br.tsv) and the rows
that follow a pattern:

- the Brazilian accent variants of European words: before "m" or "n" European Portuguese
  writes an open "ó"/"é" (económico, género, António) where Brazil writes "ô"/"ê" (econômico,
  gênero, Antônio). A variant is kept when the Brazilian dictionary knows it and the European
  one does not;
- the Brazilian progressive, estar/ficar/andar/continuar + gerund ("está vindo"), where
  European Portuguese writes the auxiliary + "a" + infinitive ("está a vir");
- "precisar" + infinitive without "de" ("precisa ver", European "precisa de ver"), where the
  form cannot be the adjective "preciso" ("é preciso ver" is European);
- a pronoun after "estar" without a hyphen ("está me ouvindo", European "está-me a ouvir");
- "ele", "ela" as the object of an infinitive ("levar ele", European "levá-lo");
- the Brazilian spelling before the 2009 reform, which Portugal never wrote: the diaeresis
  ("freqüente"), the accented open diphthong before the last syllable ("idéia"), "vôo" and
  "lêem"; and a circumflex where Portugal writes an acute accent ("pôster"), cut to the words
  whose family Debian's translation catalogs use (tools/dados/frequencias_catalogos.tsv, written
  by tools/contar_palavras_brasileiras.py);
- spellings where Brazil drops a "c" or "p" that European Portuguese writes (contato/contacto,
  artefato/artefacto): a word of the Brazilian word list that the European list lacks, whose
  counterpart only the European list holds. The other way round (recepção/receção) the
  Brazilian form is the European spelling before 1990, which European text may still write;
- spellings of whole families where Brazil writes other letters: "registro"/"registo",
  "úmido"/"húmido", "joalheria"/"joalharia" (CORRESPONDENCIAS);
- a pronoun that opens the sentence ("Me dá", "Te amo"): European Portuguese puts it after the
  verb ("Dá-me", "Amo-te"). These rows keep their capital, so they match only at the start of
  a sentence, where no European word may call the pronoun before the verb;
- the software senses of "salvar" (save), "excluir" (delete) and "arquivo" (file), each with
  an object or a verb that leaves only that sense ("salvar a sessão", "ler o arquivo"):
  European Portuguese saves with "guardar", deletes with "eliminar" and keeps files in
  "ficheiros", while its "salvar" rescues, its "excluir" leaves out and its "arquivo" is an
  archive.

The verbs are the dictionary's infinitives that the project's other rule tables use (the
vocabulary of subtitles), with the verbs of the gerund table."""
import bisect
import glob
import os
import re
from gerar_regras_gerundio import VERBOS_ESTAR, gerundio
from palavras_frequentes import PALAVRAS
from regras_comum import (PASTA_TABELAS, dicionario, escrever_com_manuais, ler_manuais,
                          lista_palavras_pt)
from vocabulario_brasileiro import (ARTIGO, CERTAS, DETERMINANTES_NOME, EUROPEIAS_FORA_DO_HUNSPELL,
                                    MAQUINAS, NOMES_COM_DETERMINANTE, PODE_SER, POSSESSIVOS,
                                    POSSUIDOS, pares)

TIPO = "txt_tipo_palavra_brasileira"
TIPO_PODE_SER = "txt_tipo_pode_ser_br"
# Open vowel before m/n and a vowel, in the last three syllables.
PADRAO = re.compile(r"([óé])([mn][aeiouáéíóú])")
TROCA = {"ó": "ô", "é": "ê"}

# Auxiliary of the Brazilian progressive -> its European form.
AUXILIARES = {
    "estou": "estou", "estás": "estás", "está": "está", "estamos": "estamos", "estão": "estão",
    "estava": "estava", "estavas": "estavas", "estávamos": "estávamos", "estavam": "estavam",
    "estive": "estive", "esteve": "esteve", "estar": "estar",
    "tô": "estou", "tá": "está", "tava": "estava",
    "fico": "fico", "fica": "fica", "ficou": "ficou", "ficava": "ficava",
    "ando": "ando", "anda": "anda", "andam": "andam", "andava": "andava",
    "continuo": "continuo", "continua": "continua", "continuam": "continuam",
    "continuava": "continuava",
}
# More auxiliaries of the progressive, left out of the pronoun rows: before a pronoun their
# European form is no hyphenated join ("se me estiver a ouvir", "estar-me-á").
AUXILIARES_SEM_PRONOME = ["estiver", "estiverem", "esteja", "estejam", "estará", "estarão",
                          "estaria", "ficar", "fique", "continuar", "continue"]
# Forms of "precisar" that take no infinitive as an adjective; their rows stand alone.
PRECISAR = ["precisa", "precisas", "precisamos", "precisam", "precisava", "precisavam",
            "precisei", "precisou"]
# "preciso" is also the adjective, which takes the infinitive directly after ser, estar or
# tornar-se ("é preciso ver", "vai ser preciso ajudar"): it is the verb only after its subject,
# a negation or a conjunction, or opening the sentence (capital rows). "também" and "ainda" may
# stand between a copula and the adjective ("é também preciso ver"), so they count only at a
# sentence's start or after the subject.
PRECISO_ANTES = ["eu", "não", "nem", "que", "só", "mas", "porque", "eu também", "eu ainda"]
PRECISO_ADVERBIOS = ["também", "ainda"]
# Short verbs of everyday speech; a shorter "infinitive" of the word list is a noun ("mar").
VERBOS_CURTOS = {"ir", "ver", "vir", "ler", "dar", "rir", "ter", "ser", "pôr"}


# Pronouns after "estar" without a hyphen; "se" only after the Brazilian spellings, since a
# European sentence may end in "está" before a new one that starts with "se" (the search
# ignores the punctuation between them), and "nos" is also "em" + "os" ("está nos Açores").
CLITICOS = ["me", "te", "lhe"]
CLITICOS_FORMAS_BRASILEIRAS = CLITICOS + ["se"]
PESSOAS = {"ele": "o", "ela": "a", "eles": "os", "elas": "as"}
# Verbs whose subject may follow the infinitive in European Portuguese ("tem de ser ele").
SUJEITO_DEPOIS = {"ser", "estar", "haver", "ficar", "ir", "vir", "chegar", "sair", "morrer",
                  "nascer", "voltar", "entrar", "cair", "correr", "dormir", "viver", "parecer",
                  "acontecer", "ter", "poder", "saber", "querer", "falar", "dizer", "decidir",
                  "partir", "subir", "descer", "aparecer", "existir", "começar", "acabar",
                  "continuar", "passar", "mandar", "deixar", "fazer", "pensar", "achar"}


def infinitivo_com_pronome(verbo, pronome):
    """The infinitive with an enclitic object: levar + o -> levá-lo, vender -> vendê-lo."""
    if verbo == "pôr":
        return f"pô-l{pronome}"
    fim = {"a": "á", "e": "ê", "i": "i"}[verbo[-2]]
    return f"{verbo[:-2]}{fim}-l{pronome}"


def verbos_das_tabelas(pt, br):
    """Infinitives of the dictionary that the other rule tables use, and the gerund table's."""
    palavras = set()
    for caminho in glob.glob(os.path.join(PASTA_TABELAS, "regras_*.tsv")):
        if caminho.endswith(("regras_palavras_brasileiras.tsv", "regras_palavras_gerundio.tsv")):
            continue
        with open(caminho, encoding="utf-8") as f:
            for linha in f:
                if not linha.startswith("#"):
                    palavras.update(re.findall(r"[^\W\d_]+", linha.lower()))
    infinitivos = {p for p in lista_palavras_pt() if re.fullmatch(r"[^\W\d_]+(ar|er|ir)", p)}
    infinitivos.add("pôr")
    verbos = set(VERBOS_ESTAR) | {v for v in palavras & infinitivos
                                  if len(v) >= 4 or v in VERBOS_CURTOS}
    return sorted(v for v in verbos if pt.conhece(v) and br.conhece(gerundio(v)))


def formas_de_precisar():
    """"preciso" in the contexts where it can only be the verb."""
    return (["Preciso"] + [f"{antes} preciso" for antes in PRECISO_ANTES] +
            [f"{adverbio.capitalize()} preciso" for adverbio in PRECISO_ADVERBIOS])


def construcoes(pt, br):
    linhas = []
    verbos = verbos_das_tabelas(pt, br)
    progressivos = list(AUXILIARES.items()) + [(a, a) for a in AUXILIARES_SEM_PRONOME]
    for aux, europeu in progressivos:
        for verbo in verbos:
            linhas.append((f"{aux} {gerundio(verbo)}", f"{europeu} a {verbo}", TIPO))
    for aux in PRECISAR + formas_de_precisar():
        for verbo in verbos:
            if verbo != "precisar":
                linhas.append((f"{aux} {verbo}", f"{aux} de {verbo}", TIPO))
    for aux, europeu in AUXILIARES.items():
        if europeu.startswith("est"):
            for clitico in CLITICOS_FORMAS_BRASILEIRAS if aux != europeu else CLITICOS:
                linhas.append((f"{aux} {clitico}", f"{europeu}-{clitico}", TIPO))
    for verbo in verbos:
        if verbo not in SUJEITO_DEPOIS:
            for pessoa, pronome in PESSOAS.items():
                linhas.append((f"{verbo} {pessoa}", infinitivo_com_pronome(verbo, pronome), TIPO))
    return [l for l in linhas if br.conhece_todas(l[0]) and pt.conhece_todas(l[1])]


# Software objects: Brazilian noun -> (European noun, gender, number).
OBJETOS = {
    "arquivo": ("ficheiro", "m", "s"), "arquivos": ("ficheiros", "m", "p"),
    "documento": ("documento", "m", "s"), "documentos": ("documentos", "m", "p"),
    "imagem": ("imagem", "f", "s"), "imagens": ("imagens", "f", "p"),
    "alterações": ("alterações", "f", "p"), "modificações": ("modificações", "f", "p"),
    "sessão": ("sessão", "f", "s"), "sessões": ("sessões", "f", "p"),
    "configuração": ("configuração", "f", "s"), "configurações": ("configurações", "f", "p"),
    "conteúdo": ("conteúdo", "m", "s"),
    "senha": ("senha", "f", "s"), "senhas": ("senhas", "f", "p"), "perfil": ("perfil", "m", "s"),
    "marcador": ("marcador", "m", "s"), "marcadores": ("marcadores", "m", "p"),
    "mensagem": ("mensagem", "f", "s"), "mensagens": ("mensagens", "f", "p"),
    "conta": ("conta", "f", "s"), "contato": ("contacto", "m", "s"),
    "contatos": ("contactos", "m", "p"), "partição": ("partição", "f", "s"),
}
# What one saves, and what one deletes: European "salvar" a project or "excluir" a document
# (rescue it, leave it out) would read the same.
SALVAVEIS = {"arquivo", "arquivos", "documento", "documentos", "imagem", "imagens", "alterações",
             "modificações", "sessão", "sessões", "configuração", "configurações", "conteúdo",
             "senha", "senhas", "perfil", "marcador", "marcadores"}
APAGAVEIS = {"arquivo", "arquivos", "senha", "senhas", "perfil", "marcador", "marcadores",
             "mensagem", "mensagens", "conta", "contato", "contatos", "partição"}
# Objects that need no software verb to tell the file sense.
SO_ARQUIVO = ("arquivo", "arquivos")
ARTIGOS = {("m", "s"): ["o", "um", "este", "esse", "seu"],
           ("f", "s"): ["a", "uma", "esta", "essa", "sua"],
           ("m", "p"): ["os", "estes", "esses", "seus"],
           ("f", "p"): ["as", "estas", "essas", "suas"]}
PARTICIPIO = {("m", "s"): "o", ("f", "s"): "a", ("m", "p"): "os", ("f", "p"): "as"}
# Brazilian verb form -> European form, for saving and deleting.
# A bare gerund is no progressive: its European form is the gerund too.
SALVAR = {"salvar": "guardar", "salva": "guarda", "salve": "guarde", "salvando": "guardando",
          "salvei": "guardei", "salvou": "guardou"}
EXCLUIR = {"excluir": "eliminar", "exclui": "elimina", "exclua": "elimine",
           "excluindo": "eliminando"}
# Verbs that, before "arquivo", leave only the file sense (an archive manager opens, creates,
# extracts and loads a European "arquivo" too).
VERBOS_ARQUIVO = {v: v for v in ["ler", "selecionar", "escolher", "renomear", "mover", "anexar",
                                 "importar", "exportar", "lê", "seleciona", "escolha",
                                 "selecione", "renomeia", "anexa", "importa", "exporta"]}
VERBOS_ARQUIVO.update(SALVAR)
VERBOS_ARQUIVO.update(EXCLUIR)
# Nouns after "arquivo(s) de" that leave only the file sense.
ARQUIVO_DE = ["log", "dados", "destino", "origem", "legenda", "legendas", "chave", "senha",
              "script", "definições", "preferências", "lista", "música", "programa"]


def objeto_com_artigos(objeto):
    """The object bare and after each of its determiners, Brazilian and European."""
    europeu, genero, numero = OBJETOS[objeto]
    formas = [(objeto, europeu)]
    artigos = ARTIGOS[(genero, numero)]
    for artigo in artigos:
        # European Portuguese puts the article before a possessive ("o seu ficheiro").
        antes = f"{artigos[0]} " if artigo.startswith(("seu", "sua")) else ""
        formas.append((f"{artigo} {objeto}", f"{antes}{artigo} {europeu}"))
    return formas


def contextos_software():
    linhas = []
    for objeto, (europeu, genero, numero) in OBJETOS.items():
        verbos = {}
        participios = []
        if objeto in SALVAVEIS:
            verbos.update(SALVAR)
            participios += [("salv", "guardad"), ("não salv", "não guardad")]
        if objeto in APAGAVEIS:
            verbos.update(EXCLUIR)
            participios.append(("excluíd", "eliminad"))
        if objeto in SO_ARQUIVO:
            verbos.update(VERBOS_ARQUIVO)
        for verbo, verbo_europeu in verbos.items():
            for br_objeto, pt_objeto in objeto_com_artigos(objeto):
                linhas.append((f"{verbo} {br_objeto}", f"{verbo_europeu} {pt_objeto}", TIPO))
        fim = PARTICIPIO[(genero, numero)]
        for br_part, pt_part in participios:
            linhas.append((f"{objeto} {br_part}{fim}", f"{europeu} {pt_part}{fim}", TIPO))
    for objeto in SO_ARQUIVO:
        europeu = OBJETOS[objeto][0]
        for nome in ARQUIVO_DE:
            linhas.append((f"{objeto} de {nome}", f"{europeu} de {nome}", TIPO))
        for depois in ["vazio", "vazios", "existente", "existentes", "inválido", "inválidos"]:
            if depois.endswith("s") == objeto.endswith("s"):
                linhas.append((f"{objeto} {depois}", f"{europeu} {depois}", TIPO))
        for antes in ["nomes de", "seletor de"]:
            linhas.append((f"{antes} {objeto}", f"{antes} {europeu}", TIPO))
    return linhas


# Verbs after a sentence-opening pronoun: imperatives and first persons of everyday speech.
VERBOS_ME = """dá dê diz diga deixa deixe ajuda ajude passa passe espera espere liga ligue conta conte
chama chame solta solte leva leve traz traga mostra mostre escuta escute ouve ouça explica
explique perdoa perdoe avisa avise empresta empreste faz faça responde responda beija abraça
larga largue fala fale manda mande arruma arrume busca busque pega pegue tira tire chamo sinto
lembro parece preocupo importo esqueci perdi enganei apaixonei""".split()
VERBOS_TE = """amo adoro odeio ligo espero conto digo devo pego levo mato busco encontro quero
entendo juro prometo vejo ajudo aviso mando dou peço perdoo conheço chamo""".split()


def proclise_inicial(pt, br):
    """("Me dá", "Dá-me") rows: a pronoun that opens a Brazilian sentence."""
    linhas = []
    for pronome, verbos in (("me", VERBOS_ME), ("te", VERBOS_TE)):
        for verbo in verbos:
            erro = f"{pronome.capitalize()} {verbo}"
            europeu = f"{verbo.capitalize()}-{pronome}"
            if br.conhece(verbo) and pt.conhece(verbo) and pt.conhece(f"{verbo}-{pronome}"):
                linhas.append((erro, europeu, TIPO))
    return linhas


# Words of their own, not spellings of the European counterpart found for them.
OUTRAS_PALAVRAS = {"lataria", "latarias"}


def consoantes_mudas(pt, br):
    """(Brazilian spelling, European spelling) pairs of a "c" or "p" before "ç" or "t" that
    one variant writes and the other drops."""
    with open("/usr/share/dict/brazilian", encoding="utf-8") as f:
        brasileiras = {l.strip() for l in f if l.strip() and not l[0].isupper()}
    with open("/usr/share/dict/american-english", encoding="utf-8") as f:
        inglesas = {l.strip().lower() for l in f}
    europeias = set(lista_palavras_pt())
    with open(os.path.join(PASTA_TABELAS, "regras_ao.tsv"), encoding="utf-8") as f:
        antigas = {l.split("\t")[0] for l in f if not l.startswith("#")}
    pares = []
    for palavra in sorted(brasileiras - europeias - inglesas - antigas):
        formas = {palavra[:m.start()] + c + palavra[m.start():]
                  for m in re.finditer(r"(?<=[aeiouáéíóú])(?=[çt])", palavra) for c in "cp"}
        # A European form the Brazilian list also holds is another word ("captação").
        europeia = sorted(f for f in formas if f in europeias and f not in brasileiras)
        if (len(palavra) > 4 and europeia and palavra not in OUTRAS_PALAVRAS and br.conhece(palavra) and not pt.conhece(palavra)
                and pt.conhece(europeia[0])):
            pares.append((palavra, europeia[0], TIPO))
    return pares


# Brazilian spellings of a whole family, with the European spelling's letters: Brazil writes
# "registrar", "registro", "registradora" where Portugal writes "registar", "registo",
# "registadora"; "úmido", "umidade", "umedecer" where Portugal keeps the "h" ("húmido"); and
# "joalheria", "lavanderia", "leiteria" where Portugal writes "-aria".
# (Brazilian letters, European letters, where in the word: "inicio", "dentro" or "fim", the
# last before a plural "s".)
CORRESPONDENCIAS = [("str", "st", "dentro"), ("", "h", "inicio"), ("eria", "aria", "fim")]
# A family is the words that share the start up to the changed letters inside a word, or the
# class at a word's start or end; inside a word the change follows a stem of a few letters. A
# lone pair ("destra"/"desta", "estrepe"/"estepe") is two words that happen to differ by a
# letter.
FAMILIA_MINIMA = 10
RADICAL_MINIMO = 3


def posicoes_da_troca(palavra, letras, onde):
    if onde == "inicio":
        return [0]
    if onde == "fim":
        fim = len(palavra) - (1 if palavra.endswith("s") else 0)
        return [fim - len(letras)] if palavra[:fim].endswith(letras) else []
    return [m.start() for m in re.finditer(letras, palavra) if m.start() >= RADICAL_MINIMO]


def familias_de_grafia(pt, br):
    """(Brazilian spelling, European spelling) pairs of the CORRESPONDENCIAS: a word of the
    Brazilian word list that the European list and dictionary lack, whose counterpart the
    European list and dictionary hold, kept when its family has FAMILIA_MINIMA such pairs."""
    with open("/usr/share/dict/brazilian", encoding="utf-8") as f:
        brasileiras = sorted({l.strip() for l in f if l.strip() and l.strip().islower()})
    europeias = set(lista_palavras_pt())
    familias = {}
    for palavra in brasileiras:
        if palavra in europeias or palavra.endswith(TERMINACOES_RARAS) or len(palavra) < 5:
            continue
        for br_letras, pt_letras, onde in CORRESPONDENCIAS:
            for i in posicoes_da_troca(palavra, br_letras, onde):
                europeia = palavra[:i] + pt_letras + palavra[i + len(br_letras):]
                if europeia in europeias and not pt.conhece(palavra) and pt.conhece(europeia):
                    chave = (br_letras, palavra[:i + len(br_letras)] if onde == "dentro" else "")
                    familias.setdefault(chave, []).append((palavra, europeia, TIPO))
    return [par for pares in familias.values() if len(pares) >= FAMILIA_MINIMA for par in pares]


# Verb endings of the second person plural and of tenses that dialogue does not use: the
# spelling rows leave them out.
TERMINACOES_RARAS = ("ais", "eis", "is", "ardes", "erdes", "irdes", "áreis", "êreis", "íreis",
                     "ásseis", "êsseis", "ísseis", "áramos", "êramos", "íramos", "ássemos",
                     "êssemos", "íssemos", "astes", "estes", "istes")


def conhece_forma(dic, texto):
    """True when the dictionary knows every word of the text; a hyphenated word counts whole
    or by its parts."""
    return all(dic.conhece(p) or all(dic.conhece(q) for q in p.split("-") if q)
               for p in texto.replace(",", " ").split())


def plural(palavra, dic, conhece=None):
    """The plural of a single word that the dictionary knows (through conhece, if given), or
    None."""
    # Verbs ("aterrissar", "planejei") have no plural.
    if " " in palavra or palavra.endswith(("ar", "er", "ir", "ei", "ou", "am", "amos", "ndo")):
        return None
    if palavra.endswith("ão"):
        formas = [palavra[:-2] + f for f in ("ões", "ães", "ãos")]
    elif palavra.endswith("l"):
        formas = [palavra[:-1] + "is"]
    elif palavra.endswith("m"):
        formas = [palavra[:-1] + "ns"]
    elif palavra.endswith(("r", "z")):
        formas = [palavra + "es"]
    elif palavra.endswith("s"):
        return None
    else:
        formas = [palavra + "s"]
    conhece = conhece or (lambda d, f: d.conhece(f))
    return next((f for f in formas if conhece(dic, f)), None)


def feminino(palavra, dic):
    """The feminine of a single noun of people or trades that the dictionary knows, or None:
    caloiro -> caloira, canalizador -> canalizadora."""
    if " " in palavra or "-" in palavra:
        return None
    if palavra.endswith("o"):
        forma = palavra[:-1] + "a"
    elif palavra.endswith("or"):
        forma = palavra + "a"
    else:
        return None
    return forma if conhece_europeia(dic, forma) else None


def conhece_europeia(dic, texto):
    return conhece_forma(dic, texto) or all(
        p in EUROPEIAS_FORA_DO_HUNSPELL or dic.conhece(p) for p in texto.split())


# A participle's determiners, by its ending: "a torcida" is a noun, "a porta está torcida" the
# participle of a European verb.
DETERMINANTES = {"o": ["o", "do", "no", "pelo", "ao", "um", "este", "esse"],
                 "a": ["a", "da", "na", "pela", "à", "uma", "esta", "essa"],
                 "os": ["os", "dos", "nos", "pelos", "aos", "estes", "esses"],
                 "as": ["as", "das", "nas", "pelas", "às", "estas", "essas"]}


def determinante(fim, i, alternativa, palavra):
    """The i-th determiner of DETERMINANTES[fim] in the gender of the alternative (a noun of the
    masculine-noun list or in -o is masculine, any other feminine): "a calçada" -> "o passeio"."""
    if alternativa == palavra:
        return DETERMINANTES[fim][i]
    nome = alternativa.split()[0]
    masculino = nome in nomes_masculinos() or nome.endswith(("o", "os"))
    outro = {"o": "a", "a": "o", "os": "as", "as": "os"}[fim]
    if masculino == fim.startswith("o") or i >= len(DETERMINANTES[outro]):
        return DETERMINANTES[fim][i]
    return DETERMINANTES[outro][i]


_masculinos = []


def nomes_masculinos():
    """The masculine nouns of the grammar lists (tools/gerar_listas_gramaticais.py)."""
    if not _masculinos:
        with open(os.path.join(PASTA_TABELAS, "nomes_masculinos.tsv"), encoding="utf-8") as f:
            _masculinos.append({l.strip() for l in f if l.strip() and not l.startswith("#")})
    return _masculinos[0]


def participio_europeu(palavra, pt):
    """The ending of a word that is also the participle of a European verb ("torcida" of
    "torcer"), or None."""
    m = re.fullmatch(r"(.+)([ai]d)(o|a|os|as)", palavra)
    if not m:
        return None
    vogais = ["a"] if m.group(2) == "ad" else ["e", "i"]
    if any(pt.conhece(m.group(1) + v + "r") for v in vogais):
        return m.group(3)
    return None


def vocabulario(pt, br, texto, so_brasileiras):
    """Rows of the everyday vocabulary (vocabulario_brasileiro.py): each pair as written and,
    for a single word on both sides, its plural and its feminine. With so_brasileiras, the rows
    whose Brazilian word the European word list holds are left out (returned by
    vocabulario_europeia); without, a word that is also a European participle is kept only
    after a determiner, where it is a noun."""
    linhas = []
    for brasileiro, europeu in pares(texto):
        primeiro = europeu.split(",")[0].strip()
        if not conhece_forma(br, brasileiro) or not conhece_europeia(pt, primeiro):
            continue
        formas = [(brasileiro, europeu)]
        if "," not in europeu:
            f_br, f_pt = feminino(brasileiro, br), feminino(europeu, pt)
            if f_br and f_pt:
                formas.append((f_br, f_pt))
            for b, e in list(formas):
                p_br, p_pt = plural(b, br), plural(e, pt, conhece_europeia)
                if p_br and p_pt and p_br != b:
                    formas.append((p_br, p_pt))
        for b, e in formas:
            if so_brasileiras and " " not in b and b in europeias_lista():
                continue
            fim = None if so_brasileiras or " " in b else participio_europeu(b, pt)
            if fim is None:
                linhas.append((b, e, TIPO))
                continue
            for i, det in enumerate(DETERMINANTES[fim]):
                linhas.append((f"{det} {b}", ", ".join(
                    f"{determinante(fim, i, a.strip(), b)} {a.strip()}" for a in e.split(",")),
                    TIPO))
    return linhas


_europeias = []


def europeias_lista():
    if not _europeias:
        _europeias.append(set(lista_palavras_pt()))
    return _europeias[0]


def vocabulario_europeia(pt, br, texto):
    """The rows of the sure vocabulary whose Brazilian word the European word list also holds:
    they go to the "Pode ser brasileiro" rows, with the word itself kept in the suggestion."""
    certas = set(r[0] for r in vocabulario(pt, br, texto, True))
    linhas = []
    for b, e, _ in vocabulario(pt, br, texto, False):
        if b not in certas:
            alternativas = [a.strip() for a in e.split(",")]
            if b not in alternativas and " " not in b and pt.conhece(b):
                alternativas.append(b)
            linhas.append((b, ", ".join(alternativas), TIPO_PODE_SER))
    return linhas


def maquinas_avariadas(pt, br):
    """A machine that "quebrou" (Brazil) "avariou" (Portugal)."""
    linhas = []
    for nome, genero in MAQUINAS.items():
        fim = "o" if genero == "m" else "a"
        for antes, depois in [("quebrou", "avariou"), ("quebrar", "avariar"),
                              ("quebra", "avaria"), ("quebrou de novo", "avariou outra vez"),
                              (f"quebrad{fim}", f"avariad{fim}"),
                              (f"está quebrad{fim}", f"está avariad{fim}"),
                              (f"estava quebrad{fim}", f"estava avariad{fim}"),
                              (f"tá quebrad{fim}", f"está avariad{fim}")]:
            linhas.append((f"{nome} {antes}", f"{nome} {depois}", TIPO))
    return [l for l in linhas if br.conhece_todas(l[0].replace("tá ", "está "))
            and conhece_europeia(pt, l[1].replace("-", " "))]


def nomes_com_determinante(pt, br, duvidosos):
    """The rows of NOMES_COM_DETERMINANTE, sure or doubtful, after each determiner of their
    gender and number; the doubtful keep the word itself in the suggestion when it is European."""
    linhas = []
    for nome, (europeu, classe, duvidoso) in NOMES_COM_DETERMINANTE.items():
        if duvidoso != duvidosos or not br.conhece(nome) or not pt.conhece_todas(europeu):
            continue
        for det in DETERMINANTES_NOME[classe]:
            sugestao = f"{det} {europeu}"
            if duvidoso and pt.conhece(nome):
                sugestao += f", {det} {nome}"
            linhas.append((f"{det} {nome}", sugestao, TIPO_PODE_SER if duvidoso else TIPO))
    return linhas


def possessivos_iniciais(pt, br):
    """A sentence that opens with a bare possessive ("Minha mãe", "Seu carro"): Portugal writes
    the article ("A minha mãe"). The rows keep their capital, so they match only at the start
    of a sentence."""
    linhas = []
    for nome, classe in POSSUIDOS.items():
        for possessivo in POSSESSIVOS[classe]:
            if br.conhece(nome) and (pt.conhece(nome) or nome == "celular"):
                linhas.append((f"{possessivo} {nome}",
                               f"{ARTIGO[classe]} {possessivo.lower()} {nome}", TIPO))
    return linhas


def grafias_antigas(pt, br):
    """Brazilian spellings the European list lacks, whose European form differs by a mark alone:
    the diaeresis ("lingüiça", "freqüente"), the accent of an open diphthong before the last
    syllable ("idéia", "jóia", "asteróide"), the circumflex of "ôo" and "êem" ("vôo", "lêem"),
    and a closed vowel written with a circumflex where Portugal writes it open ("pôster",
    "clichê"). The first three are the Brazilian spelling before the 2009 reform, which
    Portugal never wrote."""
    with open("/usr/share/dict/brazilian", encoding="utf-8") as f:
        brasileiras = [l.strip() for l in f if l.strip() and l.strip().islower()]
    europeias = set(lista_palavras_pt())
    contadas = palavras_contadas()
    linhas = []
    for palavra in brasileiras:
        if (len(palavra) < 3 or palavra in europeias or pt.conhece(palavra)
                or palavra.endswith(TERMINACOES_RARAS)):
            continue
        formas = []
        if "ü" in palavra:
            formas.append(palavra.replace("ü", "u"))
        if re.search("ôo|êem", palavra):
            formas.append(palavra.replace("ôo", "oo").replace("êem", "eem"))
        # "éi"/"ói" before another vowel: a diphthong that is not the last syllable's.
        if re.search(r"[éó]i(?=.*[aeiou])", palavra):
            formas.append(re.sub(r"([éó])i", lambda m: {"é": "e", "ó": "o"}[m.group(1)] + "i",
                                 palavra))
        for m in re.finditer("[ôê]", palavra):
            formas.append(palavra[:m.start()] + {"ô": "ó", "ê": "é"}[m.group()] +
                          palavra[m.end():])
        europeia = next((f for f in formas if f in europeias and pt.conhece(f)), None)
        if europeia and familia_frequente(palavra, europeia, contadas):
            linhas.append((palavra, europeia, TIPO))
    return linhas


def palavras_contadas():
    """The words of everyday text counted over Debian's translation catalogs (both variants,
    tools/dados/frequencias_catalogos.tsv) and the frequent words of dialogue, with the
    diaeresis dropped, sorted."""
    caminho = os.path.join(os.path.dirname(os.path.abspath(__file__)), "dados",
                           "frequencias_catalogos.tsv")
    with open(caminho, encoding="utf-8") as f:
        palavras = {l.split("\t")[0] for l in f if not l.startswith("#")}
    palavras |= set(PALAVRAS)
    return sorted(p.replace("ü", "u") for p in palavras)


def familia_frequente(brasileira, europeia, contadas):
    """The frequency cut of a spelling row: some counted word shares the European form's start
    up to two letters past the changed mark ("aguentáramos" stays because "aguentar" is
    counted; "equidistar" goes)."""
    mudanca = next(i for i, (a, b) in enumerate(zip(brasileira, europeia)) if a != b)
    inicio = europeia[:max(mudanca + 3, 4)]
    i = bisect.bisect_left(contadas, inicio)
    return i < len(contadas) and contadas[i].startswith(inicio)


def main():
    pt = dicionario("pt_PT")
    br = dicionario("pt_BR")
    gerados = vocabulario(pt, br, CERTAS, True)
    vocab = len(gerados)
    gerados += consoantes_mudas(pt, br)
    gerados += familias_de_grafia(pt, br)
    for palavra in lista_palavras_pt():
        if not PADRAO.search(palavra) or palavra[0].isupper() and len(palavra) < 4:
            continue
        variante = PADRAO.sub(lambda m: TROCA[m.group(1)] + m.group(2), palavra)
        if variante == palavra or pt.conhece(variante) or not pt.conhece(palavra):
            continue
        if not br.conhece(variante) and not br.conhece(variante.capitalize()):
            continue
        gerados.append((variante.lower(), palavra, TIPO))
    # Final stressed "é" of a few nouns, written "ê" in Brazil.
    for palavra in ["bebé", "bebés", "canapé", "canapés", "puré", "purés", "guiché", "guichés",
                    "croché", "matiné", "matinés", "bidé", "bidés", "caraté", "judo"]:
        if palavra.endswith("é") or palavra.endswith("és"):
            variante = palavra.replace("é", "ê")
            if br.conhece(variante) and not pt.conhece(variante) and pt.conhece(palavra):
                gerados.append((variante, palavra, TIPO))
    gerados += grafias_antigas(pt, br)
    gerados[vocab:] = sorted(gerados[vocab:], key=lambda r: r[0])
    gerados += construcoes(pt, br)
    gerados += [l for l in contextos_software()
                if br.conhece_todas(l[0]) and pt.conhece_todas(l[1].replace("-", " "))]
    gerados += proclise_inicial(pt, br)
    gerados += maquinas_avariadas(pt, br)
    gerados += possessivos_iniciais(pt, br)
    gerados += nomes_com_determinante(pt, br, False)
    pode_ser = {l.split("\t")[0] for l in ler_manuais("regras_pode_ser_br")}
    gerados = [l for l in gerados if l[0] not in pode_ser]
    n = escrever_com_manuais("regras_palavras_brasileiras", "gerar_regras_brasileiras.py", gerados)
    print("regras_palavras_brasileiras", n)
    certas = {l[0] for l in gerados} | {l.split("\t")[0]
                                         for l in ler_manuais("regras_palavras_brasileiras")}
    talvez = [(b, e, TIPO_PODE_SER) for b, e, _ in vocabulario(pt, br, PODE_SER, False)
              if b not in certas]
    talvez += [l for l in vocabulario_europeia(pt, br, CERTAS) if l[0] not in certas]
    talvez += nomes_com_determinante(pt, br, True)
    n = escrever_com_manuais("regras_pode_ser_br", "gerar_regras_brasileiras.py", talvez)
    print("regras_pode_ser_br", n)


if __name__ == "__main__":
    main()
