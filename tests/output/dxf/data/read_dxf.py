"""Reads a DXF file with ezdxf and prints what the tests check as JSON.

An independent reader: the file must load strictly, audit clean, and give
back its header, layers and entities as another CAD program would see them.
"""
import json
import sys

import ezdxf


def entity_record(e):
    kind = e.dxftype()
    rec = {"type": kind, "layer": e.dxf.layer, "color": e.dxf.get("color", 256)}
    if kind == "CIRCLE":
        rec.update(x=e.dxf.center.x, y=e.dxf.center.y, r=e.dxf.radius)
    elif kind == "ARC":
        rec.update(x=e.dxf.center.x, y=e.dxf.center.y, r=e.dxf.radius,
                   start=e.dxf.start_angle, end=e.dxf.end_angle)
    elif kind == "LINE":
        rec.update(x1=e.dxf.start.x, y1=e.dxf.start.y, x2=e.dxf.end.x, y2=e.dxf.end.y)
    elif kind == "TEXT":
        rec.update(text=e.dxf.text, x=e.dxf.insert.x, y=e.dxf.insert.y,
                   height=e.dxf.height, style=e.dxf.style)
    elif kind == "POLYLINE":
        rec.update(closed=e.is_closed,
                   points=[[v.dxf.location.x, v.dxf.location.y, v.dxf.bulge] for v in e.vertices])
    return rec


def main(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    header = doc.header
    out = {
        "version": doc.dxfversion,
        "encoding": doc.encoding,
        "codepage": header.get("$DWGCODEPAGE", ""),
        "audit_errors": [str(e.message) for e in auditor.errors],
        "audit_fixes": [str(f.message) for f in auditor.fixes],
        "extmin": list(header.get("$EXTMIN", (0, 0, 0)))[:2],
        "extmax": list(header.get("$EXTMAX", (0, 0, 0)))[:2],
        "textsize": header.get("$TEXTSIZE", 0),
        "dimscale": header.get("$DIMSCALE", 0),
        "layers": {layer.dxf.name: layer.dxf.color for layer in doc.layers},
        "entities": [entity_record(e) for e in doc.modelspace()],
    }
    json.dump(out, sys.stdout)


if __name__ == "__main__":
    main(sys.argv[1])
