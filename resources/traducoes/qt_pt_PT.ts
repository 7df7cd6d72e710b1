<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Qt's own texts in the dialogs and buttons the program shows, in European Portuguese. -->
<TS version="2.1" language="pt_PT">
<context>
    <name>QPlatformTheme</name>
    <message><source>OK</source><translation>OK</translation></message>
    <message><source>Save</source><translation>Guardar</translation></message>
    <message><source>Save All</source><translation>Guardar tudo</translation></message>
    <message><source>Open</source><translation>Abrir</translation></message>
    <message><source>&amp;Yes</source><translation>&amp;Sim</translation></message>
    <message><source>Yes to &amp;All</source><translation>Sim para &amp;todos</translation></message>
    <message><source>&amp;No</source><translation>&amp;Não</translation></message>
    <message><source>N&amp;o to All</source><translation>Nã&amp;o para todos</translation></message>
    <message><source>Abort</source><translation>Abortar</translation></message>
    <message><source>Retry</source><translation>Tentar de novo</translation></message>
    <message><source>Ignore</source><translation>Ignorar</translation></message>
    <message><source>Close</source><translation>Fechar</translation></message>
    <message><source>Cancel</source><translation>Cancelar</translation></message>
    <message><source>Discard</source><translation>Descartar</translation></message>
    <message><source>Help</source><translation>Ajuda</translation></message>
    <message><source>Apply</source><translation>Aplicar</translation></message>
    <message><source>Reset</source><translation>Repor</translation></message>
    <message><source>Restore Defaults</source><translation>Repor predefinições</translation></message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message><source>&amp;OK</source><translation>&amp;OK</translation></message>
    <message><source>&amp;Save</source><translation>&amp;Guardar</translation></message>
    <message><source>&amp;Cancel</source><translation>&amp;Cancelar</translation></message>
    <message><source>&amp;Close</source><translation>&amp;Fechar</translation></message>
    <message><source>Close without Saving</source><translation>Fechar sem guardar</translation></message>
</context>
<context>
    <name>QMessageBox</name>
    <message><source>Show Details...</source><translation>Mostrar pormenores...</translation></message>
    <message><source>Hide Details...</source><translation>Esconder pormenores...</translation></message>
</context>
<context>
    <name>QFileDialog</name>
    <message><source>Look in:</source><translation>Procurar em:</translation></message>
    <message><source>Back</source><translation>Retroceder</translation></message>
    <message><source>Go back</source><translation>Voltar à pasta anterior</translation></message>
    <message><source>Forward</source><translation>Avançar</translation></message>
    <message><source>Go forward</source><translation>Avançar para a pasta seguinte</translation></message>
    <message><source>Parent Directory</source><translation>Pasta acima</translation></message>
    <message><source>Go to the parent directory</source><translation>Ir para a pasta acima</translation></message>
    <message><source>Create New Folder</source><translation>Criar nova pasta</translation></message>
    <message><source>Create a New Folder</source><translation>Criar uma nova pasta</translation></message>
    <message><source>List View</source><translation>Vista de lista</translation></message>
    <message><source>Change to list view mode</source><translation>Mudar para a vista de lista</translation></message>
    <message><source>Detail View</source><translation>Vista de pormenor</translation></message>
    <message><source>Change to detail view mode</source><translation>Mudar para a vista de pormenor</translation></message>
    <message><source>Sidebar</source><translation>Barra lateral</translation></message>
    <message><source>List of places and bookmarks</source><translation>Lista de locais e marcadores</translation></message>
    <message><source>Files</source><translation>Ficheiros</translation></message>
    <message><source>Files of type:</source><translation>Ficheiros do tipo:</translation></message>
    <message><source>Find Directory</source><translation>Procurar pasta</translation></message>
    <message><source>Open</source><translation>Abrir</translation></message>
    <message><source>Save As</source><translation>Guardar como</translation></message>
    <message><source>&amp;Open</source><translation>&amp;Abrir</translation></message>
    <message><source>&amp;Choose</source><translation>&amp;Escolher</translation></message>
    <message><source>&amp;Save</source><translation>&amp;Guardar</translation></message>
    <message><source>Show </source><translation>Mostrar </translation></message>
    <message><source>&amp;Rename</source><translation>&amp;Mudar o nome</translation></message>
    <message><source>&amp;Delete</source><translation>&amp;Eliminar</translation></message>
    <message><source>Show &amp;hidden files</source><translation>Mostrar ficheiros &amp;ocultos</translation></message>
    <message><source>&amp;New Folder</source><translation>&amp;Nova pasta</translation></message>
    <message><source>New Folder</source><translation>Nova pasta</translation></message>
    <message><source>Directory:</source><translation>Pasta:</translation></message>
    <message><source>File &amp;name:</source><translation>&amp;Nome do ficheiro:</translation></message>
    <message><source>Directories</source><translation>Pastas</translation></message>
    <message><source>All files (*)</source><translation>Todos os ficheiros (*)</translation></message>
    <message><source>%1
Directory not found.
Please verify the correct directory name was given.</source><translation>%1
Pasta não encontrada.
Verifique se o nome da pasta está correcto.</translation></message>
    <message><source>%1 already exists.
Do you want to replace it?</source><translation>%1 já existe.
Pretende substituí-lo?</translation></message>
    <message><source>%1
File not found.
Please verify the correct file name was given.</source><translation>%1
Ficheiro não encontrado.
Verifique se o nome do ficheiro está correcto.</translation></message>
    <message><source>'%1' is write protected.
Do you want to delete it anyway?</source><translation>'%1' está protegido contra a escrita.
Pretende eliminá-lo mesmo assim?</translation></message>
    <message><source>Are you sure you want to delete '%1'?</source><translation>Tem a certeza de que pretende eliminar '%1'?</translation></message>
    <message><source>Could not delete directory.</source><translation>Não foi possível eliminar a pasta.</translation></message>
    <message><source>Recent Places</source><translation>Locais recentes</translation></message>
    <message><source>Remove</source><translation>Remover</translation></message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message><source>Name</source><translation>Nome</translation></message>
    <message><source>Size</source><translation>Tamanho</translation></message>
    <message><source>Type</source><comment>All other platforms</comment><translation>Tipo</translation></message>
    <message><source>Kind</source><comment>Match OS X Finder</comment><translation>Tipo</translation></message>
    <message><source>Date Modified</source><translation>Data de modificação</translation></message>
    <message><source>Computer</source><translation>Computador</translation></message>
    <message><source>My Computer</source><translation>O meu computador</translation></message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message><source>Drive</source><translation>Unidade</translation></message>
    <message><source>Folder</source><comment>All other platforms</comment><translation>Pasta</translation></message>
    <message><source>File Folder</source><comment>Match Windows Explorer</comment><translation>Pasta</translation></message>
    <message><source>Shortcut</source><comment>All other platforms</comment><translation>Atalho</translation></message>
    <message><source>Alias</source><comment>OS X Finder</comment><translation>Atalho</translation></message>
    <message><source>File</source><translation>Ficheiro</translation></message>
    <message><source>%1 File</source><translation>Ficheiro %1</translation></message>
    <message><source>Unknown</source><translation>Desconhecido</translation></message>
</context>
<context>
    <name>QLineEdit</name>
    <message><source>&amp;Undo</source><translation>&amp;Anular</translation></message>
    <message><source>&amp;Redo</source><translation>&amp;Refazer</translation></message>
    <message><source>Cu&amp;t</source><translation>Cor&amp;tar</translation></message>
    <message><source>&amp;Copy</source><translation>&amp;Copiar</translation></message>
    <message><source>&amp;Paste</source><translation>Co&amp;lar</translation></message>
    <message><source>Delete</source><translation>Eliminar</translation></message>
    <message><source>Select All</source><translation>Seleccionar tudo</translation></message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message><source>&amp;Undo</source><translation>&amp;Anular</translation></message>
    <message><source>&amp;Redo</source><translation>&amp;Refazer</translation></message>
    <message><source>Cu&amp;t</source><translation>Cor&amp;tar</translation></message>
    <message><source>&amp;Copy</source><translation>&amp;Copiar</translation></message>
    <message><source>Copy &amp;Link Location</source><translation>Copiar o endereço da &amp;ligação</translation></message>
    <message><source>&amp;Paste</source><translation>Co&amp;lar</translation></message>
    <message><source>Delete</source><translation>Eliminar</translation></message>
    <message><source>Select All</source><translation>Seleccionar tudo</translation></message>
</context>
<context>
    <name>QUnicodeControlCharacterMenu</name>
    <message><source>Insert Unicode control character</source><translation>Inserir carácter de controlo Unicode</translation></message>
    <message><source>LRM Left-to-right mark</source><translation>LRM Marca da esquerda para a direita</translation></message>
    <message><source>RLM Right-to-left mark</source><translation>RLM Marca da direita para a esquerda</translation></message>
    <message><source>ZWJ Zero width joiner</source><translation>ZWJ Ligador de largura zero</translation></message>
    <message><source>ZWNJ Zero width non-joiner</source><translation>ZWNJ Não ligador de largura zero</translation></message>
    <message><source>ZWSP Zero width space</source><translation>ZWSP Espaço de largura zero</translation></message>
    <message><source>LRE Start of left-to-right embedding</source><translation>LRE Início de incorporação da esquerda para a direita</translation></message>
    <message><source>RLE Start of right-to-left embedding</source><translation>RLE Início de incorporação da direita para a esquerda</translation></message>
    <message><source>LRO Start of left-to-right override</source><translation>LRO Início de imposição da esquerda para a direita</translation></message>
    <message><source>RLO Start of right-to-left override</source><translation>RLO Início de imposição da direita para a esquerda</translation></message>
    <message><source>PDF Pop directional formatting</source><translation>PDF Fim de formatação direccional</translation></message>
    <message><source>LRI Left-to-right isolate</source><translation>LRI Isolamento da esquerda para a direita</translation></message>
    <message><source>RLI Right-to-left isolate</source><translation>RLI Isolamento da direita para a esquerda</translation></message>
    <message><source>FSI First strong isolate</source><translation>FSI Isolamento pelo primeiro carácter forte</translation></message>
    <message><source>PDI Pop directional isolate</source><translation>PDI Fim de isolamento direccional</translation></message>
</context>
</TS>
