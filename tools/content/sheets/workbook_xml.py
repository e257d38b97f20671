# A sheet of an .xlsx workbook as its XML text, read and written back with every other part of
# the workbook as it was: what append-row and set-cells edit the definition workbook through.

import re
import zipfile
from xml.sax.saxutils import escape


def column_name(index):
    return (column_name(index // 26 - 1) if index >= 26 else "") + chr(ord("A") + index % 26)


def inline_cell(reference, text):
    """A cell holding `text` as an inline string (the import reads every cell as text)."""
    return (f'<c r="{reference}" t="inlineStr"><is><t xml:space="preserve">{escape(text)}</t>'
            "</is></c>")


class Sheet:
    def __init__(self, book, sheet, tool):
        self.book = book
        with zipfile.ZipFile(book) as archive:
            self.parts = {name: archive.read(name) for name in archive.namelist()}
            # Each entry is written back with its own time stamp, so that the same cells give
            # the same bytes.
            self.stamps = {info.filename: info.date_time for info in archive.infolist()}
        workbook = self.parts["xl/workbook.xml"].decode()
        found = re.search(r'<sheet [^>]*name="%s"[^>]*r:id="([^"]+)"' % re.escape(escape(sheet)),
                          workbook)
        if not found:
            raise SystemExit(f"{tool}: {book} has no sheet {sheet}")
        relations = self.parts["xl/_rels/workbook.xml.rels"].decode()
        target = re.search(r'Id="%s"[^>]*Target="([^"]+)"' % found.group(1), relations).group(1)
        self.part = target.lstrip("/") if target.startswith("/") else "xl/" + target
        self.xml = self.parts[self.part].decode()

    def shared_strings(self):
        xml = self.parts.get("xl/sharedStrings.xml", b"").decode()
        return [re.sub(r"<[^>]+>", "", item) for item in re.findall(r"<si>(.*?)</si>", xml, re.S)]

    def save(self):
        self.parts[self.part] = self.xml.encode()
        with zipfile.ZipFile(self.book, "w", zipfile.ZIP_DEFLATED) as archive:
            for part, data in self.parts.items():
                entry = zipfile.ZipInfo(part, self.stamps[part])
                entry.compress_type = zipfile.ZIP_DEFLATED
                archive.writestr(entry, data)
