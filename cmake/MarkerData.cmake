# The dot-to-dot pictures' marker files ship as the asset bundle "marker_data", packed from the committed
# gzip files under Resources/Bundles/marker_data (written by scripts/thinking-works/dots-works.py).
myproject_committed_bundle(marker_data MYPROJECT_MARKER_DATA_BUNDLE "Packing the dot-to-dot marker files")
